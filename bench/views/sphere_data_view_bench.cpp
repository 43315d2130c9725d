// A frame of the orientation contour view must keep up with a dragged
// marker: the square example's default scan (trend 0-360 in 37 samples,
// plunge 0-90 in 10) drawn as filled contours with legend, ruler, grid
// lines, cross-hairs and the axis label in a 1000 x 700 view, under 30 ms.

#include <benchmark/benchmark.h>

#include "bench/views/view_scene.h"
#include "views/sphere_data_view.h"

namespace {

class CContourScene {
public:
    CContourScene() { m_scene.Document().GetDisplayOptions().m_optimization_grid_lines = 1; }
    // The default grid scanned and its pressure banded.
    bool HasPlot() const
    {
        const COptimizationData* data = m_scene.Document().GetOptimizationData();
        return data != nullptr && data->GetTrendCount() == 37 && data->GetPlungeCount() == 10;
    }
    CSphereDataView& View() const { return m_scene.GetView(); }

private:
    CBenchViewScene<CSphereDataView> m_scene{"tunnel_square_three_joints.tkx", 1000, 700};
};

void BM_ContourViewFrame(benchmark::State& state)
{
    CContourScene scene;
    if (!scene.HasPlot()) {
        state.SkipWithError("the default scan left no 37 x 10 results");
        return;
    }
    for (auto _ : state) {
        // grab() paints the view as the screen would get it.
        benchmark::DoNotOptimize(scene.View().grab());
    }
}
BENCHMARK(BM_ContourViewFrame)->Unit(benchmark::kMillisecond);

}  // namespace
