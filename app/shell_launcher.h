#pragma once

#include <string>

class CTeskraDoc;
namespace teskra::platform {
class Shell;
}

// Opens the document's folder or file from a word typed on the prompt line
// or a Developer menu command:
//   "explorer", or "folder" when the document has a path: its folder;
//   a word starting with "notepad", "wordpad" or "write": the document in
//   the user's editor ($VISUAL, else $EDITOR, else the desktop's program);
//   "notepad txt" opens the file of the same name with the extension txt.
// Programs start from an argument list, never through a shell.
class CShellLauncher {
 public:
  CShellLauncher(const CTeskraDoc* document, std::string word, teskra::platform::Shell& shell);

  bool OpenFolder();
  bool OpenInEditor();

 private:
  const CTeskraDoc* m_document;
  std::string m_word;
  teskra::platform::Shell& m_shell;
};
