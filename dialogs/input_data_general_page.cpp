// The General page of the Input Data roll-up: tunnel axis, design factor of
// safety, unit weights, the hidden tunnel length and the seismic force.
#include <optional>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/input_data_rollup.h"
#include "document/teskra_doc.h"
#include "foundation/text/edit_number.h"
#include "widgets/control_id.h"
#include "widgets/loaded_number.h"
#include "widgets/numeric_spin_ctrl.h"

namespace {

constexpr const char* kDesignNote =
    "NOTE: used for optimization and filtering of wedges only\n  ( has no effect on the results of the analysis )";

QLineEdit* NumberEdit(int id, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  SetControlId(edit, id);
  edit->setMaximumWidth(90);
  return edit;
}

// An id of 0 leaves the label without a control id.
QLabel* Label(const QString& text, QWidget* parent, int id = 0) {
  auto* label = new QLabel(text, parent);
  if (id != 0) SetControlId(label, id);
  return label;
}

// The field shows the value unless the user typed another one there: it
// still holds the old value as loaded (a number shown with fewer digits than
// it has reads as another) or as typed.
void ShowUnlessTyped(QLineEdit* edit, double old_value, double new_value) {
  // Two readings are tried in turn: the exact number loaded into an untouched field, then the text
  // itself. With an old value of 30 and a new one of 45, a field reading 30 becomes 45, while a
  // field where the user typed 32 keeps it.
  std::optional<double> shown = UntouchedEditNumber(*edit);
  double typed = 0.0;
  if (!shown && ParseDouble(edit->text().toStdString(), typed)) shown = typed;
  // An empty optional differs from every number, so a field that is blank or does not parse is
  // also left as the user has it.
  if (shown != old_value) return;
  LoadEditNumber(*edit, new_value);
}

}  // namespace

// Builds the widgets only; their values come later from LoadGeneralPage and the unit texts from
// SetUnitLabels. The groups stand in the order they are added, and the final stretch takes the
// spare height so that they stay together at the top.
QWidget* CInputDataRollup::MakeGeneralPage() {
  auto* page = new QWidget(m_pages);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(MakeAxisGroup(page));
  auto* design = new QGroupBox("Design Factor of Safety", page);
  auto* design_layout = new QGridLayout(design);
  m_design_fs_edit = NumberEdit(16546, design);
  design_layout->addWidget(Label("Design Factor of Safety:", design), 0, 0);
  design_layout->addWidget(m_design_fs_edit, 0, 1);
  // The note spans three columns, so its long line does not widen the label column alone.
  design_layout->addWidget(Label(kDesignNote, design), 1, 0, 1, 3);
  layout->addWidget(design);
  layout->addWidget(MakeUnitWeightGroup(page));
  layout->addWidget(MakeSeismicGroup(page));
  layout->addStretch(1);
  return page;
}

QWidget* CInputDataRollup::MakeAxisGroup(QWidget* page) {
  auto* group = new QGroupBox("Tunnel Axis Orientation", page);
  auto* layout = new QGridLayout(group);
  m_trend_edit = NumberEdit(16452, group);
  m_plunge_edit = NumberEdit(16457, group);
  m_trend_spin = new CNumericSpinCtrl(group);
  m_plunge_spin = new CNumericSpinCtrl(group);
  SetControlId(m_trend_spin, 16454);
  SetControlId(m_plunge_spin, 16458);
  // The edits must exist by now, since each spin is tied to its own. Trend steps by whole degrees
  // from 0 to 359, as 360 would be the same direction as 0; plunge runs from horizontal at 0 to
  // vertical at 90.
  m_trend_spin->Setup(0.0, 359.0, 1.0, m_trend_edit);
  m_plunge_spin->Setup(0.0, 90.0, 1.0, m_plunge_edit);
  layout->addWidget(Label("Trend:", group), 0, 0);
  layout->addWidget(m_trend_edit, 0, 1);
  layout->addWidget(m_trend_spin, 0, 2);
  layout->addWidget(Label("\u00b0", group), 0, 3);
  layout->addWidget(Label("Plunge:", group), 1, 0);
  layout->addWidget(m_plunge_edit, 1, 1);
  layout->addWidget(m_plunge_spin, 1, 2);
  layout->addWidget(Label("\u00b0", group), 1, 3);
  // The empty fifth column takes the spare width, which keeps the degree signs beside their spins.
  layout->setColumnStretch(4, 1);
  return group;
}

