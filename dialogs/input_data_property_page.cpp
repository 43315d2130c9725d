// The Joint Properties page of the Input Data roll-up: the shear strength
// model of each joint property with its parameters, the joint waviness and
// the water pressure on the joint.
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "dialogs/input_data_rollup.h"
#include "dialogs/joint_property_fields.h"
#include "dialogs/page_button.h"
#include "dialogs/strength_model_pictures.h"
#include "widgets/control_id.h"
#include "widgets/data_exchange.h"
#include "widgets/flat_button.h"
#include "widgets/guarded_selection_model.h"

namespace {

// The models a user may choose, in the list's order; the Hoek-Brown codes of
// older files show their group without a list entry.
constexpr int kListedModels[] = {kMohrCoulomb, kBartonBandis, kPowerCurve};

// Indexed by strength model code in MakeModelFieldsGroup, so the titles must stay in the order of
// the codes.
constexpr const char* kModelGroupTitles[kStrengthModelCount] = {
    "Mohr-Coulomb properties", "Barton-Bandis properties", "Power Curve properties", "Hoek-Brown properties",
    "Generalized Hoek-Brown properties"};

constexpr const char* kWavinessTip =
    "Waviness = (AVERAGE dip of the failure plane) - (MINIMUM dip of the failure plane)\n"
    "A non-zero waviness angle, will INCREASE the effective shear strength of the joint";
constexpr const char* kWavinessPictureTip =
    "Waviness = (AVERAGE dip of the failure plane) - (MINIMUM dip of the failure plane)\n"
    "  red angle = waviness\n"
    "  black line = failure plane (average orientation)\n"
    "  blue line = failure plane (with waviness)\n"
    "  grey extension line = minimum dip of failure plane (with waviness)";
constexpr const char* kElevationNote =
    "NOTE: Elevation option should only be used for horizontal tunnels (ie. with plunge = zero)";

}  // namespace

QWidget* CInputDataRollup::MakeJointPropertiesPage() {
  auto* page = new QWidget(m_pages);
  auto* layout = new QVBoxLayout(page);
  // Sized before any group is built, because AddPropertyField stores its controls by field index.
  // The exchange and the unit labels later use these entries without a null check, so every field
  // of the table needs a group that one of the builders below creates.
  m_property_edits.assign(kJointPropertyFields.size(), nullptr);
  m_property_units.assign(kJointPropertyFields.size(), nullptr);
  layout->addLayout(MakePropertyListRow(page), 1);
  layout->addWidget(MakeShearStrengthGroup(page));
  layout->addWidget(MakeJointStructureGroup(page));
  layout->addWidget(MakeWaterPressureGroup(page));
  layout->addStretch(1);
  return page;
}

QLayout* CInputDataRollup::MakePropertyListRow(QWidget* page) {
  auto* row = new QHBoxLayout;
  m_property_list = new QTreeWidget(page);
  SetControlId(m_property_list, 16446);
  m_property_list->setColumnCount(1);
  m_property_list->setHeaderLabels({"Property Name"});
  m_property_list->setRootIsDecorated(false);
  m_property_list->setSelectionMode(QAbstractItemView::SingleSelection);
  m_property_list->setSelectionBehavior(QAbstractItemView::SelectRows);
  // No click or key starts an edit; a rename begins with the Rename button, which calls editItem.
  // That still needs the editable flag LoadPropertyPage gives each item.
  m_property_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_property_list->setMinimumHeight(90);
  m_property_selection = new CGuardedSelectionModel(m_property_list->model(), m_property_list);
  m_property_list->setSelectionModel(m_property_selection);
  // The guard runs while m_property_index still names the old row, so the fields are written into
  // the property being left. A refused value makes ReadCurrentPage return false.
  m_property_selection->SetLeaveGuard([this] { return ReadCurrentPage(); });
  connect(m_property_selection, &QItemSelectionModel::selectionChanged, this, [this] { OnPropertySelected(); });
  // Qt sends itemChanged for changes made in code as well as for the user's edits.
  // OnPropertyRenamed therefore returns at once while m_update_depth is raised, and code that
  // changes items must raise it first.
  connect(m_property_list, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) { OnPropertyRenamed(item); });
  auto* buttons = new QVBoxLayout;
  auto* add = MakePageButton("Add ...", 16447, page);
  auto* remove = MakePageButton("Delete", 16448, page);
  auto* rename = MakePageButton("Rename", 16449, page);
  for (CFlatButton* button : {add, remove, rename}) buttons->addWidget(button);
  buttons->addStretch(1);
  connect(add, &QPushButton::clicked, this, [this] { OnAddProperty(); });
  connect(remove, &QPushButton::clicked, this, [this] { OnDeleteProperty(); });
  connect(rename, &QPushButton::clicked, this, [this] {
    if (QTreeWidgetItem* item = m_property_list->topLevelItem(m_property_index)) m_property_list->editItem(item, 0);
  });
  row->addWidget(m_property_list, 1);
  row->addLayout(buttons);
  return row;
}

