/*
 * Triangulates the region between an outer polygon and a hole, and appends the triangles to a face
 * list at one height z. The hole is shrunk as a copy, so the caller's polygon stays unchanged.
 */
#include "engine/wedge_mesh.h"

void CWedgeMesh::ShrinkTowardsMean(CPoint2DArray& polygon)
{
    // Leaves out the repeated closing point, which would otherwise pull the mean towards the first
    // vertex.
    const int k = static_cast<int>(polygon.size()) - 1;
    if (k < 3)
        return;
    CPoint2D mean;
    for (int i = 0; i < k; ++i)
        mean += polygon[i];
    mean *= 1.0 / k;
    // With the mean at x = 0, a vertex at x = 10 moves to 9.99.
    for (int i = 0; i < k; ++i)
        polygon[i] = mean + 0.999 * (polygon[i] - mean);
    polygon[k] = polygon[0];
}

int CWedgeMesh::TriangulateWithHole(const CPoint2DArray& outer, const CPoint2DArray& hole, double z,
                                    CWedgeFaceList& faces)
{
    CPoint2DArray pulled_in = hole;
    ShrinkTowardsMean(pulled_in);
    SetOuterBoundary(outer, true);
    AddInnerBoundary(pulled_in);
    GenerateMesh(kMeshNoInterior, kElementTriangle, 0.0);

    const BCMeshElement* first = FirstElement();
    if (first == nullptr)
        return 0;
    int added = 0;
    const BCMeshElement* element = first;
    do {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
        if (element->outside == 0 && element->inHole == 0 && GetNode(element->node1, x1, y1) &&
            GetNode(element->node2, x2, y2) && GetNode(element->node3, x3, y3)) {
            faces.emplace_back(CPoint3DArray{{x1, y1, z}, {x2, y2, z}, {x3, y3, z}});
            ++added;
        }
        // The elements are linked in a ring, so the walk ends on returning to the first, or at a
        // null link.
        element = element->ringNext;
    } while (element != nullptr && element != first);
    return added;
}
