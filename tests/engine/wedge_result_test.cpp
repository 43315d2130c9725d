/*
 * Checks what callers get out of an analysis: result records, failure texts, vertex lists, ratios
 * reported to a model source and the triangles of the opening's surface. Most tests compute the
 * same square tunnel and compare the output with the wedge in the slot or with figures derived
 * from the square. GetWedgeResult fills a record that the caller owns and may reuse, so several
 * tests look at what it overwrites, resets or leaves alone. DBL_MAX stands for a quantity that has
 * not been set.
 */
#include "square_tunnel.h"
#include "square_tunnel_source.h"

#include "engine/wedge_analysis.h"
#include "engine/wedge_model_source.h"
#include "engine/wedge_result.h"
#include "engine/excavation_surface.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(FailureModeName, LongAndShortTexts)
{
    struct Row {
        int mode;
        const char* long_form;
        const char* short_form;
    };
    // Only the stable and sliding texts drop the word "wedge" in the short form; falling and
    // lifting read the same in both. Modes 0 and 10 have no text of their own and give "internal
    // error" instead of an empty string.
    const Row rows[] = {
        {1, "unconditionally stable wedge", "unconditionally stable"},
        {2, "falling wedge", "falling wedge"},
        {5, "wedge sliding on joint 3", "sliding on joint 3"},
        {6, "wedge sliding along line of intersection of joints 1 and 2",
         "sliding on intersection of joints 1 and 2"},
        {9, "lifting wedge", "lifting wedge"},
        {0, "internal error", "internal error"},
        {10, "internal error", "internal error"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        EXPECT_EQ(GetFailureModeName(row.mode, false), row.long_form);
        EXPECT_EQ(GetFailureModeName(row.mode, true), row.short_form);
    }
}

TEST(WedgeResult, ResetKeepsTheSectionOutlineAndJointPlanes)
{
    CWedgeResult result;
    EXPECT_EQ(result.factor_of_safety, DBL_MAX);
    EXPECT_EQ(result.failure_mode, 0);
    EXPECT_EQ(result.joint_digits[0], -1);
    result.formed = true;
    result.volume = 3.0;
    // Outline and planes outlive Reset, while the local points do not. In a reused record they
    // therefore say nothing about whether a wedge exists; only the formed flag does.
    result.section_outline[1] = CPoint2D(1, 2);
    result.joint_planes[0].Set(0, 0, 1, -4);
    result.local_points.points[2] = CPoint3D(1, 1, 1);
    result.Reset();
    EXPECT_FALSE(result.formed);
    EXPECT_EQ(result.volume, DBL_MAX);
    EXPECT_EQ(result.section_outline[1], CPoint2D(1, 2));
    EXPECT_EQ(result.joint_planes[0].d, -4.0);
    EXPECT_TRUE(result.local_points.points[2].IsUnset());
}

TEST(WedgeResult, SlidingDirectionStraightDownHasPlungeNinety)
{
    // The engine is needed only for its section frame; the direction is written into the record by
    // hand.
    const auto engine = SquareTunnel{}.Compute();
    CWedgeResult result;
    // Trend 0, plunge 0: y' is up, so global (0, 0, -1) is local (0, -1, 0).
    result.local_points.points[CWedgePointSet::kSlidingDirection] = CPoint3D(0, -1, 0);
    result.MapPointsToGlobal(*engine);
    EXPECT_EQ(result.global_points.points[0], CPoint3D(0, 0, -1));
    // A vertical direction has no horizontal part to take a bearing from, so the trend is expected
    // to be 0. Points that were never set must stay unset and not be rotated into ordinary
    // coordinates.
    EXPECT_DOUBLE_EQ(result.sliding_plunge, 90.0);
    EXPECT_DOUBLE_EQ(result.sliding_trend, 0.0);
    EXPECT_TRUE(result.global_points.points[1].IsUnset());
}

TEST(WedgeResult, SlotsOutsideTheRangeLeaveTheRecordAloneAndUnformedSlotsReset)
{
    const auto engine = SquareTunnel{}.Compute();
    CWedgeResult result;
    // The 12 is a marker that would reveal any write: -1 and 10 lie just outside the slots 0 to 9.
    // An unformed slot within the range, by contrast, resets the record.
    result.volume = 12.0;
    engine->GetWedgeResult(-1, result);
    engine->GetWedgeResult(10, result);
    EXPECT_EQ(result.volume, 12.0);
    // Slot 1 does not form in the square.
    engine->GetWedgeResult(1, result);
    EXPECT_FALSE(result.formed);
    EXPECT_EQ(result.volume, DBL_MAX);
    // Starts with one point, so an empty list afterwards proves that the call cleared it and did
    // not merely add nothing.
    CPoint3DArray vertices{{1, 1, 1}};
    EXPECT_FALSE(engine->GetWedgeVertices(1, vertices, kSectionFrame));
    EXPECT_TRUE(vertices.empty());
}

TEST(WedgeResult, FormedSlotReportsItsCodesOutlineAndPoints)
{
    const auto engine = SquareTunnel{}.Compute();
    int checked = 0;
    for (int slot = 0; slot < CWedgeAnalysis::kPerimeterSlotCount; ++slot) {
        const CWedge& wedge = *engine->GetSlot(slot);
        if (!wedge.formed)
            continue;
        ++checked;
        CWedgeResult result;
        engine->GetWedgeResult(slot, result);
        // The code is the slot number written as three binary digits: slot 6 gives 6 / 4 = 1, 6 /
        // 2 % 2 = 1 and 6 % 2 = 0, so "110".
        const std::string code = std::to_string(slot / 4) + std::to_string(slot / 2 % 2) + std::to_string(slot % 2);
        EXPECT_EQ(result.joint_codes, code);
        // The wedge's triangle in the section view: from one top (or bottom)
        // corner over the apex to the other.
        EXPECT_EQ(result.section_outline[1], CPoint2D(wedge.apex.x, wedge.apex.y));
        // The ends are the corners of the square at x = -5 and x = 5. Which one comes first is
        // left open, hence the absolute values.
        EXPECT_DOUBLE_EQ(std::fabs(result.section_outline[0].x), 5.0);
        EXPECT_DOUBLE_EQ(std::fabs(result.section_outline[2].x), 5.0);
        EXPECT_DOUBLE_EQ(result.section_outline[0].y, result.section_outline[2].y);
        // Global points: local (x, y, z) is global (x, -z, y) for this frame.
        const CPoint3D apex = result.global_points.points[CWedgePointSet::kApex];
        EXPECT_NEAR(apex.z, wedge.apex.y, 1e-12);
        EXPECT_NEAR(apex.y, -wedge.apex.z, 1e-12);
        for (int c = 0; c < 3; ++c) {
            EXPECT_GT(result.joint_trace_lengths[c], 0.0);
            EXPECT_GE(result.joint_persistences[c], result.joint_trace_lengths[c] / 2.0);
        }
        EXPECT_EQ(result.support_pressure, DBL_MAX) << "no design factor of safety was asked for";
        CWedgeSummary summary;
        summary.Assign(result);
        EXPECT_TRUE(summary.formed);
        EXPECT_EQ(summary.volume, result.volume);
    }
    // Only the roof and the floor wedge form along the perimeter. The count also keeps the test
    // from passing when the loop skips every slot.
    EXPECT_EQ(checked, 2);
}

// The joint traces on the roof (or floor) are the sides of the footprint, an
// equilateral triangle of side 10.
TEST(WedgeResult, TraceLengthsAreTheFootprintSides)
{
    const auto engine = SquareTunnel{}.Compute();
    for (int slot = 0; slot < CWedgeAnalysis::kPerimeterSlotCount; ++slot) {
        // An unformed slot leaves its lengths unset, so there is nothing to compare.
        if (!engine->GetSlot(slot)->formed)
            continue;
        CWedgeResult result;
        engine->GetWedgeResult(slot, result);
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(result.joint_trace_lengths[c], 10.0, 1e-9);
            // The longest chord of a face is its base side (10) against the
            // edges from the apex: sqrt(h^2 + r^2 + (W/2)^2) = sqrt(25 + 25/3 + 25) < 10.
            EXPECT_NEAR(result.joint_persistences[c], 10.0, 1e-9);
        }
    }
}