QWidget* CInputDataRollup::MakeShearStrengthGroup(QWidget* page) {
  auto* group = new QGroupBox("Shear Strength", page);
  auto* layout = new QGridLayout(group);
  m_model_list = new QComboBox(group);
  SetControlId(m_model_list, 16480);
  for (const int model : kListedModels) {
    // The model code travels as the item's data, so the order of the list is free to differ from
    // the codes. Readers use currentData and findData, not the row.
    m_model_list->addItem(QString::fromStdString(CJointProperty::GetStrengthModelName(model, true)), model);
  }
  m_model_picture = new QLabel(group);
  m_model_picture->setObjectName("strength_model_picture");
  m_model_picture->setFrameShape(QFrame::StyledPanel);
  // Sized for the sketches, so a change of model never moves the fields.
  m_model_picture->setFixedSize(StrengthModelPicture(kMohrCoulomb).size() + QSize(4, 4));
  m_model_groups = new QStackedWidget(group);
  // One page per model code, added in ascending order, so the stack's index is the code itself.
  // ShowStrengthModel depends on this.
  for (int model = 0; model < kStrengthModelCount; ++model) m_model_groups->addWidget(MakeModelFieldsGroup(model, group));
  layout->addWidget(new QLabel("Model:", group), 0, 0);
  layout->addWidget(m_model_list, 0, 1);
  layout->addWidget(m_model_picture, 0, 2, 2, 1, Qt::AlignTop);
  // Under the sketch of the envelope it plots.
  auto* plot = MakePageButton("Plot", 16814, group, "Plot function");
  layout->addWidget(plot, 2, 2, Qt::AlignTop | Qt::AlignHCenter);
  layout->addWidget(m_model_groups, 1, 0, 2, 2);
  layout->setColumnStretch(1, 1);
  connect(plot, &QPushButton::clicked, this, [this] { OnPlotStrength(); });
  // The activated signal comes from a user's choice and not from setCurrentIndex, so
  // LoadPropertyPage has to call ShowStrengthModel itself. The choice changes just the display
  // here; ReadPropertyPage stores it later.
  connect(m_model_list, &QComboBox::activated, this, [this] { ShowStrengthModel(m_model_list->currentData().toInt()); });
  return group;
}

// Each field in a row: label, edit, unit (the degree sign for angles).
void CInputDataRollup::AddPropertyField(std::size_t field, QGridLayout* layout, int row, QWidget* group) {
  const SJointPropertyField& entry = kJointPropertyFields[field];
  auto* edit = new QLineEdit(group);
  SetControlId(edit, entry.id);
  edit->setMaximumWidth(90);
  // Units other than degrees start empty because they depend on the model's unit system;
  // SetPropertyUnitLabels fills them in when the dialog is initialised.
  auto* unit = new QLabel(entry.unit == EJointFieldUnit::Degrees ? QString::fromUtf8("\u00b0") : QString(), group);
  m_property_edits[field] = edit;
  m_property_units[field] = unit;
  // The water pressure fields get no caption, since their radio buttons already stand in column 0
  // of the same rows.
  if (entry.group != kWaterPressureGroup) layout->addWidget(new QLabel(entry.caption, group), row, 0);
  layout->addWidget(edit, row, 1);
  layout->addWidget(unit, row, 2);
}

