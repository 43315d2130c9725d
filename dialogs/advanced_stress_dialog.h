#pragma once

#include "foundation/settings/field_stress_settings.h"
#include "widgets/tips_dialog.h"

class CCJFlatComboBox;
class CFlatButton;
class CUnitSystem;
class QCheckBox;
class QLabel;
class QLineEdit;

// "Advanced Settings For Stresses": the rock mass' elastic constants and the
// settings of the boundary-element stress analysis and of the stress
// contours, on a working copy of the field-stress settings that the caller
// reads back after OK. It never touches a document; "Defaults..." stores the
// settings as the defaults for new models, or restores the program's own.
class CAdvancedStressDialog : public CTipsDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 10000;

  explicit CAdvancedStressDialog(QWidget* parent = nullptr);

  void SetSettings(const CFieldStressSettings& settings) { m_working = settings; }
  const CFieldStressSettings& GetSettings() const { return m_working; }
  // The document's units, for the modulus' label and its default; may be null.
  void SetUnitSystem(const CUnitSystem* units);

  QLineEdit* YoungsModulusEdit() const { return m_youngs_edit; }
  QLabel* YoungsModulusLabel() const { return m_youngs_label; }
  QLineEdit* PoissonRatioEdit() const { return m_poisson_edit; }
  QLineEdit* ElementCountEdit() const { return m_elements_edit; }
  QLineEdit* SamplePointEdit() const { return m_samples_edit; }
  QLineEdit* IntervalEdit() const { return m_intervals_edit; }
  CCJFlatComboBox* SolverList() const { return m_solver_list; }
  CCJFlatComboBox* ElementTypeList() const { return m_element_list; }
  CCJFlatComboBox* ContourDataList() const { return m_contour_list; }
  QCheckBox* PressuresBox() const { return m_pressures_box; }
  QCheckBox* StressedOnlyBox() const { return m_stressed_box; }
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
  bool SaveDialogData();
  void LoadDialogData();

  CFieldStressSettings m_working;
  const CUnitSystem* m_units = nullptr;
  double m_youngs_modulus = 0.0;
  double m_poisson_ratio = 0.0;
  int m_elements = 0;
  int m_sample_points = 0;
  int m_intervals = 0;
  bool m_apply_pressures = false;
  bool m_stressed_only = false;

  QLabel* m_youngs_label;
  QLineEdit* m_youngs_edit;
  QLineEdit* m_poisson_edit;
  CCJFlatComboBox* m_solver_list;
  CCJFlatComboBox* m_element_list;
  QLineEdit* m_elements_edit;
  QLineEdit* m_samples_edit;
  CCJFlatComboBox* m_contour_list;
  QLineEdit* m_intervals_edit;
  QCheckBox* m_pressures_box;
  QCheckBox* m_stressed_box;
  CFlatButton* m_ok;
  CFlatButton* m_cancel;
  CFlatButton* m_defaults;
};
