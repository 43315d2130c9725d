// Apply in the Edit Pressure dialog must feel immediate: the pressure's new
// value goes into the model, the horseshoe example is computed again and the
// 1000 x 800 perimeter support designer repaints, in under 50 ms.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "document/edit_modes.h"
#include "document/headless_document_host.h"
#include "document/scene/wedges_entity.h"
#include "document/teskra_doc.h"
#include "model/support_pressure_entity.h"
#include "tests/qt_support/recording_main_frame.h"
#include "views/support_design_view.h"
#include "views/teskra_view_input.h"
#include "bench/app/bench_application.h"
#include "widgets/app_registry.h"

namespace {

// The horseshoe example in the perimeter designer, its pressure picked and
// its edit begun as the Edit Pressure command leaves it for the dialog.
class CPressureScene {
public:
    CPressureScene()
    {
        m_document.OnOpenDocument(std::string(TESKRA_SOURCE_DIR) + "/examples/tunnel_horseshoe_rock_bolts.tkx");
        m_view = std::make_unique<CSupportDesignView>(CViewContext{m_document, &m_frame, nullptr}, m_registry.Menus(),
                                                      m_registry.Commands(), CSupportDialogs{});
        m_view->resize(1000, 800);
        m_view->show();
        m_view->OnInitialUpdate();
        CEnt_SupportPressure& pressures = *m_document.GetSupportPressures();
        const CPerimeterPointTable& table = pressures.GetPressureTable();
        for (size_t j = 0; j + 1 < table.size(); ++j) {
            if (pressures.GetStretchTraction(static_cast<int>(j)) < 0)
                continue;
            // A pick in the middle of a covered stretch leaves its pressure
            // as the one hovered.
            const CPoint2D at = (table[j].point + table[j + 1].point) * 0.5;
            pressures.IntersectsRect(at.y + 0.05, at.x - 0.05, at.y - 0.05, at.x + 0.05,
                                     &m_view->GetInput().GetViewport(), 0);
            break;
        }
        m_document.SetEditMode(kEditModeEditPressure);
        pressures.BeginTractionEdit();
    }
    bool IsEditing() const { return m_document.GetSupportPressures()->HasCurrentTraction(); }
    bool HasWedges() const { return m_document.GetWedges()->GetLastWedgeIndex() >= 0; }
    // Each analysis runs under the wait cursor once.
    int Analyses() const { return m_host.wait_cursor_begins; }
    // What Apply does: the values into the pressure, the model computed again
    // without an undo step, the view repainted.
    void Apply(double pressure)
    {
        m_document.GetSupportPressures()->SetCurrentValues(pressure, true);
        m_document.DataChanged(false);
        benchmark::DoNotOptimize(m_view->grab());
    }

private:
    QApplication& m_application = BenchApplication();
    CHeadlessDocumentHost m_host;
    CTeskraDoc m_document{m_host};
    CRecordingMainFrame m_frame;
    CAppRegistry m_registry;
    std::unique_ptr<CSupportDesignView> m_view;
};

void BM_EditPressureApply(benchmark::State& state)
{
    CPressureScene scene;
    if (!scene.IsEditing() || !scene.HasWedges()) {
        state.SkipWithError("no pressure picked or no wedges computed");
        return;
    }
    const int before = scene.Analyses();
    scene.Apply(0.07);
    if (scene.Analyses() != before + 1) {
        state.SkipWithError("Apply did not compute the model again");
        return;
    }
    int step = 0;
    for (auto _ : state)
        scene.Apply(++step % 2 == 0 ? 0.05 : 0.06);
}
BENCHMARK(BM_EditPressureApply)->Unit(benchmark::kMillisecond);

}  // namespace
