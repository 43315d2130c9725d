/*
 * Shows one bolt pattern in editable fields and carries the changes back to the dialog's own copy,
 * m_pattern, and from there to the bolt patterns entity. On opening, values run from m_pattern
 * through the plain number members into the edits; ReadControls takes them back the same way once
 * the range checks pass. The orientation choice also decides which picture appears and whether an
 * angle is asked for. The small overrides at the end connect the base class's editing steps to the
 * entity, which holds the pattern being edited and its messages.
 */
#include "dialogs/perimeter_pattern_bolts_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "dialogs/bolt_orientation_pictures.h"
#include "document/teskra_doc.h"
#include "model/bolt_patterns_entity.h"
#include "widgets/control_id.h"
#include "widgets/data_exchange.h"
#include "widgets/flat_button.h"
#include "widgets/flat_combo_box_ex.h"
#include "widgets/numeric_spin_ctrl.h"

namespace {

struct COrientationItem {
  const char* text;
  int code;
};
// The order here is the order of the combo's rows. Each code travels as item data and is looked up
// by value, so rows can be moved or added without changing what a pattern stores.
constexpr COrientationItem kOrientations[] = {
    {"Angle To Local X Axis", kBoltAngleToLocalX},
    {"Normal To Opening Section", kBoltNormalToBoundary},
    {"From Drilling Point", kBoltRadialFromDrillPoint},
};

}  // namespace

// The document must already have its bolt patterns entity, because the pointer is dereferenced
// here and kept as a reference. m_angle is created inside m_angle_group, so the group has to stay
// declared before it in the class: members are initialized in declaration order.
CPatternBoltsDialog::CPatternBoltsDialog(CTeskraDoc& document, int help_id, QWidget* parent)
    : CSupportPatternDialog(kTemplateId, help_id, parent),
      m_entity(*document.GetBoltPatterns()),
      m_property_combo(new CFlatComboBoxEx(this)),
      m_length(MakeSpinField(this, 16298, 16293)),
      m_in_plane(MakeSpinField(this, 16318, 16316)),
      m_out_of_plane(MakeSpinField(this, 16315, 16317)),
      m_offset(MakeSpinField(this, 16116, 16321)),
      m_orientation_combo(new CFlatComboBoxEx(this)),
      m_picture(new QLabel(this)),
      m_angle_group(new QGroupBox(this)),
      m_angle(MakeSpinField(m_angle_group, 16602, 16601)),
      m_hide_others(new QCheckBox("Hide other bolt patterns", this)),
      m_apex_note(new QLineEdit(this)),
      m_adjust(MakeDialogButton(this, "Adjust installation points", 16608)),
      m_apply(MakeDialogButton(this, "Apply", 16335)),
      m_ok(MakeDialogButton(this, "OK", 1)),
      m_cancel(MakeDialogButton(this, "Cancel", 2)) {
  m_document = &document;
  SetControlId(m_property_combo, 16319);
  SetControlId(m_orientation_combo, 16294);
  SetControlId(m_picture, 16609);
  // A fixed size keeps the layout still when another orientation's picture is put in.
  m_picture->setFixedSize(BoltOrientationPicture(kBoltNormalToBoundary).size());
  SetControlId(m_angle_group, 16614);
  SetControlId(m_hide_others, 16592);
  SetControlId(m_apex_note, 16696);
  m_apex_note->setReadOnly(true);
  BuildLayout();
  connect(m_ok, &QPushButton::clicked, this, &CPatternBoltsDialog::accept);
  connect(m_cancel, &QPushButton::clicked, this, &CPatternBoltsDialog::reject);
  connect(m_apply, &QPushButton::clicked, this, &CPatternBoltsDialog::OnApply);
  connect(m_adjust, &QPushButton::clicked, this, &CPatternBoltsDialog::OnAdjust);
  connect(m_hide_others, &QCheckBox::clicked, this, &CPatternBoltsDialog::OnHideOthers);
  // Connected before the combo has any items, which is why code that fills or sets the combo
  // blocks its signals.
  connect(m_orientation_combo, &QComboBox::currentIndexChanged, this,
          [this] { ShowOrientationGroups(SelectedOrientation()); });
}

