#pragma once

#include <functional>
#include <vector>

class CScaleWedgeSettings;
class CWedgeResult;

// A scaled wedge within this of its limit fits it: the ratio of limit to
// measure, taken to the scale's footing (ScaleForLimit), above the low end.
inline constexpr double kScaleFitLow = 0.9999;
inline constexpr double kScaleFitHigh = 1.0001;

// The scale that brings a measure of `value` to `limit`: lengths follow the
// scale, the volume and weight its cube and the face area its square.
double ScaleForLimit(int type, double limit, double value);

// The measure of a computed wedge by scale data type; DBL_MAX for another type.
double ScaleQuantityOfResult(const CWedgeResult& result, int type);

// Why a wedge still exceeds a limit after scaling.
enum class ScaleLimitMiss {
    // Scaled as far as a wedge can still be built, and larger than the limit.
    kSmallestWedge,
    // Not scaled at all: the scaling found no way to shrink it.
    kNotScaled,
    // A limit of 0, which the scaling does not apply: no wedge shrinks to nothing.
    kNotApplied,
};

// A limit that a wedge still exceeds after scaling, and why.
struct CUnreachedScaleLimit {
    int slot = -1;
    int type = -1;
    double limit = 0.0;
    double value = 0.0;
    ScaleLimitMiss miss = ScaleLimitMiss::kSmallestWedge;
};

// Every limit of the settings that a formed wedge (slots 0-9) still exceeds,
// by slot and then type; `result_of_slot` gives each slot's results.
std::vector<CUnreachedScaleLimit> FindUnreachedScaleLimits(
    const CScaleWedgeSettings& settings, const std::function<CWedgeResult(int slot)>& result_of_slot);
