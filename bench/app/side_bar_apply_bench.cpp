// From the side bar's apply timer firing to the side bar painted again: the
// typed joint dip goes into the model, the model is analysed once, the side
// bar refreshes its inputs and wedge information and every view updates.
// The goal is under 50 ms (Release) on the square example without field
// stress, with the report view open too (its report rebuilt and painted).

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <benchmark/benchmark.h>

#include "bench/app/bench_application.h"
#include "bench/app/bench_program.h"
#include "app/dock_form.h"
#include "app/main_frame.h"
#include "app/universal_frame.h"
#include "document/teskra_doc.h"
#include "model/view_kinds.h"
#include "views/info_viewer.h"
#include "views/views_registration.h"

namespace {

// The view kind of the window beside the side bar is the benchmark's argument;
// both the side bar and that window are painted again.
void BM_SideBarApplyToRepaint(benchmark::State& state) {
  BenchApplication();
  BenchProgram program("tunnel_square_three_joints.tkx", static_cast<int>(state.range(0)), RegisterViews);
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
    benchmark::DoNotOptimize(program.frame->widget()->grab());
  }
  // The same path once more with a dip no iteration typed: the figure is
  // worth something only if the timer's apply really ran (and the report,
  // when open, was written again).
  const auto* report = dynamic_cast<const CInfoViewer*>(program.frame->GetActiveView());
  const std::string report_before = report == nullptr ? std::string() : report->GetLastRtf();
  dip->setText("57");
  QMetaObject::invokeMethod(&timer, "timeout");
  if (program.document->GetContent().joint_sets.GetJointSet(1)->GetDip() != 57.0) {
    state.SkipWithError("the typed dip was not applied");
  } else if (report != nullptr && report->GetLastRtf() == report_before) {
    state.SkipWithError("the report was not written again");
  }
}
BENCHMARK(BM_SideBarApplyToRepaint)
    ->ArgName("view_kind")
    ->Arg(kViewStereonet)
    ->Arg(kViewInfoViewer)
    ->Unit(benchmark::kMillisecond);

}  // namespace
