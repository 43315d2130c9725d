#include "dialogs/document_progress.h"

#include <QWidget>

#include "dialogs/progress_dialog.h"
#include "dialogs/warning_dialog.h"
#include "widgets/dialog_environment.h"

CDocumentProgress::CDocumentProgress(QWidget* main_window) : m_main_window(main_window) {}

CDocumentProgress::~CDocumentProgress() = default;

void CDocumentProgress::Begin(const std::string& caption, int steps) {
  m_dialog.reset();
  m_cancelled = false;
  m_steps = steps;
  m_text.clear();
  m_dialog = std::make_unique<CProgressDialog>(QString::fromStdString(caption), &m_cancelled, true, m_main_window);
  m_dialog->SetProgress(0, m_steps, m_text);
}

bool CDocumentProgress::Step(int step) {
  if (!m_dialog) return true;
  m_dialog->SetProgress(step, m_steps, m_text);
  const bool go_on = m_dialog->PumpMessages();
  return go_on && !m_cancelled;
}

void CDocumentProgress::SetText(const std::string& text) { m_text = QString::fromStdString(text); }

void CDocumentProgress::End() { m_dialog.reset(); }

bool ShowDocumentWarning(const std::string& message, int help_id, QWidget* parent) {
  CWarningDialog dialog(QString::fromStdString(message), help_id, parent);
  RunModal(dialog);
  return dialog.GetDoNotShow();
}
