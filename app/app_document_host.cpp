#include "app/app_document_host.h"

#include <algorithm>

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

#include "document/teskra_doc.h"

CAppDocumentHost::CAppDocumentHost(teskra::platform::Prompts& prompts) : m_prompts(prompts) {}

CAppDocumentHost::~CAppDocumentHost() = default;

CTeskraDoc& CAppDocumentHost::AddDocument() {
  m_documents.push_back(std::make_unique<CTeskraDoc>(*this));
  return *m_documents.back();
}

void CAppDocumentHost::CloseDocument(CTeskraDoc& document) {
  document.OnCloseDocument();
  std::erase_if(m_documents, [&](const auto& held) { return held.get() == &document; });
}

void CAppDocumentHost::UpdateAllViews(const CTeskraDoc&, const CEntity*) {}
void CAppDocumentHost::RefreshSideBar(const CTeskraDoc&) {}
void CAppDocumentHost::UpdateFrameTitles(const CTeskraDoc&) {}
void CAppDocumentHost::ZoomExtents(const CTeskraDoc&) {}
bool CAppDocumentHost::HasViewOfKind(const CTeskraDoc&, int) const { return false; }
// Until the 3D panes and the frames that switch view kinds exist there is no
// pane to repaint and no kind to give up.
void CAppDocumentHost::RedrawOpenGLViews(const CTeskraDoc&) {}
void CAppDocumentHost::RefreshViewFrames(const CTeskraDoc&) {}
void CAppDocumentHost::EndInteractiveCommand() {}
void CAppDocumentHost::CloseRollups() {}
void CAppDocumentHost::UpdateModelessDialogs(const CTeskraDoc&) {}
void CAppDocumentHost::SetPrompt(const std::string&) {}
void CAppDocumentHost::FocusPrompt() {}

// Qt stacks override cursors: each end takes away its own begin's cursor.
void CAppDocumentHost::BeginWaitCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
void CAppDocumentHost::EndWaitCursor() { QGuiApplication::restoreOverrideCursor(); }

bool CAppDocumentHost::ShowWarningDialog(const std::string& message, int help_id) {
  return ShowDocumentWarning(message, help_id, QApplication::activeWindow());
}

void CAppDocumentHost::BeginProgress(const std::string& caption, int steps) { m_progress.Begin(caption, steps); }
bool CAppDocumentHost::StepProgress(int step) { return m_progress.Step(step); }
void CAppDocumentHost::SetProgressText(const std::string& text) { m_progress.SetText(text); }
void CAppDocumentHost::EndProgress() { m_progress.End(); }

bool CAppDocumentHost::HasDeveloperFeatures() const { return false; }

std::string CAppDocumentHost::GetProgramFolder() const {
  return QCoreApplication::applicationDirPath().toStdString();
}

std::string CAppDocumentHost::GetVersionText() const { return "3.009"; }
