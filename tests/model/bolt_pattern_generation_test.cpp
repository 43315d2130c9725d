#include <gtest/gtest.h>

#include <cmath>

#include "drawing/polygon.h"
#include "model/bolt_patterns_entity.h"
#include "model/bolt_property_list.h"

namespace {

void SetRing(CPolygon& section, const CPoint2DArray& points)
{
    section.RemoveAllVertices();
    for (const CPoint2D& p : points)
        section.AppendPoint(p.x, p.y);
}

// The 4 x 4 square, counter-clockwise from the origin, with the pattern
// entity linked to it and to a list of one bolt property.
class PatternGeneration : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetRing(section, {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
        entity.SetSection(&section);
        entity.SetBoltPropertyList(&properties);
    }
    CBoltPattern Pattern(const CPoint2D& start, const CPoint2D& end, double spacing, int orientation)
    {
        CBoltPattern pattern;
        pattern.SetStartPoint(start);
        pattern.SetEndPoint(end);
        pattern.SetInPlaneSpacing(spacing);
        pattern.SetOrientation(orientation);
        pattern.SetBoltPropertyIndex(0);
        return pattern;
    }

    CPolygon section;
    CBoltPropertyList properties;
    CEnt_BoltPatterns entity;
};

void ExpectNear(const CPoint2D& actual, const CPoint2D& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-12);
    EXPECT_NEAR(actual.y, expected.y, 1e-12);
}

struct BoltRow {
    CPoint2D collar;
    CPoint2D tip;
};

struct OrientationRow {
    const char* name;
    int orientation;
    double angle;
    CPoint2D drill;
    std::vector<BoltRow> bolts;
};

// Start (3, 0), end (4, 1), spacing 1: the path turns the corner (4, 0), so
// the bolts stand at (3, 0), at the corner (still on the bottom side, whose
// end it reaches within the tolerance) and at (4, 1). Bolt length 2.
TEST_F(PatternGeneration, EachOrientationOnTheSquare)
{
    const double r = 2.0 / std::sqrt(5.0);  // radial from (2, 2): unit (1, -2)/sqrt 5 etc.
    const OrientationRow rows[] = {
        {"normal to boundary", kBoltNormalToBoundary, 0.0, CPoint2D::Unset(),
         {{{3, 0}, {3, -2}}, {{4, 0}, {4, -2}}, {{4, 1}, {6, 1}}}},
        {"angle to local x, -45 degrees", kBoltAngleToLocalX, -45.0, CPoint2D::Unset(),
         {{{3, 0}, {3 + std::sqrt(2.0), -std::sqrt(2.0)}},
          {{4, 0}, {4 + std::sqrt(2.0), -std::sqrt(2.0)}},
          {{4, 1}, {4 + std::sqrt(2.0), 1 - std::sqrt(2.0)}}}},
        {"radial from the centre", kBoltRadialFromDrillPoint, 0.0, {2, 2},
         // (3,0)-(2,2) = (1,-2); (4,0)-(2,2) = (2,-2); (4,1)-(2,2) = (2,-1)
         {{{3, 0}, {3 + r, -2 * r}},
          {{4, 0}, {4 + std::sqrt(2.0), -std::sqrt(2.0)}},
          {{4, 1}, {4 + 2 * r, 1 - r}}}},
    };
    for (const OrientationRow& row : rows) {
        SCOPED_TRACE(row.name);
        CBoltPattern pattern = Pattern({3, 0}, {4, 1}, 1.0, row.orientation);
        pattern.SetAngle(row.angle);
        pattern.SetDrillPoint(row.drill);
        ASSERT_TRUE(entity.GenerateBolts(pattern));
        EXPECT_EQ(entity.GetMessage(), "");
        ASSERT_EQ(pattern.GetBoltCount(), static_cast<int>(row.bolts.size()));
        for (size_t i = 0; i < row.bolts.size(); ++i) {
            SCOPED_TRACE(i);
            ExpectNear(pattern.GetBolts()[i].GetCollarPoint(), row.bolts[i].collar);
            ExpectNear(pattern.GetBolts()[i].GetTipPoint(), row.bolts[i].tip);
        }
    }
}

struct CountRow {
    const char* name;
    CPoint2D start;
    CPoint2D end;
    double spacing;
    int bolts;
};

