// What the stereonet view brings to the program: its commands, the popup of
// its context menu and the view of kind 111.

#include <QKeySequence>

#include "model/view_kinds.h"
#include "views/planes_view.h"
#include "views/planes_view_command_ids.h"
#include "views/section_command_ids.h"
#include "views/views_registration.h"
#include "widgets/app_registry.h"
#include "widgets/editable_grid_commands.h"
#include "widgets/view_kind_icons.h"

namespace {

// Names the commands this view offers. The section editor's table names several of the same ids,
// for instance kIdExportDxf, with other status texts.
void RegisterPlanesCommands(CCommandTable& commands) {
  const CCommandEntry table[] = {
      {kIdExportDxf, "Export 2D &DXF...", {}, "Save the drawing as a 2D DXF file", "Export 2D DXF", {}},
      {kIdExportImage, "Export &Image...", {}, "Save the drawing as a JPEG or bitmap file", "Export Image", {}},
      {editable_grid::kIdCopy, "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C), "Copy the view to the clipboard",
       "Copy", {}},
      {kIdShowUnusedJoints, "Show Unused Joints", {}, "Show the joints other than A, B and C on the stereonet",
       "Show Unused Joints", {}},
      {kIdCloseView, "&Close View", {}, "Close this view", "Close View", {}},
      {kIdCloseMenu, "&Close Menu", {}, "Close this menu", "Close Menu", {}},
  };
  // Commands other views share keep the texts of whoever named them first.
  for (const CCommandEntry& entry : table) {
    // An id that is already in the table is skipped whole: its text, key, status and tip all stay
    // as first registered, so the order in which the views register decides which wording is seen.
    if (commands.Find(entry.id) == nullptr) commands.Add(entry);
  }
}

// Fills the popup "6010/Default" in the order of the list, where 0 stands for a separator, so no
// command in it may have the id 0. The resource name is made a std::string first because two
// character pointers cannot be added.
void RegisterPlanesContextMenu(CMenuTable& menus) {
  const std::string popup = std::string(CPlanesView::kMenuResource) + "/Default";
  for (const int id : {kIdProjectSettings, kIdInputData, kIdShowUnusedJoints, 0, kIdCloseMenu}) {
    if (id == 0) menus.AddSeparator(popup);
    else menus.AddCommand(popup, id);
  }
}

}  // namespace

void RegisterPlanesView(CAppRegistry& registry) {
  RegisterPlanesCommands(registry.Commands());
  RegisterPlanesContextMenu(registry.Menus());
  // The factory keeps this pointer and passes it to each view it creates, so the registry must
  // outlive both the factory and the views.
  const CAppRegistry* menus = &registry;
  registry.ViewKinds().RegisterView(
      kViewStereonet, [menus](const CViewContext& context) { return new CPlanesView(context, menus); },
      MakeViewKindIcon(kViewStereonet));
}
