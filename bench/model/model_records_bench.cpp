#include <benchmark/benchmark.h>

#include "model/joint_set_list.h"
#include "model/scale_data_type.h"
#include "model/scale_wedge_settings.h"

namespace {

// The analysis asks for the target of every wedge and measure on each run,
// and an orientation scan runs thousands of analyses.
void BM_ScaleForEveryWedgeAndMeasure(benchmark::State& state)
{
    CScaleWedgeSettings settings;
    settings.SetDefaults();
    settings.GetInfo(10)->EditScaleEntry(kScaleWedgeVolume)->SetEnabled(true);
    for (auto _ : state) {
        int found = 0;
        for (int slot = 0; slot < CWedgeFlags::kSlotCount; ++slot) {
            for (int type = kFirstScaleDataType; type <= kLastScaleDataType; ++type) {
                double value = 0.0;
                found += settings.GetScaleForWedge(slot, type, value);
            }
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_ScaleForEveryWedgeAndMeasure);

// The combination study numbers and unnumbers every triple of n joint sets.
void BM_CombinationRoundTrip(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const int64_t count = CJointSetList::CountCombinations(n);
    for (auto _ : state) {
        int64_t sum = 0;
        for (int64_t k = 0; k < count; ++k) {
            int a = 0;
            int b = 0;
            int c = 0;
            CJointSetList::CombinationJoints(k, a, b, c, n);
            sum += CJointSetList::CombinationIndex(c, b, a, n);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_CombinationRoundTrip)->Arg(8)->Arg(30);

} // namespace
