#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "document/headless_document_host.h"
#include "document/teskra_doc.h"

namespace {

// The horseshoe example with its crown vertex thrown from y = 5.5 to
// y = 372267, as a damaged file, an undo snapshot or a DXF with a stray
// point can give it. Empty when the example cannot be read.
std::string FarVertexHorseshoeText()
{
    const std::filesystem::path example =
        std::filesystem::path(TESKRA_SOURCE_DIR) / "examples" / "tunnel_horseshoe_rock_bolts.tkx";
    std::ifstream in(example, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string crown = "    1.5308084989341916e-16, 5.5\r\n";
    const std::size_t at = text.find(crown);
    if (at == std::string::npos)
        return {};
    return text.replace(at, crown.size(), "    1.5308084989341916e-16, 372267\r\n");
}

// Opening a model computes it, end wedges included; a section with one far
// vertex must open as quickly as any other (goal: under 2 s), not scan
// millions of candidate centres for the end wedges' footprints.
void BM_OpenFarVertexHorseshoe(benchmark::State& state)
{
    const std::string text = FarVertexHorseshoeText();
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("teskra-far-vertex-" + std::to_string(getpid()) + ".tkx");
    std::ofstream(path, std::ios::binary) << text;
    CHeadlessDocumentHost host;
    for (auto _ : state) {
        CTeskraDoc document(host);
        if (text.empty() || !document.OnOpenDocument(path)) {
            state.SkipWithError("the model does not open");
            break;
        }
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_OpenFarVertexHorseshoe)->Unit(benchmark::kMillisecond);

}  // namespace
