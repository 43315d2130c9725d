#include "app/developer_tools.h"

#include <strings.h>

#include "app/shell_launcher.h"
#include "app/wedge_results_compare_tool.h"
#include "document/registry_paths.h"
#include "document/teskra_doc.h"
#include "widgets/app_registry.h"
#include "widgets/cmd_ui.h"

namespace {

bool IsWord(const std::string& text, const char* word) { return strcasecmp(text.c_str(), word) == 0; }

void WriteResults(const CDeveloperToolContext& context) {
  CWedgeResultsCompareTool tool(context.prompts, context.shell, context.parent);
  const std::string key = std::string(kAppRegistryKey) + "\\" + context.version_text;
  if (tool.PickResultsFolder(key, "Pick the folder for version " + context.version_text +
                                      " results\n (i.e. this version of program)"))
    tool.WriteResults(CWedgeResultsCompareTool::kModelExtension);
  if (context.new_document) context.new_document();
}

void CompareFolders(const CDeveloperToolContext& context) {
  CWedgeResultsCompareTool tool(context.prompts, context.shell, context.parent);
  if (!tool.PickCompareFolders(std::string(kAppRegistryKey) + "\\CompareFolders")) return;
  tool.CompareFolders(CWedgeResultsCompareTool::kModelExtension,
                      {CWedgeResultsCompareTool::kModelExtension, CWedgeResultsCompareTool::kResultsExtension}, {});
}

}  // namespace

bool RunDeveloperPromptCommand(CTeskraDoc* document, const std::string& text, const CDeveloperToolContext& context) {
  if (IsWord(text, "WriteResults")) {
    WriteResults(context);
    return true;
  }
  if (IsWord(text, "CompareFolders")) {
    CompareFolders(context);
    return true;
  }
  CShellLauncher launcher(document, text, context.shell);
  return launcher.OpenInEditor() || launcher.OpenFolder();
}

void RegisterDeveloperFileCommands(CAppRegistry& registry, teskra::platform::Shell& shell) {
  registry.Commands().Add({kIdDeveloperOpenInWordPad, "Open in WordPad", {}, "Open the model file in an editor", {}, {}});
  registry.Commands().Add({kIdDeveloperWindowsExplorer, "Windows Explorer", {}, "Open the model's folder", {}, {}});
  const auto has_path = [](CTeskraDoc& document, CCmdUi& ui) { ui.Enable(!document.GetPathName().empty()); };
  registry.DocumentCommands()
      .On(kIdDeveloperOpenInWordPad, [&shell](CTeskraDoc& document) { CShellLauncher(&document, "write", shell).OpenInEditor(); })
      .OnUpdate(kIdDeveloperOpenInWordPad, has_path)
      .On(kIdDeveloperWindowsExplorer, [&shell](CTeskraDoc& document) { CShellLauncher(&document, "explorer", shell).OpenFolder(); })
      .OnUpdate(kIdDeveloperWindowsExplorer, has_path);
}