TEST_F(PatternGeneration, BoltCountsAlongThePath)
{
    const CountRow rows[] = {
        {"1.5 along 3.0: 0, 1.5, 3.0", {0.5, 0}, {3.5, 0}, 1.5, 3},
        {"1.5 along 2.9: two", {0.5, 0}, {3.4, 0}, 1.5, 2},
        {"spacing beyond the path: one", {1, 0}, {2, 0}, 1.5, 1},
        {"zero spacing: one per ring", {1, 0}, {3, 0}, 0.0, 1},
        {"negative spacing: one per ring", {1, 0}, {3, 0}, -2.0, 1},
        {"whole loop, 16 a whole multiple of 4: four, not five", {0, 0}, {0, 0}, 4.0, 4},
        {"whole loop, 16 over 3: six", {1, 0}, {1, 0}, 3.0, 6},
        {"across vertex 0 on the closing segment", {0, 1}, {1, 0}, 0.5, 5},
    };
    for (const CountRow& row : rows) {
        SCOPED_TRACE(row.name);
        CBoltPattern pattern = Pattern(row.start, row.end, row.spacing, kBoltNormalToBoundary);
        ASSERT_TRUE(entity.GenerateBolts(pattern));
        ASSERT_EQ(pattern.GetBoltCount(), row.bolts);
        ExpectNear(pattern.GetBolts()[0].GetCollarPoint(), row.start);
    }
}

// A loop whose perimeter is a whole multiple of the spacing once put its
// last bolt on top of the first; the four stand on the four corners.
TEST_F(PatternGeneration, WholeLoopPlacesNoBoltTwice)
{
    CBoltPattern pattern = Pattern({0, 0}, {0, 0}, 4.0, kBoltNormalToBoundary);
    ASSERT_TRUE(entity.GenerateBolts(pattern));
    ASSERT_EQ(pattern.GetBoltCount(), 4);
    // A corner belongs to the side that ends there (within the tolerance).
    ExpectNear(pattern.GetBolts()[1].GetCollarPoint(), {4, 0});
    ExpectNear(pattern.GetBolts()[1].GetTipPoint(), {4, -2});
    ExpectNear(pattern.GetBolts()[3].GetCollarPoint(), {0, 4});
    ExpectNear(pattern.GetBolts()[3].GetTipPoint(), {0, 6});
}

// A regular 24-gon of circumradius 5 about the origin, vertex k at 15k
// degrees, side s = 2 * 5 * sin(7.5 degrees). A whole loop from the middle of
// side 0 with spacing 0.7 s: the perimeter 24 s holds 24 / 0.7 = 34.28
// spacings, so 35 bolts; bolt k lies k * 0.7 s further on, that is at arc
// length a = s / 2 + 0.7 k s from vertex 0, on side j = floor(a / s) at
// t = a - j s from vertex j, and points along that side's outward normal,
// the direction 15 j + 7.5 degrees. Bolts 5, 15 and 25 land exactly on
// vertices 4, 11 and 18 (a = 4 s, 11 s, 18 s): a position that reaches a
// side's end stays on that side, so those take the normal of side j - 1.
TEST_F(PatternGeneration, RegularPolygonBoltsAtArcLengthMultiples)
{
    const double radius = 5.0;
    const double degree = M_PI / 180.0;
    CPoint2DArray ring;
    for (int k = 0; k < 24; ++k)
        ring.push_back({radius * std::cos(15.0 * k * degree), radius * std::sin(15.0 * k * degree)});
    SetRing(section, ring);
    const double side = 2.0 * radius * std::sin(7.5 * degree);
    const CPoint2D start = (ring[0] + ring[1]) * 0.5;
    CBoltPattern pattern = Pattern(start, start, 0.7 * side, kBoltNormalToBoundary);
    pattern.SetBoltLength(1.0);
    ASSERT_TRUE(entity.GenerateBolts(pattern));
    ASSERT_EQ(pattern.GetBoltCount(), 35);
    for (int k = 0; k < 35; ++k) {
        SCOPED_TRACE(k);
        const double a = side / 2.0 + 0.7 * k * side;
        const bool on_vertex = k == 5 || k == 15 || k == 25;
        const int j = (on_vertex ? static_cast<int>(std::round(a / side)) - 1 : static_cast<int>(a / side)) % 24;
        const double t = on_vertex ? side : a - std::floor(a / side) * side;
        const CPoint2D& from = ring[static_cast<size_t>(j)];
        const CPoint2D& to = ring[static_cast<size_t>((j + 1) % 24)];
        const CPoint2D collar = from + (to - from) * (t / side);
        const double normal = (15.0 * j + 7.5) * degree;
        const CBolt& bolt = pattern.GetBolts()[static_cast<size_t>(k)];
        EXPECT_NEAR(bolt.GetCollarPoint().x, collar.x, 1e-9);
        EXPECT_NEAR(bolt.GetCollarPoint().y, collar.y, 1e-9);
        EXPECT_NEAR(bolt.GetTipPoint().x, collar.x + std::cos(normal), 1e-9);
        EXPECT_NEAR(bolt.GetTipPoint().y, collar.y + std::sin(normal), 1e-9);
    }
}

TEST_F(PatternGeneration, RadialWithoutDrillPointPlacesNothing)
{
    CBoltPattern pattern = Pattern({1, 0}, {3, 0}, 1.0, kBoltRadialFromDrillPoint);
    EXPECT_FALSE(entity.GenerateBolts(pattern));
    EXPECT_EQ(pattern.GetBoltCount(), 0);
    EXPECT_EQ(entity.GetMessage(), "Could not create new bolt pattern.\nMake sure that drilling point is properly set");
}

