#pragma once
// A page handed to the desktop at the user's request: when no program of the
// desktop takes it, the user reads which page it was and what is missing,
// instead of a click that does nothing.

#include <string>

namespace teskra::platform {

class Prompts;
class Shell;

// The error message for what the desktop did not take; `purpose` names it
// ("Showing the help page Project_Settings.htm").
void TellHandOverFailed(Prompts& prompts, const std::string& purpose);

// Opens `url`; when nothing took it, says so, naming the page as `what` and
// its address ("Showing the home page https://…"). True when the desktop
// took it.
bool HandOverPage(Shell& shell, Prompts& prompts, const std::string& url, const std::string& what);

}  // namespace teskra::platform