void CPatternBoltsDialog::BuildLayout() {
  QGroupBox* properties = MakeGroup(this, "Bolt Properties", m_property_combo);

  auto* sizes = new QGroupBox(this);
  auto* grid = new QGridLayout(sizes);
  AddFieldRow(*grid, 0, "Length:", m_length);
  AddFieldRow(*grid, 1, "In plane:", m_in_plane);
  AddFieldRow(*grid, 2, "Out of plane:", m_out_of_plane);
  AddFieldRow(*grid, 3, "Out of plane offset:", m_offset);

  auto* angle_row = new QHBoxLayout(m_angle_group);
  angle_row->setContentsMargins(0, 0, 0, 0);
  angle_row->addWidget(new QLabel("Angle:", m_angle_group));
  angle_row->addWidget(m_angle.edit);
  angle_row->addWidget(m_angle.spin);
  angle_row->addWidget(new QLabel(QString::fromUtf8("\u00b0"), m_angle_group));
  // The group is only a container that lets the label, edit, spin and degree sign be hidden
  // together, so its frame is removed.
  m_angle_group->setFlat(true);
  m_angle_group->setStyleSheet("QGroupBox { border: none; margin: 0; padding: 0; }");

  auto* orientation = new QGroupBox("Orientation", this);
  auto* orientation_layout = new QGridLayout(orientation);
  orientation_layout->addWidget(m_orientation_combo, 0, 0, 1, 2);
  orientation_layout->addWidget(m_picture, 1, 0);
  orientation_layout->addWidget(m_angle_group, 1, 1, Qt::AlignTop);

  QGroupBox* note = MakeGroup(this, {}, m_apex_note);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(properties);
  layout->addWidget(sizes);
  layout->addWidget(orientation);
  layout->addWidget(m_hide_others);
  layout->addWidget(note);
  layout->addLayout(MakeButtonRow(m_adjust, m_apply, m_ok, m_cancel));
}

bool CPatternBoltsDialog::OnInitDialog() {
  CTipsDialog::OnInitDialog();
  // These limits and steps belong to the spins alone; DoDataExchange checks the numbers against
  // the model_range limits, so a change here does not alter what is accepted on reading.
  SetUpSpin(m_length, 0.1, 1000.0, 0.1);
  SetUpSpin(m_angle, -360.0, 360.0, 1.0);
  SetUpSpin(m_in_plane, 0.1, 1000.0, 0.1);
  SetUpSpin(m_out_of_plane, 0.1, 1000.0, 0.1);
  SetUpSpin(m_offset, -1000.0, 1000.0, 0.1);
  {
    // Adding the first item moves the current index from -1 to 0, which would otherwise switch
    // picture and angle group before the pattern is shown.
    const QSignalBlocker quiet(m_orientation_combo);
    for (const COrientationItem& item : kOrientations) m_orientation_combo->addItem(item.text, item.code);
  }
  m_adjust->setVisible(m_allow_adjust);
  m_hide_others->setVisible(m_allow_adjust);
  m_apply->setVisible(m_edit);
  setWindowTitle(m_edit ? "Edit Bolt Pattern On Perimeter" : "Add Bolt Pattern On Perimeter");

  const CBoltPropertyList& properties = m_document->GetBoltProperties();
  FillPropertyCombo(*m_property_combo, m_swatches, properties);
  // The index is made valid for the current property list before ShowPattern uses it as a combo
  // row. The correction goes into m_pattern itself.
  m_pattern.SetBoltPropertyIndex(ValidPropertyIndex(m_pattern.GetBoltPropertyIndex(), properties.GetSize()));
  ShowPattern(m_pattern);

  // Hiding the others makes sense only with others to hide: with one pattern the box is disabled,
  // with two it is enabled when editing.
  m_hide_others->setEnabled(m_edit && m_entity.GetPatternCount() > 1);
  // setChecked does not emit clicked, so showing the entity's state here does not run
  // OnHideOthers.
  m_hide_others->setChecked(m_entity.IsShowCurrentOnly());
  const double apex = m_document->GetScaleWedgeSettings().GetMaxPerimeterApexHeight();
  m_apex_note->setText(
      QString::fromStdString("Maximum apex height of perimeter wedges is " + FormatApexHeight(*m_document, apex)));
  // The texts set above decide the size.
  adjustSize();
  return true;
}

