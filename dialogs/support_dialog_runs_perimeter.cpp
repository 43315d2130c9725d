#include "dialogs/perimeter_pattern_bolts_dialog.h"
#include "dialogs/support_dialog_runs.h"
#include "document/teskra_doc.h"
#include "model/bolt_patterns_entity.h"
#include "widgets/dialog_environment.h"

namespace {

constexpr int kHelpAddPattern = 10035;
constexpr int kHelpEditPattern = 10067;

CSupportEditOutcome OutcomeOf(int result, int adjust_requested) {
  if (result != QDialog::Accepted) return CSupportEditOutcome::kCancelled;
  return adjust_requested != 0 ? CSupportEditOutcome::kAdjust : CSupportEditOutcome::kCommitted;
}

}  // namespace

bool RunAddPerimeterBoltPatternDialog(CTeskraDoc& document, CBoltPattern& pattern) {
  CPatternBoltsDialog dialog(document, kHelpAddPattern);
  dialog.SetEditMode(false, false);
  dialog.m_pattern = pattern;
  if (RunModal(dialog) != QDialog::Accepted) return false;
  pattern = dialog.m_pattern;
  return true;
}

CSupportEditOutcome RunEditPerimeterBoltPatternDialog(CTeskraDoc& document, bool allow_adjust) {
  CPatternBoltsDialog dialog(document, kHelpEditPattern);
  dialog.SetEditMode(true, allow_adjust);
  document.GetBoltPatterns()->CopyCurrentPattern(dialog.m_pattern);
  const int result = RunModal(dialog);
  return OutcomeOf(result, dialog.m_adjust_requested);
}

void EditPerimeterBoltPattern(CTeskraDoc& document, int index) {
  CEnt_BoltPatterns& patterns = *document.GetBoltPatterns();
  if (patterns.GetPattern(index) == nullptr) return;
  patterns.BeginPatternEdit(index);
  document.UpdateAllViews(nullptr);
  if (RunEditPerimeterBoltPatternDialog(document, false) != CSupportEditOutcome::kCommitted)
    document.CancelAllModes();
}
