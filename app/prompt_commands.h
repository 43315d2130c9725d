#pragma once

#include <string>

class CTeskraDoc;
namespace teskra::platform {
class Prompts;
}

// The words the prompt line runs itself instead of handing them to the
// view, compared whole and in any letter case: "Commands" lists them,
// "developer" switches the developer menu for the next start, "coordinates"
// switches the document's coordinate display, "Compare" explains the
// results comparison. False when the text is none of them (or needs a
// document and there is none): the text then goes to the active view.
bool RunPromptCommand(CTeskraDoc* document, const std::string& text, teskra::platform::Prompts& prompts);

inline constexpr const char* kPromptCommandList =
    "\n coordinates\n\n developer\n\n notepad\n wordpad\n write\n explorer\n\n Compare\n WriteResults\n CompareFolders";
inline constexpr const char* kDeveloperMenuMessage =
    "This change will not take effect until\nthe next time the application is started";
