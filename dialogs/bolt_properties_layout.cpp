// The controls of the Bolt Properties dialog and how they sit: the tabs over
// the common fields, one page of capacities per bolt type in the "Strength
// Properties" box (only the page of the type shown is visible, so only its
// values are checked), the shear and orientation-efficiency groups, and the
// buttons.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "dialogs/bolt_capacity_fields.h"
#include "dialogs/bolt_properties_dialog.h"
#include "dialogs/support_dialog_parts.h"
#include "widgets/colour_picker.h"
#include "widgets/control_id.h"
#include "widgets/flat_button.h"
#include "widgets/guarded_tab_bar.h"

namespace {

// Returns the widget it numbers, with its own type kept, so a control can be created, numbered and
// stored in a member in one expression without a cast.
template <class Widget>
Widget* WithId(Widget* widget, int id) {
  SetControlId(widget, id);
  return widget;
}

// One row of the method list. FillCombos shows the text and stores the method code as the item's
// data, so a row can be found by its code and not by its position.
struct MethodChoice {
  const char* text;
  int method;
};
constexpr MethodChoice kMethods[] = {{"Cosine Tension/Shear", kEfficiencyCosineTensionShear},
                                     {"Linear Tension/Shear", kEfficiencyLinearTensionShear},
                                     {"Teskra 2.0", kEfficiencyTeskra20}};

}  // namespace

// Places the tabs, the name, type and colour controls, the capacity edits with their units, and
// the four buttons of the bottom row, so those must exist before this runs. The Make... methods
// create the rest: the radio buttons, the diagram controls and the shear and efficiency groups.
// FillCombos and WriteUnitLabels use some of these and so have to come later.
void CBoltPropertiesDialog::BuildLayout() {
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(0);
  layout->addWidget(m_tabs);
  auto* page = new QGroupBox(this);
  auto* page_layout = new QVBoxLayout(page);
  page_layout->addWidget(MakeCommonFields());
  auto* strength = WithId(new QGroupBox("Strength Properties", page), 16413);
  (new QVBoxLayout(strength))->addWidget(MakeTypePages());
  page_layout->addWidget(strength);
  page_layout->addWidget(MakeShearGroup());
  page_layout->addWidget(MakeEfficiencyGroup());
  // The stretch takes the spare height, which keeps the groups together at the top when the dialog
  // grows.
  page_layout->addStretch(1);
  layout->addWidget(page, 1);
  layout->addSpacing(8);
  layout->addLayout(MakeButtons());
}

QWidget* CBoltPropertiesDialog::MakeCommonFields() {
  auto* fields = new QWidget(this);
  auto* form = new QFormLayout(fields);
  form->setContentsMargins(0, 0, 0, 0);
  form->addRow("Name:", m_name);
  form->addRow("Type:", m_type);
  auto* colour_row = new QHBoxLayout;
  m_colour->setMinimumWidth(90);
  colour_row->addWidget(m_colour);
  colour_row->addStretch(1);
  form->addRow("Color:", colour_row);
  return fields;
}

QWidget* CBoltPropertiesDialog::MakeTypePages() {
  m_type_pages = new QStackedWidget(this);
  // Pages are added in the order of kBoltTypePages, and FillCombos adds the type names in the same
  // order, so row n of the type list goes with page n. A page added outside this loop would break
  // that match.
  for (const int type : kBoltTypePages) {
    m_type_pages->addWidget(type == kBoltUserDefined ? MakeDiagramPage() : MakeTypePage(type));
  }
  return m_type_pages;
}

// The type's own fields in their rows, each with its unit.
QWidget* CBoltPropertiesDialog::MakeTypePage(int bolt_type) {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* grid = new QGridLayout;
  layout->addLayout(grid);
  const auto fields = BoltCapacityFields();
  // The index i runs over three parallel sequences: the field descriptions, m_field_edits and
  // m_field_units. It must stay the index in the full table, so fields of other types are skipped
  // and not counted separately.
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const CBoltCapacityField& field = fields[i];
    // Bond length fields are left to MakeBondLengthGroup, which sets them beside their radio
    // buttons; a widget can sit in one layout at a time.
    if (field.bolt_type != bolt_type || IsBondLengthField(field.control_id)) continue;
    grid->addWidget(new QLabel(field.caption, page), field.row, 0);
    // Placing the edit and its unit in the grid makes them children of this page, so they are
    // hidden along with it when another type is shown.
    grid->addWidget(m_field_edits[i], field.row, 1);
    grid->addWidget(m_field_units[i], field.row, 2);
  }
  grid->setColumnStretch(1, 1);
  if (bolt_type == kBoltGroutedDowel) layout->addWidget(MakeBondLengthGroup(page));
  layout->addStretch(1);
  return page;
}

