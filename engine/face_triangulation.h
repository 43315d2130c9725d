#pragma once

#include "engine/wedge_face.h"
#include "foundation/geometry/point2d.h"

// Outlines into the triangular faces the engine draws and integrates over.
// Each face gets its three vertices only; normals, areas and owner codes are
// the caller's. Closed outlines repeat their first point at the end.

// A planar outline in space, by ear clipping in its own plane. False, with
// the list empty, when it cannot be cut.
bool TriangulateFacePolygon(const CPoint3DArray& outline, CWedgeFaceList& faces);

// The opening's cross-section lifted to z': ear clipping first, as it is
// cheap, and the mesh generator where ear clipping gets stuck.
void TriangulateSectionPolygon(const CPoint2DArray& polygon, double z, CWedgeFaceList& faces);

// The region between the cross-section and one hole in it (an end wedge's
// footprint), at z'. The list is emptied first.
void TriangulateRegionWithHole(const CPoint2DArray& outer, const CPoint2DArray& hole, double z,
                               CWedgeFaceList& faces);
