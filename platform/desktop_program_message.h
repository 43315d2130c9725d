#pragma once
// What the user reads when the program hands something to the desktop (a
// page, a file, an address, a mail) and no program of the desktop takes it:
// what was asked for, and which program is missing. One wording for every
// hand-over, so that F1, the help menu, the support link and Send by e-mail
// all speak alike.

#include <string>

namespace teskra::platform {

// The program that opens a file or an address with the user's chosen
// program for it, as the desktop's integration finds it.
inline constexpr const char* kHandOverProgram = "xdg-open";

// "<purpose> needs the desktop's <program kind> (<program>), which was not
// found."
std::string MissingDesktopProgramMessage(const std::string& purpose, const std::string& program_kind,
                                         const std::string& program);

// The message for a page, file or address the desktop did not take:
// `purpose` names it ("Showing the help page Project_Settings.htm").
std::string HandOverFailedMessage(const std::string& purpose);

}  // namespace teskra::platform
