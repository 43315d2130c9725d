#pragma once

#include "foundation/settings/project_settings.h"
#include "widgets/tips_dialog.h"

class CCJFlatComboBox;
class CFlatButton;
class QCheckBox;
class QLabel;
class QLineEdit;

// "Project Settings": the project title, the unit system and whether end
// wedges are computed, on a copy of the document's project settings that
// the caller commits after OK. "Defaults..." stores these three as the
// defaults for new models at once (or restores the program's own into the
// copy first), whether the dialog then ends with OK or Cancel. Since a
// change of units converts nothing but resets the unit-dependent values to
// the new system's defaults, OK with other units than the model's asks
// first, naming what will be reset; No keeps the dialog open on the model's
// units.
class CProjectSettingsDialog : public CTipsDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 10008;
  static constexpr const char* kEndWedgesTip =
      "Perimeter wedges are always computed.\nEnd wedges are only computed if this is checked";

  explicit CProjectSettingsDialog(QWidget* parent = nullptr);

  void SetSettings(const CProjectSettings& settings) {
    m_settings = settings;
    m_model_units = settings.GetUnitSystem().GetType();
  }
  const CProjectSettings& GetSettings() const { return m_settings; }

  QLineEdit* TitleEdit() const { return m_title_edit; }
  CCJFlatComboBox* UnitsList() const { return m_units_list; }
  QLabel* QuantitiesLabel() const { return m_quantities; }
  QLabel* WedgeComputationLabel() const { return m_computation_label; }
  QCheckBox* EndWedgesBox() const { return m_end_wedges_box; }
  CFlatButton* OkButton() const { return m_ok; }
  CFlatButton* CancelButton() const { return m_cancel; }
  CFlatButton* DefaultsButton() const { return m_defaults; }

 public slots:
  void accept() override;

 protected:
  bool OnInitDialog() override;
  bool DoDataExchange(CDataExchange& exchange) override;

 private:
  void BuildLayout();
  void OnDefaults();
  void OnSelchangeUnits() { UpdateUnitsTip(); }
  void UpdateUnitsTip();
  bool SaveDialogData();
  void LoadDialogData();
  // True when the units chosen are the model's, or the user agrees to the
  // reset; otherwise the model's units are chosen again.
  bool ConfirmUnitChange();

  CProjectSettings m_settings;
  int m_model_units = kUnitsMetricTonnes;
  QString m_title;
  bool m_end_wedges = false;

  QLineEdit* m_title_edit;
  CCJFlatComboBox* m_units_list;
  QLabel* m_quantities;
  QLabel* m_computation_label;
  QCheckBox* m_end_wedges_box;
  CFlatButton* m_ok;
  CFlatButton* m_cancel;
  CFlatButton* m_defaults;
};
