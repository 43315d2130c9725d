/*
 * Checks what ComputeInputGeometry derives from the tunnel axis, the joints and the section,
 * without running the full Compute: section frame, joint normals, intersection lines, slot digits,
 * tolerance and bounding lines. Most tests take an engine already loaded by SquareTunnel::Fill and
 * call ComputeInputGeometry before they read a getter. Expected values come from hand calculation
 * or closed formulas, so a changed sign or axis convention shows up here first.
 */
#include "square_tunnel.h"

#include "engine/wedge_analysis.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Bounds each coordinate separately and absolutely, so the tolerance is neither a distance nor
// relative to the vector's length.
void ExpectVector(const CPoint3D& actual, const CPoint3D& expected, double tolerance = 1e-12)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The frame comes back by value, so callers need not keep the engine.
CFrame3D FrameFor(double trend, double plunge)
{
    SquareTunnel model;
    model.trend = trend;
    model.plunge = plunge;
    auto engine = model.Fill();
    engine->ComputeInputGeometry();
    return engine->GetSectionFrame();
}

// The section is seen looking along the trend: z' points back against it,
// x' is horizontal to the right and y' completes the frame upward.
TEST(SectionFrame, FollowsTheTunnelAxis)
{
    struct Row {
        const char* name;
        double trend, plunge;
        CPoint3D x, y, z;
    };
    const double s = std::sin(30.0 * M_PI / 180.0), c = std::cos(30.0 * M_PI / 180.0);
    // Level, east by the same formulas as the plunging row: z' = (-cos0 sin90, -cos0 cos90, sin0)
    // = (-1, 0, 0), x' = (0,0,1) x z' = (0, -1, 0), y' = z' x x' = (0, 0, 1).
    const Row rows[] = {
        {"level, north", 0, 0, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
        {"level, east", 90, 0, {0, -1, 0}, {0, 0, 1}, {-1, 0, 0}},
        // z' = (-cos30 sin0, -cos30 cos0, sin30); x' = (0,0,1) x z' normalised = (1, 0, 0);
        // y' = z' x x' = (0, sin30, cos30).
        {"north, plunging 30", 0, 30, {1, 0, 0}, {0, s, c}, {0, -c, s}},
        // Vertical: z' straight up, y' along the trend, x' = y' x z'.
        {"vertical, trend 90", 90, 90, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {"vertical, trend 0", 0, 90, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CFrame3D frame = FrameFor(row.trend, row.plunge);
        ExpectVector(frame.axis1, row.x);
        ExpectVector(frame.axis2, row.y);
        ExpectVector(frame.axis3, row.z);
        EXPECT_EQ(frame.global, 0);
    }
}

// At plunge 90 the product (0,0,1) x z' vanishes and cannot be normalised, hence the separate
// vertical rule. At 89.999 the horizontal part of z' is still cos(89.999) = 1.745e-5, enough to
// give x' its direction.
TEST(SectionFrame, PlungeJustShortOfVerticalUsesTheGeneralFormulas)
{
    const CFrame3D frame = FrameFor(90.0, 89.999);
    // x' = (0,0,1) x z' is horizontal and perpendicular to the trend.
    EXPECT_NEAR(frame.axis1.z, 0.0, 1e-15);
    ExpectVector(frame.axis1, {0, -1, 0}, 1e-12);
    // sin(89.999) is about 1.5e-10 below 1, so a frame snapped to vertical would miss this
    // tolerance.
    EXPECT_NEAR(frame.axis3.z, std::sin(89.999 * M_PI / 180.0), 1e-15);
}

// A round trip shows only that the two mappings undo each other; the directions of the axes are
// pinned by FollowsTheTunnelAxis.
TEST(SectionFrame, GlobalAndLocalMappingsAreInverse)
{
    SquareTunnel model;
    model.trend = 217.0;
    model.plunge = -23.0;
    auto engine = model.Fill();
    engine->ComputeInputGeometry();
    const CPoint3D p(3.5, -7.25, 12.0);
    ExpectVector(engine->LocalToGlobal(engine->GlobalToLocal(p)), p, 1e-12);
    double a = 0, b = 0, c = 0, x = 0, y = 0, z = 0;
    engine->GlobalToLocal(p.x, p.y, p.z, a, b, c);
    engine->LocalToGlobal(a, b, c, x, y, z);
    ExpectVector({x, y, z}, p, 1e-12);
    // One coordinate at DBL_MAX must make the whole result unset; rotated like a number, it would
    // spread into the other coordinates.
    EXPECT_TRUE(engine->GlobalToLocal(CPoint3D(1.0, DBL_MAX, 2.0)).IsUnset());
    EXPECT_TRUE(engine->LocalToGlobal(CPoint3D(DBL_MAX, 0.0, 0.0)).IsUnset());
}

TEST(InputGeometry, JointNormalsPointUpAlongTheDipDirection)
{
    auto engine = SquareTunnel{}.Fill();
    engine->ComputeInputGeometry();
    // Dip 60 toward 120: (sin60 sin120, sin60 cos120, cos60).
    const double s60 = std::sqrt(3.0) / 2.0;
    ExpectVector(engine->GetJointNormal(1), {s60 * s60, -s60 * 0.5, 0.5});
    // The axis points back against the trend, like z' of the level, north row.
    ExpectVector(engine->GetTunnelAxis(), {0, -1, 0});
    // L13 = N1 x N3, not normalised.
    const CPoint3D n1 = engine->GetJointNormal(0), n3 = engine->GetJointNormal(2);
    ExpectVector(engine->GetIntersectionLine(1),
                 {n1.y * n3.z - n1.z * n3.y, n1.z * n3.x - n1.x * n3.z, n1.x * n3.y - n1.y * n3.x});
}

// Joint 0 holds the highest digit: slot 5 gives 1, 0, 1. slot / 4 stays a binary digit only while
// slots are below 8.
TEST(InputGeometry, SlotDigitsCountInBinary)
{
    auto engine = SquareTunnel{}.Fill();
    engine->ComputeInputGeometry();
    for (int slot = 0; slot < CWedgeAnalysis::kPerimeterSlotCount; ++slot) {
        const CWedge& wedge = *engine->GetSlot(slot);
        EXPECT_EQ(wedge.joint_digits[0], slot / 4);
        EXPECT_EQ(wedge.joint_digits[1], (slot / 2) % 2);
        EXPECT_EQ(wedge.joint_digits[2], slot % 2);
    }
}

// The tolerance is 1e-9 of the half width: 5 gives 5e-9 and 5e-4 gives 5e-13. Any fixed minimum
// above 5e-13 would break the tiny row.
TEST(InputGeometry, ToleranceFollowsTheSectionWithoutAFloor)
{
    struct Row {
        const char* name;
        double half_width;
        double tolerance;
        double size;
    };
    const Row rows[] = {{"metres", 5.0, 5e-9, 10.0}, {"tiny", 5e-4, 5e-13, 1e-3}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CWedgeAnalysis engine;
        const double h = row.half_width;
        // The first corner is given again at the end to close the section.
        for (const auto& p : {CPoint2D(-h, -h), CPoint2D(h, -h), CPoint2D(h, h), CPoint2D(-h, h), CPoint2D(-h, -h)})
            engine.AddSectionVertex(p.x, p.y);
        engine.ComputeInputGeometry();
        EXPECT_DOUBLE_EQ(engine.GetTolerance(), row.tolerance);
        EXPECT_DOUBLE_EQ(engine.GetSectionSize(), row.size);
    }
}

TEST(InputGeometry, BoundingLinesAreTwoOtherLinesWithTheirCommonJoint)
{
    auto engine = SquareTunnel{}.Fill();
    engine->ComputeInputGeometry();
    // Counts the slots checked, so the test cannot pass by skipping them all.
    int bounded = 0;
    for (int slot = 0; slot < CWedgeAnalysis::kPerimeterSlotCount; ++slot) {
        const CBoundingLines& bounds = engine->GetSlot(slot)->bounds;
        if (!bounds.two_lines)
            continue;
        ++bounded;
        EXPECT_EQ(bounds.common_joint, CommonJointOfLines(bounds.line[0], bounds.line[1]));
        EXPECT_NE(bounds.third_line, bounds.line[0]);
        EXPECT_NE(bounds.third_line, bounds.line[1]);
        // Unlike the intersection lines, these in-plane directions are unit vectors.
        for (const CPoint2D& d : bounds.direction)
            EXPECT_NEAR(std::hypot(d.x, d.y), 1.0, 1e-12);
    }
    EXPECT_GE(bounded, 2);
}

TEST(CommonJointOfLines, NamesTheJointTwoLinesShare)
{
    EXPECT_EQ(CommonJointOfLines(0, 1), 0);
    EXPECT_EQ(CommonJointOfLines(1, 0), 0);
    EXPECT_EQ(CommonJointOfLines(0, 2), 1);
    EXPECT_EQ(CommonJointOfLines(2, 1), 2);
    EXPECT_EQ(CommonJointOfLines(0, 3), -1);
}

}  // namespace
