/*
 * Builds and runs two forms for a support pressure on the tunnel perimeter: one gathers the values
 * of a new pressure, the other changes an existing one through the document's support pressure
 * entity. UpdateData(true) reads the controls into the members by way of DoDataExchange, and
 * UpdateData(false) goes the other way. The add form uses the document just for the estimator and
 * can run without one. The edit form writes to the entity while it is still open, so it needs its
 * document set before it runs, and its Cancel has to end the entity's edit.
 */
#include "dialogs/perimeter_pressure_dialogs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/support_dialog_parts.h"
#include "dialogs/support_sheet_pictures.h"
#include "dialogs/support_sheet_run.h"
#include "document/teskra_doc.h"
#include "model/support_pressure_entity.h"
#include "widgets/control_id.h"
#include "widgets/data_exchange.h"
#include "widgets/flat_button.h"

namespace {

constexpr const char* kWholeOpeningTip = "Apply support pressure around the whole tunnel opening";
// Starts with a line break because it is appended to the tip above, not shown alone.
constexpr const char* kWholeOpeningRefusedTip = "\nOnly available if no other pressures exist";
constexpr const char* kEstimatorTip = "Estimates of Support Pressure";

}  // namespace

// -- Add Pressure

CAddPressureDialog::CAddPressureDialog(const CUnitSystem& units, QWidget* parent)
    : CTipsDialog(kTemplateId, parent),
      m_fields(MakePressureFields(this, units)),
      m_estimator(MakeDialogButton(this, "", kEstimatorButtonId)),
      m_whole(new QCheckBox("Apply around the whole opening section", this)),
      m_ok(MakeDialogButton(this, "OK", 1)),
      m_cancel(MakeDialogButton(this, "Cancel", 2)) {
  SetContextHelp(true);
  setWindowTitle("Add Pressure");
  SetControlId(m_whole, 16786);
  m_estimator->SetIcon(EstimatorIcon());
  // An icon alone: as wide as it is high.
  m_estimator->setFixedWidth(m_estimator->sizeHint().height());
  QHBoxLayout* pressure_row = MakePressureRow(m_fields);
  pressure_row->addWidget(m_estimator);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(pressure_row);
  layout->addWidget(m_fields.force);
  layout->addWidget(m_whole);
  // The two empty places are those of the adjust and apply buttons, which the edit form fills.
  layout->addLayout(MakeButtonRow(nullptr, nullptr, m_ok, m_cancel));
  connect(m_ok, &QPushButton::clicked, this, &CAddPressureDialog::accept);
  connect(m_cancel, &QPushButton::clicked, this, &CAddPressureDialog::reject);
  connect(m_estimator, &QPushButton::clicked, this, &CAddPressureDialog::OnEstimate);
}

bool CAddPressureDialog::OnInitDialog() {
  CTipsDialog::OnInitDialog();
  (m_passive ? m_fields.passive : m_fields.active)->setChecked(true);
  ToolTips().AddToolForWindow(m_estimator, kEstimatorTip);
  m_estimator->setEnabled(m_document != nullptr);
  QString tip = kWholeOpeningTip;
  if (!m_whole_opening_allowed) tip += kWholeOpeningRefusedTip;
  ToolTips().AddToolForWindow(m_whole, tip);
  m_whole->setEnabled(m_whole_opening_allowed);
  return true;
}

// Carries the magnitude alone. The kind is set in OnInitDialog and read back in accept, so a
// refill from the estimator leaves the user's choice of passive or active as it is.
bool CAddPressureDialog::DoDataExchange(CDataExchange& exchange) {
  return DDX_Pressure(exchange, m_fields.edit, m_pressure);
}

void CAddPressureDialog::OnEstimate() {
  if (m_document == nullptr) return;
  const std::optional<double> estimate = RunSupportEstimator(*m_document, this);
  // No estimate means no change: the number already in the field stays.
  if (!estimate) return;
  m_pressure = *estimate;
  UpdateData(false);
}

void CAddPressureDialog::accept() {
  m_passive = m_fields.passive->isChecked();
  m_whole_opening = m_whole->isChecked();
  CTipsDialog::accept();
}

