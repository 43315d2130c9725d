#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

// The help page of a dialog, by the dialog's resource id: a page in the
// "Teskra" sub-folder of the help folder; nullopt for an id without a topic.
std::optional<std::string> HelpTopicPage(int dialog_id);
// Every dialog id with a topic and its page.
const std::map<int, const char*>& HelpTopicTable();

// What WinHelp(help_id) opens: the dialog's topic page, or the main page
// "Teskra.htm" for the main frame's own id (kMainFrameHelpId) and for an
// id without a topic, which is also reported (`missing`).
struct CHelpPage {
  std::filesystem::path page;
  bool missing = false;
};
inline constexpr int kMainFrameHelpId = 137075;  // 0x20000 + 6003
CHelpPage ChooseHelpPage(const std::filesystem::path& help_folder, int help_id);

// The message for an id without a topic.
std::string MissingHelpTopicMessage(int help_id);
inline constexpr const char* kHelpNotInstalledMessage = "The help pages are not installed.";
