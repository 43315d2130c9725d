#include "dialogs/document_progress.h"

#include <QWidget>

#include "dialogs/progress_dialog.h"
#include "dialogs/warning_dialog.h"
#include "widgets/dialog_environment.h"

struct CDocumentProgress::Run {
  bool cancelled = false;
  int steps = 0;
  QString text;
  // Its Steps letting events through now.
  int pumps = 0;
  std::unique_ptr<CProgressDialog> dialog;
};

CDocumentProgress::CDocumentProgress(QWidget* main_window) : m_main_window(main_window) {}

CDocumentProgress::~CDocumentProgress() = default;

// A run left without its End goes, unless its window is being pumped.
void CDocumentProgress::Begin(const std::string& caption, int steps) {
  if (!m_runs.empty() && m_runs.back()->pumps == 0) m_runs.pop_back();
  auto run = std::make_unique<Run>();
  run->steps = steps;
  run->dialog = std::make_unique<CProgressDialog>(QString::fromStdString(caption), &run->cancelled, true, m_main_window);
  run->dialog->SetProgress(0, steps, run->text);
  m_runs.push_back(std::move(run));
}

bool CDocumentProgress::Step(int step) {
  if (m_runs.empty()) return true;
  Run& run = *m_runs.back();
  run.dialog->SetProgress(step, run.steps, run.text);
  ++run.pumps;
  const bool go_on = run.dialog->PumpMessages();
  --run.pumps;
  return go_on && !run.cancelled;
}

void CDocumentProgress::SetText(const std::string& text) {
  if (!m_runs.empty()) m_runs.back()->text = QString::fromStdString(text);
}

// An End from inside a pump belongs to no run of this: every run ends after
// its own last Step.
void CDocumentProgress::End() {
  if (!m_runs.empty() && m_runs.back()->pumps == 0) m_runs.pop_back();
}

CProgressDialog* CDocumentProgress::Dialog() const { return m_runs.empty() ? nullptr : m_runs.back()->dialog.get(); }

bool ShowDocumentWarning(const std::string& message, int help_id, QWidget* parent) {
  CWarningDialog dialog(QString::fromStdString(message), help_id, parent);
  RunModal(dialog);
  return dialog.GetDoNotShow();
}
