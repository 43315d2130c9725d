#pragma once

#include <QTimer>

#include "widgets/page_metrics.h"
#include "widgets/page_setup_data.h"
#include "widgets/tips_dialog.h"

class CAppPrintManager;
class CFlatButton;
class CNumericSpinCtrl;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
namespace teskra::platform {
class PrintPrompts;
}

// "Page Setup": the page settings of the print manager's preset layouts,
// worked live: every change goes to the print manager at once (typed
// numbers 1.5 s after the last key, a spin step after 0.5 s), so an open
// preview follows; OK applies what is still pending and closes. There is no
// Cancel: Escape and the close box do what OK does. The margins it holds
// always leave 10 mm of the paper shown across and down: a margin typed too
// large shows the largest that fits, and another orientation or layout
// shrinks them to fit its paper.
class CPageSetupDialog : public CTipsDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 10071;
  static constexpr int kTypingDelayMs = 1500;
  static constexpr int kSpinDelayMs = 500;

  // Both borrowed; the prompts run "Printer Setup...".
  CPageSetupDialog(CAppPrintManager& manager, teskra::platform::PrintPrompts& prompts, QWidget* parent = nullptr);

  void SetData(const CPageSetupData& data) { m_data = data; }
  const CPageSetupData& GetData() const { return m_data; }

  // -- Controls, for tests
  QComboBox* LayoutCombo() const { return m_layout; }
  QRadioButton* PortraitButton() const { return m_portrait; }
  QRadioButton* LandscapeButton() const { return m_landscape; }
  QLineEdit* PageWidthEdit() const { return m_page_width; }
  QLineEdit* PageHeightEdit() const { return m_page_height; }
  QRadioButton* InchesButton() const { return m_inches; }
  QRadioButton* MillimetersButton() const { return m_millimeters; }
  // Left, top, right, bottom.
  QLineEdit* MarginEdit(int side) const { return m_margins[side]; }
  CNumericSpinCtrl* MarginSpin(int side) const { return m_margin_spins[side]; }
  CFlatButton* ResetToZeroButton() const { return m_reset_zero; }
  QCheckBox* PrintBordersCheck() const { return m_print_borders; }
  QCheckBox* PrintWedgeInfoCheck() const { return m_print_wedge_info; }
  QRadioButton* RightSideButton() const { return m_right_side; }
  QRadioButton* LeftSideButton() const { return m_left_side; }
  QLineEdit* WedgeWidthEdit() const { return m_wedge_width; }
  CNumericSpinCtrl* WedgeWidthSpin() const { return m_wedge_width_spin; }
  CFlatButton* PrinterSetupButton() const { return m_printer_setup; }
  CFlatButton* DefaultsButton() const { return m_defaults; }
  CFlatButton* OkButton() const { return m_ok; }
  const QTimer& DelayTimer() const { return m_timer; }

 public slots:
  void accept() override;
  void reject() override;

 protected:
  bool OnInitDialog() override;

 private:
  void BuildControls();
  void ConnectControls();
  // The controls' values into the data, every margin limited to what
  // leaves the least paper across and down; numbers that do not read keep
  // their values.
  void ReadControls();
  // A margin and the one opposite it (side: left or top).
  void ReadMarginPair(int side);
  // The edit no longer shows the margin the data holds.
  bool IsTyped(int side) const;
  // The margin, when it leaves too little beside the opposite one, becomes
  // the largest that does not.
  void LimitMargin(int side);
  // A pair that leaves too little shrinks in proportion.
  void FitMarginPair(int side);
  // The layout's paper, and every margin fitted to it.
  void FitMarginsToPaper();
  // In the unit shown: the page's length along a side's direction, the
  // side's unprintable strip, and the largest margin the side's spin offers.
  double Paper(int side) const;
  double Strip(int side) const;
  // How far short of the least paper a pair of margins may leave it.
  double Slack() const;
  bool LeavesLeastPaper(int side, double margin, double opposite) const;
  double MostMargin(int side) const;
  // Cut to the decimals the spins show.
  double RoundedDown(double length) const;
  // The paper of the layout being set up, in the orientation the data
  // holds, whichever way the printer lies: the page sizes shown and the
  // limits of the margins are that paper's.
  void TakeLayoutPaper();
  void ApplyToPrintManager(bool redraw);
  void LoadControls();
  void UpdatePageControls();
  void SetupSpinButtons();
  // A typed or stepped number applies after the delay.
  void StartDelay(int milliseconds);
  void OnTimer();
  // The margin edits whose numbers were not taken as they read show what
  // was.
  void ShowTakenMargins();
  // A button whose state differs from the data: read and apply.
  void OnSwitch();
  void OnUnits();
  void OnResetToZero();
  void OnPrinterSetup();
  void OnSelchangeLayout(int index);
  void OnDefaults();
  // The page's width and height in the unit.
  double PageWidth(bool inches) const;
  double PageHeight(bool inches) const;

  CAppPrintManager& m_manager;
  teskra::platform::PrintPrompts& m_prompts;
  CPageSetupData m_data;
  CPageMetrics m_metrics;
  int m_updating = 0;
  // The margin edit typed in or stepped last.
  int m_last_typed = -1;
  QTimer m_timer;

  QComboBox* m_layout;
  QLabel* m_layout_label;
  QRadioButton* m_portrait;
  QRadioButton* m_landscape;
  QLabel* m_orientation_icon;
  QLineEdit* m_page_height;
  QLineEdit* m_page_width;
  QRadioButton* m_inches;
  QRadioButton* m_millimeters;
  QLineEdit* m_margins[4];
  CNumericSpinCtrl* m_margin_spins[4];
  CFlatButton* m_reset_zero;
  QCheckBox* m_print_borders;
  QCheckBox* m_print_wedge_info;
  QRadioButton* m_right_side;
  QRadioButton* m_left_side;
  QLabel* m_wedge_width_label;
  QLineEdit* m_wedge_width;
  CNumericSpinCtrl* m_wedge_width_spin;
  CFlatButton* m_printer_setup;
  CFlatButton* m_defaults;
  CFlatButton* m_ok;
};
