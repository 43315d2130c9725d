#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "document/combination_analysis.h"
#include "document/headless_document_host.h"
#include "document/orientation_scan.h"
#include "document/teskra_doc.h"
#include "document/wedge_selection.h"
#include "engine/wedge_analysis.h"
#include "stress/bem/parallel_rows.h"
#include "tests/document/stressed_example.h"

// The stressed analysis as the studies and every recomputation run it: the
// square example with a constant field stress on 50 boundary elements and
// 100 samples per joint face. Goals (Release, 8 cores): one analysis under
// 5 ms; a 3,000-sample orientation scan under 2 s on 8 threads and at least
// 6.5 times faster than on one; the sliver combination of the six-joint model
// under 50 ms. Wall time wherever worker threads run.

namespace {

struct StressedSquare {
    CHeadlessDocumentHost host;
    CTeskraDoc document{host};

    // False, and the benchmark skipped, when the example does not open.
    virtual bool Open(benchmark::State& state)
    {
        if (!document.OnOpenDocument(std::filesystem::path(TESKRA_SOURCE_DIR) / "examples" /
                                     "tunnel_square_three_joints.tkx")) {
            state.SkipWithError("the example does not open");
            return false;
        }
        SetSquareExampleStress(document.GetContent().field_stress);
        return true;
    }
    virtual ~StressedSquare() = default;
};

// One complete analysis of the frozen model, every wedge and the required
// pressures included: what each scan sample and each recomputation runs.
void BM_StressedSquareAnalysis(benchmark::State& state)
{
    StressedSquare square;
    if (!square.Open(state))
        return;
    CAnalysisInput model = square.document.MakeAnalysisInput();
    for (auto _ : state) {
        CWedgeAnalysis engine(&model);
        model.ApplyTo(engine);
        engine.SetWedgeFlags(CWedgeFlags(true));
        engine.Compute();
        benchmark::DoNotOptimize(engine.GetSlot(0)->factor_of_safety);
    }
}
BENCHMARK(BM_StressedSquareAnalysis)->Unit(benchmark::kMillisecond);

// The same analysis on one thread, as each sample of a study runs it: its
// time is the CPU time a scan pays per sample.
void BM_StressedSquareAnalysisOnOneThread(benchmark::State& state)
{
    const CKeepRowsOnThisThread one_thread;
    BM_StressedSquareAnalysis(state);
}
BENCHMARK(BM_StressedSquareAnalysisOnOneThread)->Unit(benchmark::kMillisecond);

// 60 trends by 50 plunges, every wedge, on 1 and on 8 threads.
void BM_StressedOrientationScan3000(benchmark::State& state)
{
    StressedSquare square;
    if (!square.Open(state))
        return;
    COptimizationSettings settings;
    settings.SetRangeType(kRangeOfTrendAndPlunge);
    settings.SetNumTrend(60);
    settings.SetNumPlunge(50);
    settings.SetWedgeSelection(kWedgeSelectionAll);
    const CAnalysisInput model = square.document.MakeAnalysisInput();
    const int threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        COrientationScan scan(model, settings);
        benchmark::DoNotOptimize(scan.Run(threads, [](int) { return true; }));
        benchmark::DoNotOptimize(scan.GetModelAxisRecord());
    }
    state.SetItemsProcessed(state.iterations() * 3000);
}
BENCHMARK(BM_StressedOrientationScan3000)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(8)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The square example with three more joint sets, two of them shallow and
// nearly parallel (dipping 17 and 19 toward 352 and 355), so that with the
// third (39 toward 209) they cut a long, thin sliver wedge whose faces the
// sampler must cover: the last of the 20 combinations.
struct StressedSixJoints : StressedSquare {
    bool Open(benchmark::State& state) override
    {
        if (!StressedSquare::Open(state))
            return false;
        AddJointSets(document.GetContent().joint_sets, {{17.0, 352.0}, {19.0, 355.0}, {39.0, 209.0}});
        return true;
    }
    CCombinationAnalysis MakeAnalysis()
    {
        return CCombinationAnalysis(document.MakeAnalysisInput(), document.GetContent().joint_sets,
                                    document.GetContent().joint_properties);
    }
};

void BM_StressedSliverCombination(benchmark::State& state)
{
    StressedSixJoints model;
    if (!model.Open(state))
        return;
    const CCombinationAnalysis analysis = model.MakeAnalysis();
    const int sliver = analysis.GetCount() - 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(analysis.Analyse(sliver));
}
BENCHMARK(BM_StressedSliverCombination)->Unit(benchmark::kMillisecond);

// All 20 combinations of the six-joint model, on 1 and on 8 threads: the
// sliver alone once held the whole run back.
void BM_StressedSixJointCombinations(benchmark::State& state)
{
    StressedSixJoints model;
    if (!model.Open(state))
        return;
    const CCombinationAnalysis analysis = model.MakeAnalysis();
    const int threads = static_cast<int>(state.range(0));
    std::vector<CCombinationResult> records;
    for (auto _ : state) {
        benchmark::DoNotOptimize(analysis.Run(threads, [](int) { return true; }, records));
        benchmark::DoNotOptimize(records.data());
    }
    state.SetItemsProcessed(state.iterations() * analysis.GetCount());
}
BENCHMARK(BM_StressedSixJointCombinations)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(8)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
