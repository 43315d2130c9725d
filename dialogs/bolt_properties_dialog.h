#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/units/unit_system.h"
#include "model/bolt_property_list.h"
#include "model/property_index_table.h"
#include "widgets/tips_dialog.h"

class CAddPropertyDialog;
class CColourPicker;
class CFlatButton;
class CGuardedTabBar;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QStackedWidget;

// "Bolt Properties": the bolt properties of a model, one tab each, with
// their type, colour and the capacities of every type, and the user-defined
// force diagrams that user-defined bolts use. It edits a copy of the list;
// the usage table says which properties installed support uses (their old
// index, -1 for the others) and stays in step as properties are added and
// deleted, so the caller can move the supports onto the edited list.
class CBoltPropertiesDialog : public CTipsDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 10009;
  static constexpr int kFieldCount = 16;

  // `first` is the property shown first; one out of range shows the first.
  CBoltPropertiesDialog(int first, const CUnitSystem& units, QWidget* parent = nullptr);

  // -- The working copy, filled before the dialog runs and read after OK
  void SetProperties(const CBoltPropertyList& properties) { m_list = properties; }
  const CBoltPropertyList& GetProperties() const { return m_list; }
  void SetUsage(const PropertyIndexTable& usage) { m_usage = usage; }
  const PropertyIndexTable& GetUsage() const { return m_usage; }

  // -- Controls, for tests
  CGuardedTabBar* Tabs() const { return m_tabs; }
  QLineEdit* NameEdit() const { return m_name; }
  QComboBox* TypeCombo() const { return m_type; }
  CColourPicker* ColourPicker() const { return m_colour; }
  QLineEdit* FieldEdit(int control_id) const;
  QLabel* FieldUnit(int control_id) const;
  QRadioButton* BondPercentButton() const { return m_bond_percent; }
  QRadioButton* BondLengthButton() const { return m_bond_length; }
  QCheckBox* UseShearBox() const { return m_use_shear_box; }
  QLineEdit* ShearEdit() const { return m_shear_edit; }
  QCheckBox* EfficiencyBox() const { return m_efficiency_box; }
  QComboBox* MethodCombo() const { return m_method; }
  QComboBox* DiagramCombo() const { return m_diagram; }
  QWidget* TypeGroup(int bolt_type) const;
  QGroupBox* ShearGroup() const { return m_shear_group; }
  QGroupBox* EfficiencyGroup() const { return m_efficiency_group; }
  CFlatButton* AddButton() const { return m_add; }
  CFlatButton* DeleteButton() const { return m_delete; }
  CFlatButton* NewDiagramButton() const { return m_new_diagram; }
  CFlatButton* EditDiagramButton() const { return m_edit_diagram; }
  CFlatButton* DeleteDiagramButton() const { return m_delete_diagram; }
  CFlatButton* OkButton() const { return m_ok; }
  CFlatButton* CancelButton() const { return m_cancel; }

 public slots:
  void accept() override;

 protected:
  bool OnInitDialog() override;
  bool DoDataExchange(CDataExchange& exchange) override;

 private:
  // -- Layout (bolt_properties_layout.cpp)
  void BuildLayout();
  QWidget* MakeCommonFields();
  QWidget* MakeTypePages();
  QWidget* MakeTypePage(int bolt_type);
  QGroupBox* MakeBondLengthGroup(QWidget* parent);
  QWidget* MakeDiagramPage();
  QGroupBox* MakeShearGroup();
  QGroupBox* MakeEfficiencyGroup();
  QLayout* MakeButtons();
  void FillCombos();
  void WriteUnitLabels();

  // -- Showing and saving a property
  CBoltProperty* Current();
  void ShowProperty(int index);
  void ShowStrength(const CBoltProperty& property);
  void ShowTypeGroups(int bolt_type);
  void EnableBondLengthFields();
  void EnableStrengthFields();
  // Writes the controls into the property; a refused value, an empty name
  // or a user-defined bolt without a diagram stops it with a message and
  // false.
  bool SaveProperty(int index);
  bool CheckDiagramChosen(int bolt_type);
  void SaveStrength(CBoltProperty& property);
  void SaveStrengthSilently(CBoltProperty& property);
  void UpdateButtons();
  int SelectedType() const;

  // -- Events
  void OnTypeChanged();
  void OnTabSelected(int index);

  // -- Adding and deleting properties (bolt_properties_list_edits.cpp)
  void OnAdd();
  void AddNewProperties(const CAddPropertyDialog& dialog);
  void ImportFromFile(const std::string& path);
  // Whether the properties and diagram points of a file fit beside the
  // dialog's; otherwise says how much room is left.
  bool HasRoomToImport(const CBoltPropertyList& imported) const;
  void AppendProperties(const std::vector<CBoltProperty>& properties);
  void OnDelete();

  // -- Force diagrams (bolt_properties_diagrams.cpp)
  void FillDiagramCombo(int selection);
  // -1: a new diagram.
  void EditForceDiagram(int index);
  void OnDeleteDiagram();

  CBoltPropertyList m_list;
  PropertyIndexTable m_usage;
  CUnitSystem m_units;
  int m_first;
  int m_current = -1;

  // -- Values exchanged with the controls
  bool m_use_efficiency = false;
  bool m_use_shear = false;
  double m_shear_strength = 0.0;
  std::array<double, kFieldCount> m_values{};

  CGuardedTabBar* m_tabs;
  QLineEdit* m_name;
  QComboBox* m_type;
  CColourPicker* m_colour;
  QStackedWidget* m_type_pages;
  std::array<QLineEdit*, kFieldCount> m_field_edits{};
  std::array<QLabel*, kFieldCount> m_field_units{};
  QRadioButton* m_bond_percent = nullptr;
  QRadioButton* m_bond_length = nullptr;
  QGroupBox* m_shear_group = nullptr;
  QCheckBox* m_use_shear_box = nullptr;
  QLineEdit* m_shear_edit = nullptr;
  QLabel* m_shear_label = nullptr;
  QLabel* m_shear_unit = nullptr;
  QGroupBox* m_efficiency_group = nullptr;
  QCheckBox* m_efficiency_box = nullptr;
  QLabel* m_method_label = nullptr;
  QComboBox* m_method = nullptr;
  QComboBox* m_diagram = nullptr;
  CFlatButton* m_new_diagram = nullptr;
  CFlatButton* m_edit_diagram = nullptr;
  CFlatButton* m_delete_diagram = nullptr;
  CFlatButton* m_add;
  CFlatButton* m_delete;
  CFlatButton* m_ok;
  CFlatButton* m_cancel;
};
