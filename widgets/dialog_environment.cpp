/*
 * Keeps two process-wide overrides, the prompts and the modal runner, which GetDialogPrompts and
 * RunModal consult before falling back to the Qt prompts and exec(). Scoped environments save and
 * restore both, so they may nest but must end in reverse order.
 */
#include "widgets/dialog_environment.h"

#include <QDialog>

#include "platform_qt/qt_prompts.h"

namespace {

teskra::platform::Prompts* g_prompts = nullptr;
ModalRunner g_runner;

teskra::platform::Prompts& QtPrompts() {
  static CQtPrompts prompts;
  return prompts;
}

}  // namespace

teskra::platform::Prompts& GetDialogPrompts() { return g_prompts != nullptr ? *g_prompts : QtPrompts(); }

int RunModal(QDialog& dialog) {
  if (g_runner) return g_runner(dialog);
  return dialog.exec();
}

CScopedDialogEnvironment::CScopedDialogEnvironment(teskra::platform::Prompts* prompts, ModalRunner runner)
    : m_previous_prompts(g_prompts), m_previous_runner(g_runner) {
  if (prompts != nullptr) g_prompts = prompts;
  if (runner) g_runner = std::move(runner);
}

CScopedDialogEnvironment::~CScopedDialogEnvironment() {
  g_prompts = m_previous_prompts;
  g_runner = std::move(m_previous_runner);
}
