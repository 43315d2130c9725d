/*
 * Edits one bolt of a spot bolt entity through members that buffer the fields. ShowBolt copies the
 * bolt into the members and controls, and SaveBolt writes them back for both Apply and OK.
 * ShowBolt also keeps a full copy of the bolt, from which reject undoes what Apply wrote. Index -1
 * switches the dialog from editing an existing bolt to adding one, which has no Apply.
 */
#include "dialogs/spot_bolt_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "dialogs/bolt_orientation_pictures.h"
#include "document/teskra_doc.h"
#include "model/bolt_pattern.h"
#include "model/spot_bolts_entity.h"
#include "widgets/control_id.h"
#include "widgets/data_exchange.h"
#include "widgets/flat_button.h"
#include "widgets/flat_combo_box_ex.h"
#include "widgets/numeric_spin_ctrl.h"

// The document and the entity are held by reference and must outlive the dialog. A help id of 0 or
// less keeps the help id the base class set.
CSpotBoltDialog::CSpotBoltDialog(CTeskraDoc& document, CEnt_SpotBolts& bolts, int index, int help_id,
                                 QWidget* parent)
    : CTipsDialog(kTemplateId, parent),
      m_document(document),
      m_bolts(bolts),
      m_index(index),
      m_in_plane_combo(new CFlatComboBoxEx(this)),
      m_normal_picture(new QLabel(this)),
      m_normal_note(new QLabel(
          "NOTE: After adding the bolt, orientation and location can be adjusted in the 3D Wedge View", this)),
      m_apex_note(new QLabel(this)),
      m_length(MakeSpinField(this, 16298, 16293)),
      m_units(new QLabel(this)),
      m_property_combo(new CFlatComboBoxEx(this)),
      m_apply(MakeDialogButton(this, "Apply", 16335)),
      m_ok(MakeDialogButton(this, "OK", 1)),
      m_cancel(MakeDialogButton(this, "Cancel", 2)) {
  if (help_id > 0) SetHelpId(help_id);
  SetContextHelp(true);
  setWindowTitle("Add Spot Bolt");
  SetControlId(m_in_plane_combo, 16294);
  SetControlId(m_apex_note, 16696);
  SetControlId(m_units, 16221);
  SetControlId(m_property_combo, 16319);
  m_normal_note->setWordWrap(true);
  BuildLayout();
  connect(m_ok, &QPushButton::clicked, this, &CSpotBoltDialog::accept);
  connect(m_cancel, &QPushButton::clicked, this, &CSpotBoltDialog::reject);
  connect(m_apply, &QPushButton::clicked, this, &CSpotBoltDialog::OnApply);
}

void CSpotBoltDialog::BuildLayout() {
  auto* orientation = new QGroupBox("Orientation", this);
  SetControlId(orientation, 16815);
  auto* orientation_layout = new QGridLayout(orientation);
  orientation_layout->addWidget(m_in_plane_combo, 0, 0, 1, 2);
  orientation_layout->addWidget(m_normal_picture, 1, 0);
  orientation_layout->addWidget(m_normal_note, 1, 1);
  m_normal_picture->setPixmap(BoltOrientationPicture(kBoltNormalToBoundary));
  // The size comes from the pixmap, so the picture has to be set first.
  m_normal_picture->setFixedSize(m_normal_picture->pixmap().size());

  auto* length = new QGroupBox("Bolt Length", this);
  SetControlId(length, 16808);
  auto* length_grid = new QGridLayout(length);
  AddFieldRow(*length_grid, 0, "Length:", m_length);
  // AddFieldRow fills columns 0 to 2 and leaves column 3 free when it gets no unit, so the units
  // label goes there. Its text is only known in OnInitDialog.
  length_grid->addWidget(m_units, 0, 3);
  QGroupBox* properties = MakeGroup(this, "Bolt Properties", m_property_combo);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(orientation);
  layout->addWidget(m_apex_note);
  layout->addWidget(length);
  layout->addWidget(properties);
  layout->addLayout(MakeButtonRow(nullptr, m_apply, m_ok, m_cancel));
}

// The bolt is looked up afresh on each use instead of being kept as a pointer. The result can be
// null, and callers check for that.
CSpotBolt* CSpotBoltDialog::Bolt() const { return m_bolts.GetSpotBolt(m_index); }

