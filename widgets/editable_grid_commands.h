#pragma once

#include <array>

#include <QIcon>

class CCommandTable;
class CMenuTable;

// The commands of the point grid's toolbar and context menu. The ids are
// the program's edit commands, so the grid answers them from the keyboard
// and the menus alike.
namespace editable_grid {

inline constexpr int kIdSelectAll = 57642;
inline constexpr int kIdCut = 57635;
inline constexpr int kIdCopy = 57634;
inline constexpr int kIdPaste = 57637;
inline constexpr int kIdInsertRow = 44118;
inline constexpr int kIdDeleteRow = 44119;
inline constexpr int kIdAppendRow = 44120;

// The context menu's popup name in the menu table.
inline constexpr const char* kContextMenu = "6013";

// One button of the toolbar strip: its control id, left edge in pixels and
// the command it sends.
struct ToolbarButton {
  int control_id;
  int left;
  int command_id;
};

inline constexpr int kButtonSize = 19;
inline constexpr int kButtonTop = 2;

inline constexpr std::array<ToolbarButton, 7> kToolbar = {{
    {100, 2, kIdSelectAll},
    {101, 28, kIdCut},
    {102, 50, kIdCopy},
    {103, 72, kIdPaste},
    {104, 98, kIdInsertRow},
    {105, 120, kIdDeleteRow},
    {106, 142, kIdAppendRow},
}};

// Adds the seven commands (menu texts, tooltips, icons) and the context
// menu "Grid" to the tables.
void AddCommands(CCommandTable& commands, CMenuTable& menus);

// The 16-pixel picture of a command, drawn on a transparent ground; null
// for another id.
QIcon CommandIcon(int command_id);

}  // namespace editable_grid
