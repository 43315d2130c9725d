#include <benchmark/benchmark.h>

#include <filesystem>

#include "document/combination_analysis.h"
#include "document/headless_document_host.h"
#include "document/teskra_doc.h"

namespace {

// The bolted horseshoe example with eight joint sets (its three and five
// more): C(8, 3) = 56 full analyses per run, on one thread and on eight (the
// goal: at least five times faster on eight).
void BM_CombinationAnalysis(benchmark::State& state)
{
    CHeadlessDocumentHost host;
    CTeskraDoc document(host);
    const std::filesystem::path path =
        std::filesystem::path(TESKRA_SOURCE_DIR) / "examples" / "tunnel_horseshoe_rock_bolts.tkx";
    if (!document.OnOpenDocument(path)) {
        state.SkipWithError("the example does not open");
        return;
    }
    CJointSetList& sets = document.GetContent().joint_sets;
    const std::string property = sets.GetJointSet(0)->GetJointPropertyName();
    for (int i = 0; i < 5; ++i) {
        CJointSet set;
        set.SetDip(35.0 + 10.0 * i);
        set.SetDipDirection(25.0 + 70.0 * i);
        set.SetJointPropertyName(property);
        sets.Add(set);
    }
    document.SetCombinationThreadCount(static_cast<int>(state.range(0)));
    CCombinationResults results;
    for (auto _ : state) {
        document.ComputeAllCombinations(results);
        benchmark::DoNotOptimize(results.GetResults().data());
    }
    state.SetItemsProcessed(state.iterations() * CJointSetList::CountCombinations(sets.GetSize()));
}

BENCHMARK(BM_CombinationAnalysis)->ArgName("threads")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
