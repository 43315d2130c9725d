/*
 * Checks a bolt pattern on its own, without generating bolts from a section. Ring positions along
 * the axis follow from the offset, spacing and axial extent, and the 3D export repeats every 2D
 * bolt at each ring, so a refused ring list also makes the export fail. Other tests cover the
 * defaults, the orientation names, the bounds and selection of added bolts, the comparison of two
 * patterns and the default drill point.
 */
#include <gtest/gtest.h>

#include "drawing/polygon.h"
#include "model/bolt_pattern.h"

namespace {

// The inputs and the exact positions expected. The lists are compared without a tolerance, which
// works because these values are exact in binary.
struct RingRow {
    const char* name;
    double spacing;
    double offset;
    double lower;
    double upper;
    std::vector<double> rings;
};

// Rings stand at offset + k x spacing, for whole k of either sign, within the bounds. In the first
// row 2.5 k must lie in -6 to 6, giving k = -2 to 2; in the second, 1 + 2.5 k gives -1.5, 1 and
// 3.5, all outside 2 to 3.
TEST(BoltPatternRings, PositionsFollowOffsetSpacingAndExtent)
{
    const RingRow rows[] = {
        {"symmetric", 2.5, 0.0, -6.0, 6.0, {-5.0, -2.5, 0.0, 2.5, 5.0}},
        {"no ring inside the bounds", 2.5, 1.0, 2.0, 3.0, {}},
        {"zero spacing: the offset alone, bounds or not", 0.0, 9.0, -1.0, 1.0, {9.0}},
        {"negative spacing: only the offset can appear", -1.0, 0.5, 0.0, 4.0, {0.5}},
        {"rings on the bounds count", 1.0, 0.0, -1.0, 2.0, {-1.0, 0.0, 1.0, 2.0}},
    };
    for (const RingRow& row : rows) {
        SCOPED_TRACE(row.name);
        CBoltPattern pattern;
        pattern.SetAxialExtent(row.lower, row.upper, 0.0, 0.0);
        pattern.SetOutOfPlaneOffset(row.offset);
        pattern.SetOutOfPlaneSpacing(row.spacing);
        EXPECT_EQ(pattern.GetRingPositions(), row.rings);
        // An empty list alone does not mean refusal: the second row has no rings and still must
        // not raise this flag.
        EXPECT_FALSE(pattern.HasTooManyRings());
    }
}

// A tiny spacing over a long extent once built millions of rings; now the
// list stays empty and the pattern says why.
TEST(BoltPatternRings, TooManyRingsAreRefused)
{
    CBoltPattern pattern;
    // An extent of 2000 at this spacing would need about 2e12 rings.
    pattern.SetOutOfPlaneSpacing(1e-9);
    pattern.SetAxialExtent(-1000.0, 1000.0, 0.0, 0.0);
    EXPECT_TRUE(pattern.HasTooManyRings());
    EXPECT_TRUE(pattern.GetRingPositions().empty());
    // Filled beforehand to show that a failed export empties the collars instead of leaving old
    // points.
    CPoint3DArray collars{{1, 1, 1}};
    CPoint3DArray tips;
    EXPECT_FALSE(pattern.ExportBolts3D(collars, tips));
    EXPECT_TRUE(collars.empty());
    // The refusal is not remembered. At spacing 1 the rings run from -1000 to 1000 with both ends
    // counted, which makes 2001.
    pattern.SetOutOfPlaneSpacing(1.0);
    EXPECT_FALSE(pattern.HasTooManyRings());
    EXPECT_EQ(pattern.GetRingPositions().size(), 2001u);
}

TEST(BoltPattern, DefaultsAndOrientationCodes)
{
    CBoltPattern pattern;
    EXPECT_EQ(pattern.GetBoltLength(), 2.0);
    EXPECT_EQ(pattern.GetOrientation(), kBoltNormalToBoundary);
    EXPECT_EQ(pattern.GetInPlaneSpacing(), 1.5);
    EXPECT_EQ(pattern.GetOutOfPlaneSpacing(), 2.5);
    EXPECT_EQ(pattern.GetBoltPropertyIndex(), -1);
    EXPECT_TRUE(pattern.GetDrillPoint().IsUnset());
    EXPECT_EQ(pattern.GetRingPositions(), std::vector<double>{0.0});

    // Angle to local y has a name but cannot be chosen: the setter does not take it, and the
    // parser turns its text into normal to boundary, as it does for text in the wrong letter case.
    pattern.SetOrientation(kBoltAngleToLocalY);
    EXPECT_EQ(pattern.GetOrientation(), kBoltNormalToBoundary);
    pattern.SetOrientation(kBoltRadialFromDrillPoint);
    EXPECT_EQ(pattern.GetOrientationText(), "radial from drill point");
    EXPECT_EQ(CBoltPattern::GetOrientationName(8103), "angle to local y");
    EXPECT_EQ(CBoltPattern::GetOrientationName(8104), "");
    EXPECT_EQ(CBoltPattern::ParseOrientation("angle to local x"), kBoltAngleToLocalX);
    EXPECT_EQ(CBoltPattern::ParseOrientation("radial from drill point"), kBoltRadialFromDrillPoint);
    EXPECT_EQ(CBoltPattern::ParseOrientation("angle to local y"), kBoltNormalToBoundary);
    EXPECT_EQ(CBoltPattern::ParseOrientation("Angle To Local X"), kBoltNormalToBoundary);
}

TEST(BoltPattern, BoltsBoundsSelectionAndRectangle)
{
    CBoltPattern pattern;
    // Without bolts the bounds are inverted, left at the largest double and top at the lowest, so
    // the first bolt replaces them.
    EXPECT_EQ(pattern.GetLeft(), DBL_MAX);
    // Selected before any bolt exists: bolts added later take over the state, and clearing it
    // below reaches those already added.
    pattern.SetSelected(1);
    pattern.AddBolt({1, 0}, {1, -2});
    pattern.AddBolt({3, 0}, {3.5, -1});
    EXPECT_EQ(pattern.GetBolts()[1].GetKind(), kBoltKindPerimeter);
    EXPECT_TRUE(pattern.GetBolts()[1].IsSelected());
    EXPECT_EQ(pattern.GetLeft(), 1.0);
    // The bounds cover tips as well as collars: 3.5 is the second bolt's tip, and the bottom -2 is
    // the first one's.
    EXPECT_EQ(pattern.GetRight(), 3.5);
    EXPECT_EQ(pattern.GetTop(), 0.0);
    EXPECT_EQ(pattern.GetBottom(), -2.0);
    pattern.SetSelected(0);
    EXPECT_FALSE(pattern.GetBolts()[0].IsSelected());

    // The arguments are top, left, bottom, right. This box spans x 0.5 to 1.5 and y -1.5 to -0.5,
    // which the first bolt crosses at x = 1.
    EXPECT_TRUE(pattern.IntersectsRect(-0.5, 0.5, -1.5, 1.5));   // across the first bolt
    EXPECT_FALSE(pattern.IntersectsRect(-0.5, 1.5, -1.5, 2.5));  // between the bolts
    CPoint2DArray points;
    EXPECT_FALSE(pattern.GetBoltPoints(2, points));
    ASSERT_TRUE(pattern.GetBoltPoints(1, points));
    EXPECT_EQ(points, (CPoint2DArray{{3, 0}, {3.5, -1}}));

    pattern.ClearBolts();
    EXPECT_EQ(pattern.GetLeft(), DBL_MAX);
    EXPECT_EQ(pattern.GetTop(), -DBL_MAX);
    EXPECT_FALSE(pattern.IntersectsRect(1, -10, -10, 10));
}

// Bolt-major: bolt i at ring j is element i * rings + j.
TEST(BoltPattern, ExportBolts3DIsBoltMajor)
{
    CBoltPattern pattern;
    pattern.SetOutOfPlaneSpacing(1.0);
    pattern.SetAxialExtent(-1.0, 1.0, 0.0, 0.0);
    pattern.AddBolt({1, 0}, {1, -2});
    pattern.AddBolt({2, 0}, {2, -2});
    CPoint3DArray collars;
    CPoint3DArray tips;
    ASSERT_TRUE(pattern.ExportBolts3D(collars, tips));
    ASSERT_EQ(collars.size(), 6u);
    EXPECT_EQ(collars[0], (CPoint3D{1, 0, -1}));
    EXPECT_EQ(collars[2], (CPoint3D{1, 0, 1}));
    // With three rings, element 4 is 1 x 3 + 1: the second bolt at the middle ring, z = 0.
    EXPECT_EQ(collars[4], (CPoint3D{2, 0, 0}));
    EXPECT_EQ(tips[5], (CPoint3D{2, -2, 1}));
}

TEST(BoltPattern, SameAsComparesInputsOnly)
{
    CBoltPattern a;
    a.SetStartPoint({1, 0});
    a.SetEndPoint({3, 0});
    CBoltPattern b = a;
    // Bolts, selection and start vertex do not count in the comparison. Points have a tolerance
    // that lets 1e-10 pass but not 0.001, while a spacing change of 1e-7 already makes a
    // difference.
    b.AddBolt({0, 0}, {1, 1});
    b.SetSelected(1);
    b.SetStartVertex(3);
    b.SetStartPoint({1 + 1e-10, 0});
    EXPECT_TRUE(a.IsSameAs(b));
    b.SetStartPoint({1.001, 0});
    EXPECT_FALSE(a.IsSameAs(b));
    b = a;
    b.SetInPlaneSpacing(1.5000001);
    EXPECT_FALSE(a.IsSameAs(b));
    b = a;
    b.SetDrillPoint({2, 2});
    EXPECT_FALSE(a.IsSameAs(b));
}

TEST(BoltPattern, DefaultDrillPointIsTheCentroidOnlyWhileUnset)
{
    CPolygon section;
    section.AppendPoint(0, 0);
    section.AppendPoint(6, 0);
    section.AppendPoint(6, 2);
    section.AppendPoint(0, 2);
    CBoltPattern pattern;
    pattern.SetDefaultDrillPoint(section);
    EXPECT_EQ(pattern.GetDrillPoint(), (CPoint2D{3, 1}));
    pattern.SetDrillPoint({5, 5});
    pattern.SetDefaultDrillPoint(section);
    EXPECT_EQ(pattern.GetDrillPoint(), (CPoint2D{5, 5}));

    // No area: the centre of the extents.
    CPolygon flat;
    // The points lie on one line, and a centroid formula would divide by their zero area. The
    // extents run from x = 0 to 4, so their centre is (2, 0).
    flat.AppendPoint(0, 0);
    flat.AppendPoint(2, 0);
    flat.AppendPoint(4, 0);
    CBoltPattern other;
    other.SetDefaultDrillPoint(flat);
    EXPECT_EQ(other.GetDrillPoint(), (CPoint2D{2, 0}));
}

}  // namespace
