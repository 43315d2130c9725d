#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "engine/brent_minimum.h"
#include "engine/scale_limits.h"
#include "engine/wedge_analysis.h"
#include "model/scale_data_type.h"
#include "tests/engine/one_scale_limit.h"
#include "tests/engine/square_tunnel.h"

namespace {

// The square tunnel's roof and floor wedges are regular triangular pyramids:
// apex height 5 over an equilateral footprint of side 10 on the wall (area
// 10^2 sqrt(3) / 4 = 43.30127), volume 5 A / 3 = 72.16878, joint traces 10
// long.
const double kFootprint = 25.0 * std::sqrt(3.0);
const double kVolume = 5.0 * kFootprint / 3.0;

std::unique_ptr<CWedgeAnalysis> ComputeScaled(const CScaleWedgeSettings& settings, SquareTunnel tunnel = {})
{
    auto engine = tunnel.Fill();
    engine->SetScaleWedgeSettings(settings);
    engine->Compute();
    return engine;
}

// The footprint lies on the flat roof, so shrinking the pyramid toward a
// point of the roof by s keeps its shape: lengths go with s, the footprint
// area with s^2, volume and weight with s^3. Each limit below is met by
// s = 0.5 exactly: V/8, A/4, apex height 2.5, a trace of 5, and half the
// footprint's extent along the axis: from the corner at z' = 10 / sqrt 3 to
// the opposite side at -5 / sqrt 3 it spans 15 / sqrt 3.
TEST(WedgeScaling, EachLimitScalesThePyramidByItsPower)
{
    const struct {
        int type;
        double limit;
    } cases[] = {
        {kScaleWedgeVolume, kVolume / 8.0},        {kScaleWedgeWeight, 2.6 * kVolume / 8.0},
        {kScaleFaceArea, kFootprint / 4.0},        {kScaleApexHeight, 2.5},
        {kScaleJointTwoTraceLength, 5.0},          {kScaleJointThreePersistence, 5.0},
        {kScaleOutOfPlaneLength, 7.5 / std::sqrt(3.0)},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.type);
        const auto engine = ComputeScaled(OneLimit(row.type, row.limit));
        for (const double side : {1.0, -1.0}) {
            const int slot = SlotWithApexSide(*engine, side);
            ASSERT_GE(slot, 0);
            const CWedge& wedge = *engine->GetSlot(slot);
            EXPECT_NEAR(0.5, wedge.scale_factor, 1e-6);
            EXPECT_EQ(row.type, wedge.scaled_by);
            EXPECT_NEAR(kVolume / 8.0, wedge.volume, 1e-4);
            EXPECT_NEAR(2.6 * kVolume / 8.0, wedge.weight, 1e-4);
            EXPECT_NEAR(kFootprint / 4.0, wedge.excavation_face.area, 1e-4);
            EXPECT_NEAR(2.5, wedge.apex_height, 1e-9);
            // Toward the footprint's centre (0, +-5, 0): apex at y' = +-7.5.
            EXPECT_NEAR(7.5 * side, wedge.apex.y, 1e-9);
            EXPECT_NEAR(0.0, wedge.apex.x, 1e-9);
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(5.0, wedge.JointFaceGroup(c)->trace_length, 1e-9);
            // The full-size apex stays known.
            EXPECT_NEAR(10.0 * side, wedge.unscaled_apex.y, 1e-9);
        }
    }
}

// Several limits: the one that needs the smallest scale governs. Volume
// V/8 asks for 0.5, apex height 2 for 0.4.
TEST(WedgeScaling, TheTightestLimitGoverns)
{
    CScaleWedgeSettings settings = OneLimit(kScaleWedgeVolume, kVolume / 8.0);
    CScaleEntry& height = *settings.GetInfo(0)->EditScaleEntry(kScaleApexHeight);
    height.SetEnabled(true);
    height.SetScaledValue(2.0);
    const auto engine = ComputeScaled(settings);
    const CWedge& roof = *engine->GetSlot(SlotWithApexSide(*engine, 1.0));
    EXPECT_NEAR(0.4, roof.scale_factor, 1e-6);
    EXPECT_EQ(kScaleApexHeight, roof.scaled_by);
    EXPECT_NEAR(kVolume * 0.064, roof.volume, 1e-4);
}

