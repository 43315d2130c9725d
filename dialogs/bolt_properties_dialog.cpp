/*
 * Edits a copy of a bolt property list one property at a time: ShowProperty loads the selected
 * tab's property into the controls, and SaveProperty writes it back before the tab is left or the
 * dialog accepted. UpdateData moves numbers between the controls and members such as m_values.
 * Capacities are loaded and stored for all types at once, while the shear and efficiency settings
 * follow the chosen type and are swapped when it changes. m_current ties the controls to the
 * property they show.
 */
#include "dialogs/bolt_properties_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>

#include "dialogs/bolt_capacity_fields.h"
#include "dialogs/support_dialog_parts.h"
#include "foundation/text/edit_number.h"
#include "foundation/text/text_encoding.h"
#include "widgets/colour_picker.h"
#include "widgets/control_id.h"
#include "widgets/data_exchange.h"
#include "widgets/flat_button.h"
#include "widgets/guarded_tab_bar.h"
#include "widgets/wait_cursor.h"

namespace {

constexpr const char* kShearName = "Shear Strength";
constexpr COLORREF kDefaultBoltColour = MakeColour(0, 0, 255);

// The result is a position in the field table and so also in m_field_edits, m_field_units and
// m_values. Id 16171 is the first row and gives 0; an id outside the table gives -1.
int FieldIndex(int control_id) {
  const auto fields = BoltCapacityFields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].control_id == control_id) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

CBoltPropertiesDialog::CBoltPropertiesDialog(int first, const CUnitSystem& units, QWidget* parent)
    : CTipsDialog(kTemplateId, parent),
      m_units(units),
      m_first(first),
      m_tabs(new CGuardedTabBar(this)),
      m_name(new QLineEdit(this)),
      m_type(new QComboBox(this)),
      m_colour(new CColourPicker(this)),
      m_add(MakeDialogButton(this, "Add...", 16241)),
      m_delete(MakeDialogButton(this, "Delete", 16300)),
      m_ok(MakeDialogButton(this, "OK", 1)),
      m_cancel(MakeDialogButton(this, "Cancel", 2)) {
  SetContextHelp(true);
  setWindowTitle("Bolt Properties");
  SetControlId(m_tabs, 16140);
  SetControlId(m_name, 16281);
  SetControlId(m_type, 16146);
  SetControlId(m_colour, 16408);
  m_colour->SetDefaultColour(kDefaultBoltColour);
  m_tabs->setExpanding(false);
  const auto fields = BoltCapacityFields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    m_field_edits[i] = new QLineEdit(this);
    m_field_units[i] = new QLabel(this);
    SetControlId(m_field_edits[i], fields[i].control_id);
  }
  BuildLayout();
  // SaveProperty returns false when something is refused, and the guard uses that answer to hold
  // the user on the tab concerned.
  m_tabs->SetLeaveGuard([this] { return SaveProperty(m_current); });
  connect(m_tabs, &CGuardedTabBar::tabSelected, this, [this](int index) { OnTabSelected(index); });
  // activated reports only the user's choices, so setting the combo in ShowProperty does not run
  // OnTypeChanged on a property that is still being loaded.
  connect(m_type, &QComboBox::activated, this, [this] { OnTypeChanged(); });
  // The tab follows the name as it is typed; the blanks go when it is saved.
  connect(m_name, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (m_current >= 0) m_tabs->setTabText(m_current, text);
  });
}

QLineEdit* CBoltPropertiesDialog::FieldEdit(int control_id) const {
  const int index = FieldIndex(control_id);
  return index < 0 ? nullptr : m_field_edits[static_cast<std::size_t>(index)];
}

QLabel* CBoltPropertiesDialog::FieldUnit(int control_id) const {
  const int index = FieldIndex(control_id);
  return index < 0 ? nullptr : m_field_units[static_cast<std::size_t>(index)];
}

// Relies on the stacked pages standing in the order of kBoltTypePages.
QWidget* CBoltPropertiesDialog::TypeGroup(int bolt_type) const {
  const int page = BoltTypePage(bolt_type);
  return page < 0 ? nullptr : m_type_pages->widget(page);
}

bool CBoltPropertiesDialog::OnInitDialog() {
  CTipsDialog::OnInitDialog();
  // Properties the creator said nothing about are used by nothing.
  m_usage.resize(static_cast<std::size_t>(m_list.GetSize()), -1);
  // Filled before ShowProperty runs, since that finds the type and method by their item data.
  FillCombos();
  {
    // Thousands of properties take a moment to lay out.
    const CWaitCursor wait;
    QStringList titles;
    for (int i = 0; i < m_list.GetSize(); ++i) titles.append(QString::fromStdString(m_list.GetProperty(i)->GetName()));
    m_tabs->AppendTabs(titles);
  }
  // An index with no property behind it falls back to the first tab.
  const int first = m_list.GetProperty(m_first) != nullptr ? m_first : 0;
  m_tabs->SelectTabQuietly(first);
  ShowProperty(first);
  WriteUnitLabels();
  UpdateButtons();
  // The unit texts written above decide the size.
  adjustSize();
  return true;
}

