// From the side bar's apply timer firing to the side bar painted again: the
// typed joint dip goes into the model, the model is analysed once, the side
// bar refreshes its inputs and wedge information and every view updates.
// The goal is under 50 ms (Release) on the square example without field stress.

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QTimer>

#include <benchmark/benchmark.h>

#include "app/app_commands.h"
#include "app/app_document_host.h"
#include "app/dock_form.h"
#include "app/main_frame.h"
#include "app/placeholder_views.h"
#include "app/universal_frame.h"
#include "document/teskra_doc.h"
#include "model/view_kinds.h"
#include "platform/recording_prompts.h"
#include "widgets/app_registry.h"

namespace {

QApplication& Application() {
  static int argc = 1;
  static char name[] = "bench_app";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication application(argc, argv);
  return application;
}

// The program's main window on the square example with its stereonet open,
// as a user sees it after opening the example.
struct Program {
  Program() {
    RegisterPlaceholderViews(registry);
    RegisterAppCommands(registry);
    main = std::make_unique<CMainFrame>(registry, prompts);
    main->resize(1200, 900);
    host.SetMainFrame(main.get());
    document = &host.AddDocument();
    opened = document->OnOpenDocument(std::string(TESKRA_SOURCE_DIR) + "/examples/tunnel_square_three_joints.tkx");
    document->SetViewKindToCreate(kViewStereonet);
    auto* frame = new CUniversalFrame(host, registry.ViewKinds(), *document, main.get());
    main->GetMdiArea()->addSubWindow(frame);
    opened = opened && frame->CreateClient(false);
    frame->showMaximized();
    main->show();
    QCoreApplication::processEvents();
  }
  ~Program() {
    host.SetMainFrame(nullptr);
    main.reset();
  }

  teskra::platform::RecordingPrompts prompts;
  CAppDocumentHost host{prompts};
  CAppRegistry registry;
  std::unique_ptr<CMainFrame> main;
  CTeskraDoc* document = nullptr;
  bool opened = false;
};

void BM_SideBarApplyToRepaint(benchmark::State& state) {
  Application();
  Program program;
  if (!program.opened) {
    state.SkipWithError("the square example did not open");
    return;
  }
  CDockForm& form = *program.main->GetDockForm();
  QLineEdit* dip = form.GetInputEdit(CDockForm::kDip2);
  auto& timer = const_cast<QTimer&>(form.GetApplyTimer());
  bool steep = false;
  for (auto _ : state) {
    state.PauseTiming();
    steep = !steep;
    dip->setText(steep ? "60" : "45");
    state.ResumeTiming();
    QMetaObject::invokeMethod(&timer, "timeout");
    benchmark::DoNotOptimize(form.grab());
  }
  // The same path once more with a dip no iteration typed: the figure is
  // worth something only if the timer's apply really ran.
  dip->setText("57");
  QMetaObject::invokeMethod(&timer, "timeout");
  if (program.document->GetContent().joint_sets.GetJointSet(1)->GetDip() != 57.0) {
    state.SkipWithError("the typed dip was not applied");
  }
}
BENCHMARK(BM_SideBarApplyToRepaint)->Unit(benchmark::kMillisecond);

}  // namespace
