#pragma once

#include <functional>

class QDialog;

namespace teskra::platform {
class Prompts;
}

// What every dialog reaches without being handed it: the message boxes and
// file prompts, and the way a modal dialog runs. The application keeps the
// defaults (the Qt prompts, QDialog::exec); a test installs a scripted form
// of either with CScopedDialogEnvironment, so that no nested event loop ever
// waits for a user who is not there.

// The prompts that dialogs and controls show their messages with.
teskra::platform::Prompts& GetDialogPrompts();

// Runs a dialog modally and gives its result (QDialog::Accepted, Rejected or
// the code passed to done()). Every modal dialog of the program goes through
// here.
int RunModal(QDialog& dialog);

// A replacement for QDialog::exec(): it gets the dialog ready to be shown and
// gives the result.
using ModalRunner = std::function<int(QDialog&)>;

// Installs prompts and a modal runner for its lifetime and puts the previous
// ones back afterwards. A null prompts pointer or an empty runner keeps the
// one in place.
class CScopedDialogEnvironment {
 public:
  explicit CScopedDialogEnvironment(teskra::platform::Prompts* prompts, ModalRunner runner = {});
  ~CScopedDialogEnvironment();
  CScopedDialogEnvironment(const CScopedDialogEnvironment&) = delete;
  CScopedDialogEnvironment& operator=(const CScopedDialogEnvironment&) = delete;

 private:
  teskra::platform::Prompts* m_previous_prompts;
  ModalRunner m_previous_runner;
};
