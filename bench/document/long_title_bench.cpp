#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "document/headless_document_host.h"
#include "document/teskra_doc.h"
#include "foundation/report/report.h"

namespace {

namespace fs = std::filesystem;

// The square example with its title made one line of 20 MB, as a model once
// arrived: it must open in well under a second and report at once, since the
// reader cuts the title to the length the program's edits hold.
class CLongTitleModel
{
public:
    CLongTitleModel() : m_path(fs::temp_directory_path() / ("teskra-long-title-" + std::to_string(getpid()) + ".tkx"))
    {
        std::ifstream in(fs::path(TESKRA_SOURCE_DIR) / "examples" / "tunnel_square_three_joints.tkx", std::ios::binary);
        std::ostringstream example;
        example << in.rdbuf();
        std::string text = example.str();
        const std::string title = "Square tunnel, three joints, no support";
        const std::size_t at = text.find(title);
        if (at != std::string::npos)
            text.replace(at, title.size(), std::string(20u << 20, 'T'));
        std::ofstream(m_path, std::ios::binary) << text;
    }
    ~CLongTitleModel()
    {
        std::error_code error;
        fs::remove(m_path, error);
    }
    CLongTitleModel(const CLongTitleModel&) = delete;
    CLongTitleModel& operator=(const CLongTitleModel&) = delete;

    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

void BM_OpenModelWithTwentyMegabyteTitle(benchmark::State& state)
{
    const CLongTitleModel model;
    for (auto _ : state) {
        CHeadlessDocumentHost host;
        CTeskraDoc document(host);
        if (!document.OnOpenDocument(model.Path())) {
            state.SkipWithError("the model does not open");
            return;
        }
        benchmark::DoNotOptimize(document.GetContent().project_settings.GetTitle().size());
    }
}
BENCHMARK(BM_OpenModelWithTwentyMegabyteTitle)->Unit(benchmark::kMillisecond);

// The report of the opened model, as the Info Viewer and teskra-report build it.
void BM_ReportModelWithTwentyMegabyteTitle(benchmark::State& state)
{
    const CLongTitleModel model;
    CHeadlessDocumentHost host;
    CTeskraDoc document(host);
    if (!document.OnOpenDocument(model.Path())) {
        state.SkipWithError("the model does not open");
        return;
    }
    for (auto _ : state) {
        CReport report(&document.GetContent().project_settings.GetUnitSystem(),
                       &document.GetDisplayOptions().m_decimal_places);
        document.WriteInfoReport(report);
        benchmark::DoNotOptimize(document.FormatInfoReport(report));
    }
}
BENCHMARK(BM_ReportModelWithTwentyMegabyteTitle)->Unit(benchmark::kMillisecond);

}  // namespace