QWidget* CInputDataRollup::MakeUnitWeightGroup(QWidget* page) {
  auto* group = new QGroupBox("Unit Weight", page);
  auto* layout = new QGridLayout(group);
  m_rock_edit = NumberEdit(16460, group);
  m_water_edit = NumberEdit(16463, group);
  // Both unit labels start empty because their text depends on the project's unit system.
  m_rock_unit = Label(QString(), group);
  m_water_unit = Label(QString(), group);
  layout->addWidget(Label("Rock:", group), 0, 0);
  layout->addWidget(m_rock_edit, 0, 1);
  layout->addWidget(m_rock_unit, 0, 2);
  layout->addWidget(Label("Water:", group), 1, 0);
  layout->addWidget(m_water_edit, 1, 1);
  layout->addWidget(m_water_unit, 1, 2);
  layout->setColumnStretch(3, 1);
  // The template's tunnel length group is never shown; its edit still
  // carries the model's tunnel length through the exchange unchanged.
  auto* length_group = new QGroupBox("Tunnel Length - TO BE REMOVED", page);
  auto* automatic = new QRadioButton("Automatic -TO BE REMOVED", length_group);
  m_length_specified = new QRadioButton("Specify Tunnel Length:", length_group);
  m_length_edit = NumberEdit(16279, length_group);
  m_length_unit = Label(QString(), length_group);
  auto* length_layout = new QGridLayout(length_group);
  length_layout->addWidget(automatic, 0, 0);
  length_layout->addWidget(m_length_specified, 1, 0);
  length_layout->addWidget(m_length_edit, 1, 1);
  length_layout->addWidget(m_length_unit, 1, 2);
  automatic->setChecked(true);
  // Set by hand, because the second button starts unchecked and so sends no toggled signal that
  // would disable these two.
  m_length_edit->setEnabled(false);
  m_length_unit->setEnabled(false);
  // The two radio buttons share a parent and exclude each other, so listening to this one covers
  // both choices: picking the other toggles it off.
  connect(m_length_specified, &QRadioButton::toggled, this, [this](bool on) {
    m_length_edit->setEnabled(on);
    m_length_unit->setEnabled(on);
  });
  // The group is a child of the page and would appear along with it unless hidden explicitly;
  // being left out of the layout is not enough.
  length_group->hide();
  return group;
}

