/*
 * Checks computed wedges against the scaling limits set for them and reports the limits still
 * exceeded. FindUnreachedScaleLimits fetches each slot's result, reads one measure per data type
 * through ScaleQuantityOfResult, and turns limit and measure into a length scale with
 * ScaleForLimit. That common footing lets one fit threshold serve lengths, areas and volumes.
 */
#include "engine/scale_limits.h"

#include <cfloat>
#include <cmath>

#include "engine/wedge_result.h"
#include "model/scale_data_type.h"
#include "model/scale_wedge_settings.h"

namespace {

constexpr int kSlotCount = 10;

} // namespace

// A volume of 64 with a limit of 8 gives the ratio 0.125 and the scale 0.5. The value must not be
// zero; FindUnreachedScaleLimits filters that out beforehand.
double ScaleForLimit(int type, double limit, double value)
{
    const double ratio = limit / value;
    if (type == kScaleWedgeVolume || type == kScaleWedgeWeight)
        return std::cbrt(ratio);
    if (type == kScaleFaceArea)
        return std::sqrt(ratio);
    return ratio;
}

double ScaleQuantityOfResult(const CWedgeResult& result, int type)
{
    // The subtraction needs the three joint types to be numbered consecutively, in the order of
    // the result's array.
    if (type >= kScaleJointOneTraceLength && type <= kScaleJointThreeTraceLength)
        return result.joint_trace_lengths[static_cast<std::size_t>(type - kScaleJointOneTraceLength)];
    if (type >= kScaleJointOnePersistence && type <= kScaleJointThreePersistence)
        return result.joint_persistences[static_cast<std::size_t>(type - kScaleJointOnePersistence)];
    switch (type) {
    case kScaleWedgeVolume:
        return result.volume;
    case kScaleWedgeWeight:
        return result.weight;
    case kScaleFaceArea:
        return result.excavation_face_area;
    case kScaleApexHeight:
        return result.apex_height;
    case kScaleOutOfPlaneLength:
        return result.axial_length;
    default:
        return DBL_MAX;
    }
}

std::vector<CUnreachedScaleLimit> FindUnreachedScaleLimits(
    const CScaleWedgeSettings& settings, const std::function<CWedgeResult(int slot)>& result_of_slot)
{
    std::vector<CUnreachedScaleLimit> unreached;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const CWedgeResult result = result_of_slot(slot);
        if (!result.formed)
            continue;
        for (int type = kFirstScaleDataType; type <= kLastScaleDataType; ++type) {
            double limit = 0.0;
            const double value = ScaleQuantityOfResult(result, type);
            // The negated test also drops a NaN measure.
            if (!settings.GetScaleForWedge(slot, type, limit) || !(value > 0.0) || value == DBL_MAX)
                continue;
            // For a limit of 100 and a measure of 100.02 the ratio is about 0.9998: a length is
            // reported, while a volume, at a cube root of about 0.99993, fits.
            if (ScaleForLimit(type, limit, value) > kScaleFitLow)
                continue;
            // The limit is tested first, so a zero limit is reported as not applied even on a
            // wedge that was scaled down.
            const ScaleLimitMiss miss = !(limit > 0.0)                ? ScaleLimitMiss::kNotApplied
                                        : result.scale_factor < 1.0 ? ScaleLimitMiss::kSmallestWedge
                                                                    : ScaleLimitMiss::kNotScaled;
            unreached.push_back({slot, type, limit, value, miss});
        }
    }
    return unreached;
}
