#pragma once

#include <array>
#include <vector>

#include "foundation/geometry/point2d.h"

// One triangle clipped to one band: 3 to 6 points, the last repeating the
// first. Edge flag k is set when the edge from point k to point k + 1 lies on
// the band's upper level, so every contour line is drawn once, as the top of
// the band below it.
struct CContourBandPolygon {
  int count = 0;
  std::array<CPoint2D, 6> points{};
  std::array<bool, 6> edge_on_upper{};
  std::array<double, 6> values{};
};

using CContourBandList = std::vector<CContourBandPolygon>;

// The band lists of a plot, one per band, 62 of them (drawing visits lists 0
// to N of a scale of at most 61 bands).
constexpr int kBandListCount = 62;
using CContourBandStore = std::array<CContourBandList, kBandListCount>;

// The part of the triangle (p, z) whose values lie in [lo, hi], walking its
// edges in order. False when less than a polygon remains.
bool ClipTriangleToBand(const CPoint2D p[3], const double z[3], double lo, double hi,
                        CContourBandPolygon& out);