// A limit on one joint's trace acts on that joint's face, wherever the
// formation put it among the face groups. Joints dipping toward 0, 100 and
// 240 cut a roof footprint with three different sides; on the flat roof the
// shrink is uniform, so one trace limit T gives T / L2 when it is set on
// joint 2 and T / L1 on joint 1 (L1, L2 the full traces, T below both).
TEST(WedgeScaling, TraceLimitActsOnItsOwnJoint)
{
    SquareTunnel tunnel;
    tunnel.dip_directions = {0.0, 100.0, 240.0};
    const auto full = tunnel.Compute();
    const int roof = SlotWithApexSide(*full, 1.0);
    ASSERT_GE(roof, 0);
    const double l1 = full->GetSlot(roof)->JointFaceGroup(0)->trace_length;
    const double l2 = full->GetSlot(roof)->JointFaceGroup(1)->trace_length;
    ASSERT_GT(std::fabs(l1 - l2), 0.1);
    CWedgeFlags roof_only(false);
    roof_only.Set(roof, true);
    const double limit = 0.5 * std::min(l1, l2);
    const struct {
        int type;
        double scale;
    } cases[] = {{kScaleJointTwoTraceLength, limit / l2}, {kScaleJointOneTraceLength, limit / l1}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.type);
        const auto engine = ComputeScaled(OneLimit(row.type, limit, roof_only), tunnel);
        const CWedge& wedge = *engine->GetSlot(roof);
        EXPECT_NEAR(row.scale, wedge.scale_factor, 1e-6);
        EXPECT_EQ(row.type, wedge.scaled_by);
        EXPECT_NEAR(limit, wedge.JointFaceGroup(row.type - kScaleJointOneTraceLength)->trace_length, 1e-6);
    }
}

// Limits that are not exceeded, or that select other slots, change nothing.
TEST(WedgeScaling, WedgesWithinTheirLimitsKeepTheirSize)
{
    const auto bare = SquareTunnel{}.Compute();
    const int roof = SlotWithApexSide(*bare, 1.0);
    const int floor = SlotWithApexSide(*bare, -1.0);
    CWedgeFlags floor_only(false);
    floor_only.Set(floor, true);
    const CScaleWedgeSettings cases[] = {CScaleWedgeSettings(), OneLimit(kScaleWedgeVolume, 2.0 * kVolume),
                                         OneLimit(kScaleWedgeVolume, kVolume / 8.0, floor_only)};
    for (const CScaleWedgeSettings& settings : cases) {
        const auto engine = ComputeScaled(settings);
        const CWedge& wedge = *engine->GetSlot(roof);
        EXPECT_EQ(1.0, wedge.scale_factor);
        EXPECT_EQ(-1, wedge.scaled_by);
        EXPECT_EQ(bare->GetSlot(roof)->volume, wedge.volume);
        EXPECT_EQ(bare->GetSlot(roof)->apex, wedge.apex);
    }
    EXPECT_NEAR(0.5, ComputeScaled(cases[2])->GetSlot(floor)->scale_factor, 1e-6);
}

