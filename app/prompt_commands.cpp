/*
 * Compares a line from the prompt with a few fixed words and runs the one that matches. The whole
 * text must match apart from the case of ASCII letters, so spaces around it have to be trimmed
 * beforehand. The result is true when a command ran, and false tells the caller that the text was
 * not used here.
 */
#include "app/prompt_commands.h"

#include "document/registry_paths.h"
#include "document/teskra_doc.h"
#include "foundation/expression/ascii_chars.h"
#include "foundation/registry/registry_key.h"
#include "platform/prompts.h"

namespace {

constexpr const char* kCompareInstructions =
    "Instructions:\n 1) go into the old version, type \"WriteResults\" on the prompt line\n 2) go into the new "
    "version, type \"WriteResults\" on the prompt line\n 3) type \"CompareFolders\" on the prompt line\n\n\n "
    "Important Notes:\n   a) use \"Wedge Information Filter\" to select data of interest\n        (typically "
    "\"Select All\" is used to get everything)\n   b) be sure the filter is the same for the old and new "
    "versions\n   c) use Display Options->Decimal Places to control the output formatting\n        (be sure to "
    "then make those display options the default)\n        (this should remove epsilon-related changes)\n   d) "
    "Run in both Debug and Release Mode\n        (Release to catch release-only problems)\n        (Debug has "
    "ASSERTs and also has the File tester to catch file I/O problems)";

void ShowMessage(teskra::platform::Prompts& prompts, const std::string& text) {
  teskra::platform::MessageRequest request;
  request.text = text;
  prompts.ShowMessage(request);
}

// The developer menu appears at the next start; a key that cannot be
// written leaves the value as it was.
void ToggleDeveloperMenu() {
  CRegistryKey key;
  if (!key.OpenKey(std::string(kAppRegistryKey) + "\\Developer", true)) return;
  // A missing value counts as 0, so the first toggle writes 1; any nonzero value turns into 0.
  key.WriteBool("DeveloperMenu", key.ReadBool("DeveloperMenu", 0) != 0 ? 0 : 1);
}

}  // namespace

bool RunPromptCommand(CTeskraDoc* document, const std::string& text, teskra::platform::Prompts& prompts) {
  const std::string word = ToAsciiLower(text);
  if (word == "commands") {
    ShowMessage(prompts, kPromptCommandList);
    return true;
  }
  if (word == "developer") {
    ToggleDeveloperMenu();
    ShowMessage(prompts, kDeveloperMenuMessage);
    return true;
  }
  if (word == "coordinates") {
    // Without a document there is no option to flip, so the word is reported as not handled.
    if (document == nullptr) return false;
    // The reference changes the document's own options in place, which is why the views are
    // updated only after the new value is set.
    int& shown = document->GetDisplayOptions().m_coords_show;
    shown = shown != 0 ? 0 : 1;
    document->UpdateAllViewsAndSideBar();
    return true;
  }
  if (word == "compare") {
    ShowMessage(prompts, kCompareInstructions);
    return true;
  }
  return false;
}
