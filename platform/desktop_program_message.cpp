/*
 * Turns the result of starting a desktop program into a sentence for the user, or into nullopt
 * when there is nothing to report. HandOverOutcomeMessage looks at the state first and reads the
 * exit status only of a program that has ended; a failed start without its own text takes the
 * missing-program wording.
 */
#include "platform/desktop_program_message.h"

#include "platform/shell.h"

namespace teskra::platform {

std::string MissingDesktopProgramMessage(const std::string& purpose, const std::string& program_kind,
                                         const std::string& program) {
  return purpose + " needs the desktop's " + program_kind + " (" + program + "), which was not found.";
}

std::string HandOverFailedMessage(const std::string& purpose) {
  return MissingDesktopProgramMessage(purpose, "program for opening pages, files and addresses", kHandOverProgram);
}

std::optional<std::string> HandOverOutcomeMessage(const HandOverNotice& notice, const StartOutcome& outcome) {
  switch (outcome.state) {
    case StartOutcome::State::StillRunning:
      return std::nullopt;
    case StartOutcome::State::NotStarted:
      return notice.not_started.empty() ? HandOverFailedMessage(notice.purpose) : notice.not_started;
    case StartOutcome::State::Ended:
      break;
  }
  if (outcome.status == 0) return std::nullopt;
  // With desktop_program false, this status falls through to the numbered failure message.
  if (notice.desktop_program && outcome.status == kNoDesktopProgramStatus)
    return notice.purpose + ": the desktop has no program for it.";
  return notice.purpose + " failed (status " + std::to_string(outcome.status) + ").";
}

}  // namespace teskra::platform
