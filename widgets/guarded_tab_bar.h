#pragma once

#include <functional>
#include <vector>

#include <QStringList>
#include <QTabBar>

// A tab bar whose owner may refuse to leave the current tab: before the new
// tab is taken (by a click, the keyboard or the wheel) the guard runs, and a
// false result puts the old tab back without a page change being announced.
// A dialog keeps the page of an invalid value in front this way.
class CGuardedTabBar : public QTabBar {
  Q_OBJECT

 public:
  explicit CGuardedTabBar(QWidget* parent = nullptr);

  // Asked before every change of tab; none lets every change through.
  void SetLeaveGuard(std::function<bool()> guard) { m_guard = std::move(guard); }
  // The owner shows a tab itself: no guard and no signal.
  void SelectTabQuietly(int index);
  // Appends a tab per title, as addTab does (the first tab of an empty bar
  // becomes current), measuring each tab once: thousands take moments.
  void AppendTabs(const QStringList& titles);

 signals:
  // The tab changed and the guard let it.
  void tabSelected(int index);

 protected:
  QSize tabSizeHint(int index) const override;
  QSize minimumTabSizeHint(int index) const override;

 private:
  void OnCurrentChanged(int index);
  // While tabs are appended, the size measured for each tab so far.
  template <class Measure>
  QSize Remembered(std::vector<QSize>& sizes, int index, Measure measure) const;

  std::function<bool()> m_guard;
  int m_current = -1;
  bool m_reverting = false;
  bool m_appending = false;
  mutable bool m_measuring_minimum = false;
  mutable std::vector<QSize> m_sizes;
  mutable std::vector<QSize> m_minimum_sizes;
};
