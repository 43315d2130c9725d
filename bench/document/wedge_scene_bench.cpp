/*
 * Times a scene's rebuild from a computed square tunnel, and the report and side bar texts drawn
 * from such a scene. The engine is computed once, before the loops, so its cost is not measured.
 */
#include "document/scene/testing/fake_scene_host.h"
#include "document/scene/wedges_entity.h"
#include "foundation/report/report.h"
#include "foundation/units/unit_system.h"
#include "tests/engine/square_tunnel.h"

#include <benchmark/benchmark.h>

namespace {

// The scene is rebuilt after every computation, the side bar and the report
// are rebuilt on every update of the views.
void BM_RebuildSquareTunnelScene(benchmark::State& state)
{
    FakeSceneHost host;
    const auto engine = SquareTunnel{}.Compute();
    CEnt_Wedges scene(&host);
    for (auto _ : state) {
        scene.Rebuild(engine.get());
        benchmark::DoNotOptimize(scene.GetLastWedgeIndex());
    }
}
BENCHMARK(BM_RebuildSquareTunnelScene);

void BM_SideBarAndReportTexts(benchmark::State& state)
{
    FakeSceneHost host;
    const auto engine = SquareTunnel{}.Compute();
    CEnt_Wedges scene(&host);
    scene.Rebuild(engine.get());
    scene.SetWedgeSelection(kSelectAllWedges);
    CUnitSystem units(kUnitsMetricTonnes);
    CDecimalPlaces decimals;
    for (auto _ : state) {
        // A new report for each pass, so that the text of one pass does not add to that of the
        // next.
        CReport report(&units, &decimals);
        scene.WriteInfoSummary(report);
        benchmark::DoNotOptimize(scene.GetSideBarSummary(10, kView3DWedges, -1));
    }
}
BENCHMARK(BM_SideBarAndReportTexts);

}  // namespace
