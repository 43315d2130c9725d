#include "dialogs/support_pattern_dialog.h"

#include "dialogs/support_dialog_parts.h"
#include "document/teskra_doc.h"

CSupportPatternDialog::CSupportPatternDialog(int template_id, int help_id, QWidget* parent)
    : CTipsDialog(template_id, parent) {
  if (help_id > 0) SetHelpId(help_id);
  SetContextHelp(true);
}

void CSupportPatternDialog::SetEditMode(bool edit, bool allow_adjust) {
  m_edit = edit;
  m_allow_adjust = allow_adjust;
}

// An unchanged pattern keeps the verdict of the last try, so OK after a
// refused Apply stays refused until something is changed.
bool CSupportPatternDialog::ApplyToEntity() {
  if (!PutCopyIntoEntity()) return m_last_apply;
  m_last_apply = PlacePattern();
  if (m_last_apply)
    m_document->DataChanged(false);
  else
    ShowDialogMessage(GetEntityMessage());
  return m_last_apply;
}

void CSupportPatternDialog::OnApply() {
  if (m_edit && ReadControls()) ApplyToEntity();
}

void CSupportPatternDialog::accept() {
  if (!ReadControls()) return;
  if (!m_edit) {
    const std::string refusal = GetNewPatternRefusal();
    if (!refusal.empty()) {
      ShowDialogMessage(refusal);
      return;
    }
  } else {
    if (!ApplyToEntity()) return;
    FinishEntityEdit();
    m_document->RecordUndoableAction(GetEditStepName(), true, false);
  }
  m_adjust_requested = 0;
  QDialog::accept();
}

void CSupportPatternDialog::reject() {
  if (m_edit && CancelEntityEdit()) m_document->DataChanged(false);
  QDialog::reject();
}

// Checked as Apply checks: a pattern that cannot be placed is never handed
// to the view, whose handles would then move a pattern without bolts.
void CSupportPatternDialog::OnAdjust() {
  if (!ReadControls() || !ApplyToEntity()) return;
  m_adjust_requested = 1;
  QDialog::accept();
}