// A roof of two facets whose ridge (x' = 2) lies off the wedge's centre: a
// shrink toward the point under the centroid, on the left facet, moves the
// right facet's trace by more than the scale, so the cube root misses there
// and the minimisation must find the scale at which the wedge meets its
// volume limit. Whatever centre the scaling then takes, the wedge meets the
// limit within the fit band (0.9999 of the cube root: 3e-4 of the volume).
TEST(WedgeScaling, SearchMeetsTheLimitOnABentWall)
{
    SquareTunnel tunnel;
    const double section[][2] = {{-5, -5}, {5, -5}, {5, 5}, {2, 6.5}, {-5, 5}, {-5, -5}};
    auto build = [&](const CScaleWedgeSettings& settings) {
        auto filled = tunnel.Fill();
        auto engine = std::make_unique<CWedgeAnalysis>();
        for (int c = 0; c < 3; ++c) {
            CJointSet joint(c);
            joint.SetDip(tunnel.dip);
            joint.SetDipDirection(tunnel.dip_directions[c]);
            engine->AddJoint(joint, filled->GetJointProperty(c));
        }
        for (const auto& p : section)
            engine->AddSectionVertex(p[0], p[1]);
        engine->SetProjectSettings(filled->GetProjectSettings());
        engine->SetScaleWedgeSettings(settings);
        engine->Compute();
        return engine;
    };
    const auto full = build(CScaleWedgeSettings());
    const int roof = SlotWithApexSide(*full, 1.0);
    ASSERT_GE(roof, 0);
    const double volume = full->GetSlot(roof)->volume;
    CWedgeFlags roof_only(false);
    roof_only.Set(roof, true);
    const CScaleWedgeSettings limit = OneLimit(kScaleWedgeVolume, volume / 8.0, roof_only);

    const auto scaled = build(limit);
    const CWedge& wedge = *scaled->GetSlot(roof);
    ASSERT_TRUE(wedge.formed);
    EXPECT_EQ(kScaleWedgeVolume, wedge.scaled_by);
    EXPECT_LT(wedge.scale_factor, 1.0);
    EXPECT_NEAR(volume / 8.0, wedge.volume, 3e-4 * volume / 8.0);

    // The search itself, toward the centroid's exit.
    auto probe = build(CScaleWedgeSettings());
    probe->SetScaleWedgeSettings(limit);
    CPoint3DArray centres;
    ASSERT_GT(probe->FindScaleCentres(roof, centres), 1);
    probe->GetSlot(roof)->scale_centre = centres[0];
    double ratio = 0.0;
    int type = -1;
    probe->EvaluateWedgeScale(roof, 0.5, ratio, type);
    EXPECT_GT(std::fabs(ratio - 1.0), 1e-3);
    double s = 0.0;
    ASSERT_TRUE(probe->MinimiseWedgeScale(roof, 0.25, 0.5, 1.0, s));
    probe->EvaluateWedgeScale(roof, s, ratio, type);
    EXPECT_NEAR(1.0, ratio, 1e-4);
    EXPECT_EQ(kScaleWedgeVolume, type);
    EXPECT_NEAR(volume / 8.0, probe->GetSlot(roof)->volume, 3e-4 * volume / 8.0);
}

// A scaled wedge whose edges no longer reach the wall cannot be traced: it
// goes back to its full size rather than keep traces of the old section list.
TEST(WedgeScaling, FailedRetraceRestoresTheFullWedge)
{
    auto engine = SquareTunnel{}.Compute();
    const int roof = SlotWithApexSide(*engine, 1.0);
    CWedge& wedge = *engine->GetSlot(roof);
    const CPoint3D apex = wedge.apex;
    wedge.scale_factor = 0.5;
    wedge.scaled_by = kScaleWedgeVolume;
    // An edge pointing up, away from the roof below the apex.
    wedge.bounds.edge[0] = CPoint2D(0.0, 1.0);
    engine->RetraceScaledWedges();
    EXPECT_EQ(1.0, wedge.scale_factor);
    EXPECT_EQ(-1, wedge.scaled_by);
    EXPECT_TRUE(wedge.formed);
    EXPECT_EQ(apex, wedge.apex);
    for (int g = 0; g < 3; ++g) {
        EXPECT_GE(wedge.face_groups[g].trace_start, 0);
        EXPECT_LT(wedge.face_groups[g].trace_start, static_cast<int>(wedge.section_list.size()));
    }
}

