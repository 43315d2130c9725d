/*
 * Loads a settings dialog from the document, runs it modally and lets the result flow back by one
 * of two routes. The project settings stay a copy in the dialog until this code commits them after
 * OK. The field stress and scale wedge dialogs get the document itself and write to it, so little
 * is left to do here once they close.
 */
#include "dialogs/settings_dialog_runs.h"

#include "dialogs/field_stress_dialog.h"
#include "dialogs/project_settings_dialog.h"
#include "dialogs/scale_wedges_dialog.h"
#include "document/teskra_doc.h"
#include "foundation/text/number_format.h"
#include "widgets/dialog_environment.h"

namespace {

constexpr int kFieldStressWarningHelpId = 10062;
constexpr const char* kFieldStressWarning =
    "In situ field stress acts to clamp the wedge in its socket.\n"
    "The factor of safety can only increase as a result of field stress.\n"
    "It is recommended that long term factor of safety calculations\n"
    "NOT include field stress, as any movement of the wedge will negate\n"
    "the beneficial effects of stress.";

}  // namespace

void RunFieldStress(CTeskraDoc& document, QWidget* parent) {
  document.ShowWarningOnce("DoNotShowFieldStressWarning", kFieldStressWarningHelpId, kFieldStressWarning);
  CFieldStressDialog dialog(&document, parent);
  dialog.SetSettings(document.GetFieldStressSettings());
  dialog.SetRememberedStressType(document.GetRememberedStressType());
  // Cancel leaves the remembered stress type as it was.
  if (RunModal(dialog) == QDialog::Accepted) document.SetRememberedStressType(dialog.GetRememberedStressType());
}

bool RunProjectSettings(CTeskraDoc& document, QWidget* parent) {
  CProjectSettingsDialog dialog(parent);
  dialog.SetSettings(document.GetProjectSettings());
  // The check calls GetSettings when it runs, so it judges the edited values rather than those
  // loaded above, and a model that would grow too large is refused before anything is committed.
  dialog.SetAcceptCheck(
      [&] { return !document.RefuseOversizedModel(document.WithProjectSettings(dialog.GetSettings())); });
  if (RunModal(dialog) != QDialog::Accepted) return false;
  return document.CommitProjectSettings(dialog.GetSettings());
}

void EditScaleWedges(CTeskraDoc& document, int selection, QWidget* parent, const CCommandTable* icons) {
  const CProjectSettings& project = document.GetProjectSettings();
  CScaleWedgesDialog dialog(&document, &project.GetUnitSystem(), selection, icons, parent);
  // The joint labels contain orientations, so they follow the decimals set for that quantity.
  const std::string format =
      MakeFixedFormat(document.GetDisplayOptions().m_decimal_places.GetDecimals(kQuantityOrientation));
  for (int joint = 0; joint < 3; ++joint) {
    dialog.SetJointLabel(joint, document.GetJointSetList().FormatJointLabel("Joint ", joint, format));
  }
  dialog.SetSettings(document.GetScaleWedgeSettings());
  dialog.SetOutOfPlaneLabel(project.IsSteepTunnel() ? "Tunnel Height" : "Tunnel Length");
  RunModal(dialog);
}
