#pragma once

#include "foundation/geometry/point3d.h"

// The largest d.x * d.x + d.y * d.y + d.z * d.z over the differences d of two
// points of the array (0 for fewer than two; a pair with a coordinate that is
// not a number counts for nothing), bit for bit what a comparison of every
// pair finds, without comparing every pair: points go into runs of
// consecutive points with a bounding box each, and two runs whose boxes
// cannot hold a pair further apart than one already measured are passed by.
double LargestSquaredDistance(const CPoint3DArray& points);
