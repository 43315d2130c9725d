#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/scale_limits.h"
#include "engine/wedge_result.h"
#include "model/scale_data_type.h"
#include "model/scale_wedge_settings.h"
#include "tests/engine/one_scale_limit.h"

namespace {

// A formed wedge of volume 8, apex height 2 and face area 4.
CWedgeResult Wedge()
{
    CWedgeResult result;
    result.formed = true;
    result.volume = 8.0;
    result.weight = 20.8;
    result.apex_height = 2.0;
    result.excavation_face_area = 4.0;
    return result;
}

CScaleWedgeSettings LimitOnSlot(int slot, int type, double limit)
{
    CWedgeFlags one(false);
    one.Set(slot, true);
    return OneLimit(type, limit, one);
}

} // namespace

// Whether a scaled wedge reached its limit is told as the scaling itself
// tells it: the scale the limit asks for, within 1e-4 of 1. That scale is
// the limit over the measure for a length, its cube root for the volume
// and the weight, its square root for the face area, so the same shortfall
// of the measure counts less for a volume than for a length:
//   volume 8, limit 7.9984: (0.9998)^(1/3) = 0.999933 > 0.9999, reached;
//   volume 8, limit 7.99: (0.99875)^(1/3) = 0.999583, not reached;
//   apex height 2, limit 1.9996: 0.9998, not reached;
//   face area 4, limit 3.9994: (0.99985)^(1/2) = 0.999925, reached;
//   a limit of 0 is never reached; a limit of twice the measure is.
// A limit that once was missed silently (the wedges left at full size) is
// now named with the measure the wedge kept.
TEST(ScaleLimits, AWedgeThatExceedsItsLimitBeyondTheFitIsNamed)
{
    const struct {
        int type;
        double limit;
        bool reached;
    } rows[] = {
        {kScaleWedgeVolume, 7.9984, true}, {kScaleWedgeVolume, 7.99, false}, {kScaleApexHeight, 1.9996, false},
        {kScaleFaceArea, 3.9994, true},     {kScaleWedgeWeight, 0.0, false},  {kScaleApexHeight, 4.0, true},
    };
    constexpr int kSlot = 3;
    for (const auto& row : rows) {
        SCOPED_TRACE(GetScaleDataTypeName(row.type) + " " + std::to_string(row.limit));
        const std::vector<CUnreachedScaleLimit> unreached =
            FindUnreachedScaleLimits(LimitOnSlot(kSlot, row.type, row.limit), [](int slot) {
                return slot == kSlot ? Wedge() : CWedgeResult();
            });
        if (row.reached) {
            EXPECT_TRUE(unreached.empty());
            continue;
        }
        ASSERT_EQ(1u, unreached.size());
        EXPECT_EQ(kSlot, unreached[0].slot);
        EXPECT_EQ(row.type, unreached[0].type);
        EXPECT_EQ(row.limit, unreached[0].limit);
        EXPECT_EQ(ScaleQuantityOfResult(Wedge(), row.type), unreached[0].value);
    }
}

// Only formed wedges the limit selects count: the same tight limit set for
// another slot, or on a slot whose wedge did not form, names nothing.
TEST(ScaleLimits, OnlyFormedWedgesTheLimitSelectsAreNamed)
{
    const CScaleWedgeSettings settings = LimitOnSlot(5, kScaleWedgeVolume, 1.0);
    const auto formed_on = [](int formed_slot) {
        return [formed_slot](int slot) { return slot == formed_slot ? Wedge() : CWedgeResult(); };
    };
    EXPECT_TRUE(FindUnreachedScaleLimits(settings, formed_on(4)).empty());
    EXPECT_TRUE(FindUnreachedScaleLimits(settings, formed_on(-1)).empty());
    EXPECT_EQ(1u, FindUnreachedScaleLimits(settings, formed_on(5)).size());
}

// A limit a wedge still exceeds is named with why: scaled as far as it can
// be built, not scaled at all, or a limit of 0, which the scaling never
// applies. A wedge that was not scaled was once said to be "as small as the
// scaling can make it".
TEST(ScaleLimits, EachUnreachedLimitSaysWhyTheWedgeExceedsIt)
{
    const struct {
        double limit;
        double scale_factor;
        ScaleLimitMiss miss;
    } rows[] = {
        {0.0, 1.0, ScaleLimitMiss::kNotApplied},
        {0.0, 0.5, ScaleLimitMiss::kNotApplied},
        {1.0, 0.3, ScaleLimitMiss::kSmallestWedge},
        {1.0, 1.0, ScaleLimitMiss::kNotScaled},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.limit) + " at " + std::to_string(row.scale_factor));
        CWedgeResult wedge = Wedge();
        wedge.scale_factor = row.scale_factor;
        const std::vector<CUnreachedScaleLimit> unreached = FindUnreachedScaleLimits(
            LimitOnSlot(2, kScaleApexHeight, row.limit),
            [&wedge](int slot) { return slot == 2 ? wedge : CWedgeResult(); });
        ASSERT_EQ(1u, unreached.size());
        EXPECT_EQ(row.miss, unreached[0].miss);
    }
}
