#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "document/input_data_records.h"
#include "foundation/settings/display_options.h"
#include "foundation/settings/project_settings.h"
#include "model/joint_property_list.h"
#include "model/joint_set_list.h"
#include "model/seismic_settings.h"
#include "widgets/modeless_rollup_dialog.h"

class CAddPropertyDialog;
class CFlatButton;
class CGuardedSelectionModel;
class CGuardedTabBar;
class CJointInputGrid;
class CStereonetWidget;
class QGridLayout;
class QLayout;
class CNumericSpinCtrl;
class IMainFrame;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

// "Input Data": the modeless roll-up in which the engineer types the main
// inputs of the model: the tunnel axis, the design factor of safety, the unit
// weights and the seismic force (page "General"), and the three joints
// analysed out of the joint table (page "Joint Orientations"), and the shear
// strength and water pressure of each joint property with a plot of its
// strength envelope (page "Joint Properties").
//
// It edits working copies of the document's records and writes them back
// through one commit (ApplyToDocument), run by Apply, OK and a step of the
// combination spin; Cancel puts back the data of attach time, which no size
// of the model refuses. As it closes after anything was applied it records
// one undo step, "Change Input Data", holding the data as last applied and
// nothing else, also when another command's step is closing it: that step
// comes after it.
class CInputDataRollup : public CModeless_Rollup {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 10040;
  static constexpr const char* kRegistryName = "\\Dialogs\\InputDataDlg";
  enum Page { kGeneralPage = 0, kJointOrientationsPage = 1, kJointPropertiesPage = 2, kPageCount = 3 };
  static constexpr int kIdCombinationAnalyzer = 44246;

  explicit CInputDataRollup(QWidget* parent = nullptr);
  ~CInputDataRollup() override;

  // -- Creation, in this order, before the window shows
  // The main frame's pointer to this roll-up, cleared as the window closes.
  void SetBackPointer(IModelessRollup** back_pointer) { m_back_pointer = back_pointer; }
  void SetMainFrame(IMainFrame* main_frame) { m_main_frame = main_frame; }
  // Takes working and saved copies of the document's records, its modified
  // flag and the page the roll-up last showed on it.
  void SetDocument(CTeskraDoc* document);

  // -- Pages
  int GetCurrentPage() const { return m_page; }
  void SelectPage(int page);
  // Reads the current page back into the working copies; false, with the
  // message shown, when a value is refused.
  bool ReadCurrentPage();
  // Writes the working copies into the document when they differ from it;
  // false when the document refused them (its file has no room for them).
  bool ApplyToDocument();
  bool IsApplied() const { return m_applied; }

  // The document applied new display options: the joint colours follow.
  void OnDisplayOptionsChanged(CTeskraDoc* document);
  // The main frame's refresh of its modeless dialogs: a tunnel axis the
  // document changed outside the roll-up replaces the one of both copies.
  void OnContextChanged() override;

  // -- Working copies, for the pages and for tests
  const CProjectSettings& GetWorkingProjectSettings() const { return m_project; }
  const CSeismicSettings& GetWorkingSeismicSettings() const { return m_seismic; }
  const CJointSetList& GetWorkingJointSets() const { return m_joints; }
  const CJointPropertyList& GetWorkingJointProperties() const { return m_properties; }
  int GetSelectedPropertyIndex() const { return m_property_index; }

  // Appends the joint properties of another model file of the same unit
  // system, each under a free name; a file that cannot be read, or is of
  // another unit system, adds nothing and says why.
  void ImportPropertiesFromModelFile(const std::string& path);