// The two ways of giving a grouted dowel's bond length; only the chosen
// one's edit is enabled.
QGroupBox* CBoltPropertiesDialog::MakeBondLengthGroup(QWidget* parent) {
  auto* group = WithId(new QGroupBox("Bond Length", parent), 16185);
  auto* grid = new QGridLayout(group);
  m_bond_percent = WithId(new QRadioButton("Percent of Length:", group), 16153);
  m_bond_length = WithId(new QRadioButton("Length:", group), 16187);
  auto* choice = new QButtonGroup(group);
  choice->addButton(m_bond_percent, 0);
  choice->addButton(m_bond_length, 1);
  // Buttons and field ids are paired by position: row 0 is the percentage and row 1 the length,
  // matching the ids 0 and 1 in the button group.
  QRadioButton* buttons[] = {m_bond_percent, m_bond_length};
  const int ids[] = {kBondLengthPercentId, kBondLengthId};
  for (int row = 0; row < 2; ++row) {
    grid->addWidget(buttons[row], row, 0);
    grid->addWidget(FieldEdit(ids[row]), row, 1);
    grid->addWidget(FieldUnit(ids[row]), row, 2);
  }
  grid->setColumnStretch(1, 1);
  // idClicked follows a click and not a setChecked call, so code that checks one of these buttons
  // itself has to call EnableBondLengthFields as well.
  connect(choice, &QButtonGroup::idClicked, this, [this] { EnableBondLengthFields(); });
  return group;
}

QWidget* CBoltPropertiesDialog::MakeDiagramPage() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* group = WithId(new QGroupBox("User-Defined Support Function", page), 16415);
  auto* rows = new QVBoxLayout(group);
  auto* choice = new QHBoxLayout;
  m_diagram = WithId(new QComboBox(group), 16416);
  choice->addWidget(new QLabel("Name:", group));
  choice->addWidget(m_diagram, 1);
  rows->addLayout(choice);
  auto* buttons = new QHBoxLayout;
  m_new_diagram = MakeDialogButton(group, "New...", 0);
  m_edit_diagram = MakeDialogButton(group, "Edit...", 0);
  m_delete_diagram = MakeDialogButton(group, "Delete", 16429);
  buttons->addStretch(1);
  buttons->addWidget(m_new_diagram);
  buttons->addWidget(m_edit_diagram);
  buttons->addWidget(m_delete_diagram);
  rows->addLayout(buttons);
  layout->addWidget(group);
  layout->addStretch(1);
  // Unlike the click signals, this one also comes when code changes the current row, so refilling
  // the list can run UpdateButtons unless its signals are blocked.
  connect(m_diagram, &QComboBox::currentIndexChanged, this, [this] { UpdateButtons(); });
  // An index of -1 asks for a new diagram; an index from 0 up names the one to edit.
  connect(m_new_diagram, &QPushButton::clicked, this, [this] { EditForceDiagram(-1); });
  connect(m_edit_diagram, &QPushButton::clicked, this, [this] {
    // With no row selected the index is -1, which EditForceDiagram would take as a request for a
    // new diagram, hence the test.
    if (m_diagram->currentIndex() >= 0) EditForceDiagram(m_diagram->currentIndex());
  });
  connect(m_delete_diagram, &QPushButton::clicked, this, [this] { OnDeleteDiagram(); });
  return page;
}

