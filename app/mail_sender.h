#pragma once

#include <filesystem>
#include <optional>
#include <string>

class CTeskraDoc;
namespace teskra::platform {
class Prompts;
class Shell;
}  // namespace teskra::platform

// File > Send by e-mail: the desktop's mail program (`xdg-email`) opens a
// new message with the model attached. The file on disk goes as it is; a
// model with changes not yet saved, or never saved, goes as a copy written
// to this program's private temporary folder under the model's title, so the
// user's file and the document's path and modified flag stay as they were;
// the copies go when the program ends. A mail program that cannot be found or
// started, that the desktop lacks (xdg-email's status 3), or that fails is
// named in a message, the last two once the shell knows.
class CMailSender {
 public:
  static constexpr const char* kMailProgram = "xdg-email";
  static std::string NoMailProgramMessage();
  static constexpr const char* kMailNotStartedMessage = "The desktop's mail program (xdg-email) could not be started.";
  static constexpr const char* kNoCopyFolderMessage = "Could not make a temporary folder for the model's copy.";

  CMailSender(teskra::platform::Shell& shell, teskra::platform::Prompts& prompts);

  // Hands the model to the mail program; what goes wrong is told the user.
  void Send(CTeskraDoc& document);

 private:
  // The file to attach; nullopt when the copy could not be written (the
  // document said why).
  std::optional<std::filesystem::path> Attachment(CTeskraDoc& document);
  void Fail(const std::string& text);

  teskra::platform::Shell& m_shell;
  teskra::platform::Prompts& m_prompts;
};