bool CSpotBoltDialog::OnInitDialog() {
  CTipsDialog::OnInitDialog();
  m_units->setText(QString::fromStdString(m_document.GetProjectSettings().GetUnitSystem().GetLengthLabel()));
  m_units->setMinimumWidth(m_units->sizeHint().width());
  // This is the only orientation offered. A bolt with another one finds no item in ShowBolt, which
  // leaves the combo without a selection, and SaveBolt then keeps the bolt's own orientation.
  m_in_plane_combo->addItem("Normal to Opening Section", kBoltNormalToBoundary);
  if (m_index == -1) {
    m_apply->hide();
  } else {
    m_in_plane_combo->hide();
    setWindowTitle("Edit Spot Bolt");
  }
  SetUpSpin(m_length, 0.1, 1000.0, 0.1);
  // The combo must be filled before ShowBolt, which finds the bolt's property by the index stored
  // with each item.
  FillPropertyCombo(*m_property_combo, m_swatches, m_document.GetBoltProperties());
  m_apex_note->setText(ApexNoteText());
  ShowBolt();
  // The texts set above decide the size.
  adjustSize();
  return true;
}

QString CSpotBoltDialog::ApexNoteText() const {
  const CScaleWedgeSettings& settings = m_document.GetScaleWedgeSettings();
  std::string text = "Max. apex height of perimeter wedges: " +
                     FormatApexHeight(m_document, settings.GetMaxPerimeterApexHeight());
  // The perimeter line is present in any case and may read "not computed"; the end wedge line
  // appears only when there is a usable height.
  if (IsApexHeightKnown(settings.GetMaxEndApexHeight()))
    text += "\nMax. apex height of end wedges: " + FormatApexHeight(m_document, settings.GetMaxEndApexHeight());
  return QString::fromStdString(text);
}

bool CSpotBoltDialog::DoDataExchange(CDataExchange& exchange) {
  // The spin's limits do not replace this check, since the length can also be typed into the edit.
  return DDX_DoubleInRange(exchange, m_length.edit, m_bolt_length, "Bolt Length", model_range::kPositiveLength);
}

void CSpotBoltDialog::ShowBolt() {
  const CSpotBolt* bolt = Bolt();
  if (bolt == nullptr) return;
  // Taken once, when the dialog opens, and not renewed by Apply. A bolt opened at length 2.0 and
  // applied at 3.0 and then 4.0 goes back to 2.0 on Cancel.
  m_saved = *bolt;
  m_in_plane_combo->setCurrentIndex(m_in_plane_combo->findData(bolt->GetInPlaneOrientation()));
  m_property_combo->setCurrentIndex(m_property_combo->findData(bolt->GetBoltPropertyIndex()));
  m_out_of_plane = bolt->GetOutOfPlaneOrientation();
  m_bolt_length = bolt->GetBoltLength();
  m_local_trend = bolt->GetLocalTrend();
  m_local_plunge = bolt->GetLocalPlunge();
  UpdateData(false);
}

// A combo without a selection leaves the bolt's value as it was.
void CSpotBoltDialog::SaveBolt() {
  CSpotBolt* bolt = Bolt();
  if (bolt == nullptr) return;
  if (m_in_plane_combo->currentIndex() >= 0) bolt->SetInPlaneOrientation(m_in_plane_combo->currentData().toInt());
  bolt->SetOutOfPlaneOrientation(m_out_of_plane);
  if (m_property_combo->currentIndex() >= 0) bolt->SetBoltPropertyIndex(m_property_combo->currentData().toInt());
  bolt->SetBoltLength(m_bolt_length, m_index != -1);
  bolt->SetLocalTrend(m_local_trend);
  bolt->SetLocalPlunge(m_local_plunge);
}

void CSpotBoltDialog::Recompute() {
  // The results are computed before the views are refreshed, so the views draw the new ones.
  m_document.Compute();
  m_document.UpdateAllViewsAndSideBar();
  m_document.RedrawOpenGLViews();
}

void CSpotBoltDialog::OnApply() {
  // A bolt still being placed is never applied, so reject has nothing to restore for it.
  if (m_index == -1 || !UpdateData(true)) return;
  m_applied = true;
  SaveBolt();
  Recompute();
}

void CSpotBoltDialog::accept() {
  if (!UpdateData(true)) return;
  // Unlike Apply, OK does not recompute; that is left to the caller.
  SaveBolt();
  QDialog::accept();
}

void CSpotBoltDialog::reject() {
  // Without an Apply nothing has been written to the bolt, so Cancel needs neither the copy nor a
  // new computation.
  if (m_applied) {
    if (CSpotBolt* bolt = Bolt()) *bolt = m_saved;
    Recompute();
  }
  QDialog::reject();
}
