#include <benchmark/benchmark.h>

#include <filesystem>
#include <thread>

#include "document/headless_document_host.h"
#include "document/orientation_scan.h"
#include "document/teskra_doc.h"

namespace {

// The default study grid (37 trends x 10 plunges) of the square example, on
// one thread and on every core, without and with a field stress solved by a
// coarse boundary-element mesh in every sample. Wall time, since the work
// runs on worker threads.
void BM_OrientationScan(benchmark::State& state)
{
    const bool field_stress = state.range(0) != 0;
    const int threads = static_cast<int>(state.range(1));
    CHeadlessDocumentHost host;
    CTeskraDoc document(host);
    const std::filesystem::path path =
        std::filesystem::path(TESKRA_SOURCE_DIR) / "examples" / "tunnel_square_three_joints.tkx";
    if (!document.OnOpenDocument(path)) {
        state.SkipWithError("the example does not open");
        return;
    }
    if (field_stress) {
        CFieldStressSettings& stress = document.GetContent().field_stress;
        stress.SetStressType(kStressTypeConstant);
        stress.SetSigma1(10.0);
        stress.SetSigma2(6.0);
        stress.SetSigma3(4.0);
        stress.SetNumElements(24);
        stress.SetNumJointSamplePoints(16);
    }
    const CAnalysisInput model = document.MakeAnalysisInput();
    const COptimizationSettings settings;
    for (auto _ : state) {
        COrientationScan scan(model, settings);
        benchmark::DoNotOptimize(scan.Run(threads, [](int) { return true; }));
        benchmark::DoNotOptimize(scan.GetModelAxisRecord());
    }
    state.counters["threads"] = threads > 0 ? threads : static_cast<int>(std::thread::hardware_concurrency());
    state.SetItemsProcessed(state.iterations() * 371);
}

BENCHMARK(BM_OrientationScan)
    ->ArgNames({"stress", "threads"})
    ->Args({0, 1})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
