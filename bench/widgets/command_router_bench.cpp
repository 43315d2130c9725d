// The idle update pass runs whenever the program goes idle (at most every
// 100 ms): over every command of the menus and toolbars, through the whole
// chain of targets. It must stay far below the 50 ms that an edit may take
// to reach the repainted view.

#include <benchmark/benchmark.h>

#include <QMdiArea>
#include <QMdiSubWindow>

#include "bench/widgets/bench_application.h"
#include "document/headless_document_host.h"
#include "document/teskra_doc.h"
#include "widgets/cmd_ui.h"
#include "widgets/command_map.h"
#include "widgets/command_router.h"
#include "widgets/command_table.h"
#include "widgets/document_command_map.h"
#include "widgets/master_view.h"
#include "widgets/view_frame.h"

namespace {

constexpr int kCommands = 400;
constexpr int kFirstId = 40000;

class CBenchView : public QWidget, public CMasterView {
 public:
  QWidget* GetWidget() override { return this; }
  bool OnCommand(int id) override { return commands.OnCommand(id); }
  bool OnUpdateCommand(CCmdUi& ui) override { return commands.OnUpdateCommand(ui); }
  CCommandMap commands;
};

class CBenchFrame : public QMdiSubWindow, public IViewFrame {
 public:
  CBenchFrame() { setWidget(view); }
  CMasterView* GetActiveView() const override { return view; }
  int GetViewKind() const override { return 115; }
  bool OnCommand(int id) override { return commands.OnCommand(id); }
  bool OnUpdateCommand(CCmdUi& ui) override { return commands.OnUpdateCommand(ui); }
  CBenchView* view = new CBenchView;
  CCommandMap commands;
};

// 400 commands; each of the five targets decides a fifth of them with an
// update handler of its own, so most commands walk most of the chain.
void BM_IdlePassOverFourHundredActionsThroughFiveTargets(benchmark::State& state) {
  BenchApplication();
  CHeadlessDocumentHost host;
  CTeskraDoc document(host);
  CCommandTable table;
  CDocumentCommandMap documents;
  CCommandRouter router(table, documents);
  CCommandMap main_frame;
  CCommandMap application;
  QMdiArea area;
  auto* frame = new CBenchFrame;
  frame->view->Bind(&document, nullptr);
  area.addSubWindow(frame);
  area.setActiveSubWindow(frame);
  router.SetMdiArea(&area);
  router.SetMainFrameTarget(&main_frame);
  router.SetApplicationTarget(&application);
  for (int i = 0; i < kCommands; ++i) {
    const int id = kFirstId + i;
    table.Add({id, QString("Command %1").arg(id), {}, {}, {}, {}});
    const auto state_of = [i](CCmdUi& ui) {
      ui.Enable(i % 3 != 0);
      ui.SetCheck(i % 7 == 0 ? 1 : 0);
    };
    switch (i % 5) {
      case 0: frame->view->commands.OnUpdate(id, state_of); break;
      case 1: documents.OnUpdate(id, [state_of](CTeskraDoc&, CCmdUi& ui) { state_of(ui); }); break;
      case 2: frame->commands.OnUpdate(id, state_of); break;
      case 3: main_frame.OnUpdate(id, state_of); break;
      default: application.OnUpdate(id, state_of); break;
    }
  }
  router.RunUpdatePass();
  for (auto _ : state) router.RunUpdatePass();
  state.counters["actions"] = static_cast<double>(table.Size());
}
BENCHMARK(BM_IdlePassOverFourHundredActionsThroughFiveTargets)->Unit(benchmark::kMicrosecond);

}  // namespace
