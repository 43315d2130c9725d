#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QMdiArea>

#include "app/app_commands.h"
#include "app/app_document_host.h"
#include "app/main_frame.h"
#include "app/universal_frame.h"
#include "document/teskra_doc.h"
#include "platform/recording_prompts.h"
#include "tests/app/counting_views.h"
#include "tests/document/document_fixture.h"

// A main window on the square example, every view kind a counting view
// (those of the `failing` kinds cannot be made), with the application's
// commands registered as at start-up and whatever `more` registers after
// them (real views in place of counting ones, further commands). The
// document host may be one that watches what the documents ask of it.
template <typename Host = CAppDocumentHost>
class BasicMainFrameFixture {
 public:
  explicit BasicMainFrameFixture(std::vector<int> failing = {},
                                 const std::function<void(CAppRegistry&)>& more = {}) {
    RegisterCountingViews(registry, counts, std::move(failing));
    RegisterAppCommands(registry);
    if (more) more(registry);
    main = std::make_unique<CMainFrame>(registry, prompts);
    main->resize(1200, 900);
    host.SetMainFrame(main.get());
    document = &host.AddDocument();
    opened = document->OnOpenDocument(std::string(TESKRA_SOURCE_DIR) + "/examples/tunnel_square_three_joints.tkx");
  }
  // The frames close with the main window, the documents with their frames;
  // closing documents must not reach a main window that is going.
  ~BasicMainFrameFixture() {
    host.SetMainFrame(nullptr);
    main.reset();
  }
  BasicMainFrameFixture(const BasicMainFrameFixture&) = delete;
  BasicMainFrameFixture& operator=(const BasicMainFrameFixture&) = delete;

  CUniversalFrame* OpenFrame(int kind) {
    document->SetViewKindToCreate(kind);
    auto* frame = new CUniversalFrame(host, registry.ViewKinds(), *document, main.get());
    main->GetMdiArea()->addSubWindow(frame);
    if (!frame->CreateClient(false)) {
      delete frame;
      return nullptr;
    }
    frame->showMaximized();
    QCoreApplication::processEvents();
    return frame;
  }

  // The frame switched in place to the kind, as the document asks it to.
  bool Switch(CUniversalFrame* frame, int kind) {
    document->SetViewKindToCreate(kind);
    const bool switched = frame->SwitchToKind();
    QCoreApplication::processEvents();
    return switched;
  }

  // The document saved to `path` and opened again as a second document
  // (SaveAndReopenInto); null when either fails. The caller closes it
  // through the host.
  CTeskraDoc* SaveAndReopen(const std::filesystem::path& path) {
    CTeskraDoc& reopened = host.AddDocument();
    return SaveAndReopenInto(*document, path, reopened, prompts) ? &reopened : nullptr;
  }

  teskra::platform::RecordingPrompts prompts;
  Host host{prompts};
  CAppRegistry registry;
  CViewCounts counts;
  std::unique_ptr<CMainFrame> main;
  CTeskraDoc* document = nullptr;
  bool opened = false;
};

using MainFrameFixture = BasicMainFrameFixture<>;
