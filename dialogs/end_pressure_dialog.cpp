/*
 * Edits the support pressure on the ends directly in the document, with a snapshot for going back.
 * OnInitDialog loads the entity's values into the members and into m_saved; ApplyPressure reads
 * the controls and writes to the entity if something differs. OK goes through ApplyPressure before
 * it records the undo step, while Cancel compares the entity with the snapshot and restores it if
 * needed.
 */
#include "dialogs/end_pressure_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/support_dialog_parts.h"
#include "document/teskra_doc.h"
#include "widgets/control_id.h"
#include "widgets/data_exchange.h"
#include "widgets/flat_button.h"

namespace {

// Only the pressure's values: the document's entity keeps its own settings
// as a drawing entity.
void SetValues(CEnt_Ends_SupportPressure& entity, const CEnt_Ends_SupportPressure& values) {
  // These three values are what both applying and cancelling write, so a further pressure value
  // would have to be added here too.
  entity.SetApplied(values.IsApplied());
  entity.SetPressure(values.GetPressure());
  entity.SetPassive(values.IsPassive());
}

}  // namespace

CEndPressureDialog::CEndPressureDialog(CTeskraDoc& document, QWidget* parent)
    : CTipsDialog(kTemplateId, parent),
      m_document(document),
      m_applied_check(new QCheckBox("Apply Pressure at ends", this)),
      m_fields(MakePressureFields(this, document.GetProjectSettings().GetUnitSystem())),
      m_apply(MakeDialogButton(this, "Apply", 16335)),
      m_ok(MakeDialogButton(this, "OK", 1)),
      m_cancel(MakeDialogButton(this, "Cancel", 2)) {
  SetContextHelp(true);
  setWindowTitle("Add / Edit Pressure");
  SetControlId(m_applied_check, 16773);
  SetControlId(m_fields.caption, 16775);
  auto* box = new QGroupBox(this);
  auto* inside = new QVBoxLayout(box);
  inside->addLayout(MakePressureRow(m_fields));
  inside->addWidget(m_fields.force);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_applied_check);
  layout->addWidget(box);
  // The null first argument leaves out the extra button that the bolt pattern dialog passes for
  // adjusting.
  layout->addLayout(MakeButtonRow(nullptr, m_apply, m_ok, m_cancel));
  connect(m_ok, &QPushButton::clicked, this, &CEndPressureDialog::accept);
  connect(m_cancel, &QPushButton::clicked, this, &CEndPressureDialog::reject);
  connect(m_apply, &QPushButton::clicked, this, &CEndPressureDialog::ApplyPressure);
  // Qt emits clicked for user clicks but not for setChecked, so OnInitDialog has to call
  // EnablePressureFields itself.
  connect(m_applied_check, &QCheckBox::clicked, this, &CEndPressureDialog::EnablePressureFields);
}

CEnt_Ends_SupportPressure& CEndPressureDialog::Entity() const { return *m_document.GetEndSupportPressure(); }

bool CEndPressureDialog::OnInitDialog() {
  // The members are loaded before the base call so that the controls start with the entity's
  // values.
  const CEnt_Ends_SupportPressure& entity = Entity();
  m_passive = entity.IsPassive();
  m_pressure = entity.GetPressure();
  m_applied = entity.IsApplied();
  // Taken once at opening, so Cancel goes back past every Apply made since.
  m_saved.CopyFrom(entity);
  CTipsDialog::OnInitDialog();
  EnablePressureFields();
  return true;
}

// A disabled pressure is neither parsed strictly nor range checked: switched
// off, the pressure keeps the magnitude it had.
bool CEndPressureDialog::DoDataExchange(CDataExchange& exchange) {
  if (exchange.m_bSaveAndValidate)
    m_passive = m_fields.passive->isChecked();
  else
    (m_passive ? m_fields.passive : m_fields.active)->setChecked(true);
  return DDX_Check(exchange, m_applied_check, m_applied) &&
         DDX_Pressure(exchange, m_fields.edit, m_pressure);
}

// The passive and active buttons are not in this list, so the kind can still be chosen while the
// pressure is switched off.
void CEndPressureDialog::EnablePressureFields() {
  const bool on = m_applied_check->isChecked();
  for (QWidget* field : {static_cast<QWidget*>(m_fields.caption), static_cast<QWidget*>(m_fields.edit),
                         static_cast<QWidget*>(m_fields.units), static_cast<QWidget*>(m_fields.force)})
    field->setEnabled(on);
}

bool CEndPressureDialog::ApplyPressure() {
  if (!UpdateData(true)) return false;
  CEnt_Ends_SupportPressure typed;
  typed.SetApplied(m_applied);
  typed.SetPressure(m_pressure);
  typed.SetPassive(m_passive);
  // The document is told of a change only when the typed values differ, which spares a recompute
  // if nothing was edited.
  if (!Entity().IsEqual(typed)) {
    SetValues(Entity(), typed);
    m_document.DataChanged(false);
  }
  return true;
}

void CEndPressureDialog::accept() {
  // If the entries do not pass, the dialog stays open and no undo step is recorded.
  if (!ApplyPressure()) return;
  m_document.RecordUndoableAction("Define pressure on ends", true, false);
  QDialog::accept();
}

// Only applied values need undoing. Opened at 5, applied at 8, then 9 typed: the entity holds 8,
// differs from the snapshot and goes back to 5, while the 9 never left the edit.
void CEndPressureDialog::reject() {
  if (!m_saved.IsEqual(Entity())) {
    SetValues(Entity(), m_saved);
    m_document.DataChanged(false);
  }
  QDialog::reject();
}
