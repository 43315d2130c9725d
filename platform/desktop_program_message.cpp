#include "platform/desktop_program_message.h"

namespace teskra::platform {

std::string MissingDesktopProgramMessage(const std::string& purpose, const std::string& program_kind,
                                         const std::string& program) {
  return purpose + " needs the desktop's " + program_kind + " (" + program + "), which was not found.";
}

std::string HandOverFailedMessage(const std::string& purpose) {
  return MissingDesktopProgramMessage(purpose, "program for opening pages, files and addresses", kHandOverProgram);
}

}  // namespace teskra::platform
