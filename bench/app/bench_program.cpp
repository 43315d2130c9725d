/*
 * Sets up the program around one example model: views and commands are registered first, then the
 * main window, document and child frame are made and shown.
 */
#include "bench/app/bench_program.h"

#include <QCoreApplication>
#include <QMdiArea>

#include "app/app_commands.h"
#include "app/main_frame.h"
#include "app/placeholder_views.h"
#include "app/universal_frame.h"
#include "document/teskra_doc.h"

BenchProgram::BenchProgram(const std::string& example, int view_kind,
                           const std::function<void(CAppRegistry&)>& views) {
  RegisterPlaceholderViews(registry);
  views(registry);
  RegisterAppCommands(registry);
  main = std::make_unique<CMainFrame>(registry, prompts);
  main->resize(1200, 900);
  host.SetMainFrame(main.get());
  document = &host.AddDocument();
  opened = document->OnOpenDocument(std::string(TESKRA_SOURCE_DIR) + "/examples/" + example);
  document->SetViewKindToCreate(view_kind);
  frame = new CUniversalFrame(host, registry.ViewKinds(), *document, main.get());
  main->GetMdiArea()->addSubWindow(frame);
  // A model that failed to open gets no view, and opened stays false for the caller to check.
  opened = opened && frame->CreateClient(false);
  frame->showMaximized();
  main->show();
  QCoreApplication::processEvents();
}

BenchProgram::~BenchProgram() {
  // The host lets go of the main window before it is destroyed, so it keeps no dangling pointer.
  host.SetMainFrame(nullptr);
  main.reset();
}
