// A frame of the orientation contour view must keep up with a dragged
// marker: the square example's default scan (trend 0-360 in 37 samples,
// plunge 0-90 in 10) drawn as filled contours with legend, ruler, grid
// lines, cross-hairs and the axis label in a 1000 x 700 view, under 30 ms.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/app/bench_application.h"
#include "document/headless_document_host.h"
#include "document/teskra_doc.h"
#include "tests/qt_support/recording_main_frame.h"
#include "views/sphere_data_view.h"
#include "widgets/app_registry.h"
#include "widgets/view_kind_registry.h"

namespace {

class CContourScene {
public:
    CContourScene()
    {
        m_document.OnOpenDocument(std::string(TESKRA_SOURCE_DIR) + "/examples/tunnel_square_three_joints.tkx");
        m_document.GetDisplayOptions().m_optimization_grid_lines = 1;
        m_view = std::make_unique<CSphereDataView>(CViewContext{m_document, &m_frame, nullptr}, m_registry.Menus(),
                                                   m_registry.Commands());
        m_view->resize(1000, 700);
        m_view->show();
        m_view->OnInitialUpdate();
    }
    // The default grid scanned and its pressure banded.
    bool HasPlot() const
    {
        const COptimizationData* data = m_document.GetOptimizationData();
        return data != nullptr && data->GetTrendCount() == 37 && data->GetPlungeCount() == 10;
    }
    CSphereDataView& View() const { return *m_view; }

private:
    QApplication& m_application = BenchApplication();
    CHeadlessDocumentHost m_host;
    CTeskraDoc m_document{m_host};
    CRecordingMainFrame m_frame;
    CAppRegistry m_registry;
    std::unique_ptr<CSphereDataView> m_view;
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
