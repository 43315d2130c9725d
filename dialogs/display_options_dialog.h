#pragma once

#include <map>

#include "foundation/settings/display_options.h"
#include "widgets/tips_dialog.h"

class CCJFlatComboBox;
class CColourPicker;
class CFlatButton;
class CGuardedTabBar;
class CNumericSpinCtrl;
class CTeskraDoc;
class QAbstractButton;
class QGroupBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
struct CDisplayCheckRow;

// "Display Options": the colours, switches, fonts and decimals of every view
// of a model, on five tabs. It edits a copy of the document's options and
// applies every change to the document at once, so the views show it while
// the dialog is open; whoever runs it puts the document's own options back
// after Cancel. "Defaults..." stores the options (or the program's own) as
// the defaults of new and opened models.
class CDisplayOptionsDialog : public CTipsDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 10027;

  explicit CDisplayOptionsDialog(QWidget* parent = nullptr);

  // -- Before the dialog runs
  void SetOptions(const CDisplayOptions& options) { m_edit_options = options; }
  // The document that every change is applied to; none applies nothing.
  void SetDocument(CTeskraDoc* document) { m_document = document; }
  void SetPage(int page) { m_page = page; }
  // "Show Optimization" is offered only with the developer features.
  void SetShowOptimization(bool show) { m_show_optimization = show; }

  // -- After it ran
  const CDisplayOptions& GetOptions() const { return m_edit_options; }
  int GetPage() const { return m_page; }
  const CDisplayOptions& GetRegistryDefaults() const { return m_registry_defaults; }

  // -- Controls by their template ids
  QAbstractButton* CheckBox(int id) const;
  CColourPicker* Picker(int id) const;
  CCJFlatComboBox* DecimalList(int id) const;
  QLineEdit* SpinEdit(int edit_id) const;
  CNumericSpinCtrl* Spin(int edit_id) const;
  QLabel* Label(int id) const;
  QAbstractButton* Button(int id) const;
  CGuardedTabBar* Tabs() const { return m_tabs; }

  // "Apply": the typed values are read and, when valid, the document shows them.
  bool OnApply();

 protected:
  bool OnInitDialog() override;
  bool DoDataExchange(CDataExchange& exchange) override;

 private:
  QWidget* MakePage(int page);
  void AddGroupRows(int group, QGroupBox* box);
  void OnCheckClicked(const CDisplayCheckRow& row);
  void OnFontButton(int font);
  void OnTabSelected(int index);
  void OnDefaults();
  // Shows every switch of the edited options and the font descriptions,
  // then applies when asked.
  void RefreshChecks(bool apply);
  void RefreshColourPickers();
  void ShowJointLabels();
  void ShowOptimizationSwitch();

  CDisplayOptions m_edit_options;
  CDisplayOptions m_registry_defaults;
  CTeskraDoc* m_document = nullptr;
  int m_page = 0;
  bool m_show_optimization = false;

  CGuardedTabBar* m_tabs;
  QStackedWidget* m_pages;
  std::map<int, QAbstractButton*> m_checks;
  std::map<int, CColourPicker*> m_pickers;
  std::map<int, QLabel*> m_labels;
  std::map<int, CCJFlatComboBox*> m_decimals;
  std::map<int, QLineEdit*> m_spin_edits;
  std::map<int, CNumericSpinCtrl*> m_spins;
  std::map<int, QAbstractButton*> m_buttons;
};

// The Display Options command of a model: the dialog on the page last shown,
// the document's options after OK, its earlier ones after Cancel, applied
// once more either way; the page shown is remembered. True after OK.
bool RunDisplayOptions(CTeskraDoc& document, QWidget* parent);
