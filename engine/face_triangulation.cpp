/*
 * Cuts outlines into triangles by separate routes: a planar outline in space, a section lifted to
 * one z, and a section with a hole. Each route empties the caller's list before filling it, so
 * nothing from an earlier call survives.
 */
#include "engine/face_triangulation.h"

#include "engine/wedge_mesh.h"
#include "foundation/geometry/ear_clipping.h"
#include "stress/face/face_triangulator.h"
#include "stress/mesh/bc_mesh.h"

bool TriangulateFacePolygon(const CPoint3DArray& outline, CWedgeFaceList& faces)
{
    faces.clear();
    CFaceTriangulator triangulator;
    triangulator.SetMode(CFaceTriangulator::kEarClipping);
    triangulator.SetPolygon(outline);
    if (!triangulator.Triangulate())
        return false;
    std::vector<CFaceTriangulatorTriangle> triangles;
    triangulator.GetTriangles(triangles);
    for (const CFaceTriangulatorTriangle& t : triangles)
        faces.emplace_back(CPoint3DArray{t.vertices[0], t.vertices[1], t.vertices[2]});
    return !faces.empty();
}

void TriangulateSectionPolygon(const CPoint2DArray& polygon, double z, CWedgeFaceList& faces)
{
    faces.clear();
    auto lifted = [&](int i) { return CPoint3D(polygon[i].x, polygon[i].y, z); };
    const int n = static_cast<int>(polygon.size());
    // A closed triangle has four points, the last repeating the first, so it is already a single
    // face.
    if (n == 4) {
        faces.emplace_back(CPoint3DArray{lifted(0), lifted(1), lifted(2)});
        return;
    }
    // Fewer points enclose no area, and the list stays empty.
    if (n < 4)
        return;
    std::vector<int> corners;
    if (TriangulatePolygonEars(polygon, corners)) {
        // Three indices make one face, so six corners give k = 0 and 3. Adding 2 to k, rather than
        // subtracting from the unsigned size, keeps an empty list from wrapping round.
        for (size_t k = 0; k + 2 < corners.size(); k += 3)
            faces.emplace_back(CPoint3DArray{lifted(corners[k]), lifted(corners[k + 1]), lifted(corners[k + 2])});
        return;
    }
    // Polygon point i is mesh node i + 4: the four far corner nodes come first.
    BCMesh mesh;
    mesh.SetOuterBoundary(polygon, true);
    mesh.GenerateMesh(kMeshNoInterior, kElementTriangle, 0.0);
    std::vector<int> a, b, c;
    const int count = mesh.GetElements(a, b, c);
    // For n = 5 this accepts nodes 4 to 8, which are points 0 to 4; the test keeps lifted() from
    // indexing outside the polygon.
    auto node_point = [&](int node) { return node - 4 >= 0 && node - 4 < n; };
    for (int e = 0; e < count; ++e)
        if (node_point(a[e]) && node_point(b[e]) && node_point(c[e]))
            faces.emplace_back(CPoint3DArray{lifted(a[e] - 4), lifted(b[e] - 4), lifted(c[e] - 4)});
}

void TriangulateRegionWithHole(const CPoint2DArray& outer, const CPoint2DArray& hole, double z,
                               CWedgeFaceList& faces)
{
    faces.clear();
    CWedgeMesh mesh;
    mesh.TriangulateWithHole(outer, hole, z, faces);
}
