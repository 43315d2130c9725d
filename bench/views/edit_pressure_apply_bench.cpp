// Apply in the Edit Pressure dialog must feel immediate: the pressure's new
// value goes into the model, the horseshoe example is computed again and the
// 1000 x 800 perimeter support designer repaints, in under 50 ms.

#include <benchmark/benchmark.h>

#include "bench/views/view_scene.h"
#include "document/edit_modes.h"
#include "document/scene/wedges_entity.h"
#include "model/support_pressure_entity.h"
#include "views/support_design_view.h"
#include "views/teskra_view_input.h"

namespace {

// The horseshoe example in the perimeter designer, its pressure picked and
// its edit begun as the Edit Pressure command leaves it for the dialog.
class CPressureScene {
public:
    CPressureScene()
    {
        CEnt_SupportPressure& pressures = *Document().GetSupportPressures();
        const CPerimeterPointTable& table = pressures.GetPressureTable();
        for (size_t j = 0; j + 1 < table.size(); ++j) {
            if (pressures.GetStretchTraction(static_cast<int>(j)) < 0)
                continue;
            // A pick in the middle of a covered stretch leaves its pressure
            // as the one hovered.
            const CPoint2D at = (table[j].point + table[j + 1].point) * 0.5;
            pressures.IntersectsRect(at.y + 0.05, at.x - 0.05, at.y - 0.05, at.x + 0.05,
                                     &m_scene.GetView().GetInput().GetViewport(), 0);
            break;
        }
        Document().SetEditMode(kEditModeEditPressure);
        pressures.BeginTractionEdit();
    }
    bool IsEditing() const { return m_scene.Document().GetSupportPressures()->HasCurrentTraction(); }
    bool HasWedges() const { return m_scene.Document().GetWedges()->GetLastWedgeIndex() >= 0; }
    // Each analysis runs under the wait cursor once.
    int Analyses() const { return m_scene.Host().wait_cursor_begins; }
    // What Apply does: the values into the pressure, the model computed again
    // without an undo step, the view repainted.
    void Apply(double pressure)
    {
        Document().GetSupportPressures()->SetCurrentValues(pressure, true);
        Document().DataChanged(false);
        benchmark::DoNotOptimize(m_scene.GetView().grab());
    }

private:
    CTeskraDoc& Document() { return m_scene.Document(); }

    CBenchViewScene<CSupportDesignView> m_scene{"tunnel_horseshoe_rock_bolts.tkx", 1000, 800, CSupportDialogs{}};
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
