// A chart window draws its whole chart at every paint, and a single-axis
// scan can give thousands of points (the settings allow a million; 3,000 is
// a fine scan of a turn of trend). Drawing one must stay well within a frame
// of the screen (16 ms) so the window follows a resize; the mouse's data tip
// picks among all points at every move. A scan of 100,000 samples shows
// that markers falling on one place are drawn once.

#include <cmath>

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include "bench/widgets/bench_application.h"
#include "widgets/xy_chart.h"

namespace {

enum EChartKind { kLineOnly, kLineAndMarkers, kBubbles };

CXYChart MakeChart(int kind, int count) {
  SChartModel model;
  SChartSeries series;
  for (int i = 0; i < count; ++i) {
    const double trend = 360.0 * i / (count - 1);
    series.points.push_back({trend, 2 + std::sin(trend * 3.14159 / 90) + 0.1 * std::sin(trend), double(i % 97)});
  }
  series.style = {0xFF0000, 0xFF0000, true, kind == kLineOnly ? int(kMarkerNone) : int(kMarkerDot)};
  model.series.push_back(series);
  model.series.push_back({"Tunnel", {{30, 2.5, 40}}, {0x0000FF, 0x0000FF, true, kMarkerDot}});
  model.legend_shown = true;
  model.bubbles.shown = kind == kBubbles;
  model.header = "Optimization for Tunnel Axis Plunge = 0.0°";
  model.footer = "Current Tunnel Axis Trend = 30.0°";
  model.x_axis.title = "Possible Tunnel Axis Trend";
  model.y_axis.title = "Factor of Safety";
  model.plot_background = kChartPlotBackground;
  CXYChart chart;
  chart.SetModel(model);
  chart.SetSize(QSizeF(800, 600));
  return chart;
}

// Arguments: the kind of chart and the number of points.
void BM_ChartDraw(benchmark::State& state) {
  BenchApplication();
  const CXYChart chart = MakeChart(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  QImage image(800, 600, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&image);
    chart.render(painter, QRectF(0, 0, 800, 600));
    painter.end();
    benchmark::DoNotOptimize(image.pixel(400, 300));
  }
}
BENCHMARK(BM_ChartDraw)
    ->Args({kLineOnly, 3000})
    ->Args({kLineAndMarkers, 3000})
    ->Args({kBubbles, 3000})
    ->Args({kLineAndMarkers, 100000})
    ->Unit(benchmark::kMillisecond);

void BM_ChartLayoutAndPickOf3000Points(benchmark::State& state) {
  BenchApplication();
  CXYChart chart = MakeChart(kLineAndMarkers, 3000);
  for (auto _ : state) {
    chart.SetSize(QSizeF(800, 600));
    benchmark::DoNotOptimize(chart.pick(QPointF(400, 300)));
  }
}
BENCHMARK(BM_ChartLayoutAndPickOf3000Points)->Unit(benchmark::kMicrosecond);

}  // namespace
