// The orientation chart shows a scan of trend and plunge as a surface: a
// scan at every 4 degrees of trend and 3 of plunge gives 91 x 31 nodes. A
// frame of the chart window (the scene laid out and painted back to front)
// must stay within the 30 ms of a 3D frame, so the surface follows a drag
// that turns it: each frame here turns the surface by a degree, so the
// scene is laid out afresh every time. A pick, which the tip asks for on
// every mouse move over the still chart, reuses the scene laid out last. A
// tenth of the nodes are holes, as orientations without a wedge leave
// them.

#include <cmath>

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include "bench/widgets/bench_application.h"
#include "widgets/surface_chart.h"

namespace {

constexpr int kTrends = 91;
constexpr int kPlunges = 31;

// 24 colour bands from blue to red, as the legend's colour map gives them.
COLORREF BandColour(double fraction) {
  const int band = std::clamp(static_cast<int>(fraction * 24), 0, 23);
  return MakeColour(band * 255 / 23, 64, 255 - band * 255 / 23);
}

CSurfaceChart MakeChart() {
  CSurfaceChart chart;
  CSurfaceChartModel& model = chart.Model();
  model.MakeGrid(kTrends, kPlunges, 4, 3, 0, 0);
  for (int i = 0; i < kTrends; ++i)
    for (int j = 0; j < kPlunges; ++j) {
      if ((i * 7 + j * 3) % 10 == 0) continue;
      const double value = 2 + std::sin(i * 4 * M_PI / 180) * std::cos(j * 3 * M_PI / 90);
      model.SetValue(i, j, value);
      model.SetColour(i, j, BandColour((value - 1) / 2));
    }
  model.x_title = "Trend";
  model.y_title = "Plunge";
  model.z_title = "Factor of Safety";
  model.label = {"Tunnel", 30, 45, 1, true, 0xE1FFFF};
  return chart;
}

void BM_SurfaceChartFrame(benchmark::State& state) {
  BenchApplication();
  CSurfaceChart chart = MakeChart();
  QImage image(1000, 700, QImage::Format_RGB32);
  for (auto _ : state) {
    chart.Model().Camera().Rotate(1 / CSurfaceCamera::kDegreesPerUnit, 0);
    QPainter painter(&image);
    chart.Render(painter, QRectF(0, 0, 1000, 700));
    painter.end();
    benchmark::DoNotOptimize(image.pixel(500, 350));
  }
}
BENCHMARK(BM_SurfaceChartFrame)->Unit(benchmark::kMillisecond);

void BM_SurfaceChartPick(benchmark::State& state) {
  BenchApplication();
  const CSurfaceChart chart = MakeChart();
  for (auto _ : state) benchmark::DoNotOptimize(chart.Pick(QRectF(0, 0, 1000, 700), QPointF(500, 400)));
}
BENCHMARK(BM_SurfaceChartPick)->Unit(benchmark::kMillisecond);

}  // namespace
