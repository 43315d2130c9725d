#include "app/app_commands.h"

#include <QKeySequence>

#include "widgets/app_registry.h"

namespace {

void AddTopLevelMenus(CMenuTable& menus, const std::string& menu_bar, std::initializer_list<const char*> titles) {
  for (const char* title : titles) {
    if (!menus.Has(menu_bar + "/" + title)) menus.AddPopup(menu_bar, menu_bar + "/" + title, title);
  }
}

}  // namespace

void RegisterAppCommands(CAppRegistry& registry) {
  CCommandTable& commands = registry.Commands();
  commands.Add({kIdDone, "&Done", QKeySequence(Qt::Key_Return), "End the value typed on the prompt line", "Done", {}});
  commands.Add({kIdCancel, "Cancel", QKeySequence(Qt::Key_Escape), "Cancel the current command", "Cancel", {}});
  commands.Add({kIdPromptHistoryBack, "Previous Entry", QKeySequence(Qt::CTRL | Qt::Key_Up),
                "Show the previous entry of the prompt line", "Previous Entry", {}});
  commands.Add({kIdPromptHistoryForward, "Next Entry", QKeySequence(Qt::CTRL | Qt::Key_Down),
                "Show the next entry of the prompt line", "Next Entry", {}});
  commands.Add({kIdWindowCascade, "&Cascade", {}, "Arrange windows so they overlap", "Cascade Windows", {}});
  commands.Add({kIdWindowTileHorizontally, "Tile &Horizontally", {}, "Arrange windows one above the other",
                "Tile Horizontally", {}});
  commands.Add({kIdWindowTileVertically, "&Tile Vertically", {}, "Arrange windows side by side", "Tile Vertically",
                {}});
  commands.Add({kIdWindowArrangeIcons, "&Arrange Icons", {}, "Arrange icons at the bottom of the window",
                "Arrange Icons", {}});
  commands.Add({kIdHelpTopics, "&Help Topics", {}, "List Help topics", "Help Topics", {}});

  CMenuTable& menus = registry.Menus();
  AddTopLevelMenus(menus, "6003",
                   {"&File", "&Edit", "&View", "&Analysis", "&Support", "&Opening", "&Window", "&Help"});
  AddTopLevelMenus(menus, "6002", {"&File", "&Help"});
  for (const int id : {kIdWindowCascade, kIdWindowTileHorizontally, kIdWindowTileVertically, kIdWindowArrangeIcons}) {
    menus.AddCommand("6003/&Window", id);
  }
  menus.AddCommand("6003/&Help", kIdHelpTopics);
  menus.AddCommand("6002/&Help", kIdHelpTopics);
}
