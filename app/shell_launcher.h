#pragma once

#include <string>

class CTeskraDoc;
namespace teskra::platform {
class Prompts;
class Shell;
}  // namespace teskra::platform

// Opens the document's folder or file from a word typed on the prompt line
// or a Developer menu command:
//   "explorer", or "folder" when the document has a path: its folder;
//   a word starting with "notepad", "wordpad" or "write": the document in
//   the user's editor ($VISUAL, else $EDITOR, else the desktop's program);
//   "notepad txt" opens the file of the same name with the extension txt.
// Programs start from an argument list, never through a shell. A folder or
// file the desktop does not take, or an editor that cannot start or fails,
// is named in a message once the shell knows.
class CShellLauncher {
 public:
  CShellLauncher(const CTeskraDoc* document, std::string word, teskra::platform::Shell& shell,
                 teskra::platform::Prompts& prompts);

  bool OpenFolder();
  bool OpenInEditor();

 private:
  const CTeskraDoc* m_document;
  std::string m_word;
  teskra::platform::Shell& m_shell;
  teskra::platform::Prompts& m_prompts;
};
