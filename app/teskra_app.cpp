#include "app/teskra_app.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

#include "app/main_frame.h"
#include "document/registry_paths.h"
#include "document/teskra_doc.h"
#include "document/undo_files.h"
#include "foundation/registry/registry_store_access.h"
#include "model/view_kinds.h"
#include "platform/config_folder.h"
#include "platform/file_registry_store.h"
#include "platform/prompts.h"

namespace {

constexpr const char* kSnapshotFolder = "StravikTempTeskra3";

}  // namespace

CTeskraApp::CTeskraApp(teskra::platform::Prompts& prompts) : m_prompts(prompts), m_host(prompts) {}

CTeskraApp::~CTeskraApp() {
  m_main_frame.reset();
  while (!m_host.GetDocuments().empty()) m_host.CloseDocument(*m_host.GetDocuments().back());
  if (GetRegistryStore() == m_store.get()) SetRegistryStore(nullptr);
}

bool CTeskraApp::InitInstance(const QStringList& arguments) {
  m_store = std::make_unique<teskra::platform::FileRegistryStore>(
      teskra::platform::ConfigFolder(), [this](const std::string& message) {
        teskra::platform::MessageRequest request;
        request.text = message;
        request.icon = teskra::platform::MessageIcon::Warning;
        m_prompts.ShowMessage(request);
      });
  SetRegistryStore(m_store.get());
  SetUndoTempFolder(kSnapshotFolder, std::string(kAppRegistryKey) + "\\Preferences");
  SetRecoveryRegistryKey(std::string(kAppRegistryKey) + "\\");

  m_main_frame = std::make_unique<CMainFrame>(m_registry);
  m_main_frame->showMaximized();
  if (arguments.isEmpty()) return NewDocument() != nullptr;
  return OpenDocumentFile(arguments.front().toStdString()) != nullptr;
}

CTeskraDoc* CTeskraApp::OpenDocumentFile(const std::filesystem::path& path) {
  CTeskraDoc& document = m_host.AddDocument();
  if (!document.OnOpenDocument(path)) {
    m_host.CloseDocument(document);
    return nullptr;
  }
  OpenFrame(document);
  return &document;
}

CTeskraDoc* CTeskraApp::NewDocument() {
  CTeskraDoc& document = m_host.AddDocument();
  if (!document.OnNewDocument()) {
    m_host.CloseDocument(document);
    return nullptr;
  }
  OpenFrame(document);
  return &document;
}

void CTeskraApp::OpenFrame(CTeskraDoc& document) {
  auto* frame = new QMdiSubWindow;
  frame->setWidget(new QWidget);
  frame->setAttribute(Qt::WA_DeleteOnClose);
  frame->setWindowTitle(QString::fromStdString(document.GetTitle()) + " - Opening Section");
  m_main_frame->GetMdiArea()->addSubWindow(frame);
  frame->showMaximized();
}
