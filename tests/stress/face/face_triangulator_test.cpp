/*
 * Checks how CFaceTriangulator cuts a planar 3D polygon into triangles, both by sampling and by
 * ear clipping. The polygon, and where needed the mode and sample count, are set first; a shared
 * helper then runs Triangulate and reads the triangles back. A tilted rectangle of known area,
 * normal and edge directions serves several tests, so results are compared with exact values
 * instead of stored output. The projection and the boundary subdivision are also tested by direct
 * calls. The last test swaps in a mesh that throws midway, to see that the failure stays inside
 * the triangulator.
 */
#include "stress/face/face_triangulator.h"

#include "stress/mesh/bc_mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <new>

namespace {

CPoint3D Along(const CPoint3D& origin, const CPoint3D& u, double a, const CPoint3D& v, double b)
{
    return origin + u * a + v * b;
}

// A 4 x 3 rectangle on a tilted plane. Its sides run along the orthogonal unit
// vectors e1 = (2, 1, 2) / 3 and e2 = (1, 2, -2) / 3, so its area is 12 and its
// counter-clockwise normal is e1 x e2 = (-2, 2, 1) / 3.
const CPoint3D kOrigin(1, 2, 3);
const CPoint3D kE1(2.0 / 3, 1.0 / 3, 2.0 / 3);
const CPoint3D kE2(1.0 / 3, 2.0 / 3, -2.0 / 3);
const CPoint3D kNormal(-2.0 / 3, 2.0 / 3, 1.0 / 3);

// A closed ring: the first corner is repeated at the end. The first edge runs along kE1, which the
// projection test relies on when it expects U to equal kE1.
CPoint3DArray TiltedRectangle()
{
    return {kOrigin, Along(kOrigin, kE1, 4, kE2, 0), Along(kOrigin, kE1, 4, kE2, 3),
            Along(kOrigin, kE1, 0, kE2, 3), kOrigin};
}

double Dot(const CPoint3D& a, const CPoint3D& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Reads the triangles out even after a failure, so that callers can check that none were left. The
// result is tested with EXPECT because gtest's ASSERT macros cannot be used in a function that
// returns a value.
std::vector<CFaceTriangulatorTriangle> TriangulateAndCopy(CFaceTriangulator& triangulator, bool expectSuccess)
{
    EXPECT_EQ(triangulator.Triangulate(), expectSuccess);
    std::vector<CFaceTriangulatorTriangle> triangles;
    triangulator.GetTriangles(triangles);
    return triangles;
}

} // namespace

TEST(FaceTriangulator, SampledTiltedRectangleStaysInItsPlane)
{
    for (int samples : {0, 8, 50, 400}) {
        SCOPED_TRACE(samples);
        CFaceTriangulator triangulator;
        triangulator.SetSampleCount(samples);
        triangulator.SetPolygon(TiltedRectangle());
        const auto triangles = TriangulateAndCopy(triangulator, true);
        ASSERT_GE(triangles.size(), 2u);
        double total = 0.0;
        for (const CFaceTriangulatorTriangle& t : triangles) {
            // kNormal has unit length, so the dot product is the vertex's signed distance from the
            // plane.
            for (const CPoint3D& v : t.vertices)
                EXPECT_NEAR(Dot(v - kOrigin, kNormal), 0.0, 1e-12);
            // Compared with its sign: triangles facing the other way would fail even though they
            // lie in the right plane.
            EXPECT_NEAR(t.normal.x, kNormal.x, 1e-9);
            EXPECT_NEAR(t.normal.y, kNormal.y, 1e-9);
            EXPECT_NEAR(t.normal.z, kNormal.z, 1e-9);
            total += t.area;
        }
        // A gap between triangles would lower the sum and an overlap would raise it.
        EXPECT_NEAR(total, 12.0, 1e-9);
        // The count follows the sample count only loosely: 50 samples must give at least 16
        // triangles and 400 at least 133.
        if (samples >= 50) {
            EXPECT_GE(triangles.size(), size_t(samples) / 3);
        }
    }
}

// A face sampled finer gives more, smaller triangles.
TEST(FaceTriangulator, SampleCountControlsTheTriangleSize)
{
    std::size_t previous = 0;
    for (int samples : {10, 100, 1000}) {
        CFaceTriangulator triangulator;
        triangulator.SetSampleCount(samples);
        triangulator.SetPolygon(TiltedRectangle());
        const std::size_t count = TriangulateAndCopy(triangulator, true).size();
        EXPECT_GT(count, previous);
        previous = count;
    }
}

TEST(FaceTriangulator, EarClippingTriangleAndSquare)
{
    CFaceTriangulator triangulator;
    triangulator.SetMode(CFaceTriangulator::kEarClipping);
    triangulator.SetPolygon({{0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {0, 0, 0}});
    auto triangles = TriangulateAndCopy(triangulator, true);
    ASSERT_EQ(triangles.size(), 1u);
    EXPECT_DOUBLE_EQ(triangles[0].area, 1.0);
    EXPECT_EQ(triangles[0].vertices[1], CPoint3D(2, 0, 0));

    // The same triangulator is used again, so exactly two triangles also shows that the one from
    // the first polygon is gone.
    triangulator.SetPolygon(TiltedRectangle());
    triangles = TriangulateAndCopy(triangulator, true);
    ASSERT_EQ(triangles.size(), 2u);
    EXPECT_NEAR(triangles[0].area + triangles[1].area, 12.0, 1e-12);
}

// Degenerate faces fail at once in both modes and leave no triangles behind.
TEST(FaceTriangulator, DegeneratePolygonsFail)
{
    // In the second row the remaining points still span a proper triangle, so only the repeated
    // first point makes it degenerate.
    struct Row {
        const char* name;
        CPoint3DArray polygon;
    } rows[] = {
        {"collinear", {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {0, 0, 0}}},
        {"zero-length first edge", {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}}},
        {"flat triangle", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 0, 0}}},
        {"too few points", {{0, 0, 0}, {1, 0, 0}}},
    };
    for (const Row& row : rows) {
        for (int mode : {CFaceTriangulator::kEarClipping, CFaceTriangulator::kSampled}) {
            SCOPED_TRACE(std::string(row.name) + (mode < 0 ? " ears" : " sampled"));
            CFaceTriangulator triangulator;
            triangulator.SetMode(mode);
            triangulator.SetSampleCount(20);
            triangulator.SetPolygon(row.polygon);
            EXPECT_TRUE(TriangulateAndCopy(triangulator, false).empty());
        }
    }
}

