/*
 * Turns one typed word into a request to the desktop for the document's folder or file. Both
 * methods first check that there is a document and that the word is theirs, and return false
 * before asking the shell for anything if not, so a caller can try one after the other. True means
 * only that the request was handed over: a failure is told later, through the callback made from
 * m_prompts. The document, shell and prompts are not owned and must outlive the calls.
 */
#include "app/shell_launcher.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <strings.h>
#include <vector>

#include <QDir>

#include "document/teskra_doc.h"
#include "platform/page_hand_over.h"
#include "platform_qt/qt_shell.h"

namespace {

// Compares just the prefix's length, so "Notepad txt" matches "notepad"; a text shorter than the
// prefix differs at its end.
bool StartsWithNoCase(const std::string& text, const char* prefix) {
  return strncasecmp(text.c_str(), prefix, std::char_traits<char>::length(prefix)) == 0;
}

// The user's editor as a program and its arguments: the words of $VISUAL or
// $EDITOR split at blanks ("code --wait"); empty when neither is set.
std::vector<std::string> EditorCommand() {
  for (const char* name : {"VISUAL", "EDITOR"}) {
    const char* value = std::getenv(name);
    if (value == nullptr) continue;
    std::vector<std::string> words;
    std::istringstream stream(value);
    for (std::string word; stream >> word;) words.push_back(word);
    // A variable that is set but blank counts as unset: with VISUAL blank and EDITOR "vi" the
    // result is {"vi"}.
    if (!words.empty()) return words;
  }
  return {};
}

}  // namespace

CShellLauncher::CShellLauncher(const CTeskraDoc* document, std::string word, teskra::platform::Shell& shell,
                               teskra::platform::Prompts& prompts)
    : m_document(document), m_word(std::move(word)), m_shell(shell), m_prompts(prompts) {}

bool CShellLauncher::OpenFolder() {
  if (m_document == nullptr) return false;
  const std::string path = m_document->GetPathName().string();
  const std::size_t slash = path.rfind('/');
  // A file right under the root counts as having no folder, as does an empty path: "explorer" then
  // shows the home folder and "folder" is refused.
  const bool has_folder = slash != std::string::npos && slash != 0;
  const bool explorer = strcasecmp(m_word.c_str(), "explorer") == 0;
  if (!explorer && !(strcasecmp(m_word.c_str(), "folder") == 0 && has_folder)) return false;
  // Without a folder of its own the document's folder is the user's home.
  const std::string folder = has_folder ? path.substr(0, slash) : QDir::homePath().toStdString();
  m_shell.OpenUrl(LocalFileUrl(folder),
                  teskra::platform::TellWhenHandOverFails(m_prompts, {"Showing the folder " + folder}));
  return true;
}

bool CShellLauncher::OpenInEditor() {
  if (m_document == nullptr) return false;
  if (!StartsWithNoCase(m_word, "notepad") && !StartsWithNoCase(m_word, "wordpad") &&
      !StartsWithNoCase(m_word, "write"))
    return false;
  std::string target = m_document->GetPathName().string();
  if (target.empty()) return false;
  // With "notepad txt" and "/m/a.tkx" the text up to the last dot, "/m/a.", is kept and "txt" put
  // after it. Without a word after the blank, or without a dot in the path, the document's own
  // file is opened.
  const std::size_t blank = m_word.find(' ');
  const std::size_t dot = target.rfind('.');
  if (blank != std::string::npos && blank + 1 < m_word.size() && dot != std::string::npos)
    target = target.substr(0, dot + 1) + m_word.substr(blank + 1);

  std::vector<std::string> command = EditorCommand();
  if (command.empty()) {
    m_shell.OpenUrl(LocalFileUrl(target), teskra::platform::TellWhenHandOverFails(m_prompts, {"Opening " + target}));
    return true;
  }
  // The list is not empty here, so front() is valid. The file goes last, after the user's own
  // options: "code --wait" starts "code" with "--wait" and the file.
  const std::string program = command.front();
  std::vector<std::string> arguments(command.begin() + 1, command.end());
  arguments.push_back(target);
  // The user's own editor: any status but 0 is its failure.
  teskra::platform::HandOverNotice notice;
  notice.purpose = "Opening " + target + " in " + program;
  notice.not_started =
      notice.purpose + " failed: the editor " + program + " (from $VISUAL or $EDITOR) could not be started.";
  notice.desktop_program = false;
  m_shell.StartProgram(program, arguments, teskra::platform::TellWhenHandOverFails(m_prompts, std::move(notice)));
  return true;
}