QWidget* CInputDataRollup::MakeSeismicGroup(QWidget* page) {
  auto* group = new QGroupBox("Seismic", page);
  auto* layout = new QGridLayout(group);
  m_seismic_box = new QCheckBox("Seismic Force", group);
  SetControlId(m_seismic_box, 16277);
  m_direction_label = Label("Direction:", group);
  m_direction_list = new QComboBox(group);
  SetControlId(m_direction_list, 16141);
  // The loop relies on the direction codes being consecutive from sliding to trend/plunge. Each
  // code is stored as the item's data, so the rest of the page works with codes and not with row
  // numbers.
  for (int code = CSeismicSettings::kSliding; code <= CSeismicSettings::kTrendPlunge; ++code) {
    m_direction_list->addItem(QString::fromStdString(CSeismicSettings::GetDirectionTypeName(code, false)), code);
  }
  layout->addWidget(m_seismic_box, 0, 0, 1, 2);
  layout->addWidget(m_direction_label, 1, 0);
  layout->addWidget(m_direction_list, 1, 1, 1, 2);
  const int coefficient_ids[3] = {16278, 16142, 16143};
  // Coefficient i sits in row i + 2, so the three fill rows 2 to 4, below the check box and the
  // direction and above trend and plunge in rows 5 and 6.
  for (std::size_t i = 0; i < 3; ++i) {
    m_coefficient_labels[i] = Label("Seismic coefficient:", group);
    m_coefficient_edits[i] = NumberEdit(coefficient_ids[i], group);
    layout->addWidget(m_coefficient_labels[i], static_cast<int>(i) + 2, 0);
    layout->addWidget(m_coefficient_edits[i], static_cast<int>(i) + 2, 1);
  }
  m_seismic_trend_edit = NumberEdit(16212, group);
  m_seismic_plunge_edit = NumberEdit(16288, group);
  auto* trend_label = Label("Trend:", group);
  auto* plunge_label = Label("Plunge:", group);
  auto* trend_degrees = Label("\u00b0", group);
  auto* plunge_degrees = Label("\u00b0", group);
  layout->addWidget(trend_label, 5, 0);
  layout->addWidget(m_seismic_trend_edit, 5, 1);
  layout->addWidget(trend_degrees, 5, 2);
  layout->addWidget(plunge_label, 6, 0);
  layout->addWidget(m_seismic_plunge_edit, 6, 1);
  layout->addWidget(plunge_degrees, 6, 2);
  layout->setColumnStretch(3, 1);
  // Kept together so that UpdateSeismicControls can show or hide both rows, labels and degree
  // signs included, in one pass.
  m_seismic_axis_items = {trend_label, m_seismic_trend_edit, trend_degrees,
                          plunge_label, m_seismic_plunge_edit, plunge_degrees};
  // Signals sent while the page is being refilled are ignored, since the box and the list may not
  // agree yet; LoadGeneralPage updates the controls itself once both are set.
  connect(m_seismic_box, &QCheckBox::toggled, this, [this] {
    if (!IsRefilling()) UpdateSeismicControls();
  });
  connect(m_direction_list, &QComboBox::currentIndexChanged, this, [this] {
    if (!IsRefilling()) UpdateSeismicControls();
  });
  return group;
}

// Changes the label texts only, not the numbers beside them. It needs the General page to be built
// already, and has to run again whenever the project's unit system changes.
void CInputDataRollup::SetUnitLabels() {
  const CUnitSystem& units = m_project.GetUnitSystem();
  // The short force form: the form-less one has no force unit in the
  // tonnes systems and would read "/m3".
  m_rock_unit->setText(QString::fromStdString(units.GetUnitWeightLabel(kUnitFormShort)));
  m_water_unit->setText(QString::fromStdString(units.GetUnitWeightLabel(kUnitFormShort)));
  m_length_unit->setText(QString::fromStdString(units.GetLengthLabel()));
}

// Copies the working project and seismic settings into the dialog's members, then passes those to
// the fields. The raised depth marks the whole refill, so the members must all be set before the
// exchange runs.
void CInputDataRollup::LoadGeneralPage() {
  ++m_update_depth;
  m_trend = m_project.GetTrend();
  m_plunge = m_project.GetPlunge();
  m_design_fs = m_project.GetDesignFactorOfSafety();
  m_rock_weight = m_project.GetRockUnitWeight();
  m_water_weight = m_project.GetWaterUnitWeight();
  m_tunnel_length = m_project.GetTunnelLength();
  m_seismic_on = m_seismic.IsEnabled();
  m_coefficient = m_seismic.GetCoefficient();
  m_coefficient_2 = m_seismic.GetCoefficientEastY();
  m_coefficient_3 = m_seismic.GetCoefficientDownZ();
  m_seismic_trend = m_seismic.GetTrend();
  m_seismic_plunge = m_seismic.GetPlunge();
  // The direction goes straight to the list, without a member in between. A code that is not in
  // the list gives -1 from findData, which max turns into 0, the first entry (sliding).
  m_direction_list->setCurrentIndex(std::max(m_direction_list->findData(m_seismic.GetDirectionType()), 0));
  UpdateData(false);
  --m_update_depth;
  // Called explicitly because the signal handlers did nothing during the refill.
  UpdateSeismicControls();
}