// Takes the tunnel inputs from its base class and records the calls the engine makes back, so that
// the test can tell how often they came and which ratio was last.
class CountingSource : public SquareTunnelSource {
public:
    void ResetMaxFaceRatio() override { ++resets; }
    void UpdateMaxFaceRatio(double ratio) override
    {
        ++updates;
        last_ratio = ratio;
    }

    int resets = 0;
    int updates = 0;
    double last_ratio = -1.0;
};

TEST(WedgeModelSource, FeedsTheAnalysisAndHearsTheFaceRatios)
{
    CountingSource source;
    // Constructing the engine already triggers the first reset, before any input is loaded.
    // Compute later reports through the pointer given here, so the source has to outlive that
    // call.
    CWedgeAnalysis engine(&source);
    EXPECT_EQ(source.resets, 1);
    engine.LoadInputs(source);
    engine.Compute();

    // The same tunnel loaded through the setters. Both routes must agree to the last bit, end
    // wedges included; for unformed slots the comparison is DBL_MAX against DBL_MAX.
    const auto pushed = SquareTunnel{}.Compute();
    for (int slot = 0; slot < CWedgeAnalysis::kSlotCount; ++slot) {
        SCOPED_TRACE(slot);
        CWedgeResult from_source, from_inputs;
        engine.GetWedgeResult(slot, from_source);
        pushed->GetWedgeResult(slot, from_inputs);
        EXPECT_EQ(from_source.formed, from_inputs.formed);
        EXPECT_EQ(from_source.volume, from_inputs.volume);
    }
    // The end wedges' private engine told the source to forget as well.
    EXPECT_EQ(source.resets, 2);
    // Four formed wedges (roof, floor and the two end wedges) with three
    // joint faces of positive area each; the last ratio reported is that of
    // slot 9's joint 3.
    EXPECT_EQ(source.updates, 12);
    // The ratio is the normal force on a joint face divided by the face's area; index 2 is joint
    // 3.
    const CWedge& last = *engine.GetSlot(9);
    EXPECT_EQ(source.last_ratio, last.joint_normal_forces[2] / last.JointFaceGroup(2)->area);
}

