#pragma once

#include "engine/wedge_face.h"
#include "foundation/geometry/point2d.h"
#include "stress/mesh/bc_mesh.h"

// The mesh the engine cuts the end faces around the end wedges with.
class CWedgeMesh : public BCMesh {
public:
    CWedgeMesh() = default;
    ~CWedgeMesh() override = default;

    // Pulls the vertices of a closed polygon 0.1 % towards their mean, so a
    // hole keeps clear of an outer boundary that touches it.
    static void ShrinkTowardsMean(CPoint2DArray& polygon);
    // Meshes the outer polygon around the hole and appends the triangles at
    // z'; returns how many were appended.
    int TriangulateWithHole(const CPoint2DArray& outer, const CPoint2DArray& hole, double z,
                            CWedgeFaceList& faces);
};
