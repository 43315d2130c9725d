#pragma once

#include <functional>
#include <string>

class CAppRegistry;
class CTeskraDoc;
class QWidget;
namespace teskra::platform {
class Prompts;
class Shell;
}  // namespace teskra::platform

// What the developer's tools reach from the running program.
struct CDeveloperToolContext {
  teskra::platform::Prompts& prompts;
  teskra::platform::Shell& shell;
  QWidget* parent = nullptr;
  std::string version_text;            // "3.009": names the key of this version's results folder
  std::function<void()> new_document;  // File > New, after WriteResults
};

inline constexpr int kIdDeveloperOpenInWordPad = 44197;
inline constexpr int kIdDeveloperWindowsExplorer = 44200;

// The prompt line's developer words, for the prompt line to offer every
// typed text after its own words: "WriteResults", "CompareFolders" (whole
// words, any case) and the editor and folder words of CShellLauncher. True
// when the text was one of them and acted.
bool RunDeveloperPromptCommand(CTeskraDoc* document, const std::string& text, const CDeveloperToolContext& context);

// Developer > File > Open in WordPad and Windows Explorer: the document's
// file in the user's editor and its folder, enabled when the document has a
// path.
void RegisterDeveloperFileCommands(CAppRegistry& registry, teskra::platform::Shell& shell);