QGroupBox* CBoltPropertiesDialog::MakeShearGroup() {
  m_shear_group = WithId(new QGroupBox(this), 16479);
  auto* grid = new QGridLayout(m_shear_group);
  m_use_shear_box = WithId(new QCheckBox("Use Shear Strength", m_shear_group), 16616);
  m_shear_label = WithId(new QLabel("Shear Strength:", m_shear_group), 16617);
  m_shear_edit = WithId(new QLineEdit(m_shear_group), 16575);
  m_shear_unit = WithId(new QLabel(m_shear_group), 16618);
  grid->addWidget(m_use_shear_box, 0, 0, 1, 3);
  grid->addWidget(m_shear_label, 1, 0);
  grid->addWidget(m_shear_edit, 1, 1);
  grid->addWidget(m_shear_unit, 1, 2);
  grid->setColumnStretch(1, 1);
  // The flag follows the user's clicks; clicked is not sent for setChecked, so showing another
  // property's state in the box does not write to m_use_shear. The flag is set before the fields
  // are enabled or disabled.
  connect(m_use_shear_box, &QCheckBox::clicked, this, [this](bool on) {
    m_use_shear = on;
    EnableStrengthFields();
  });
  return m_shear_group;
}

QGroupBox* CBoltPropertiesDialog::MakeEfficiencyGroup() {
  m_efficiency_group = WithId(new QGroupBox(this), 16098);
  auto* grid = new QGridLayout(m_efficiency_group);
  m_efficiency_box = WithId(new QCheckBox("Use Bolt Orientation Efficiency", m_efficiency_group), 16410);
  m_method_label = WithId(new QLabel("Method:", m_efficiency_group), 16104);
  m_method = WithId(new QComboBox(m_efficiency_group), 16605);
  grid->addWidget(m_efficiency_box, 0, 0, 1, 2);
  grid->addWidget(m_method_label, 1, 0);
  grid->addWidget(m_method, 1, 1);
  grid->setColumnStretch(1, 1);
  // Works as the shear box does: a click updates m_use_efficiency first and then the enabled state
  // of the fields, while a setChecked call leaves both alone.
  connect(m_efficiency_box, &QCheckBox::clicked, this, [this](bool on) {
    m_use_efficiency = on;
    EnableStrengthFields();
  });
  return m_efficiency_group;
}

QLayout* CBoltPropertiesDialog::MakeButtons() {
  auto* row = new QHBoxLayout;
  row->addWidget(m_add);
  row->addWidget(m_delete);
  row->addStretch(1);
  row->addWidget(m_ok);
  row->addWidget(m_cancel);
  // Makes Enter press OK when no other button of the dialog has the focus.
  m_ok->setDefault(true);
  connect(m_add, &QPushButton::clicked, this, [this] { OnAdd(); });
  connect(m_delete, &QPushButton::clicked, this, [this] { OnDelete(); });
  connect(m_ok, &QPushButton::clicked, this, &CBoltPropertiesDialog::accept);
  connect(m_cancel, &QPushButton::clicked, this, &CBoltPropertiesDialog::reject);
  return row;
}

// Needs the lists that BuildLayout creates. Methods and types are appended without clearing, so a
// second call would show each of them twice.
void CBoltPropertiesDialog::FillCombos() {
  for (const MethodChoice& choice : kMethods) m_method->addItem(choice.text, choice.method);
  for (const int type : kBoltTypePages)
    m_type->addItem(QString::fromStdString(CBoltProperty::GetTypeName(type, true)), type);
  FillDiagramCombo(-1);
}

// Long forms: "MN", "MN/m", "m".
void CBoltPropertiesDialog::WriteUnitLabels() {
  const auto text = [this](EBoltFieldUnit unit) {
    switch (unit) {
      case EBoltFieldUnit::kForce: return m_units.GetForceLabel(kUnitFormLong);
      case EBoltFieldUnit::kForcePerLength: return m_units.GetForcePerLengthLabel(kUnitFormLong);
      case EBoltFieldUnit::kLength: return m_units.GetLengthLabel();
      // A percentage leaves the switch for the return below it, which also gives the function a
      // result on every path.
      case EBoltFieldUnit::kPercent: break;
    }
    return std::string("%");
  };
  const auto show = [](QLabel* label, const std::string& unit) {
    // The text is set before the size hint is read, so the minimum width fits the new unit and a
    // narrow dialog cannot cut it off.
    label->setText(QString::fromStdString(unit));
    label->setMinimumWidth(label->sizeHint().width());
  };
  const auto fields = BoltCapacityFields();
  // Label i belongs to field i of the table, the same pairing MakeTypePage relies on.
  for (std::size_t i = 0; i < fields.size(); ++i) show(m_field_units[i], text(fields[i].unit));
  show(m_shear_unit, text(EBoltFieldUnit::kForce));
}
