#include <cfloat>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/opening_section_validation.h"
#include "model/opening_section_entity.h"

namespace {

void SetPoints(COpeningSectionEntity& section, const CPoint2DArray& points)
{
    for (const CPoint2D& p : points)
        section.AppendPoint(p.x, p.y);
}

struct RefusedCase {
    const char* name;
    CPoint2DArray points;
    const char* reason;
};

// Each polygon a user can draw or import that is no section gets its own
// reason; a wrong or missing reason leaves the user guessing.
TEST(OpeningSectionValidation, RefusesUnusableRingsWithTheirReason)
{
    const std::vector<RefusedCase> cases = {
        {"triangle closing on its first point", {{0, 0}, {3, 0}, {0, 0}}, kSectionTooFewVertices},
        {"three points of which two repeat", {{0, 0}, {0, 0}, {3, 0}, {3, 0}}, kSectionTooFewVertices},
        {"two points only", {{0, 0}, {3, 1}}, kSectionTooFewVertices},
        {"no points", {}, kSectionTooFewVertices},
        {"bow-tie", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, kSectionCrossesItself},
        {"three collinear points", {{0, 0}, {1, 0}, {2, 0}}, kSectionWithoutArea},
        // Half of 1e300 squared overflows to infinity: no usable area.
        {"area beyond doubles", {{0, 0}, {1e300, 0}, {0, 1e300}}, kSectionWithoutArea},
    };
    for (const RefusedCase& row : cases) {
        SCOPED_TRACE(row.name);
        COpeningSectionEntity section;
        SetPoints(section, row.points);
        std::string reason = "untouched";
        EXPECT_FALSE(ValidateOpeningSection(section, reason));
        EXPECT_EQ(reason, row.reason);
    }
}

TEST(OpeningSectionValidation, StoresAClockwiseRingCounterClockwiseWithoutRepeats)
{
    // A 4 x 6 rectangle drawn clockwise, its top right corner clicked twice
    // and the first point repeated at the end, as a closed DXF chain gives it.
    COpeningSectionEntity section;
    SetPoints(section, {{0, 0}, {0, 6}, {4, 6}, {4, 6}, {4, 0}, {0, 0}});
    section.SetVisible(false);
    std::string reason = "untouched";
    ASSERT_TRUE(ValidateOpeningSection(section, reason));
    EXPECT_EQ(reason, "untouched");
    EXPECT_TRUE(section.IsVisible());
    ASSERT_EQ(section.GetVertexCount(), 4);
    EXPECT_FALSE(section.IsClockwise());
    // Shoelace of the four corners: 4 x 6 = 24.
    EXPECT_DOUBLE_EQ(section.GetArea(), 24.0);
    // Counter-clockwise (y up) the corner after (4, 0) is (4, 6).
    for (int i = 0; i < 4; ++i) {
        if (section.GetVertexPoint(i).x == 4 && section.GetVertexPoint(i).y == 0) {
            EXPECT_EQ(section.GetVertexPoint((i + 1) % 4).y, 6);
        }
    }
}

}  // namespace