// The same calls load the controls and read them back, depending on the exchange's direction.
// ShowStrength repeats the shear and efficiency part so that it can reload those without the
// capacities.
bool CBoltPropertiesDialog::DoDataExchange(CDataExchange& exchange) {
  DDX_Check(exchange, m_efficiency_box, m_use_efficiency);
  DDX_Check(exchange, m_use_shear_box, m_use_shear);
  DDX_DoubleInRange(exchange, m_shear_edit, m_shear_strength, kShearName, model_range::kMagnitude);
  const auto fields = BoltCapacityFields();
  for (std::size_t i = 0; i < fields.size(); ++i)
    DDX_DoubleInRange(exchange, m_field_edits[i], m_values[i], fields[i].name, fields[i].range);
  return !exchange.Failed();
}

CBoltProperty* CBoltPropertiesDialog::Current() { return m_list.GetProperty(m_current); }

// The type code is the item's data, so it does not depend on the item's position. With nothing
// selected this gives 0.
int CBoltPropertiesDialog::SelectedType() const { return m_type->currentData().toInt(); }

void CBoltPropertiesDialog::ShowProperty(int index) {
  m_current = index;
  const CBoltProperty* property = m_list.GetProperty(index);
  if (property == nullptr) return;
  m_name->setText(QString::fromStdString(property->GetName()));
  m_colour->SetColour(property->GetColour());
  m_type->setCurrentIndex(m_type->findData(property->GetType()));
  const auto fields = BoltCapacityFields();
  // Reads the values of all types, not just the one shown, so a later change of type finds that
  // type's numbers already in its edits.
  for (std::size_t i = 0; i < fields.size(); ++i) m_values[i] = fields[i].get(*property);
  // The button must be set before ShowTypeGroups below, which reads it to enable one of the two
  // bond length fields.
  const bool physical = property->GetGroutedDowel().IsPhysicalBondLength();
  (physical ? m_bond_length : m_bond_percent)->setChecked(true);
  m_diagram->setCurrentIndex(property->GetUserDefined().GetBoltForceDiagramId());
  // The shear and efficiency members still hold the previously shown settings here, so
  // ShowStrength has to follow and replace them.
  UpdateData(false);
  ShowStrength(*property);
  ShowTypeGroups(property->GetType());
  UpdateButtons();
}

// The shear and efficiency settings of the set of the property's type.
void CBoltPropertiesDialog::ShowStrength(const CBoltProperty& property) {
  const CBoltTypeParams* params = property.GetTypeParams();
  if (params == nullptr) return;
  m_use_shear = params->IsUseShearStrength();
  m_shear_strength = params->GetShearStrength();
  m_use_efficiency = params->IsEfficiencyFactor();
  m_method->setCurrentIndex(m_method->findData(params->GetEfficiencyMethod()));
  // A separate load for these three controls. UpdateData(false) would also rewrite the capacity
  // edits from m_values, losing numbers typed since the last save when only the type was changed.
  CDataExchange load(this, false);
  DDX_Check(load, m_use_shear_box, m_use_shear);
  DDX_DoubleInRange(load, m_shear_edit, m_shear_strength, kShearName, model_range::kMagnitude);
  DDX_Check(load, m_efficiency_box, m_use_efficiency);
  EnableStrengthFields();
}

// A simple bolt force has no shear and no orientation efficiency.
void CBoltPropertiesDialog::ShowTypeGroups(int bolt_type) {
  const int page = BoltTypePage(bolt_type);
  if (page >= 0) m_type_pages->setCurrentIndex(page);
  m_shear_group->setVisible(bolt_type != kBoltSimpleForce);
  m_efficiency_group->setVisible(bolt_type != kBoltSimpleForce);
  EnableBondLengthFields();
}

// The field that does not count is only disabled; its value stays and is still saved.
void CBoltPropertiesDialog::EnableBondLengthFields() {
  const bool percent = m_bond_percent->isChecked();
  FieldEdit(kBondLengthPercentId)->setEnabled(percent);
  FieldUnit(kBondLengthPercentId)->setEnabled(percent);
  FieldEdit(kBondLengthId)->setEnabled(!percent);
  FieldUnit(kBondLengthId)->setEnabled(!percent);
}

void CBoltPropertiesDialog::EnableStrengthFields() {
  // The casts give the list one element type, which the differing label and edit pointers would
  // not.
  for (QWidget* shear : {static_cast<QWidget*>(m_shear_label), static_cast<QWidget*>(m_shear_edit),
                         static_cast<QWidget*>(m_shear_unit)})
    shear->setEnabled(m_use_shear);
  m_method->setEnabled(m_use_efficiency);
  m_method_label->setEnabled(m_use_efficiency);
}