// The chain stops at the first field that fails, so the fields after it are not exchanged and the
// caller gets false.
bool CPatternBoltsDialog::DoDataExchange(CDataExchange& exchange) {
  namespace range = model_range;
  return DDX_DoubleInRange(exchange, m_angle.edit, m_angle_value, "Angle to local X axis", range::kBoltAngle) &&
         DDX_DoubleInRange(exchange, m_out_of_plane.edit, m_out_of_plane_spacing, "Out of plane spacing",
                           range::kPositiveLength) &&
         DDX_DoubleInRange(exchange, m_length.edit, m_bolt_length, "Bolt length", range::kPositiveLength) &&
         DDX_DoubleInRange(exchange, m_in_plane.edit, m_in_plane_spacing, "In plane spacing",
                           range::kPositiveLength) &&
         DDX_DoubleInRange(exchange, m_offset.edit, m_out_of_plane_offset, "Out of plane offset",
                           range::kSignedLength);
}

// Fills the number members first, since UpdateData(false) at the end writes the edits from them.
void CPatternBoltsDialog::ShowPattern(const CBoltPattern& pattern) {
  m_in_plane_spacing = pattern.GetInPlaneSpacing();
  m_out_of_plane_spacing = pattern.GetOutOfPlaneSpacing();
  m_out_of_plane_offset = pattern.GetOutOfPlaneOffset();
  m_bolt_length = pattern.GetBoltLength();
  m_angle_value = pattern.GetAngle();
  m_property_combo->setCurrentIndex(pattern.GetBoltPropertyIndex());
  {
    const QSignalBlocker quiet(m_orientation_combo);
    // findData gives -1 for a code not in kOrientations, which leaves the combo with nothing
    // selected.
    m_orientation_combo->setCurrentIndex(m_orientation_combo->findData(pattern.GetOrientation()));
  }
  // Called directly because the blocked signal cannot do it.
  ShowOrientationGroups(pattern.GetOrientation());
  UpdateData(false);
}

// The angle is asked for only where it means something, so it is checked
// only there (a hidden field passes the exchange).
void CPatternBoltsDialog::ShowOrientationGroups(int orientation) {
  m_picture->setPixmap(BoltOrientationPicture(orientation));
  m_angle_group->setVisible(orientation == kBoltAngleToLocalX);
}

// With no row selected the item data is invalid and toInt() gives 0.
int CPatternBoltsDialog::SelectedOrientation() const { return m_orientation_combo->currentData().toInt(); }

// The setters run only after the whole exchange has succeeded, so a rejected number leaves
// m_pattern as it was. The property is stored as the combo's row, which relies on the rows
// following the property list's order.
bool CPatternBoltsDialog::ReadControls() {
  if (!UpdateData(true)) return false;
  m_pattern.SetInPlaneSpacing(m_in_plane_spacing);
  m_pattern.SetOutOfPlaneSpacing(m_out_of_plane_spacing);
  m_pattern.SetOutOfPlaneOffset(m_out_of_plane_offset);
  m_pattern.SetBoltLength(m_bolt_length);
  m_pattern.SetAngle(m_angle_value);
  m_pattern.SetOrientation(SelectedOrientation());
  m_pattern.SetBoltPropertyIndex(m_property_combo->currentIndex());
  return true;
}

bool CPatternBoltsDialog::PutCopyIntoEntity() { return m_entity.SetCurrentPattern(m_pattern); }

bool CPatternBoltsDialog::PlacePattern() { return m_entity.ReanchorCurrentPattern(); }

std::string CPatternBoltsDialog::GetEntityMessage() const { return m_entity.GetMessage(); }

void CPatternBoltsDialog::FinishEntityEdit() { m_entity.FinishPatternEdit(); }

bool CPatternBoltsDialog::CancelEntityEdit() { return m_entity.EndPatternEdit(); }

// The setting goes to the entity rather than m_pattern, so it takes effect at the click, without
// Apply, and the views are updated to show it.
void CPatternBoltsDialog::OnHideOthers() {
  m_entity.SetShowCurrentOnly(m_hide_others->isChecked());
  m_document->UpdateAllViews(nullptr);
}
