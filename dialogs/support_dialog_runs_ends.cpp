#include "dialogs/end_pattern_bolts_dialog.h"
#include "dialogs/support_dialog_runs.h"
#include "document/teskra_doc.h"
#include "model/end_bolt_patterns_entity.h"
#include "widgets/dialog_environment.h"

namespace {

constexpr int kHelpAddEndPattern = 10049;
constexpr int kHelpEditEndPattern = 10074;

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
  document.FinishEndBoltPatternEdit(accepted, dialog.m_adjust_requested != 0);
}
