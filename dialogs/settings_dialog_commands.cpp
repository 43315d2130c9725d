/*
 * Puts the project, field stress and wedge scaling commands in the Analysis menu and connects them
 * to their dialogs. Wedge scaling can be reached in two ways, from the menu with the stored
 * selection and from the 3D popup with the picked wedge, and both end in EditScaleWedges.
 */
#include "dialogs/settings_dialog_commands.h"

#include <QApplication>

#include "dialogs/settings_command_ids.h"
#include "dialogs/settings_dialog_runs.h"
#include "document/teskra_doc.h"
#include "document/scene/wedges_entity.h"
#include "model/view_kinds.h"
#include "view3d/pane_commands.h"
#include "widgets/app_registry.h"
#include "widgets/cmd_ui.h"

namespace {

// A document without a wedges entity gives -1 as well, so callers have one value to test for no
// wedge.
int PickedWedgeSlot(const CTeskraDoc& document) {
  return document.GetWedges() != nullptr ? document.GetWedges()->GetPickedWedge() : -1;
}

}  // namespace

void RegisterSettingsDialogCommands(CAppRegistry& registry) {
  // The scaling handlers keep a reference to this table and pass it on when they run, so it must
  // outlive them.
  CCommandTable& commands = registry.Commands();
  commands.Add({kIdProjectSettings, "&Project Settings...", {}, "Edit the project title, units and wedges computed",
                "Project Settings", {}});
  commands.Add({kIdFieldStress, "&Field Stress...", {}, "Define the in situ field stress", "Field Stress", {}});
  commands.Add({kIdScaleWedges, "&Scale Wedges...", {}, "Limit the size of the wedges", "Scale Wedges", {}});
  const std::string analysis = "6003/&Analysis";
  registry.Menus().AddCommand(analysis, kIdProjectSettings);
  registry.Menus().AddSeparator(analysis);
  registry.Menus().AddCommand(analysis, kIdFieldStress);
  registry.Menus().AddCommand(analysis, kIdScaleWedges);
  registry.DocumentCommands()
      .On(kIdProjectSettings,
          [](CTeskraDoc& document) { RunProjectSettings(document, QApplication::activeWindow()); })
      .On(kIdFieldStress, [](CTeskraDoc& document) { RunFieldStress(document, QApplication::activeWindow()); })
      .On(kIdScaleWedges,
          [&commands](CTeskraDoc& document) {
            // Opens on the selection held in the settings, which may stand for all wedges
            // together.
            EditScaleWedges(document, document.GetScaleWedgeSettings().GetWedgeSelection(),
                            QApplication::activeWindow(), &commands);
          })
      .OnUpdate(kIdScaleWedges, [](CTeskraDoc& document, CCmdUi& ui) {
        ui.Enable(document.GetScaleWedgeSettings().GetSize() > 0 && document.CanShowView(kView3DWedges));
      })
      // The 3D view's popup: the dialog on the wedge under the right click.
      .On(kCommandScaleWedge,
          [&commands](CTeskraDoc& document) {
            // The pick is read again when the command runs, and without one no dialog opens, even
            // if the command arrives by a route that skipped the update below.
            if (const int slot = PickedWedgeSlot(document); slot != -1)
              EditScaleWedges(document, slot, QApplication::activeWindow(), &commands);
          })
      .OnUpdate(kCommandScaleWedge, [](CTeskraDoc& document, CCmdUi& ui) {
        ui.Enable(PickedWedgeSlot(document) != -1 && document.GetScaleWedgeSettings().GetSize() > 0);
      });
}
