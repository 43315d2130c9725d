#pragma once

#include <array>
#include <cfloat>

#include "engine/wedge_result.h"
#include "model/wedge_flags.h"

class COptimizationData;
class CWedgeAnalysis;
class COptimizationSettings;

// One orientation of the tunnel axis reduced to the quantities the
// orientation study plots: extremes over the selected wedges that formed and
// counts by failure mode.
struct SOrientationValues {
    double trend = 0.0;
    double plunge = 0.0;
    double support_pressure = 0.0;
    double volume = 0.0;
    double weight = 0.0;
    double face_area = 0.0;
    double factor_of_safety = DBL_MAX;
    int below_design = 0;
    // Indexed by failure mode (1 stable ... 9 lifting); 0 is never counted.
    std::array<int, 10> by_mode{};

    friend bool operator==(const SOrientationValues&, const SOrientationValues&) = default;
};

// The wedge slots the study's wedge selection includes.
CWedgeFlags GetSelectedWedgeFlags(int wedge_selection);
// End wedges are worth computing only when the project asks for them and the
// selection includes one.
bool IsEndWedgeSwitchOn(bool project_computes_end_wedges, int wedge_selection);

// The axis is the sample's own, not the document's. A wedge counts as below
// design when it is not stable (mode 1) and its factor of safety is under
// the design factor.
SOrientationValues ReduceOrientationSample(const std::array<CWedgeSummary, 10>& wedges, int wedge_selection,
                                           double design_factor, double trend, double plunge);

// The same over the ten wedge slots of a computed analysis.
SOrientationValues ReduceOrientationAnalysis(const CWedgeAnalysis& engine, int wedge_selection, double design_factor,
                                             double trend, double plunge);

// Writes the values into cell (i, j) of every standard set.
void StoreOrientationValues(COptimizationData& data, int i, int j, const SOrientationValues& values);
