/*
 * Replays queued steps on dialogs in place of a user, one step for each dialog run.
 */
#include "widgets/scripted_modal_runner.h"

#include <QDialog>

void CScriptedModalRunner::Then(Step step) { m_steps.push_back(std::move(step)); }

int CScriptedModalRunner::Run(QDialog& dialog) {
  m_titles.append(dialog.windowTitle());
  dialog.setResult(QDialog::Rejected);
  dialog.show();
  if (m_steps.empty()) {
    ++m_unscripted;
  } else {
    // Taken off the queue before it runs, so a dialog opened within the step gets the next one.
    const Step step = std::move(m_steps.front());
    m_steps.pop_front();
    step(dialog);
  }
  if (dialog.isVisible()) dialog.reject();
  return dialog.result();
}

ModalRunner CScriptedModalRunner::AsRunner() {
  return [this](QDialog& dialog) { return Run(dialog); };
}
