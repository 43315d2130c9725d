#pragma once

#include <functional>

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
  // Appends a tab per title, laid out once for all of them; the first tab
  // of an empty bar becomes current as addTab makes it.
  void AppendTabs(const QStringList& titles);

 signals:
  // The tab changed and the guard let it.
  void tabSelected(int index);

 private:
  void OnCurrentChanged(int index);

  std::function<bool()> m_guard;
  int m_current = -1;
  bool m_reverting = false;
};
