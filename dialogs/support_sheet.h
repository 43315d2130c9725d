#pragma once

#include <array>
#include <optional>

#include <QDialog>
#include <QString>
#include <QTimer>

#include "foundation/geometry/point2d.h"
#include "model/support_estimate.h"

class CFlatButton;
class CGuardedTabBar;
class CSupportRockboltsPage;
class CSupportSheetPage;
class CSupportShotcretePage;
class CSupportSteelsetsPage;
class QLabel;
class QLineEdit;
class QStackedWidget;

// "Support Pressure": the estimator in which the user composes a support
// (rock bolts, steel sets, a shotcrete or concrete lining, each added on its
// own page) and reads the largest support pressure it gives a tunnel of the
// equivalent diameter shown below the pages. The sheet edits an estimate of
// its own; whoever runs it seeds it and takes it back after OK.
class CSupportSheet : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kDiameterEditId = 16781;
  // A typed diameter counts once the user has paused this long, or at once
  // when the edit loses the focus.
  static constexpr int kDiameterDelayMs = 1000;

  // The diameter is 4A/P of the section's points (D = 1 when they enclose
  // no area); the total is in MPa with metric lengths until a setter below
  // says otherwise.
  CSupportSheet(const QString& caption, const CPoint2DArray& section_points, QWidget* parent = nullptr);
  ~CSupportSheet() override;

  // -- Before the sheet runs
  void SetUnitTonnesPerSquareMetre();
  void SetUnitKsf();
  void SetUnitTonsPerSquareFoot();
  // Lengths (spacings, diameter) in feet.
  void SetImperialUnits();
  // Starts from an earlier estimate: its choices and its diameter.
  void CopyEstimateFrom(const CSupportEstimate& estimate);

  // -- After OK
  // The total as shown when the sheet closed.
  double GetMaxSupportPressure() const { return m_result; }
  void CopyEstimateTo(CSupportEstimate& estimate) const;

  // -- What the pages use
  CSupportEstimate& Estimate() { return m_estimate; }
  // Shows the total of the enabled parts and the diameter.
  void Recalculate();
  // A tick on the tab of every part that is added.
  void UpdateTabIcons();
  void SetActivePage(CSupportSheetPage& page);

  // -- Controls, for tests
  CGuardedTabBar* Tabs() const { return m_tabs; }
  CSupportRockboltsPage* RockboltsPage() const;
  CSupportSteelsetsPage* SteelsetsPage() const;
  CSupportShotcretePage* ShotcretePage() const;
  QLabel* ResultLabel() const { return m_result_label; }
  QLineEdit* ResultEdit() const { return m_result_edit; }
  QLabel* DiameterLabel() const { return m_diameter_label; }
  QLineEdit* DiameterEdit() const { return m_diameter_edit; }
  CFlatButton* OkButton() const { return m_ok; }
  CFlatButton* CancelButton() const { return m_cancel; }
  const QTimer& DiameterTimer() const { return m_diameter_timer; }
  int ActivePage() const;

 public slots:
  void accept() override;
  // The first showing fills the pages for the units set by then, before the
  // sheet takes its size from them.
  void setVisible(bool visible) override;

 protected:
  // Notes how the focus leaves the diameter field: by Tab or Backtab, or
  // otherwise (a mouse press, a shortcut, another window).
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnInitDialog();
  void SetPressureUnit(int unit, const QString& label);
  // The diameter typed when it is a number above 0: the capacities need
  // one, so anything else keeps the diameter in use.
  std::optional<double> TypedDiameter() const;
  // A typed diameter that counts becomes D; the total follows. The typing
  // pause comes here too, so it never refuses: "0" is on its way to "0.0001".
  void RecalculateFromDiameter();
  void OnDiameterEditingFinished();
  // Leaving the diameter for another control of the sheet refuses a text
  // that cannot count; a mouse press on OK or Cancel leaves the button to
  // refuse or drop it itself, and a focus leaving the sheet (a message,
  // another window) is no choice of the user's.
  void OnFocusChanged(QWidget* old_focus, QWidget* new_focus);
  // True when the typed diameter can count; otherwise the input error, the
  // focus back in the edit with its text, as typed, selected for mending.
  bool CheckTypedDiameter();
  void ShowResult();
  bool LeaveActivePage();
  void OnTabSelected(int index);
  CSupportSheetPage& Page(int index) const;

  CSupportEstimate m_estimate;
  double m_result = 0.0;
  bool m_initialised = false;
  bool m_refusing_diameter = false;
  bool m_diameter_left_by_keyboard = false;
  std::array<CSupportSheetPage*, 3> m_pages{};
  CGuardedTabBar* m_tabs;
  QStackedWidget* m_stack;
  QLabel* m_result_label;
  QLineEdit* m_result_edit;
  QLabel* m_diameter_label;
  QLineEdit* m_diameter_edit;
  CFlatButton* m_ok;
  CFlatButton* m_cancel;
  QTimer m_diameter_timer;
};
