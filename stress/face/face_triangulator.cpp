/*
 * Turns one planar polygon in space into triangles in one of two ways. Ear clipping chooses
 * corners on the flattened polygon but builds the triangles from the original points. The sampled
 * way flattens the polygon, splits its boundary to a spacing derived from the wanted count, meshes
 * it in the plane and maps the triangles back. Project sets the plane's axes and Unproject reads
 * them, so both must work on the same polygon, in that order.
 */
#include "stress/face/face_triangulator.h"

#include "foundation/geometry/ear_clipping.h"
#include "foundation/geometry/polygon_measure.h"
#include "foundation/geometry/polygon_normal.h"
#include "foundation/geometry/tolerance.h"
#include "foundation/geometry/vector_ops.h"
#include "stress/mesh/bc_mesh.h"

#include <cmath>
#include <new>

namespace {

// 1 / 0.433: 0.433 s^2, about the area of an equilateral triangle of side s,
// is the area each sample should get.
constexpr double kInverseTriangleFactor = 2.3094688221709005;
// More boundary points than this on one segment means a sample count no face needs.
constexpr double kMaxSegmentDivisions = 1.0e6;

} // namespace

void CFaceTriangulatorTriangle::Set(const CPoint3D& p0, const CPoint3D& p1, const CPoint3D& p2)
{
    vertices[0] = p0;
    vertices[1] = p1;
    vertices[2] = p2;
    area = TriangleAreaNormal3D(p0, p1, p2, normal);
}

CFaceTriangulator::CFaceTriangulator() = default;

CFaceTriangulator::~CFaceTriangulator() = default;

std::unique_ptr<BCMesh> CFaceTriangulator::CreateMesh() const
{
    return std::make_unique<BCMesh>();
}

int CFaceTriangulator::GetTriangles(std::vector<CFaceTriangulatorTriangle>& triangles) const
{
    triangles = m_triangles;
    return static_cast<int>(triangles.size());
}

bool CFaceTriangulator::Triangulate()
{
    // Running out of memory inside the mesh ends this triangulation only.
    try {
        return m_mode == kEarClipping ? TriangulateByEars() : TriangulateSampled();
    } catch (const std::bad_alloc&) {
        // Drops the half-built mesh and any triangles already stored, so GetTriangles then returns
        // none.
        m_mesh.reset();
        m_triangles.clear();
        return false;
    }
}

// A polygon whose Newell normal vanishes has no area; one whose first edge has
// no length gives the projection no direction. Neither can be triangulated.
bool CFaceTriangulator::HasAreaAndFirstEdge() const
{
    if (m_polygon.size() < 3 || Length3D(m_polygon[1] - m_polygon[0]) <= kZeroLength)
        return false;
    CPoint3D normal;
    PolygonNormal3D(normal, m_polygon, false);
    return Length3D(normal) > 0.0;
}

bool CFaceTriangulator::Project(const CPoint3DArray& polygon, CPoint2DArray& projected)
{
    if (polygon.size() < 3)
        return false;
    PolygonNormal3D(m_n, polygon, false);
    // U follows the first edge and V is perpendicular to it within the plane, so the second point
    // lands at (edge length, 0).
    m_u = polygon[1] - polygon[0];
    Normalize3DVec(m_u);
    CrossProduct3D(m_n, m_u, m_v);
    Normalize3DVec(m_v);
    projected.clear();
    projected.reserve(polygon.size());
    for (const CPoint3D& p : polygon) {
        const CPoint3D d = p - polygon[0];
        projected.push_back({DotProduct3DVec(d, m_u), DotProduct3DVec(d, m_v)});
    }
    return true;
}

void CFaceTriangulator::Unproject()
{
    const CPoint3D& origin = m_polygon[0];
    for (CFaceTriangulatorTriangle& triangle : m_triangles) {
        CPoint3D mapped[3];
        for (int i = 0; i < 3; ++i) {
            const CPoint3D& v = triangle.vertices[i];
            mapped[i] = origin + m_u * v.x + m_v * v.y + m_n * v.z;
        }
        triangle.Set(mapped[0], mapped[1], mapped[2]);
    }
}

