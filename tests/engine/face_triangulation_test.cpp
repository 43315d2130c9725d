/*
 * Checks the triangulation helpers on small shapes whose triangle counts or areas can be worked
 * out by hand. Outlines repeat their first point at the end, and each helper fills a caller's face
 * list. Where the way a region is cut may vary, the tests compare the summed area instead of the
 * individual triangles.
 */
#include "engine/face_triangulation.h"
#include "engine/wedge_mesh.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The list is not const because each face must compute its area before GetArea can be read.
double TotalArea(CWedgeFaceList& faces)
{
    double area = 0.0;
    for (CWedgeFace& face : faces) {
        face.ComputeAreaAndNormal();
        area += face.GetArea();
    }
    return area;
}

TEST(TriangulateSectionPolygon, CountsByPointCount)
{
    struct Row {
        const char* name;
        CPoint2DArray polygon;
        size_t faces;
    };
    // The closing point is no extra corner: n corners give n - 2 triangles, so the five-point
    // square gives 2.
    const Row rows[] = {
        {"closed triangle", {{0, 0}, {1, 0}, {0, 1}, {0, 0}}, 1},
        {"three points", {{0, 0}, {1, 0}, {0, 0}}, 0},
        {"closed square", {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Starting with three faces shows that old contents are dropped, even when the result is
        // empty.
        CWedgeFaceList faces(3);
        TriangulateSectionPolygon(row.polygon, 4.0, faces);
        ASSERT_EQ(faces.size(), row.faces);
        for (const CWedgeFace& face : faces)
            for (const CPoint3D& p : face.GetPoints())
                EXPECT_EQ(p.z, 4.0);
    }
}

// Ear clipping refuses a clockwise outline; the mesh generator still covers it.
TEST(TriangulateSectionPolygon, MeshGeneratorTakesOverWhenEarClippingFails)
{
    const CPoint2DArray clockwise = {{0, 0}, {0, 3}, {4, 3}, {4, 1}, {2, 1}, {2, 0}, {0, 0}};
    CWedgeFaceList faces;
    TriangulateSectionPolygon(clockwise, 0.0, faces);
    ASSERT_FALSE(faces.empty());
    // The L-shape: 4 x 3 less the 2 x 1 notch.
    EXPECT_NEAR(TotalArea(faces), 10.0, 1e-9);
}

TEST(TriangulateFacePolygon, CutsAPlanarOutlineInSpace)
{
    // A pentagon in the plane x + y + z = 1 ... lifted from (u, v) points.
    CPoint3DArray outline;
    for (const auto& p : {CPoint2D(0, 0), CPoint2D(3, 0), CPoint2D(3, 2), CPoint2D(1.5, 3), CPoint2D(0, 2)})
        outline.emplace_back(p.x, p.y, 1.0 - p.x - p.y);
    outline.push_back(outline.front());
    CWedgeFaceList faces;
    ASSERT_TRUE(TriangulateFacePolygon(outline, faces));
    EXPECT_EQ(faces.size(), 3u);
    // Area in the plane = projected area (3 * 2 + 3 * 1 / 2 = 7.5) * sqrt(3).
    EXPECT_NEAR(TotalArea(faces), 7.5 * std::sqrt(3.0), 1e-9);

    // On failure the two faces already in the list must go as well.
    CWedgeFaceList none(2);
    EXPECT_FALSE(TriangulateFacePolygon(CPoint3DArray{{0, 0, 0}, {1, 0, 0}, {0, 0, 0}}, none));
    EXPECT_TRUE(none.empty());
}

TEST(WedgeMesh, ShrinkTowardsMeanPullsTheVerticesInByATenthOfAPercent)
{
    // The mean (1, 1) counts the four corners once, so 2 becomes 1 + 0.999 = 1.999; counting the
    // closing point too would shift it to 0.8.
    CPoint2DArray square = {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}};
    CWedgeMesh::ShrinkTowardsMean(square);
    EXPECT_DOUBLE_EQ(square[2].x, 1.999);
    EXPECT_DOUBLE_EQ(square[2].y, 1.999);
    EXPECT_DOUBLE_EQ(square[0].x, 0.001);
    EXPECT_EQ(square[4], square[0]);
    // An outline of three points stays as it is.
    CPoint2DArray segment = {{0, 0}, {2, 0}, {0, 0}};
    CWedgeMesh::ShrinkTowardsMean(segment);
    EXPECT_EQ(segment[1], CPoint2D(2, 0));
}

// 10 x 10 around a 2 x 2 hole pulled in to 1.998 x 1.998: 100 - 1.998^2.
TEST(TriangulateRegionWithHole, CoversTheRingBetweenOutlineAndHole)
{
    const CPoint2DArray outer = {{-5, -5}, {5, -5}, {5, 5}, {-5, 5}, {-5, -5}};
    const CPoint2DArray hole = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
    CWedgeFaceList faces(1);
    TriangulateRegionWithHole(outer, hole, -2.0, faces);
    ASSERT_FALSE(faces.empty());
    // This is 96.007996; an unshrunk hole would leave 96, far outside the tolerance.
    EXPECT_NEAR(TotalArea(faces), 100.0 - 1.998 * 1.998, 1e-9);
    EXPECT_EQ(faces.front().GetPoints()[0].z, -2.0);
}

}  // namespace