// -- Edit Pressure

CEditPressureDialog::CEditPressureDialog(const CUnitSystem& units, QWidget* parent)
    : CTipsDialog(kTemplateId, parent),
      m_fields(MakePressureFields(this, units)),
      m_highlight(new QCheckBox("Highlight this pressure", this)),
      m_adjust(MakeDialogButton(this, "Adjust end points", 16608)),
      m_apply(MakeDialogButton(this, "Apply", 16335)),
      m_ok(MakeDialogButton(this, "OK", 1)),
      m_cancel(MakeDialogButton(this, "Cancel", 2)) {
  SetContextHelp(true);
  setWindowTitle("Edit Pressure");
  SetControlId(m_highlight, 16694);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(MakePressureRow(m_fields));
  layout->addWidget(m_fields.force);
  layout->addWidget(m_highlight);
  layout->addLayout(MakeButtonRow(m_adjust, m_apply, m_ok, m_cancel));
  connect(m_ok, &QPushButton::clicked, this, &CEditPressureDialog::accept);
  connect(m_cancel, &QPushButton::clicked, this, &CEditPressureDialog::reject);
  connect(m_apply, &QPushButton::clicked, this, &CEditPressureDialog::ApplyPressure);
  connect(m_adjust, &QPushButton::clicked, this, &CEditPressureDialog::OnAdjust);
  // Connected to clicked, which Qt sends for the user's clicks but not for setChecked, so filling
  // the box in the exchange does not run OnHighlight.
  connect(m_highlight, &QCheckBox::clicked, this, &CEditPressureDialog::OnHighlight);
}

// Dereferences the document unchecked; SetDocument must have been called before the dialog is
// initialised, and the document must outlive it.
CEnt_SupportPressure& CEditPressureDialog::Entity() const { return *m_document->GetSupportPressures(); }

bool CEditPressureDialog::OnInitDialog() {
  // Read before the base class call, so that m_highlighted already holds the entity's state when
  // the exchange copies it to the box.
  m_highlighted = Entity().IsCurrentSelected();
  CTipsDialog::OnInitDialog();
  m_highlight->setEnabled(Entity().GetTractionCount() > 1);
  return true;
}

bool CEditPressureDialog::DoDataExchange(CDataExchange& exchange) {
  if (!DDX_Check(exchange, m_highlight, m_highlighted)) return false;
  if (exchange.m_bSaveAndValidate)
    m_passive = m_fields.passive->isChecked();
  else
    (m_passive ? m_fields.passive : m_fields.active)->setChecked(true);
  return DDX_Pressure(exchange, m_fields.edit, m_pressure);
}

// Returns whether the input was valid, not whether anything changed: unchanged values still give
// true, but the recompute is skipped when the entity reports false.
bool CEditPressureDialog::ApplyPressure() {
  if (!UpdateData(true)) return false;
  if (Entity().SetCurrentValues(m_pressure, m_passive)) m_document->DataChanged(false);
  return true;
}

void CEditPressureDialog::accept() {
  if (!ApplyPressure()) return;
  m_adjust_requested = 0;
  QDialog::accept();
}

void CEditPressureDialog::reject() {
  // Values already sent with Apply are in the model by now, so a recompute is needed if ending the
  // edit reports a change.
  if (Entity().EndTractionEdit()) m_document->DataChanged(false);
  QDialog::reject();
}

void CEditPressureDialog::OnAdjust() {
  if (!UpdateData(true)) return;
  // Stores the values without the recompute that Apply does. The dialog then closes with the same
  // result code as OK, and the caller tells the two apart by m_adjust_requested.
  Entity().SetCurrentValues(m_pressure, m_passive);
  m_adjust_requested = 1;
  QDialog::accept();
}

// Acts at once rather than waiting for OK. The highlight affects only what is drawn, so the views
// are redrawn and nothing is recomputed.
void CEditPressureDialog::OnHighlight() {
  Entity().SetCurrentSelected(m_highlight->isChecked());
  m_document->UpdateAllViews(nullptr);
}
