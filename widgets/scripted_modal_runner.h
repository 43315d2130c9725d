#pragma once

#include <deque>
#include <functional>

#include <QStringList>

#include "widgets/dialog_environment.h"

class QDialog;

// Runs modal dialogs from a script, for tests: each RunModal shows the dialog
// without a nested event loop, hands it to the next scripted step, which acts
// on it as a user would (types, clicks OK), and returns the dialog's result.
// A dialog the step leaves open is rejected, as Escape would; a dialog with no
// step left is rejected at once and counted as unscripted.
class CScriptedModalRunner {
 public:
  using Step = std::function<void(QDialog&)>;

  void Then(Step step);
  int Run(QDialog& dialog);
  // This runner as the modal runner of a CScopedDialogEnvironment; it must
  // outlive that environment.
  ModalRunner AsRunner();

  // The window titles of the dialogs run so far, in order.
  const QStringList& titles() const { return m_titles; }
  int unscripted_count() const { return m_unscripted; }
  bool AllStepsUsed() const { return m_steps.empty(); }

 private:
  std::deque<Step> m_steps;
  QStringList m_titles;
  int m_unscripted = 0;
};
