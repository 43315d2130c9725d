/*
 * Times a snap request and a drawing pass over the same kind of drawing, holding 10 or 200 closed
 * polylines. The shared fixture sets up the view, the snap options and the polylines before the
 * timed loops start.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "drawing/polyline.h"
#include "drawing/testing/fake_view_services.h"
#include "drawing/view_transform.h"
#include "drawing/vtr_database.h"
#include "platform/recording_surface.h"

// Snapping runs on every mouse move and the drawing pass on every paint:
// a drawing of many polylines must keep both well inside a frame.

namespace {

struct CBenchDrawing {
  explicit CBenchDrawing(int polylines) {
    viewport.SetViewSource(&view, nullptr, nullptr, nullptr, "", 115);
    viewport.SetScreenOrigin(0, 0);
    viewport.SetScreenSize(800, 600);
    viewport.SetWorldOrigin(0, 60);
    viewport.SetWorldSize(80, 60);
    db.SetKeepSorted(true);
    db.SetGridSnapAvailable(true);
    db.SetSnapMode(kSnapModeOn);
    db.SetOption(kOptionOrtho, kOptionOn, false);
    for (int i = 0; i < polylines; ++i) {
      auto polyline = std::make_unique<CPolyLine>();
      for (int k = 0; k < 24; ++k) {
        const double a = 2 * M_PI * k / 24;
        // The outlines are ellipses of 24 points around (40, 30): i = 35 has half-widths 10 and
        // 20. The largest possible, 34 and 24, still fit the 80 by 60 world, and sizes repeat
        // after 60 polylines.
        polyline->AppendPoint(40 + (5 + i % 30) * std::cos(a), 30 + (5 + i % 20) * std::sin(a));
      }
      polyline->SetClosed(true);
      polyline->RecalcExtents();
      db.AddEntity(std::move(polyline));
    }
  }
  // Declared before the viewport, which is given its address, so that it is destroyed after it.
  CFakeViewServices view{{0, 0, 800, 600}};
  CViewTransform viewport;
  CVTRDatabase db;
};

void BM_ComputeSnapPoint(benchmark::State& state) {
  CBenchDrawing drawing(static_cast<int>(state.range(0)));
  int x = 0;
  for (auto _ : state) {
    // The pointer sweeps screen x from 100 to 699 and starts over, so passes do not all repeat one
    // position.
    CObjectSnap request(&drawing.viewport, 100 + (x++ % 600), 300);
    request.SetShowMarker(true);
    request.AddCandidate({10, 10});
    request.AddCandidate({50, 40});
    benchmark::DoNotOptimize(drawing.db.ComputeSnapPoint(&request));
  }
}
BENCHMARK(BM_ComputeSnapPoint)->Arg(10)->Arg(200);

void BM_DrawPass(benchmark::State& state) {
  CBenchDrawing drawing(static_cast<int>(state.range(0)));
  CRecordingSurface surface;
  for (auto _ : state) {
    surface.Clear();
    drawing.db.Draw(surface, drawing.viewport);
  }
}
BENCHMARK(BM_DrawPass)->Arg(10)->Arg(200);

}  // namespace
