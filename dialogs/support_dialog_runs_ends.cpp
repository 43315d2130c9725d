/*
 * Runs the modal dialogs for support on the ends: each function builds a dialog, gives it the
 * document, runs it and turns the way it closed into a return value or a document call. Adding a
 * bolt pattern works on a copy held by the dialog, while editing is bracketed by the document's
 * BeginEndBoltPatternEdit and FinishEndBoltPatternEdit. The shotcrete and pressure dialogs go
 * through one runner, which cancels the document's modes when they are not accepted.
 */
#include "dialogs/end_pattern_bolts_dialog.h"
#include "dialogs/end_pressure_dialog.h"
#include "dialogs/end_shotcrete_dialog.h"
#include "dialogs/support_dialog_runs.h"
#include "document/edit_modes.h"
#include "document/teskra_doc.h"
#include "model/end_bolt_patterns_entity.h"
#include "widgets/dialog_environment.h"

namespace {

constexpr int kHelpAddEndPattern = 10049;
constexpr int kHelpEditEndPattern = 10074;

// Runs a dialog that commits itself, as the end support view opens it.
bool RunSelfCommittingDialog(CTeskraDoc& document, QDialog& dialog) {
  if (document.GetEditMode() == kEditModeSelected) document.CancelAllModes();
  const bool accepted = RunModal(dialog) == QDialog::Accepted;
  if (!accepted) document.CancelAllModes();
  return accepted;
}

}  // namespace

bool RunAddEndBoltPatternDialog(CTeskraDoc& document, CEndBoltPattern& pattern) {
  CEndPatternBoltsDialog dialog(kHelpAddEndPattern);
  dialog.SetDocument(document);
  dialog.SetEditMode(false, false);
  dialog.m_pattern = pattern;
  if (RunModal(dialog) != QDialog::Accepted) return false;
  pattern = dialog.m_pattern;
  return true;
}

void EditEndBoltPattern(CTeskraDoc& document, bool adjust) {
  if (document.BeginEndBoltPatternEdit()) ShowEndBoltPatternDialog(document, adjust);
}

void ShowEndBoltPatternDialog(CTeskraDoc& document, bool adjust) {
  CEndPatternBoltsDialog dialog(kHelpEditEndPattern);
  dialog.SetDocument(document);
  dialog.SetEditMode(true, adjust);
  dialog.m_pattern = document.GetEndBoltPattern()->GetPattern();
  const bool accepted = RunModal(dialog) == QDialog::Accepted;
  // Reached after Cancel as well, so a begun edit gets its finish. The adjust button closes with
  // Accepted too; the second flag tells it from OK.
  document.FinishEndBoltPatternEdit(accepted, dialog.m_adjust_requested != 0);
}

bool RunEndShotcreteDialog(CTeskraDoc& document) {
  CEndShotcreteDialog dialog;
  dialog.SetDocument(document);
  return RunSelfCommittingDialog(document, dialog);
}

bool RunEndPressureDialog(CTeskraDoc& document) {
  CEndPressureDialog dialog(document);
  return RunSelfCommittingDialog(document, dialog);
}
