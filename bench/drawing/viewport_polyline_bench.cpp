#include <benchmark/benchmark.h>

#include <cmath>

#include "drawing/polyline.h"
#include "drawing/view_transform.h"
#include "platform/recording_surface.h"

namespace {

// An outline of n vertices on a circle of radius 100, as an opening section.
void FillCircle(CPolyLine& polyline, int n) {
  for (int i = 0; i < n; ++i) {
    const double a = 2.0 * 3.14159265358979 * i / n;
    polyline.AppendPoint(100 * std::cos(a), 100 * std::sin(a));
  }
  polyline.SetClosed(true);
}

CViewTransform MakeViewport() {
  CViewTransform viewport;
  viewport.SetScreenOrigin(0, 0);
  viewport.SetScreenSize(1000, 800);
  viewport.SetWorldRect(-120, -120, 120, 120);
  return viewport;
}

// Every drawn point goes through the mapping.
void BM_WorldToScreen(benchmark::State& state) {
  const CViewTransform viewport = MakeViewport();
  double x = -100.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(viewport.WorldToScreen(x, 0.5 * x));
    x = x > 100.0 ? -100.0 : x + 0.37;
  }
}
BENCHMARK(BM_WorldToScreen);

// Snapping asks for the nearest segment on every mouse move.
void BM_NearestSegment(benchmark::State& state) {
  CPolyLine polyline;
  FillCircle(polyline, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(polyline.FindNearestSegmentEnd(true, 30.0, 95.0, true));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_NearestSegment)->Range(64, 4096)->Complexity();

void BM_DrawPolyline(benchmark::State& state) {
  CPolyLine polyline;
  FillCircle(polyline, static_cast<int>(state.range(0)));
  const CViewTransform viewport = MakeViewport();
  for (auto _ : state) {
    CRecordingSurface surface;
    polyline.Draw(surface, viewport);
    benchmark::DoNotOptimize(surface.Calls().size());
  }
}
BENCHMARK(BM_DrawPolyline)->Arg(256);

}  // namespace
