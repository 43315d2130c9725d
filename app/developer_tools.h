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
// path; what the desktop or the editor refuses is told through `prompts`.
void RegisterDeveloperFileCommands(CAppRegistry& registry, teskra::platform::Shell& shell,
                                   teskra::platform::Prompts& prompts);

// The switches of work in progress: bit 1 shows it on developer work
// stations, bit 2 to all developers.
inline constexpr int kIdDeveloperWorkStation = 44202;
inline constexpr int kIdDeveloperAll = 44212;
inline constexpr int kDeveloperWorkStationBit = 1;
inline constexpr int kDeveloperAllBit = 2;

// The developer's switches as the settings keep them ("...\\Developer").
struct CDeveloperSwitches {
  bool menu = false;  // "DeveloperMenu": the Developer menu and the build stamp in the title
  int features = 0;   // "DeveloperFeature": the bits above
};
CDeveloperSwitches ReadDeveloperSwitches();
void WriteDeveloperFeatures(int features);

// The "&Developer" menu at the end of the document menu: the two switches
// and the File sub-menu of the results comparison.
void RegisterDeveloperMenu(CAppRegistry& registry);
// The main window's title with the developer menu: "Teskra [3.009, built
// Sep  3 2005, 14:05:09 ] ".
std::string DeveloperTitle(const std::string& title, const std::string& version, const std::string& date,
                           const std::string& time);