bool CBoltPropertiesDialog::SaveProperty(int index) {
  CBoltProperty* property = m_list.GetProperty(index);
  // With no property there is nothing to save, and true lets the caller go on.
  if (property == nullptr) return true;
  // Comes before any setter, so a refused number leaves the property untouched.
  if (!UpdateData(true)) return false;
  const std::string name = m_name->text().trimmed().toStdString();
  if (name.empty()) {
    ShowDialogMessage("Please enter a name for this bolt property");
    m_name->setFocus();
    return false;
  }
  // Only a changed name is refused for its characters, so a property that already had such a name
  // can still be saved.
  if (const std::string refusal = RefuseCharacterLackingInWindows1252("name", name);
      name != property->GetName() && !refusal.empty()) {
    ShowDialogMessage(refusal);
    m_name->setFocus();
    return false;
  }
  property->SetName(name);
  m_tabs->setTabText(index, QString::fromStdString(name));
  property->SetColour(m_colour->GetColour());
  // Must precede SaveStrength, which writes to the parameter set of the property's current type.
  property->SetType(SelectedType());
  const auto fields = BoltCapacityFields();
  for (std::size_t i = 0; i < fields.size(); ++i) fields[i].set(*property, m_values[i]);
  property->GetGroutedDowel().SetPhysicalBondLength(m_bond_length->isChecked());
  property->GetUserDefined().SetBoltForceDiagramId(m_diagram->currentIndex());
  if (!CheckDiagramChosen(property->GetType())) return false;
  SaveStrength(*property);
  return true;
}

// A user-defined bolt without a diagram would carry nothing.
bool CBoltPropertiesDialog::CheckDiagramChosen(int bolt_type) {
  if (bolt_type != kBoltUserDefined || m_diagram->currentIndex() >= 0) return true;
  if (m_diagram->count() == 0) {
    ShowDialogMessage("Please define Bolt Force Diagram for this bolt model");
    m_new_diagram->setFocus();
  } else {
    m_diagram->setFocus();
    ShowDialogMessage("Please select Bolt Force Diagram from the list");
  }
  return false;
}

void CBoltPropertiesDialog::SaveStrength(CBoltProperty& property) {
  CBoltTypeParams* params = property.GetTypeParams();
  if (params == nullptr) return;
  params->SetUseShearStrength(m_use_shear);
  params->SetShearStrength(m_shear_strength);
  params->SetEfficiencyFactor(m_use_efficiency);
  // Without a selection the stored method stays; the combo's data would read as 0.
  if (m_method->currentIndex() >= 0) params->SetEfficiencyMethod(m_method->currentData().toInt());
}

// Leaving a type keeps what was set for it; a shear strength that cannot be
// read or is out of range keeps the value the type had.
void CBoltPropertiesDialog::SaveStrengthSilently(CBoltProperty& property) {
  // Reads the controls directly instead of through UpdateData, so a half-typed number does not
  // stop the change of type with a message.
  m_use_shear = m_use_shear_box->isChecked();
  m_use_efficiency = m_efficiency_box->isChecked();
  double typed = 0.0;
  // Parsing into a local keeps a failed or out-of-range entry away from m_shear_strength, which
  // then takes the stored strength of the type being left.
  if (ParseDouble(m_shear_edit->text().toStdString(), typed) && model_range::kMagnitude.Contains(typed))
    m_shear_strength = typed;
  else if (const CBoltTypeParams* params = property.GetTypeParams())
    m_shear_strength = params->GetShearStrength();
  SaveStrength(property);
}

// At least one property must remain, and a sole diagram cannot be deleted either, hence the tests
// against 1. Editing needs a selected diagram.
void CBoltPropertiesDialog::UpdateButtons() {
  const int diagrams = m_list.GetForceDiagramCount();
  m_delete->setEnabled(m_list.GetSize() > 1);
  m_delete_diagram->setEnabled(diagrams > 1);
  m_edit_diagram->setEnabled(m_diagram->currentIndex() >= 0);
  m_diagram->setEnabled(diagrams > 0);
}

void CBoltPropertiesDialog::OnTypeChanged() {
  CBoltProperty* property = Current();
  if (property == nullptr) return;
  const int type = SelectedType();
  ShowTypeGroups(type);
  // The order matters: the property still has its old type here, so the settings go to the set
  // being left. After SetType, ShowStrength reads the new type's set. Going from cable bolt to
  // Swellex, saving after SetType would put the cable bolt's shear strength into the Swellex set.
  SaveStrengthSilently(*property);
  property->SetType(type);
  ShowStrength(*property);
}

void CBoltPropertiesDialog::OnTabSelected(int index) { ShowProperty(index); }

// Only the property shown can hold unsaved entries, as the others were saved when their tabs were
// left. A refusal keeps the dialog open.
void CBoltPropertiesDialog::accept() {
  if (SaveProperty(m_current)) AcceptChecked();
}
