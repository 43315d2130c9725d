/*
 * Runs the developer's tools from the prompt line, from two document commands and from a menu.
 * RunDeveloperPromptCommand tests its own two words first and leaves other text to CShellLauncher,
 * which also serves the document commands. The menu switch and the feature bits are kept under the
 * Developer registry key; the menu switch is only read here, while the feature bits are also
 * written.
 */
#include "app/developer_tools.h"

#include <strings.h>

#include "app/rollup_commands.h"
#include "app/shell_launcher.h"
#include "app/wedge_results_compare_tool.h"
#include "document/registry_paths.h"
#include "foundation/registry/registry_key.h"
#include "document/teskra_doc.h"
#include "widgets/app_registry.h"
#include "widgets/cmd_ui.h"

namespace {

constexpr const char* kDeveloperKey = "\\Developer";

bool IsWord(const std::string& text, const char* word) { return strcasecmp(text.c_str(), word) == 0; }

void WriteResults(const CDeveloperToolContext& context) {
  CWedgeResultsCompareTool tool(context.prompts, context.shell, context.parent);
  // Version "3.009" gives a key ending in "\3.009", so each version keeps its own results folder.
  const std::string key = std::string(kAppRegistryKey) + "\\" + context.version_text;
  if (tool.PickResultsFolder(key, "Pick the folder for version " + context.version_text +
                                      " results\n (i.e. this version of program)"))
    tool.WriteResults(CWedgeResultsCompareTool::kModelExtension);
  // Runs whether or not a folder was picked; the test is needed because calling an empty
  // std::function throws.
  if (context.new_document) context.new_document();
}

void CompareFolders(const CDeveloperToolContext& context) {
  CWedgeResultsCompareTool tool(context.prompts, context.shell, context.parent);
  if (!tool.PickCompareFolders(std::string(kAppRegistryKey) + "\\CompareFolders")) return;
  tool.CompareFolders(CWedgeResultsCompareTool::kModelExtension,
                      {CWedgeResultsCompareTool::kModelExtension, CWedgeResultsCompareTool::kResultsExtension}, {});
}

}  // namespace

// For the two tool words true means only that the word matched, even when no folder was picked;
// for other text the result is the launcher's.
bool RunDeveloperPromptCommand(CTeskraDoc* document, const std::string& text, const CDeveloperToolContext& context) {
  if (IsWord(text, "WriteResults")) {
    WriteResults(context);
    return true;
  }
  if (IsWord(text, "CompareFolders")) {
    CompareFolders(context);
    return true;
  }
  CShellLauncher launcher(document, text, context.shell, context.prompts);
  // The folder is tried only when OpenInEditor returns false.
  return launcher.OpenInEditor() || launcher.OpenFolder();
}

void RegisterDeveloperFileCommands(CAppRegistry& registry, teskra::platform::Shell& shell,
                                   teskra::platform::Prompts& prompts) {
  registry.Commands().Add({kIdDeveloperOpenInWordPad, "Open in WordPad", {}, "Open the model file in an editor", {}, {}});
  registry.Commands().Add({kIdDeveloperWindowsExplorer, "Windows Explorer", {}, "Open the model's folder", {}, {}});
  // Shared by both commands, since each needs a model file on disk to work from.
  const auto has_path = [](CTeskraDoc& document, CCmdUi& ui) { ui.Enable(!document.GetPathName().empty()); };
  registry.DocumentCommands()
      .On(kIdDeveloperOpenInWordPad, [&shell, &prompts](CTeskraDoc& document) {
        CShellLauncher(&document, "write", shell, prompts).OpenInEditor();
      })
      .OnUpdate(kIdDeveloperOpenInWordPad, has_path)
      .On(kIdDeveloperWindowsExplorer, [&shell, &prompts](CTeskraDoc& document) {
        CShellLauncher(&document, "explorer", shell, prompts).OpenFolder();
      })
      .OnUpdate(kIdDeveloperWindowsExplorer, has_path);
}

CDeveloperSwitches ReadDeveloperSwitches() {
  CDeveloperSwitches switches;
  CRegistryKey key;
  // When the key does not open, the defaults stand: no menu and no feature bits.
  if (!key.OpenKey(std::string(kAppRegistryKey) + kDeveloperKey, false)) return switches;
  switches.menu = key.ReadBool("DeveloperMenu", 0) != 0;
  switches.features = key.ReadInt("DeveloperFeature", 0);
  return switches;
}

void WriteDeveloperFeatures(int features) {
  CRegistryKey key;
  // A key that does not open drops the value without a message.
  if (key.OpenKey(std::string(kAppRegistryKey) + kDeveloperKey, true)) key.WriteInt("DeveloperFeature", features);
}

void RegisterDeveloperMenu(CAppRegistry& registry) {
  registry.Commands().Add({kIdDeveloperWorkStation, "Work In Progress - Developer WS", {},
                           "Show the work in progress on developer work stations", {}, {}});
  registry.Commands().Add({kIdDeveloperAll, "Work In Progress - All Developers", {},
                           "Show the work in progress to all developers", {}, {}});
  CMenuTable& menus = registry.Menus();
  // This path names the popup as the parent of the entries below, so the popup is added before
  // them; the File popup extends it to "6003/&Developer/&File".
  const std::string developer = "6003/&Developer";
  menus.AddPopup("6003", developer, "&Developer");
  menus.AddCommand(developer, kIdDeveloperWorkStation);
  menus.AddCommand(developer, kIdDeveloperAll);
  menus.AddSeparator(developer);
  menus.AddPopup(developer, developer + "/&File", "&File");
  menus.AddCommand(developer + "/&File", kIdDeveloperOpenInWordPad);
  menus.AddCommand(developer + "/&File", kIdDeveloperWindowsExplorer);
  menus.AddPopup(developer, developer + "/Coming Soon", "Coming Soon");
  menus.AddCommand(developer + "/Coming Soon", kIdLightingOptions);
}

// The texts go in as given; the spaces on both sides of the closing bracket are part of the
// result.
std::string DeveloperTitle(const std::string& title, const std::string& version, const std::string& date,
                           const std::string& time) {
  return title + " [" + version + ", built " + date + ", " + time + " ] ";
}
