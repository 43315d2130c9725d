// The stereonet preview is drawn whole at every paint (the joint page redraws
// it at each change of the joint choice and each spin step), so a whole draw
// must cost far less than a frame. Measured with a typical model's axis and
// twenty joints, the combination analyser's worst case.

#include <string>

#include <benchmark/benchmark.h>

#include "bench/widgets/bench_application.h"
#include "foundation/settings/display_options.h"
#include "platform_qt/qt_raster_surface.h"
#include "widgets/stereonet_ctrl.h"

namespace {

void FillNet(CStereonetCtrl& net, int projection) {
  net.SetLabelScale(1.5);
  net.SetNetRadius(12000);
  net.SetProjection(projection);
  net.AddPlane(10, 30, 0, "Tunnel", CStereonetCtrl::kLineKind);
  for (int i = 0; i < 20; ++i) {
    net.AddPlane(20 + 3 * i, 17 * i, i < 3 ? 0xFF0000u : 0xC0C0C0u, std::to_string(i + 1), CStereonetCtrl::kPlaneKind);
  }
}

void BM_StereonetPreviewDraw(benchmark::State& state) {
  BenchApplication();
  CStereonetCtrl net;
  FillNet(net, static_cast<int>(state.range(0)));
  CQtRasterSurface surface(400, 400);
  surface.SetScreen(true);
  for (auto _ : state) {
    net.SetTarget({0, 0, 400, 400}, &surface);
    net.Draw();
    benchmark::DoNotOptimize(surface.GetPixel(200, 200));
  }
}
BENCHMARK(BM_StereonetPreviewDraw)->Arg(kStereonetEqualAngle)->Arg(kStereonetEqualArea)->Unit(benchmark::kMillisecond);

}  // namespace