TEST(SectionSurface, WallStripsPerSegmentAndEndCapsWhenEndsAreAnalysed)
{
    for (bool ends : {false, true}) {
        SCOPED_TRACE(ends ? "with end caps" : "without end caps");
        auto engine = SquareTunnel{}.Fill();
        // The switch has to be set before Compute, which is why the test starts from Fill, an
        // engine that is loaded but not yet computed.
        engine->SetComputeEndWedges(ends);
        engine->Compute();
        double minimum = 0, maximum = 0;
        const double length = engine->GetAxialRange(minimum, maximum);
        CWedgeFaceList faces;
        // The faces are requested in the global frame; turning them from the section frame leaves
        // their areas unchanged, so the sum below can use section lengths.
        const int count = engine->GetSectionSurfaceFaces(faces, kGlobalFrame);
        // Four segments with two triangles each, and two caps of two.
        EXPECT_EQ(count, ends ? 8 + 4 : 8);
        double area = 0.0;
        // Taken by reference and not const, because ComputeAreaAndNormal stores its results in the
        // face.
        for (CWedgeFace& face : faces) {
            EXPECT_TRUE(face.IsExcavationSurfaceFace());
            face.ComputeAreaAndNormal();
            area += face.GetArea();
        }
        // Perimeter 40 times the length, plus 100 for each cap.
        EXPECT_NEAR(area, 40.0 * length + (ends ? 200.0 : 0.0), 1e-9);
    }
}

TEST(SectionSurface, CapsFaceOutOfTheOpeningAtBothEnds)
{
    const auto engine = SquareTunnel{}.Compute();
    CExcavationSurface surface;
    engine->FillExcavationSurface(surface);
    // End wedges are analysed by default in this tunnel, so both caps exist. The square needs two
    // triangles for each, and the loops below would check nothing if the lists were empty.
    ASSERT_EQ(surface.end_caps[0].size(), 2u);
    ASSERT_EQ(surface.end_caps[1].size(), 2u);
    for (int cap = 0; cap < 2; ++cap)
        for (CWedgeFace face : surface.end_caps[cap]) {
            // Works on a copy, which leaves the surface itself unchanged. Cap 0 closes the end at
            // the largest z and faces +z, cap 1 the end at the smallest z and faces -z.
            face.ComputeAreaAndNormal();
            EXPECT_EQ(face.GetNormal().z, cap == 0 ? 1.0 : -1.0);
            EXPECT_EQ(face.GetPoints()[0].z, cap == 0 ? surface.axial_maximum : surface.axial_minimum);
        }
    // The second triangle of the last of the four wall strips still carries the index of its
    // section segment, counted from 0.
    EXPECT_EQ(surface.segment_faces[3][1].GetSectionSegment(), 3);
}

}  // namespace
