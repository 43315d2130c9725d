#pragma once

#include <array>

#include "foundation/geometry/point3d.h"

// The frame a tunnel's cross-section is analysed and shown in, as unit
// vectors in global coordinates (x east, y north, z up), from the tunnel's
// trend and plunge in degrees:
//   z' along the tunnel axis but against its trend (the section is seen
//      looking along the trend);
//   x' = up x z', horizontal (east for a tunnel trending north);
//   y' = z' x x', the section's upward direction.
// A vertical tunnel (plunge 90) has z' straight up, y' horizontal towards
// the trend and x' = y' x z'.
std::array<CPoint3D, 3> SectionFrameAxes(double trend, double plunge);

// A vector given by its x', y', z' components, in global coordinates.
CPoint3D SectionToGlobal(const std::array<CPoint3D, 3>& axes, const CPoint3D& vector);
