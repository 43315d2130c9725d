/*
 * Runs the modal dialogs for bolt patterns, shotcrete layers and pressures on the perimeter.
 * Adding passes start values into a dialog and hands the entered ones back when it is accepted,
 * leaving the model to the caller. Editing loads the entity's current item, so that item's edit
 * must have begun first, and reduces the result to cancelled, committed or adjust. The pressure
 * run also releases and records its item; the pattern and layer runs just return the outcome.
 */
#include "dialogs/perimeter_pattern_bolts_dialog.h"
#include "dialogs/perimeter_pressure_dialogs.h"
#include "dialogs/perimeter_shotcrete_layer_dialog.h"
#include "dialogs/support_dialog_runs.h"
#include "document/teskra_doc.h"
#include "model/bolt_patterns_entity.h"
#include "model/shotcrete_layers_entity.h"
#include "model/support_pressure_entity.h"
#include "widgets/dialog_environment.h"

namespace {

constexpr int kHelpAddPattern = 10035;
constexpr int kHelpEditPattern = 10067;
constexpr int kHelpAddLayer = 10042;
constexpr int kHelpEditLayer = 10072;

// Accepted alone does not mean committed, because the adjust button closes a dialog that way too:
// Accepted with flag 0 gives kCommitted, Accepted with flag 1 gives kAdjust, and a rejected dialog
// gives kCancelled whatever the flag holds.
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
  // Leaves before any edit has begun, so there is nothing to cancel for an index without a
  // pattern.
  if (patterns.GetPattern(index) == nullptr) return;
  patterns.BeginPatternEdit(index);
  // The views are told of the begun edit now, before the modal dialog holds up this function.
  document.UpdateAllViews(nullptr);
  // With adjusting disallowed, any outcome but a commit means the edit is given up and its mode
  // has to end.
  if (RunEditPerimeterBoltPatternDialog(document, false) != CSupportEditOutcome::kCommitted)
    document.CancelAllModes();
}

std::optional<int> RunAddShotcreteLayerDialog(CTeskraDoc& document, int property) {
  CShotcreteLayerDialog dialog(kHelpAddLayer);
  dialog.SetDocument(document);
  dialog.SetProperties(document.GetContent().shotcrete_properties);
  dialog.SetSelectedIndex(property);
  if (RunModal(dialog) != QDialog::Accepted) return std::nullopt;
  return dialog.GetSelectedIndex();
}

CSupportEditOutcome RunEditShotcreteLayerDialog(CTeskraDoc& document) {
  CShotcreteLayerDialog dialog(kHelpEditLayer);
  dialog.SetDocument(document);
  dialog.SetEditMode(true);
  dialog.SetProperties(document.GetContent().shotcrete_properties);
  dialog.SetSelectedIndex(document.GetShotcreteLayers()->GetCurrentProperty());
  const int result = RunModal(dialog);
  return OutcomeOf(result, dialog.m_adjust_requested);
}

std::optional<CNewPressureChoice> RunAddPressureDialog(CTeskraDoc& document, double pressure, bool passive) {
  CAddPressureDialog dialog(document.GetProjectSettings().GetUnitSystem());
  dialog.SetDocument(document);
  dialog.m_pressure = pressure;
  dialog.m_passive = passive;
  dialog.m_whole_opening_allowed = document.GetSupportPressures()->GetTractionCount() == 0;
  if (RunModal(dialog) != QDialog::Accepted) return std::nullopt;
  return CNewPressureChoice{dialog.m_pressure, dialog.m_passive, dialog.m_whole_opening};
}

CSupportEditOutcome RunEditPressureDialog(CTeskraDoc& document) {
  CEnt_SupportPressure& pressures = *document.GetSupportPressures();
  CEditPressureDialog dialog(document.GetProjectSettings().GetUnitSystem());
  dialog.SetDocument(document);
  pressures.GetCurrentValues(dialog.m_pressure, dialog.m_passive);
  const int result = RunModal(dialog);
  const CSupportEditOutcome outcome = OutcomeOf(result, dialog.m_adjust_requested);
  // kAdjust matches neither branch on purpose: the pressure stays the current one and its edit
  // goes on after the return. On a commit the pressure is released before the undo step is
  // recorded.
  if (outcome == CSupportEditOutcome::kCommitted) {
    pressures.ReleaseCurrent();
    document.RecordUndoableAction("Edit pressure on perimeter", true, false);
  } else if (outcome == CSupportEditOutcome::kCancelled) {
    document.CancelAllModes();
  }
  return outcome;
}