bool CFaceTriangulator::TriangulateByEars()
{
    m_triangles.clear();
    const std::size_t n = m_polygon.size();
    if (n < 4 || !HasAreaAndFirstEdge())
        return false;
    // A closed polygon repeats its first point, so four points are a single triangle and need no
    // projection.
    if (n == 4) {
        m_triangles.resize(1);
        m_triangles[0].Set(m_polygon[0], m_polygon[1], m_polygon[2]);
        return true;
    }
    CPoint2DArray projected;
    if (!Project(m_polygon, projected))
        return false;
    std::vector<int> indices;
    if (!TriangulatePolygonEars(projected, indices) || indices.empty())
        return false;
    m_triangles.resize(indices.size() / 3);
    // The projection keeps the order and number of the points, so the indices apply directly to
    // the points in space and nothing has to be mapped back.
    for (std::size_t t = 0; t < m_triangles.size(); ++t)
        m_triangles[t].Set(m_polygon[indices[3 * t]], m_polygon[indices[3 * t + 1]], m_polygon[indices[3 * t + 2]]);
    return true;
}

bool CFaceTriangulator::TriangulateSampled()
{
    CPoint2DArray projected;
    double area = 0.0;
    if (!HasAreaAndFirstEdge() || !Project(m_polygon, projected) || !PolygonArea2D(projected, area))
        return false;
    // Solves area / count = 0.433 s^2 for s: an area of 43.3 with 100 samples gives a spacing of
    // about 1. Without a positive count the spacing is infinite, so the boundary gets no extra
    // points.
    const double spacing = m_sampleCount > 0 ? std::sqrt(area / m_sampleCount * kInverseTriangleFactor)
                                             : HUGE_VAL;
    CPoint2DArray boundary;
    if (!SubdivideBoundary(projected, spacing, boundary))
        return false;

    m_mesh = CreateMesh();
    m_mesh->SetOuterBoundary(boundary, true);
    m_mesh->GenerateMesh(kMeshQuadtree, kElementTriangle, 0.0);
    std::vector<int> nodes1, nodes2, nodes3;
    const int count = m_mesh->GetElements(nodes1, nodes2, nodes3);
    m_triangles.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        CPoint3D corners[3];
        const int nodes[3] = {nodes1[i], nodes2[i], nodes3[i]};
        for (int k = 0; k < 3; ++k)
            m_mesh->GetNode(nodes[k], corners[k].x, corners[k].y);
        // These corners are still plane coordinates; the normal and area set here are replaced in
        // Unproject.
        m_triangles[i].Set(corners[0], corners[1], corners[2]);
    }
    m_mesh.reset();
    Unproject();
    return true;
}

bool CFaceTriangulator::SubdivideBoundary(const CPoint2DArray& polygon, double spacing, CPoint2DArray& out)
{
    out.clear();
    if (polygon.empty())
        return true;
    out.push_back(polygon[0]);
    for (std::size_t i = 0; i + 1 < polygon.size(); ++i) {
        const CPoint2D& a = polygon[i];
        const CPoint2D& b = polygon[i + 1];
        // Rounds to the nearest whole number, with exact halves going down: at spacing 1 a length
        // of 2.6 gives 3 divisions and 2.5 gives 2.
        const double divisions = std::trunc(std::hypot(b.x - a.x, b.y - a.y) / spacing + 0.49999999);
        // Written as a negation so that NaN, from a zero length over a zero spacing, is refused
        // too. The test must precede the cast, since a huge value does not fit an int.
        if (!(divisions <= kMaxSegmentDivisions)) {
            out.clear();
            return false;
        }
        const int k = static_cast<int>(divisions);
        // Adds inner points only: k = 3 gives those at 1/3 and 2/3, while k of 0 or 1 gives none.
        // The end point is appended unchanged, so original corners stay exact.
        for (int j = 1; j < k; ++j)
            out.push_back(a + (b - a) * (static_cast<double>(j) / k));
        out.push_back(b);
    }
    return true;
}