// The reverse of LoadGeneralPage. It takes the members, not the field texts, so the fields must
// have been exchanged into the members first; the direction alone is read from its control.
void CInputDataRollup::ReadGeneralPage() {
  m_project.SetTrend(m_trend);
  m_project.SetPlunge(m_plunge);
  m_project.SetDesignFactorOfSafety(m_design_fs);
  m_project.SetRockUnitWeight(m_rock_weight);
  m_project.SetWaterUnitWeight(m_water_weight);
  m_project.SetTunnelLength(m_tunnel_length);
  m_seismic.SetEnabled(m_seismic_on);
  m_seismic.SetDirectionType(m_direction_list->currentData().toInt());
  // All three coefficients, the trend and the plunge are stored whichever of them the direction
  // shows, so values in hidden fields survive a change of direction.
  m_seismic.SetCoefficient(m_coefficient);
  m_seismic.SetCoefficientEastY(m_coefficient_2);
  m_seismic.SetCoefficientDownZ(m_coefficient_3);
  m_seismic.SetTrend(m_seismic_trend);
  m_seismic.SetPlunge(m_seismic_plunge);
}

// The coefficient and direction take input only with the seismic force on;
// trend and plunge show for the trend/plunge direction, the second and third
// coefficients for the two directions of three components.
void CInputDataRollup::UpdateSeismicControls() {
  // The state comes from the check box itself, because m_seismic_on may still hold the value from
  // before the click.
  const bool on = m_seismic_box->isChecked();
  const int direction = m_direction_list->currentData().toInt();
  for (QWidget* control : {static_cast<QWidget*>(m_coefficient_labels[0]),
                           static_cast<QWidget*>(m_coefficient_edits[0]), static_cast<QWidget*>(m_direction_label),
                           static_cast<QWidget*>(m_direction_list)}) {
    control->setEnabled(on);
  }
  // With the force off these rows disappear altogether, unlike the first coefficient and the
  // direction, which stay visible but disabled.
  const bool axis = on && direction == CSeismicSettings::kTrendPlunge;
  for (QWidget* item : m_seismic_axis_items) item->setVisible(axis);
  const bool three = on && (direction == CSeismicSettings::kLocalXyz || direction == CSeismicSettings::kNorthEastDown);
  // Starts at 1 because the first coefficient serves every direction and is never hidden.
  for (std::size_t i = 1; i < 3; ++i) {
    m_coefficient_labels[i]->setVisible(three);
    m_coefficient_edits[i]->setVisible(three);
  }
  static constexpr const char* kLocal[3] = {"Seismic coefficient (X):", "Seismic coefficient (Y):",
                                            "Seismic coefficient (Z):"};
  static constexpr const char* kCompass[3] = {"Seismic coefficient (north):", "Seismic coefficient (east):",
                                              "Seismic coefficient (down):"};
  // Each label is set afresh on every call, so a switch from three components back to one
  // direction restores the plain text. With the force on and north/east/down chosen, the label at
  // index 1 reads "Seismic coefficient (east):"; with the force off, all three read "Seismic
  // coefficient:".
  for (std::size_t i = 0; i < 3; ++i) {
    const char* text = "Seismic coefficient:";
    if (on && direction == CSeismicSettings::kLocalXyz) text = kLocal[i];
    if (on && direction == CSeismicSettings::kNorthEastDown) text = kCompass[i];
    m_coefficient_labels[i]->setText(text);
  }
}

// The project must already hold the new axis when this is called, and the arguments are the values
// it had before. Trend and plunge are judged separately, so a trend being typed stays while the
// plunge follows the project. Only the fields change here, not m_trend and m_plunge.
void CInputDataRollup::ShowAxisFields(double old_trend, double old_plunge) {
  ShowUnlessTyped(m_trend_edit, old_trend, m_project.GetTrend());
  ShowUnlessTyped(m_plunge_edit, old_plunge, m_project.GetPlunge());
}
