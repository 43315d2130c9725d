/*
 * Enters the report view's commands, with their texts, in the registry's command table and then
 * builds the context menu from some of them. The menu refers to commands by id, and the view fills
 * its popup from both tables when the user asks for it.
 */
#include "views/info_viewer_commands.h"

#include "widgets/app_registry.h"
#include "widgets/editable_grid_commands.h"

using editable_grid::kIdCopy;

void RegisterInfoViewerCommands(CAppRegistry& registry)
{
    CCommandTable& commands = registry.Commands();
    // Copy is every view's; whoever named it first keeps its texts.
    if (commands.Find(kIdCopy) == nullptr)
        commands.Add({kIdCopy, "&Copy", {}, "Copy the selection, or the whole report when nothing is selected", "Copy",
                      {}});
    // Only Copy is looked up first, as other views share it. The commands from here on are added
    // without a check.
    commands.Add({kIdSaveReportRtf, "&Save as .rtf file...", {}, "Save the report as a rich text file",
                  "Save Rich Text", {}});
    commands.Add({kIdSaveReportText, "Save as .txt file...", {}, "Save the report as a text file", "Save Text", {}});
    commands.Add({kIdCloseInfoViewer, "Close the Infoviewer", {}, "Close the report window", "Close", {}});
    // The ten in these texts repeats kReportLineStep; change both together.
    commands.Add({kIdReportLineUp, "Line Up", {}, "Scroll the report ten lines up", "Line Up", {}});
    commands.Add({kIdReportLineDown, "Line Down", {}, "Scroll the report ten lines down", "Line Down", {}});
    commands.Add({kIdReportPanUp, "Pan Up", {}, "Scroll the report one line up", "Pan Up", {}});
    commands.Add({kIdReportPanDown, "Pan Down", {}, "Scroll the report one line down", "Pan Down", {}});
    commands.Add({kIdFilterInfoViewerInformation, "Filter Infoviewer Information...", {},
                  "Choose the report sections to show", "Filter Headings", {}});
    commands.Add({kIdFilterWedgeInformation, "Filter Wedge Information...", {}, "Choose the wedge data to show",
                  "Filter Wedge Info", {}});
    commands.Add({kIdCloseMenu, "&Close Menu", {}, "Close this menu", "Close Menu", {}});

    CMenuTable& menus = registry.Menus();
    // Items are added in the order of this list. The scroll commands and the command that closes
    // the window are left out of the menu.
    for (const int id : {kIdCopy, kIdSaveReportRtf, kIdSaveReportText, kIdFilterInfoViewerInformation,
                         kIdFilterWedgeInformation, kIdCloseMenu})
        menus.AddCommand(kInfoViewerContextMenu, id);
}
