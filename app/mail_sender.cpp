#include "app/mail_sender.h"

#include <QStandardPaths>

#include "document/teskra_doc.h"
#include "document/undo_files.h"
#include "platform/desktop_program_message.h"
#include "platform/page_hand_over.h"
#include "platform/prompts.h"
#include "platform/shell.h"

namespace fs = std::filesystem;

namespace {

// The attachment carries the model's title, as the file the user knows
// ("tunnel.tkx"), a new model's title with the model extension added.
std::string AttachmentName(const CTeskraDoc& document) {
  std::string name = document.GetTitle();
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  if (name.empty()) name = "Model";
  const std::string extension = std::string(".") + CTeskraDoc::kModelExtension;
  if (fs::path(name).extension() != extension) name += extension;
  return name;
}

}  // namespace

CMailSender::CMailSender(teskra::platform::Shell& shell, teskra::platform::Prompts& prompts)
    : m_shell(shell), m_prompts(prompts) {}

std::string CMailSender::NoMailProgramMessage() {
  return teskra::platform::MissingDesktopProgramMessage("Send by e-mail", "mail program", kMailProgram);
}

void CMailSender::Send(CTeskraDoc& document) {
  const QString program = QStandardPaths::findExecutable(kMailProgram);
  if (program.isEmpty()) {
    Fail(NoMailProgramMessage());
    return;
  }
  const std::optional<fs::path> attachment = Attachment(document);
  if (!attachment) return;
  teskra::platform::HandOverNotice notice;
  notice.purpose = "Sending " + attachment->filename().string() + " by e-mail";
  notice.not_started = kMailNotStartedMessage;
  m_shell.StartProgram(program.toStdString(), {"--attach", attachment->string()},
                       teskra::platform::TellWhenHandOverFails(m_prompts, std::move(notice)));
}

std::optional<fs::path> CMailSender::Attachment(CTeskraDoc& document) {
  std::error_code error;
  if (!document.IsModified() && !document.GetPathName().empty() && fs::is_regular_file(document.GetPathName(), error))
    return document.GetPathName();
  // A folder of its own for each copy, so that a mail still being written
  // keeps the copy it was given when the next one is sent.
  const fs::path folder = NewHandOverFolder();
  if (folder.empty()) {
    Fail(kNoCopyFolderMessage);
    return std::nullopt;
  }
  const fs::path copy = folder / AttachmentName(document);
  if (!document.SaveModel(copy)) return std::nullopt;
  return copy;
}

void CMailSender::Fail(const std::string& text) { teskra::platform::ShowHandOverError(m_prompts, text); }
