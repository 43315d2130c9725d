#pragma once
// What the user reads when the program hands something to the desktop (a
// page, a file, an address, a mail) and the desktop does not take it: what
// was asked for, and what went wrong. One wording for every hand-over, so
// that F1, the help menu, the support link and Send by e-mail all speak
// alike.

#include <optional>
#include <string>

namespace teskra::platform {

struct StartOutcome;

// The program that opens a file or an address with the user's chosen
// program for it, as the desktop's integration finds it.
inline constexpr const char* kHandOverProgram = "xdg-open";

// "<purpose> needs the desktop's <program kind> (<program>), which was not
// found."
std::string MissingDesktopProgramMessage(const std::string& purpose, const std::string& program_kind,
                                         const std::string& program);

// The message for a page, file or address whose hand-over program could not
// be started: `purpose` names it ("Showing the help page
// Project_Settings.htm").
std::string HandOverFailedMessage(const std::string& purpose);

// What the user is told of one hand-over that goes wrong.
struct HandOverNotice {
  // Names what was handed over: "Showing the help page Teskra.htm".
  std::string purpose{};
  // The message when the program could not be started; empty for
  // HandOverFailedMessage(purpose).
  std::string not_started{};
  // The program is one of the desktop's hand-over programs (xdg-open,
  // xdg-email), whose status 3 says that the desktop has no program for what
  // it was given; any other program's 3 is a failure as any other status.
  bool desktop_program = true;
};

// The message for the outcome; nullopt when the hand-over went well: the
// program ended with status 0 or was still running after its first seconds.
//   status 3 of a hand-over program: "<purpose>: the desktop has no program
//   for it."
//   any other status n: "<purpose> failed (status n)."
std::optional<std::string> HandOverOutcomeMessage(const HandOverNotice& notice, const StartOutcome& outcome);

}  // namespace teskra::platform
