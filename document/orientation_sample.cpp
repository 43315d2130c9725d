/*
 * Reduces the wedges of one analysed orientation to a single set of values and writes that set
 * into the results. The orientation scan calls the reduction on its worker threads, once per
 * sample, and the storing step later on the calling thread. The wedge selection is applied here as
 * well as in the engine's flags, so a formed wedge outside the selection never affects the values.
 */
#include "document/orientation_sample.h"

#include <algorithm>

#include "document/optimization_data.h"
#include "document/wedge_selection.h"
#include "engine/wedge_analysis.h"

namespace {

// Slots 8 and 9 are the end wedges.
constexpr int kFirstEndSlot = 8;
constexpr int kFailureModeStable = 1;

// The quantity code of each failure mode count, from falling (2) to lifting (9).
constexpr std::array<int, 8> kModeCountCodes{8206, 8207, 8208, 8209, 8210, 8211, 8212, 8213};

} // namespace

CWedgeFlags GetSelectedWedgeFlags(int wedge_selection)
{
    CWedgeFlags flags;
    for (int slot = 0; slot < CWedgeFlags::kSlotCount; ++slot)
        flags.Set(slot, IsSlotInWedgeSelection(slot, wedge_selection));
    return flags;
}

bool IsEndWedgeSwitchOn(bool project_computes_end_wedges, int wedge_selection)
{
    return project_computes_end_wedges && (IsSlotInWedgeSelection(kFirstEndSlot, wedge_selection) ||
                                           IsSlotInWedgeSelection(kFirstEndSlot + 1, wedge_selection));
}

// Without a selected, formed wedge the maxima and counts stay 0, while the factor of safety stays
// DBL_MAX, the mark of an undefined value in the data sets.
SOrientationValues ReduceOrientationSample(const std::array<CWedgeSummary, 10>& wedges, int wedge_selection,
                                           double design_factor, double trend, double plunge)
{
    SOrientationValues values;
    values.trend = trend;
    values.plunge = plunge;
    for (int slot = 0; slot < static_cast<int>(wedges.size()); ++slot) {
        const CWedgeSummary& wedge = wedges[static_cast<size_t>(slot)];
        if (!wedge.formed || !IsSlotInWedgeSelection(slot, wedge_selection))
            continue;
        values.support_pressure = std::max(values.support_pressure, wedge.support_pressure);
        values.volume = std::max(values.volume, wedge.volume);
        values.weight = std::max(values.weight, wedge.weight);
        values.face_area = std::max(values.face_area, wedge.excavation_face_area);
        values.factor_of_safety = std::min(values.factor_of_safety, wedge.factor_of_safety);
        // With a design factor of 1.5, a wedge of mode 3 and factor 1.2 raises both below_design
        // and by_mode[3]; a stable wedge with 1.2 raises neither, and a factor of exactly 1.5 is
        // not below design.
        if (wedge.failure_mode != kFailureModeStable && wedge.factor_of_safety < design_factor)
            ++values.below_design;
        // The upper bound keeps an unexpected mode from indexing past the array.
        if (wedge.failure_mode > kFailureModeStable && wedge.failure_mode < static_cast<int>(values.by_mode.size()))
            ++values.by_mode[static_cast<size_t>(wedge.failure_mode)];
    }
    return values;
}

// Each slot starts from a fresh result, so nothing carries over from the slot before. The
// summaries are then reduced exactly as in ReduceOrientationSample.
SOrientationValues ReduceOrientationAnalysis(const CWedgeAnalysis& engine, int wedge_selection, double design_factor,
                                             double trend, double plunge)
{
    std::array<CWedgeSummary, CWedgeAnalysis::kSlotCount> wedges;
    for (int slot = 0; slot < CWedgeAnalysis::kSlotCount; ++slot) {
        CWedgeResult result;
        engine.GetWedgeResult(slot, result);
        wedges[static_cast<size_t>(slot)].Assign(result);
    }
    return ReduceOrientationSample(wedges, wedge_selection, design_factor, trend, plunge);
}

// The indices may also both be COptimizationDataSet::kTunnelAxisCell, which is how the scan stores
// the values at the model's own axis.
void StoreOrientationValues(COptimizationData& data, int i, int j, const SOrientationValues& values)
{
    data.SetValue(i, j, 8216, values.support_pressure);
    data.SetValue(i, j, 8200, values.trend);
    data.SetValue(i, j, 8201, values.plunge);
    data.SetValue(i, j, 8202, values.volume);
    data.SetValue(i, j, 8215, values.below_design);
    data.SetValue(i, j, 8217, values.face_area);
    data.SetValue(i, j, 8203, values.weight);
    data.SetValue(i, j, 8204, values.factor_of_safety);
    // The codes start at mode 2, hence the offset: k = 0 stores by_mode[2] under 8206 and k = 7
    // stores by_mode[9] under 8213. Stable wedges have no count to store.
    for (size_t k = 0; k < kModeCountCodes.size(); ++k)
        data.SetValue(i, j, kModeCountCodes[k], values.by_mode[k + 2]);
}
