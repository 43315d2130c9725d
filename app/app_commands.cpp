/*
 * Fills the registry's two tables with the application's share: first the commands, each under its
 * own id, then the menus, which hold only ids and find their popups by path. A path is the menu
 * bar's number and the titles down to the popup, ampersands included, so the same spelling has to
 * be used wherever a popup is named. Items are added in call order, which is why the File menus
 * are put together in several steps. Some ids placed here, such as kIdEditUndo and kIdFilePrint,
 * get no entry in the command table from this function.
 */
#include "app/app_commands.h"

#include <QKeySequence>

#include "app/standard_toolbar.h"
#include "app/undo_commands.h"
#include "view3d/opengl_view.h"
#include "views/section_command_ids.h"
#include "widgets/app_registry.h"
#include "widgets/print_command_ids.h"

namespace {

// The path is built from the title as written: "6003" and "&File" give "6003/&File". A popup that
// the table already has is left alone, so its items and its place stay as they were.
void AddTopLevelMenus(CMenuTable& menus, const std::string& menu_bar, std::initializer_list<const char*> titles) {
  for (const char* title : titles) {
    if (!menus.Has(menu_bar + "/" + title)) menus.AddPopup(menu_bar, menu_bar + "/" + title, title);
  }
}

// The commands of a menu in order, 0 for a separator.
void AddMenuItems(CMenuTable& menus, const std::string& popup, std::initializer_list<int> ids) {
  // Since 0 stands for a separator, no command with the id 0 can be put in a menu this way.
  for (const int id : ids) {
    if (id == 0) {
      menus.AddSeparator(popup);
    } else {
      menus.AddCommand(popup, id);
    }
  }
}

// Each list takes this many consecutive ids: files 57616 to 57621, folders 44051 to 44056. A list
// of nine would give its last folder 44051 + 8 = 44059, which is kIdExampleFolder, so the ids
// limit how far this can grow.
constexpr int kRecentPlaces = 6;

// The two recent lists as sub-menus of a File menu, each with its six
// places, which the update pass names or hides.
void AddRecentMenus(CMenuTable& menus, const std::string& file) {
  const struct {
    const char* title;
    int first;
  } lists[] = {{"Recent &Files", kIdFirstRecentFile}, {"&Recent Folders", kIdFirstRecentFolder}};
  // The separator comes from here, so a caller must not end its own items with one.
  menus.AddSeparator(file);
  for (const auto& list : lists) {
    const std::string popup = file + "/" + list.title;
    menus.AddPopup(file, popup, list.title);
    for (int i = 0; i < kRecentPlaces; ++i) menus.AddCommand(popup, list.first + i);
  }
}

// Open's arrow: the example folder, the recent folders, the recent files.
void AddOpenDropDown(CMenuTable& menus) {
  menus.AddCommand(kOpenMenu, kIdExampleFolder);
  // The places go straight into this popup, not into sub-menus, and carry the same ids as those in
  // the File menus, so one command serves both spots.
  for (const int first : {kIdFirstRecentFolder, kIdFirstRecentFile}) {
    menus.AddSeparator(kOpenMenu);
    for (int i = 0; i < kRecentPlaces; ++i) menus.AddCommand(kOpenMenu, first + i);
  }
}

}  // namespace

