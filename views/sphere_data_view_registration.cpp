// What the orientation contour view brings to the program: its commands,
// the popup of its context menu and the view of kind 113.

#include "model/view_kinds.h"
#include "views/sphere_data_command_ids.h"
#include "views/sphere_data_view.h"
#include "views/views_registration.h"
#include "widgets/app_registry.h"
#include "widgets/editable_grid_commands.h"
#include "widgets/view_kind_icons.h"

namespace {

// One row of the command table below. The texts are plain UTF-8 literals, converted to QString
// only when the row is registered, and an & in them marks the menu's shortcut letter.
struct Command {
    int id;
    const char* text;
    const char* status;
};

// Must run before the menus are used, since the menu table refers to these commands by id alone.
void RegisterSphereDataCommands(CCommandTable& commands)
{
    const Command table[] = {
        {kIdSetTunnelOrientationHere, "RUN TIME", "Set the tunnel axis to the orientation under the pointer"},
        {kIdOrientToMinimum, "Orient Tunnel to Minimize Value",
         "Set the tunnel axis to the orientation of the plotted quantity's smallest value"},
        {kIdOrientToMaximum, "Orient Tunnel to Maximize Value",
         "Set the tunnel axis to the orientation of the plotted quantity's largest value"},
        {kIdOrientationCrossHairs, "Tunnel Orientation Cross-Hairs", "Show lines through the tunnel axis"},
        {kIdOrientationText, "Tunnel Orientation Text", "Show the value at the tunnel axis"},
        {kIdOrientationGridLines, "Grid Lines", "Show the sampled orientations as grid lines"},
        {kIdOrientationLegend, "Legend", "Show the legend of the contours"},
        {kIdOrientationRuler, "Ruler", "Show the trend and plunge rulers"},
        {kIdCloseView, "&Close View", "Close this view"},
    };
    // The fifth field is the text without its shortcut mark: "&Close View" is registered with
    // "Close View" there. The mark is removed from a copy because remove() changes the string it
    // is called on.
    for (const Command& command : table) {
        const QString text = QString::fromUtf8(command.text);
        commands.Add({command.id, text, {}, QString::fromUtf8(command.status), QString(text).remove('&'), {}});
    }
    // The program's one Copy command keeps the texts it has.
    if (commands.Find(editable_grid::kIdCopy) == nullptr)
        commands.Add({editable_grid::kIdCopy, "&Copy", {}, "Copy to the clipboard", "Copy", {}});
}

void RegisterSphereDataMenu(CMenuTable& menus)
{
    // A 0 in this list stands for a separator, so no command of this menu may have the id 0. The
    // order here is the order of the popup.
    for (const int id : {kIdSetTunnelOrientationHere, kIdOrientToMinimum, kIdOrientToMaximum, 0,
                         kIdOrientationCrossHairs, kIdOrientationText, kIdOrientationGridLines, kIdOrientationLegend,
                         kIdOrientationRuler, 0, editable_grid::kIdCopy, 0, kIdCloseView}) {
        if (id == 0)
            menus.AddSeparator(kSphereDataMenu);
        else
            menus.AddCommand(kSphereDataMenu, id);
    }
}

}  // namespace

void RegisterSphereDataView(CAppRegistry& registry)
{
    RegisterSphereDataCommands(registry.Commands());
    RegisterSphereDataMenu(registry.Menus());
    const CMenuTable& menus = registry.Menus();
    const CCommandTable& commands = registry.Commands();
    // The factory keeps references to the registry's menu and command tables, not copies, so both
    // must outlive every call of it. Each call makes a new view and hands it over as a raw
    // pointer.
    registry.ViewKinds().RegisterView(
        kViewOptimizationContours,
        [&menus, &commands](const CViewContext& context) { return new CSphereDataView(context, menus, commands); },
        MakeViewKindIcon(kViewOptimizationContours));
}