QWidget* CInputDataRollup::MakeModelFieldsGroup(int model, QWidget* parent) {
  auto* group = new QGroupBox(kModelGroupTitles[model], parent);
  auto* layout = new QGridLayout(group);
  int row = 0;
  for (std::size_t field = 0; field < kJointPropertyFields.size(); ++field) {
    // The row advances just for fields of this model, so they stack without gaps wherever they
    // stand in the table. With three matching fields they take rows 0 to 2, and row is left at 3,
    // the empty row that receives the stretch below.
    if (kJointPropertyFields[field].group == model) AddPropertyField(field, layout, row++, group);
  }
  layout->setColumnStretch(3, 1);
  layout->setRowStretch(row, 1);
  return group;
}

QWidget* CInputDataRollup::MakeJointStructureGroup(QWidget* page) {
  auto* group = new QGroupBox("Joint Structure", page);
  auto* layout = new QGridLayout(group);
  for (std::size_t field = 0; field < kJointPropertyFields.size(); ++field) {
    // The row is fixed at 0, so this layout expects exactly one field in the group. The tooltip
    // loop below also relies on it: without a field, itemAtPosition would return null for the
    // first three cells.
    if (kJointPropertyFields[field].group == kJointStructureGroup) AddPropertyField(field, layout, 0, group);
  }
  auto* meaning = new QLabel("= [average angle] - [minimum angle]", group);
  auto* picture = new QLabel(group);
  picture->setObjectName("waviness_picture");
  picture->setPixmap(WavinessPicture());
  picture->setToolTip(kWavinessPictureTip);
  layout->addWidget(meaning, 1, 0, 1, 3);
  layout->addWidget(picture, 0, 3, 2, 1);
  for (QLayoutItem* item : {layout->itemAtPosition(0, 0), layout->itemAtPosition(0, 1), layout->itemAtPosition(0, 2),
                            layout->itemAtPosition(1, 0)}) {
    item->widget()->setToolTip(kWavinessTip);
  }
  layout->setColumnStretch(4, 1);
  return group;
}

QWidget* CInputDataRollup::MakeWaterPressureGroup(QWidget* page) {
  auto* group = new QGroupBox("Water Pressure", page);
  auto* layout = new QGridLayout(group);
  m_constant_radio = new QRadioButton("Constant:", group);
  m_elevation_radio = new QRadioButton("Elevation:", group);
  SetControlId(m_constant_radio, 16473);
  SetControlId(m_elevation_radio, 16474);
  layout->addWidget(m_constant_radio, 0, 0);
  layout->addWidget(m_elevation_radio, 1, 0);
  AddPropertyField(kConstantPressureField, layout, 0, group);
  AddPropertyField(kElevationField, layout, 1, group);
  auto* note = new QLabel(kElevationNote, group);
  note->setWordWrap(true);
  layout->addWidget(note, 2, 0, 1, 4);
  layout->setColumnStretch(3, 1);
  // One connection is enough for the user's clicks: the two buttons share a parent and so exclude
  // each other, and switching either way toggles this one.
  connect(m_constant_radio, &QRadioButton::toggled, this, [this] { UpdateWaterPressureControls(); });
  return group;
}

void CInputDataRollup::SetPropertyUnitLabels() {
  const CUnitSystem& units = m_project.GetUnitSystem();
  for (std::size_t field = 0; field < kJointPropertyFields.size(); ++field) {
    std::string label;
    switch (kJointPropertyFields[field].unit) {
      case EJointFieldUnit::Strength: label = units.GetStrengthLabel(kUnitFormShort); break;
      case EJointFieldUnit::Stress: label = units.GetStressLabel(kUnitFormShort); break;
      case EJointFieldUnit::Length: label = units.GetLengthLabel(); break;
      // Degree labels were set when the field was built, and fields without a unit stay blank;
      // both skip the setText below.
      default: continue;
    }
    m_property_units[field]->setText(QString::fromStdString(label));
  }
}

// The radio button chooses which of the two values takes input.
void CInputDataRollup::UpdateWaterPressureControls() {
  const bool constant = m_constant_radio->isChecked();
  m_property_edits[kConstantPressureField]->setEnabled(constant);
  m_property_units[kConstantPressureField]->setEnabled(constant);
  m_property_edits[kElevationField]->setEnabled(!constant);
  m_property_units[kElevationField]->setEnabled(!constant);
}

void CInputDataRollup::ShowStrengthModel(int model) {
  // Keeps a code outside the known models from indexing past the groups: -1 shows the first group
  // and anything too large the last. The property's own code is not changed.
  const int shown = std::clamp(model, 0, kStrengthModelCount - 1);
  m_model_groups->setCurrentIndex(shown);
  m_model_picture->setPixmap(StrengthModelPicture(shown));
}