  // -- Controls, for tests
  CGuardedTabBar* GetTabBar() const { return m_tabs; }
  QStackedWidget* GetPages() const { return m_pages; }
  CFlatButton* GetOkButton() const { return m_ok; }
  CFlatButton* GetCancelButton() const { return m_cancel; }
  CFlatButton* GetApplyButton() const { return m_apply; }
  QComboBox* GetJointList(int slot) const { return m_joint_lists[static_cast<std::size_t>(slot)]; }
  QLineEdit* GetCombinationEdit() const { return m_combination_edit; }
  QLabel* GetCombinationCountLabel() const { return m_combination_count; }
  CNumericSpinCtrl* GetCombinationSpin() const { return m_combination_spin; }
  CFlatButton* GetAnalyzerButton() const { return m_analyzer; }
  CJointInputGrid* GetJointGrid() const { return m_joint_grid; }
  CStereonetWidget* GetStereonet() const { return m_stereonet; }
  QTreeWidget* GetPropertyList() const { return m_property_list; }

 protected:
  bool OnInitDialog() override;
  bool DoDataExchange(CDataExchange& exchange) override;
  void OnOK() override;
  void OnCancel() override;
  void PostNcDestroy() override;
  void showEvent(QShowEvent* event) override;

 private:
  // -- Building the window
  void SetUpControls();
  QWidget* MakeGeneralPage();
  QWidget* MakeAxisGroup(QWidget* page);
  QWidget* MakeUnitWeightGroup(QWidget* page);
  QWidget* MakeSeismicGroup(QWidget* page);
  QWidget* MakeJointOrientationsPage();
  QWidget* MakeJointChoiceGroup(QWidget* page);
  QLayout* MakeJointTableButtons(QWidget* page);
  QWidget* MakeCombinationRow(QWidget* page);
  void MakeButtons();
  void SetUnitLabels();

  // -- General page
  void LoadGeneralPage();
  void ReadGeneralPage();
  void UpdateSeismicControls();
  // The axis fields show the working axis, except one the user typed into.
  void ShowAxisFields(double old_trend, double old_plunge);

  // -- Joint Orientations page
  void LoadJointPage();
  void LoadJointGrid();
  bool ReadJointPage(bool report_errors);
  void FillCombinationControls(bool set_spin_range);
  void UpdateCombinationControls();
  void OnJointChosen();
  void OnJointTableChanged();
  void HighlightChosenJoints();
  void RefreshStereonet();
  void OnImportPlanes();
  void OnCombinationSpin();
  void UpdateSwatches();

  // -- Joint Properties page
  QWidget* MakeJointPropertiesPage();
  QLayout* MakePropertyListRow(QWidget* page);
  QWidget* MakeShearStrengthGroup(QWidget* page);
  QWidget* MakeModelFieldsGroup(int model, QWidget* parent);
  QWidget* MakeJointStructureGroup(QWidget* page);
  QWidget* MakeWaterPressureGroup(QWidget* page);
  void AddPropertyField(std::size_t field, QGridLayout* layout, int row, QWidget* group);
  void SetPropertyUnitLabels();
  bool ExchangePropertyFields(CDataExchange& exchange);
  void LoadPropertyPage(bool refill_list);
  void ReadPropertyPage();
  void ShowStrengthModel(int model);
  void UpdateWaterPressureControls();
  void OnPropertySelected();
  void OnAddProperty();
  void AddNewProperties(const CAddPropertyDialog& dialog);
  void OnDeleteProperty();
  void OnPropertyRenamed(QTreeWidgetItem* item);
  void OnPlotStrength();
  std::vector<std::string> PropertyNames() const;

  void OnApply();
  void OnCombinationAnalyzer();
  CInputDataRecords WorkingRecords() const;
  void NoteOwnAxis();
  // Whether the model would still fit its file with the working copies;
  // when not, says so after `refusal` ("No planes were imported"), and the
  // caller puts back what it changed.
  bool WorkingCopiesFit(const std::string& refusal);
  void SetMainFrameShown(bool shown);
  bool IsRefilling() const { return m_update_depth > 0; }

  IModelessRollup** m_back_pointer = nullptr;
  IMainFrame* m_main_frame = nullptr;
  CTeskraDoc* m_attached = nullptr;

