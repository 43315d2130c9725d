#pragma once

#include "stress/mesh/bc_mesh.h"

// The quadtree node insertion as it was first written: a square grid of
// N x N cells over the longer side of the nodes' bounds, every cell counted
// against every boundary node, every corner of every cell tested for inside.
// Slow on long thin regions, but plain; the mesh's own insertion must add
// the same nodes in the same order. `outer` is the outer boundary as the
// mesh stores it (no closing point).
namespace mesh_test {

void ReferenceInsertNodesQuadtree(BCMesh& mesh, const CPoint2DArray& outer);

} // namespace mesh_test
