// The point grid holds up to 100,000 rows (the Append Rows dialog's limit
// and the paste's). Filling it, pasting a spreadsheet's columns into it and
// reading the points back run without a progress window, so they are timed
// here at the limit as well as at a common size.

#include <benchmark/benchmark.h>

#include <QString>

#include "bench/widgets/bench_application.h"
#include "platform/recording_clipboard.h"
#include "widgets/editable_grid_ctrl.h"

namespace {

CGraphPointArray Points(int count) {
  CGraphPointArray points;
  points.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) points.push_back({i * 0.25, -i * 1.5});
  return points;
}

void BM_SetPoints(benchmark::State& state) {
  BenchApplication();
  const CGraphPointArray points = Points(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    CEditableGridCtrl grid;
    grid.SetPoints(points, true);
    benchmark::DoNotOptimize(grid.GetRowCount());
  }
}
BENCHMARK(BM_SetPoints)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_PasteLines(benchmark::State& state) {
  BenchApplication();
  QString text;
  for (int i = 0; i < state.range(0); ++i) text += QString("%1\t%2\r\n").arg(i * 0.5).arg(i * 2);
  CRecordingClipboard clipboard;
  clipboard.SetText(text.toStdString(), "");
  for (auto _ : state) {
    CEditableGridCtrl grid;
    grid.SetClipboard(&clipboard);
    grid.SetPoints({}, true);
    grid.PasteAt(1, 1);
    benchmark::DoNotOptimize(grid.GetRowCount());
  }
}
BENCHMARK(BM_PasteLines)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_GetPoints(benchmark::State& state) {
  BenchApplication();
  CEditableGridCtrl grid;
  grid.SetPoints(Points(static_cast<int>(state.range(0))), true);
  CGraphPointArray read;
  for (auto _ : state) {
    grid.GetPoints(read, false);
    benchmark::DoNotOptimize(read.data());
  }
}
BENCHMARK(BM_GetPoints)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