// The drill point below the square: the bolts of the bottom side would point
// into the excavation and are skipped; those of the right side stay.
TEST_F(PatternGeneration, InwardBoltsAreSkippedWithTheHint)
{
    CBoltPattern pattern = Pattern({0, 0}, {4, 4}, 1.0, kBoltRadialFromDrillPoint);
    pattern.SetDrillPoint({2, -5});
    ASSERT_TRUE(entity.GenerateBolts(pattern));
    ASSERT_EQ(pattern.GetBoltCount(), 4);
    for (int k = 0; k < 4; ++k)
        ExpectNear(pattern.GetBolts()[static_cast<size_t>(k)].GetCollarPoint(), {4, k + 1.0});
    EXPECT_EQ(entity.GetMessage(), "Bolts are inside the excavation\nMake sure that drilling point is properly set\n"
                                   "by adjusting the installation points");

    CBoltPattern upwards = Pattern({1, 0}, {3, 0}, 1.0, kBoltAngleToLocalX);
    upwards.SetAngle(90.0);
    EXPECT_FALSE(entity.GenerateBolts(upwards));
    EXPECT_EQ(entity.GetMessage(), "Bolts are inside the excavation\nMake sure that orientation angle is correct");
}

// An L-shaped section: a bolt from the top of the lower arm at 135 degrees
// runs back through the excavation's upright arm, whose side x = 2 it meets
// at (2, 4): from (4, 2), 2 / cos 45 = 2 sqrt 2 along the bolt.
TEST_F(PatternGeneration, ConcaveSectionCutsBoltsAtTheFirstCrossing)
{
    SetRing(section, {{0, 0}, {6, 0}, {6, 2}, {2, 2}, {2, 6}, {0, 6}});
    CBoltPattern pattern = Pattern({4, 2}, {3, 2}, 10.0, kBoltAngleToLocalX);
    pattern.SetAngle(135.0);
    pattern.SetBoltLength(5.0);
    ASSERT_TRUE(entity.GenerateBolts(pattern));
    ASSERT_EQ(pattern.GetBoltCount(), 1);
    ExpectNear(pattern.GetBolts()[0].GetTipPoint(), {2, 4});
}

struct LimitRow {
    const char* name;
    double in_plane;
    double out_of_plane;
    double extent;
};

// Tiny spacings once made generation run for ages and the analysis run out
// of memory; a new pattern of more than 10,000 bolts in 3D is refused with a
// message.
TEST_F(PatternGeneration, PatternsOverTheBoltLimitAreRefused)
{
    const LimitRow rows[] = {
        {"in plane", 1e-6, 2.5, 10.0},
        {"out of plane", 1.0, 1e-3, 100.0},
        {"both modest, product too large", 0.01, 0.1, 10.0},
    };
    for (const LimitRow& row : rows) {
        SCOPED_TRACE(row.name);
        CEnt_BoltPatterns limited;
        limited.SetSection(&section);
        limited.SetAxialExtent(-row.extent, row.extent, 0.0, 0.0);
        CBoltPattern pattern = Pattern({0, 0}, {4, 4}, row.in_plane, kBoltNormalToBoundary);
        pattern.SetOutOfPlaneSpacing(row.out_of_plane);
        EXPECT_FALSE(limited.GenerateNewPatternBolts(pattern));
        EXPECT_EQ(pattern.GetBoltCount(), 0);
        EXPECT_NE(limited.GetMessage().find("more than 10000 bolts"), std::string::npos);
    }
}

TEST_F(PatternGeneration, EndsOffTheSectionAreRefused)
{
    CBoltPattern pattern = Pattern({2, 2}, {3, 3}, 1.0, kBoltNormalToBoundary);
    EXPECT_FALSE(entity.GenerateBolts(pattern));
    EXPECT_EQ(pattern.GetBoltCount(), 0);
    EXPECT_FALSE(entity.GetMessage().empty());
}

// A section with a repeated vertex gives a zero-length side, whose direction
// is undefined; generation steps over it instead of making NaN bolts.
TEST_F(PatternGeneration, RepeatedVertexMakesNoNaNBolt)
{
    SetRing(section, {{0, 0}, {4, 0}, {4, 0}, {4, 4}, {0, 4}});
    CBoltPattern pattern = Pattern({0, 0}, {0, 0}, 1.0, kBoltNormalToBoundary);
    ASSERT_TRUE(entity.GenerateBolts(pattern));
    EXPECT_EQ(pattern.GetBoltCount(), 16);
    for (const CBolt& bolt : pattern.GetBolts()) {
        EXPECT_TRUE(std::isfinite(bolt.GetTipPoint().x));
        EXPECT_TRUE(std::isfinite(bolt.GetTipPoint().y));
    }
}

}  // namespace