// A limit below anything the analysis can build (a trace of 1e-9 m on
// pyramids with traces of 10 m): each search ended at a scale too small to
// trace on the wall, and the wedge came back at its full size as if no limit
// were set. It now takes the smallest scale at which it can still be built
// toward its centre (built there, not at half of it), scaled by the limit it
// does not reach, and the unreached limits name both pyramids and both end
// wedges.
TEST(WedgeScaling, ALimitBelowWhatCanBeBuiltLeavesTheSmallestWedge)
{
    const CScaleWedgeSettings settings = OneLimit(kScaleJointTwoTraceLength, 1e-9);
    const auto engine = ComputeScaled(settings);
    const auto probe = ComputeScaled(settings);
    std::vector<int> pyramids;
    for (const double side : {1.0, -1.0}) {
        const int slot = SlotWithApexSide(*engine, side);
        ASSERT_GE(slot, 0);
        pyramids.push_back(slot);
        const CWedge& wedge = *engine->GetSlot(slot);
        EXPECT_TRUE(wedge.formed);
        EXPECT_GT(wedge.scale_factor, 0.0);
        EXPECT_LT(wedge.scale_factor, 1e-3);
        EXPECT_EQ(kScaleJointTwoTraceLength, wedge.scaled_by);
        EXPECT_GT(wedge.JointFaceGroup(1)->trace_length, 1e-9);
        double ratio = 0.0;
        int type = -1;
        probe->EvaluateWedgeScale(slot, wedge.scale_factor, ratio, type);
        EXPECT_GT(ratio, 0.0) << "built at the scale taken";
        probe->EvaluateWedgeScale(slot, 0.5 * wedge.scale_factor, ratio, type);
        EXPECT_EQ(0.0, ratio) << "not built at half of it";
    }
    // The end wedges, under the same limit, stay at their smallest too.
    std::vector<int> named = pyramids;
    named.insert(named.end(), {8, 9});
    std::sort(named.begin(), named.end());
    const std::vector<CUnreachedScaleLimit> unreached = FindUnreachedScaleLimits(settings, [&engine](int slot) {
        CWedgeResult result;
        engine->GetWedgeResult(slot, result);
        return result;
    });
    ASSERT_EQ(named.size(), unreached.size());
    for (std::size_t i = 0; i < unreached.size(); ++i) {
        EXPECT_EQ(named[i], unreached[i].slot);
        EXPECT_EQ(kScaleJointTwoTraceLength, unreached[i].type);
        EXPECT_EQ(1e-9, unreached[i].limit);
        EXPECT_EQ(ScaleLimitMiss::kSmallestWedge, unreached[i].miss);
        EXPECT_NEAR(engine->GetSlot(named[i])->JointFaceGroup(1)->trace_length, unreached[i].value, 1e-12);
    }
}

// The dialog's current values: the largest measure over the selected
// wedges after scaling (both pyramids at half size), limits kept. The group
// selects the perimeter wedges only.
TEST(WedgeScaling, ResultsReportTheLargestScaledMeasures)
{
    CWedgeFlags perimeter(true);
    perimeter.Set(8, false);
    perimeter.Set(9, false);
    const auto engine = ComputeScaled(OneLimit(kScaleWedgeVolume, kVolume / 8.0, perimeter));
    CScaleWedgeSettings document;
    engine->GetScaleWedgeResults(document);
    ASSERT_EQ(1, document.GetSize());
    const CWedgeScaleInfo& info = *document.GetInfo(0);
    EXPECT_NEAR(kVolume / 8.0, info.GetScaleEntry(kScaleWedgeVolume).GetMaximum(), 1e-4);
    EXPECT_EQ(kVolume / 8.0, info.GetScaleEntry(kScaleWedgeVolume).GetScaledValue());
    EXPECT_TRUE(info.GetScaleEntry(kScaleWedgeVolume).IsEnabled());
    EXPECT_NEAR(2.5, info.GetScaleEntry(kScaleApexHeight).GetMaximum(), 1e-9);
    EXPECT_NEAR(kFootprint / 4.0, info.GetScaleEntry(kScaleFaceArea).GetMaximum(), 1e-4);
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(5.0, info.GetScaleEntry(kScaleJointOneTraceLength + c).GetMaximum(), 1e-9);
        EXPECT_NEAR(5.0, info.GetScaleEntry(kScaleJointOnePersistence + c).GetMaximum(), 1e-9);
    }
}

TEST(BrentMinimum, FindsTheMinimumOfAParabola)
{
    auto parabola = [](double x) { return (x - 0.3) * (x - 0.3) + 0.1; };
    double minimum = 0.0;
    ASSERT_TRUE(FindBrentMinimum(parabola, 0.0, 0.9, 1.0, 1e-7, 100, minimum));
    EXPECT_NEAR(0.3, minimum, 1e-6);
    // A start outside the interval is brought in.
    ASSERT_TRUE(FindBrentMinimum(parabola, 1.0, 1.5, 0.0, 1e-7, 100, minimum));
    EXPECT_NEAR(0.3, minimum, 1e-6);
    // |x - 0.7| has a kink: golden steps still find it.
    ASSERT_TRUE(FindBrentMinimum([](double x) { return std::fabs(x - 0.7); }, 0.0, 0.2, 1.0, 1e-7, 100, minimum));
    EXPECT_NEAR(0.7, minimum, 1e-5);
    EXPECT_FALSE(FindBrentMinimum([](double x) { return x - 2.0; }, 0.0, 0.5, 1.0, 1e-7, 100, minimum));
    EXPECT_FALSE(FindBrentMinimum(parabola, 0.0, 0.9, 1.0, 1e-7, 2, minimum));
}

}  // namespace
