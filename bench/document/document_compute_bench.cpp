#include <benchmark/benchmark.h>

#include <filesystem>

#include "document/headless_document_host.h"
#include "document/teskra_doc.h"

namespace {

// A whole document computation of each example model: the frozen copy of the
// model, the engine's run and the results kept, as after every edit.
void BM_DocumentCompute(benchmark::State& state, const char* example)
{
    CHeadlessDocumentHost host;
    CTeskraDoc document(host);
    const std::filesystem::path path = std::filesystem::path(TESKRA_SOURCE_DIR) / "examples" / example;
    if (!document.OnOpenDocument(path)) {
        state.SkipWithError("the example does not open");
        return;
    }
    for (auto _ : state) {
        document.Compute(false);
        benchmark::DoNotOptimize(document.GetWedges());
    }
}

BENCHMARK_CAPTURE(BM_DocumentCompute, square_three_joints, "tunnel_square_three_joints.tkx");
BENCHMARK_CAPTURE(BM_DocumentCompute, horseshoe_rock_bolts, "tunnel_horseshoe_rock_bolts.tkx");

} // namespace
