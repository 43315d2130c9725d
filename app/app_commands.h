#pragma once

class CAppRegistry;

// The commands of the main window.
inline constexpr int kIdDone = 44014;
inline constexpr int kIdCancel = 44068;
inline constexpr int kIdPromptHistoryBack = 44016;
inline constexpr int kIdPromptHistoryForward = 44086;
inline constexpr int kIdWindowArrangeIcons = 57649;
inline constexpr int kIdWindowCascade = 57650;
inline constexpr int kIdWindowTileHorizontally = 57651;
inline constexpr int kIdWindowTileVertically = 57652;
inline constexpr int kIdHelpTopics = 57667;
inline constexpr int kIdWindowNew = 57648;
// The popups that the 2D editors' "&Support" and "&Opening" give way to in
// the other views: the commands that switch to the editors.
inline constexpr const char* kSwitchSupportMenu = "6036";
inline constexpr const char* kSwitchOpeningMenu = "6037";
// The popup of the New Window drop-down in the menu table: one item per
// command that opens a window, each shown as "New " and the command's text.
inline constexpr const char* kNewWindowMenu = "6017/NewWindow";
// The popup of Open's drop-down: the example folder and the two recent lists.
inline constexpr const char* kOpenMenu = "6017/File";

// The application's own commands: files and the Help menu's pages.
inline constexpr int kIdFileNew = 57600;
inline constexpr int kIdFileOpen = 57601;
inline constexpr int kIdFileClose = 57602;
inline constexpr int kIdFileSave = 57603;
inline constexpr int kIdFileSaveAs = 57604;
inline constexpr int kIdFileSendMail = 57612;
// The active view's picture or text to the clipboard; only views that copy
// answer it, so it is grey elsewhere.
inline constexpr int kIdEditCopy = 57634;
inline constexpr int kIdAppExit = 57665;
inline constexpr int kIdExampleFolder = 44059;
inline constexpr int kIdTechnicalSupport = 44017;
inline constexpr int kIdAppAbout = 57664;
inline constexpr int kIdHomePage = 44033;
inline constexpr int kIdUpdateHistory = 44181;
inline constexpr int kIdFirstRecentFile = 57616;
inline constexpr int kIdFirstRecentFolder = 44051;

// The application's part of the registry: the main window's commands and
// the menu bars' top-level menus, in which every library puts its items:
//   "6003" the document menu: "6003/&File", "6003/&Edit", "6003/&View",
//          "6003/&Analysis", "6003/&Support", "6003/&Opening",
//          "6003/&Window", "6003/&Help";
//   "6002" the frame menu while no document is open: "6002/&File", "6002/&Help";
// the first toolbar in its order, and the popup of Open's drop-down arrow.
// Called before the main window is made.
void RegisterAppCommands(CAppRegistry& registry);