void RegisterAppCommands(CAppRegistry& registry) {
  CCommandTable& commands = registry.Commands();
  // The ampersand marks the letter that picks the item in an open menu. An empty third value means
  // the command has no key.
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
  commands.Add({kIdInputData, "&Input Data...", {}, "Edit the input data of the model", "Input Data", {}});
  commands.Add({kIdHelpTopics, "&Help Topics", {}, "List Help topics", "Help Topics", {}});
  commands.Add({kIdFileNew, "&New", QKeySequence(Qt::CTRL | Qt::Key_N), "Create a new model", "New", {}});
  commands.Add({kIdFileOpen, "&Open...", QKeySequence(Qt::CTRL | Qt::Key_O), "Open existing models", "Open", {}});
  commands.Add({kIdFileClose, "&Close", {}, "Close the active model", "Close", {}});
  commands.Add({kIdFileSave, "&Save", QKeySequence(Qt::CTRL | Qt::Key_S), "Save the active model", "Save", {}});
  commands.Add({kIdFileSaveAs, "Save &As...", {}, "Save the active model with a new name", "Save As", {}});
  commands.Add({kIdFileSendMail, "Sen&d by e-mail...", {}, "Send the active model as an e-mail attachment",
                "Send by E-mail", {}});
  commands.Add({kIdEditCopy, "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C), "Copy the view to the clipboard", "Copy",
                {}});
  // A second key for the same command, beside Ctrl+C above.
  commands.AddKey(kIdEditCopy, QKeySequence(Qt::CTRL | Qt::Key_Insert));
  commands.Add({kIdExampleFolder, "&Example Folder", {}, "Open a model from the example folder", "Example Folder",
                {}});
  commands.Add({kIdAppExit, "E&xit", {}, "Quit the program, asking to save models", "Exit", {}});
  commands.Add({kIdAppAbout, "&About Teskra...", {}, "Program information, version number and copyright", "About",
                {}});
  commands.Add({kIdTechnicalSupport, "&Technical Support...", {}, "How to reach technical support",
                "Technical Support", {}});
  commands.Add({kIdHomePage, "Stravik &Home Page", {}, "Open the maker's home page", "Home Page", {}});
  commands.Add({kIdUpdateHistory, "Teskra &Update History", {}, "Open the page of the program's updates",
                "Update History", {}});

  // All places start with the same text; only the id tells them apart, and id minus first id is
  // the index in the list.
  for (int i = 0; i < kRecentPlaces; ++i) {
    commands.Add({kIdFirstRecentFile + i, "Recent File", {}, "Open this model", "Recent File", {}});
    commands.Add({kIdFirstRecentFolder + i, "Recent Folder", {}, "Open a model from this folder", "Recent Folder",
                  {}});
  }

  CMenuTable& menus = registry.Menus();
  AddTopLevelMenus(menus, "6003",
                   {"&File", "&Edit", "&View", "&Analysis", "&Support", "&Opening", "&Window", "&Help"});
  AddTopLevelMenus(menus, "6002", {"&File", "&Help"});
  for (const int id : {kIdWindowCascade, kIdWindowTileHorizontally, kIdWindowTileVertically, kIdWindowArrangeIcons}) {
    menus.AddCommand("6003/&Window", id);
  }
  AddMenuItems(menus, "6003/&Edit", {kIdEditUndo, kIdEditRedo, 0, kIdEditCopy});
  AddStandardToolbar(menus);
  AddOpenDropDown(menus);
  // The closing 0 separates these from Import and Export, which follow as sub-menus. The next
  // batch for this menu begins with a 0 to end that group.
  AddMenuItems(menus, "6003/&File", {kIdFileNew, kIdFileOpen, kIdFileClose, kIdFileSave, kIdFileSaveAs, 0});
  // The import and the exports are the active view's: enabled where the view
  // answers them.
  menus.AddPopup("6003/&File", "6003/&File/&Import", "&Import");
  menus.AddCommand("6003/&File/&Import", kIdImportDxf);
  menus.AddPopup("6003/&File", "6003/&File/&Export", "&Export");
  AddMenuItems(menus, "6003/&File/&Export", {kIdExportDxf, kCommandExportDxf3D, kIdExportImage});
  AddMenuItems(menus, "6003/&File",
               {0, kIdFilePageSetup, kIdFilePrintPreview, kIdFilePrint, 0, kIdFileSendMail, 0, kIdExampleFolder});
  menus.AddCommand("6003/&Analysis", kIdInputData);
  // With no document open there is nothing to close, save or print, so this menu has only the
  // commands that bring a model in.
  AddMenuItems(menus, "6002/&File", {kIdFileNew, kIdFileOpen, 0, kIdExampleFolder});
  // Runs after both menus have their own items, so that each ends with the recent lists, a
  // separator and Exit.
  for (const std::string file : {"6003/&File", "6002/&File"}) {
    AddRecentMenus(menus, file);
    AddMenuItems(menus, file, {0, kIdAppExit});
  }
  for (const char* help : {"6003/&Help", "6002/&Help"}) {
    AddMenuItems(menus, help, {kIdHelpTopics, 0, kIdTechnicalSupport, kIdHomePage, kIdUpdateHistory, 0, kIdAppAbout});
  }
}
