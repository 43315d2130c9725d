#pragma once

#include "stress/mesh/bc_mesh.h"

// The quadtree node insertion as it was first written: a square grid of
// N x N cells over the longer side of the nodes' bounds, every cell counted
// against every boundary node, every corner of every cell tested for inside.
// Slow on long thin regions, but plain; the mesh's own insertion must add
// the same nodes in the same order. `outer` and `holes` are the boundaries as
// the mesh stores them (no closing points).
namespace mesh_test {

void ReferenceInsertNodesQuadtree(BCMesh& mesh, const CPoint2DArray& outer, const std::vector<CPoint2DArray>& holes);

} // namespace mesh_test
