#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "document/model_repair_limits.h"
#include "foundation/settings/field_stress_settings.h"

// The values a model-file field accepts: the range its dialog writes in its
// label ("(0,inf)", "[-360,360]"), with "inf" bounded by a magnitude no model
// comes near, so that a damaged "gamma rock: 1e308" cannot turn a wedge's
// weight into infinity. A value outside keeps the field's current value.
struct SModelRange
{
    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();
    bool low_open = false;
    bool high_open = false;

    bool Contains(double value) const
    {
        const bool above = low_open ? value > low : value >= low;
        const bool below = high_open ? value < high : value <= high;
        return above && below;
    }
    // As the model-file warning writes it: "(0, 1000000000]".
    std::string Describe() const;
    // As a dialog's range label writes it: "(0,1e9]", "[-360,360]",
    // "(-inf,inf)"; the range message quotes it to the user.
    std::string LabelText() const;
};

// The range label of a dialog field that the model reader checks against
// the same range: "Unit Weight of Rock (0,1e9]". A dialog that refuses what
// the reader would refuse saves only models that open again unchanged.
// Without a name the label is the range alone ("[0,100]").
std::string ModelRangeLabel(std::string_view name, const SModelRange& range);

// Unit weights, stresses, strengths, moduli, capacities, forces and
// pressures in any of the four unit systems stay far below this (steel's
// Young's modulus is 2e7 t/m2); with lengths below kMaxModelLength every
// weight, force and moment the analysis forms stays finite.
inline constexpr double kMaxModelMagnitude = 1e9;

namespace model_range {

// Any finite value: fields whose dialogs set no limit.
inline constexpr SModelRange kAnyReal{};
// Limits a wedge is scaled down to: any size.
inline constexpr SModelRange kNonNegative{0.0, std::numeric_limits<double>::infinity()};
inline constexpr SModelRange kPositiveMagnitude{0.0, kMaxModelMagnitude, true, false};
inline constexpr SModelRange kMagnitude{0.0, kMaxModelMagnitude};
inline constexpr SModelRange kSignedMagnitude{-kMaxModelMagnitude, kMaxModelMagnitude};
inline constexpr SModelRange kPositiveLength{0.0, kMaxModelLength, true, false};
inline constexpr SModelRange kLength{0.0, kMaxModelLength};
inline constexpr SModelRange kSignedLength{-kMaxModelLength, kMaxModelLength};
// The tunnel axis and the seismic direction: "Trend [-360,360]", "Plunge [-180,180]".
inline constexpr SModelRange kAxisTrend{-360.0, 360.0};
inline constexpr SModelRange kAxisPlunge{-180.0, 180.0};
// Principal stress directions: "Trend [0,360)", "Plunge [-90,90]".
inline constexpr SModelRange kStressTrend{0.0, 360.0, false, true};
inline constexpr SModelRange kStressPlunge{-90.0, 90.0};
// The orientation study's bounds: trend [-360,360], plunge [-90,90].
inline constexpr SModelRange kScanTrend{-360.0, 360.0};
inline constexpr SModelRange kScanPlunge{-90.0, 90.0};
inline constexpr SModelRange kDip{0.0, 90.0};
inline constexpr SModelRange kDipDirection{0.0, 360.0};
// Friction angles and the joint waviness: "[0,90)".
inline constexpr SModelRange kAngleBelowRight{0.0, 90.0, false, true};
inline constexpr SModelRange kBoltAngle{-180.0, 180.0};
inline constexpr SModelRange kUnitFraction{0.0, 1.0};
inline constexpr SModelRange kOpenUnitFraction{0.0, 1.0, true, true};
inline constexpr SModelRange kPercent{0.0, 100.0};
// The stress analysis solves for a rock mass whose Poisson's ratio lies
// strictly between 0 and 0.5 alone: "(0,0.5)".
inline constexpr SModelRange kPoissonRatio{0.0, CFieldStressSettings::kPoissonRatioLimit, true, true};

}  // namespace model_range