// Every field of the page with the selected property as the page shows it;
// the fields of the hidden model groups and the disabled water pressure
// field pass unchecked.
bool CInputDataRollup::ExchangePropertyFields(CDataExchange& exchange) {
  for (std::size_t field = 0; field < kJointPropertyFields.size(); ++field) {
    const SJointPropertyField& entry = kJointPropertyFields[field];
    double value = (m_property_fields.*entry.get)();
    // Stops at the first refused value. Earlier fields are then already in m_property_fields, but
    // the property in the list is untouched, because ReadCurrentPage returns before it calls
    // ReadPropertyPage.
    if (!DDX_DoubleInRange(exchange, m_property_edits[field], value, entry.name, entry.range)) return false;
    (m_property_fields.*entry.set)(value);
  }
  return true;
}

void CInputDataRollup::LoadPropertyPage(bool refill_list) {
  // A counter and not a flag, because SelectPage has already raised it when it calls this method;
  // the inner decrement must not end the outer refill.
  ++m_update_depth;
  // Brings the index back into the list: with 3 properties, 5 becomes 2. For an empty list the
  // upper bound is max(-1, 0) = 0, so the index is 0 and the null check below covers the missing
  // property.
  m_property_index = std::clamp(m_property_index, 0, std::max(m_properties.GetSize() - 1, 0));
  // OnPropertySelected passes false, since rebuilding the list there would destroy the selection
  // it is responding to.
  if (refill_list) {
    m_property_list->clear();
    for (const std::string& name : PropertyNames()) {
      auto* item = new QTreeWidgetItem(m_property_list, {QString::fromStdString(name)});
      item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    // Clearing the list dropped its selection, so the current row has to be selected again.
    m_property_selection->SelectRowQuietly(m_property_index);
  }
  // The page works on a copy, so typed values do not reach the list until ReadPropertyPage assigns
  // them back.
  if (const CJointProperty* property = m_properties.GetProperty(m_property_index)) m_property_fields = *property;
  const int model = m_property_fields.GetStrengthModel();
  // For a model that is not listed, findData gives -1 and the box shows no choice. Its currentData
  // is then invalid, which is how ReadPropertyPage knows to leave the model alone.
  m_model_list->setCurrentIndex(m_model_list->findData(model));
  ShowStrengthModel(model);
  const bool elevation = m_property_fields.IsGravityWaterPressure();
  m_elevation_radio->setChecked(elevation);
  // Qt ignores unchecking the checked button of an exclusive pair, so when the page goes from
  // elevation to constant the line above has no effect, and checking this button is what clears
  // the other.
  m_constant_radio->setChecked(!elevation);
  // DoDataExchange picks the fields by m_page, so SelectPage sets m_page before it loads the page.
  UpdateData(false);
  --m_update_depth;
  // Called directly because the toggled signal may not come: on a first load with elevation, the
  // constant button was never checked and so does not toggle.
  UpdateWaterPressureControls();
}

// Writes the page into the selected property; a list without a chosen model
// (a Hoek-Brown property of an older file) keeps the property's model.
void CInputDataRollup::ReadPropertyPage() {
  // Expects UpdateData(true) to have succeeded just before, as in ReadCurrentPage, so that
  // m_property_fields holds the typed numbers. The model and the pressure choice are not in the
  // field table and are read here.
  CJointProperty* target = m_properties.GetProperty(m_property_index);
  if (target == nullptr) return;
  const QVariant model = m_model_list->currentData();
  if (model.isValid()) m_property_fields.SetStrengthModel(model.toInt());
  m_property_fields.SetGravityWaterPressure(m_elevation_radio->isChecked());
  // The list owns the name, which is edited there and not in the page's fields. Taking it from the
  // target keeps the whole-object assignment below from bringing back an older one.
  m_property_fields.SetName(target->GetName());
  *target = m_property_fields;
}

// Names come in list order, so a position here is also the property's index and its row in the
// tree. OnPropertyRenamed relies on that when it erases the entry at the edited row.
std::vector<std::string> CInputDataRollup::PropertyNames() const {
  std::vector<std::string> names;
  for (int i = 0; i < m_properties.GetSize(); ++i) names.push_back(m_properties.GetProperty(i)->GetName());
  return names;
}
