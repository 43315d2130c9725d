#include "app/app_document_host.h"

#include <algorithm>

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

#include "document/teskra_doc.h"
#include "platform/prompts.h"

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

void CAppDocumentHost::UpdateAllViews(const CTeskraDoc&) {}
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

// Until the warning dialog with its "Do not show" box exists, the warning is
// a plain message and is shown again next time.
bool CAppDocumentHost::ShowWarningDialog(const std::string& message, int) {
  teskra::platform::MessageRequest request;
  request.text = message;
  request.icon = teskra::platform::MessageIcon::Warning;
  m_prompts.ShowMessage(request);
  return false;
}

// Until the progress window exists a long run shows no progress and cannot
// be cancelled.
void CAppDocumentHost::BeginProgress(const std::string&, int) {}
bool CAppDocumentHost::StepProgress(int) { return true; }
void CAppDocumentHost::SetProgressText(const std::string&) {}
void CAppDocumentHost::EndProgress() {}

bool CAppDocumentHost::HasDeveloperFeatures() const { return false; }

std::string CAppDocumentHost::GetProgramFolder() const {
  return QCoreApplication::applicationDirPath().toStdString();
}

std::string CAppDocumentHost::GetVersionText() const { return "3.009"; }