  // -- Working and saved copies
  CSeismicSettings m_seismic, m_saved_seismic;
  CJointPropertyList m_properties, m_saved_properties;
  CJointSetList m_joints, m_saved_joints;
  CProjectSettings m_project, m_saved_project;
  CDisplayOptions m_display;
  bool m_modified_at_attach = false;
  // The tunnel axis the document had when last seen, to tell a change made
  // outside the roll-up from its own commits.
  double m_known_trend = 0.0;
  double m_known_plunge = 0.0;
  bool m_applied = false;
  int m_page = kGeneralPage;
  int m_update_depth = 0;
  int m_property_index = 0;
  // The selected property as the page's fields show it.
  CJointProperty m_property_fields;
  // The upper normal stress of the strength plot: twice the largest face
  // stress of the last analysis, when it recorded one; else a round stress
  // of the unit system.
  std::optional<double> m_plot_upper;

  // -- Exchange fields of the General page
  double m_trend = 0.0, m_plunge = 0.0, m_design_fs = 0.0, m_rock_weight = 0.0, m_water_weight = 0.0;
  double m_tunnel_length = 0.0;
  bool m_seismic_on = false;
  double m_coefficient = 0.0, m_coefficient_2 = 0.0, m_coefficient_3 = 0.0;
  double m_seismic_trend = 0.0, m_seismic_plunge = 0.0;

  // -- Controls
  CGuardedTabBar* m_tabs = nullptr;
  QStackedWidget* m_pages = nullptr;
  QLineEdit* m_trend_edit = nullptr;
  QLineEdit* m_plunge_edit = nullptr;
  CNumericSpinCtrl* m_trend_spin = nullptr;
  CNumericSpinCtrl* m_plunge_spin = nullptr;
  QLineEdit* m_design_fs_edit = nullptr;
  QLineEdit* m_rock_edit = nullptr;
  QLineEdit* m_water_edit = nullptr;
  QLabel* m_rock_unit = nullptr;
  QLabel* m_water_unit = nullptr;
  QLineEdit* m_length_edit = nullptr;
  QLabel* m_length_unit = nullptr;
  QRadioButton* m_length_specified = nullptr;
  QCheckBox* m_seismic_box = nullptr;
  QLabel* m_direction_label = nullptr;
  QComboBox* m_direction_list = nullptr;
  std::array<QLabel*, 3> m_coefficient_labels{};
  std::array<QLineEdit*, 3> m_coefficient_edits{};
  std::array<QWidget*, 6> m_seismic_axis_items{};
  QLineEdit* m_seismic_trend_edit = nullptr;
  QLineEdit* m_seismic_plunge_edit = nullptr;
  CJointInputGrid* m_joint_grid = nullptr;
  CStereonetWidget* m_stereonet = nullptr;
  std::array<QComboBox*, 3> m_joint_lists{};
  std::array<QLabel*, 3> m_swatches{};
  QLabel* m_combination_label = nullptr;
  QLineEdit* m_combination_edit = nullptr;
  QLabel* m_combination_count = nullptr;
  CNumericSpinCtrl* m_combination_spin = nullptr;
  CFlatButton* m_analyzer = nullptr;
  QTreeWidget* m_property_list = nullptr;
  CGuardedSelectionModel* m_property_selection = nullptr;
  QComboBox* m_model_list = nullptr;
  QLabel* m_model_picture = nullptr;
  QStackedWidget* m_model_groups = nullptr;
  std::vector<QLineEdit*> m_property_edits;
  std::vector<QLabel*> m_property_units;
  QRadioButton* m_constant_radio = nullptr;
  QRadioButton* m_elevation_radio = nullptr;
  CFlatButton* m_ok = nullptr;
  CFlatButton* m_cancel = nullptr;
  CFlatButton* m_apply = nullptr;
};
