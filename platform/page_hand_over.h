#pragma once
// A page, file, folder or mail handed to the desktop at the user's request:
// when the desktop does not take it, the user reads what it was and what went
// wrong, instead of a click that does nothing. The answer comes when the
// shell knows it, within the minute the shell watches the program, without
// holding up the window meanwhile.

#include <string>

#include "platform/desktop_program_message.h"
#include "platform/shell.h"

namespace teskra::platform {

class Prompts;

// Shows the text as the error of a hand-over.
void ShowHandOverError(Prompts& prompts, const std::string& text);

// A report that shows the outcome's message (HandOverOutcomeMessage) as an
// error, and nothing when the hand-over went well. `prompts` must outlive the
// shell the report is given to (the application's prompts do).
StartReport TellWhenHandOverFails(Prompts& prompts, HandOverNotice notice);

// Opens `url`, naming it as `what` and its address when the desktop does not
// take it ("Showing the home page https://…").
void HandOverPage(Shell& shell, Prompts& prompts, const std::string& url, const std::string& what);

}  // namespace teskra::platform
