// One live change in Display Options, from the click on "Wedge Numbers" to
// the four panes of the 3D view painted again: the dialog applies the edited
// options to the document, which hands them to its entities, the side bar
// and every view. The goal is under 50 ms (Release) on the horseshoe example.

#include <QAbstractButton>
#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include "app/main_frame.h"
#include "app/universal_frame.h"
#include "bench/app/bench_application.h"
#include "bench/app/bench_program.h"
#include "dialogs/display_options_dialog.h"
#include "document/teskra_doc.h"
#include "model/view_kinds.h"
#include "view3d/opengl_view.h"
#include "view3d/view3d_registration.h"

namespace {

constexpr int kWedgeNumbers = 16603;

void BM_DisplayOptionChangeToRepaintedPanes(benchmark::State& state) {
  BenchApplication();
  if (!BenchHasDisplay()) {
    state.SkipWithError("the 3D view needs an X server (run under xvfb-run)");
    return;
  }
  // The horseshoe example in "4 Views".
  BenchProgram program("tunnel_horseshoe_rock_bolts.tkx", kView3DWedges, RegisterView3D);
  const std::vector<CMasterView*> panes = program.frame->GetStore().GetViews(kView3DWedges);
  if (!program.opened || panes.size() != 4) {
    state.SkipWithError("the horseshoe example did not open in four panes");
    return;
  }
  CDisplayOptionsDialog dialog(program.main.get());
  dialog.SetOptions(program.document->GetDisplayOptions());
  dialog.SetDocument(program.document);
  dialog.show();
  QCoreApplication::processEvents();
  QAbstractButton* numbers = dialog.CheckBox(kWedgeNumbers);
  const int shown_before = program.document->GetDisplayOptions().m_numbers_beside_wedges;
  int clicks = 0;
  for (auto _ : state) {
    numbers->click();
    ++clicks;
    for (CMasterView* pane : panes) benchmark::DoNotOptimize(dynamic_cast<COpenGLView*>(pane)->grabFramebuffer());
  }
  // Worth something only if every click reached the document and the
  // panes draw what it changed (the wedge numbers come and go).
  const int expected = clicks % 2 == 0 ? shown_before : 1 - shown_before;
  auto* perspective = dynamic_cast<COpenGLView*>(panes[1]);
  const QImage before = perspective->grabFramebuffer();
  numbers->click();
  if (program.document->GetDisplayOptions().m_numbers_beside_wedges != 1 - expected)
    state.SkipWithError("the click did not reach the document");
  else if (perspective->grabFramebuffer() == before)
    state.SkipWithError("the pane did not change with the wedge numbers");
  dialog.reject();
}
BENCHMARK(BM_DisplayOptionChangeToRepaintedPanes)->Unit(benchmark::kMillisecond);

}  // namespace
