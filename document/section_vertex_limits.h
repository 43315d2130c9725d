#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "foundation/geometry/point2d.h"

// A section vertex hundreds of kilometres out comes from a damaged file, not
// a tunnel, and gives wedges of absurd weight. The readers of model files,
// undo snapshots and DOS input files keep such a vertex as it stands (moving
// it would make another section) and name it, so that the user can mend it
// in Opening > Coordinate Table...: one note per coordinate beyond the length every
// other value of a model is held to, none for a vertex within it.
std::vector<std::string> DescribeFarVertex(std::size_t line, int index, const CPoint2D& vertex);

// How each such note ends: a saved model keeps the vertex, so its warning
// comes back on every opening until the user mends the vertex.
inline constexpr const char* kFarVertexKept =
    "the vertex is kept as it stands for Opening > Coordinate Table... to mend";