// 2 x 1 rectangle, 8 samples: s = sqrt(2 / 8 x 2.3094688) = 0.7598; the long
// sides get k = trunc(2 / 0.7598 + 0.49999999) = 3, the short sides k = 1.
TEST(FaceTriangulator, BoundarySubdivision)
{
    const double s = std::sqrt(2.0 / 8.0 * 2.3094688221709005);
    CPoint2DArray out;
    ASSERT_TRUE(CFaceTriangulator::SubdivideBoundary({{0, 0}, {2, 0}, {2, 1}, {0, 1}, {0, 0}}, s, out));
    // The long sides gain two points each and the short sides none, so the ring of 5 points grows
    // to 9, with its closing point kept.
    const CPoint2DArray expected = {{0, 0}, {2.0 / 3, 0}, {4.0 / 3, 0}, {2, 0}, {2, 1},
                                    {4.0 / 3, 1}, {2.0 / 3, 1}, {0, 1}, {0, 0}};
    ASSERT_EQ(out.size(), expected.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        EXPECT_NEAR(out[i].x, expected[i].x, 1e-15);
        EXPECT_NEAR(out[i].y, expected[i].y, 1e-15);
    }
    // This edge would need about 1e12 pieces, more than a 32-bit int can count. As out still holds
    // the nine points from above, the check after it shows that a refusal empties it.
    EXPECT_FALSE(CFaceTriangulator::SubdivideBoundary({{0, 0}, {1e9, 0}}, 1e-3, out));
    EXPECT_TRUE(out.empty());
}

TEST(FaceTriangulator, ProjectionFrame)
{
    CFaceTriangulator triangulator;
    CPoint2DArray projected;
    ASSERT_TRUE(triangulator.Project(TiltedRectangle(), projected));
    EXPECT_NEAR(triangulator.U().x, kE1.x, 1e-15);
    EXPECT_NEAR(triangulator.V().y, kE2.y, 1e-15);
    EXPECT_NEAR(triangulator.N().z, kNormal.z, 1e-15);
    // Corner 2 lies opposite the first one, so (4, 3) also shows that the first corner is the
    // origin of the projected coordinates.
    EXPECT_NEAR(projected[2].x, 4.0, 1e-12);
    EXPECT_NEAR(projected[2].y, 3.0, 1e-12);
}

namespace {

// A mesh that runs out of memory part-way through inserting its nodes, when
// elements and edges are half built.
class ExhaustedMesh : public BCMesh {
public:
    // Any other progress text clears the flag, so only steps reported under this exact text count
    // towards the throw.
    int ShowProgressText(const std::string& text) override
    {
        m_triangulating = text == "Generating Mesh";
        return 0;
    }
    int StepProgress() override
    {
        // The count rises only while the flag is set, and the equality makes the throw happen
        // once, at the third step.
        if (m_triangulating && ++m_steps == 3) {
            // Makes sure the exception strikes while elements exist; otherwise the test could pass
            // without a half-built mesh to free.
            EXPECT_GT(CountElements(false), 0);
            throw std::bad_alloc();
        }
        return 0;
    }

private:
    bool m_triangulating = false;
    int m_steps = 0;
};

class ExhaustingTriangulator : public CFaceTriangulator {
protected:
    std::unique_ptr<BCMesh> CreateMesh() const override { return std::make_unique<ExhaustedMesh>(); }
};

} // namespace

// Running out of memory inside the mesh is a failed triangulation, not an
// exception for the caller; the half-built mesh is freed (the sanitizer sees leaks).
TEST(FaceTriangulator, MemoryExhaustionIsAFailure)
{
    ExhaustingTriangulator triangulator;
    // Must be fine enough for the mesh to reach its third step, or nothing is thrown and the
    // expected failure does not come.
    triangulator.SetSampleCount(200);
    triangulator.SetPolygon(TiltedRectangle());
    EXPECT_TRUE(TriangulateAndCopy(triangulator, false).empty());
}
