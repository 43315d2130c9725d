#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drawing/dxf/dxf_read_settings.h"
#include "foundation/geometry/point2d.h"

// One straight piece of the line work of a DXF file, with its layer.
struct CDxfSegment {
  CPoint2D start;
  CPoint2D end;
  std::string layer;
};

// Segments joined end to end: the points from head to tail, the layer of the
// first segment, and closed when the head meets the tail (then the first
// point is repeated at the end, exactly).
struct CDxfChain {
  CPoint2DArray points;
  std::string layer;
  bool closed = false;
};

// Two points match when both coordinate differences lie below the larger of
// epsilon and epsilon times the largest magnitude among the four coordinates
// compared, so a drawing far from the origin does not make small features
// near it collapse; equal points always match (also for epsilon 0).
bool DxfPointsMatch(const CPoint2D& a, const CPoint2D& b, double epsilon = CDxfReadSettings::kDefaultEpsilon);
// Layers match on their first 8 characters (older programs cut names there),
// which are the layer's key.
bool DxfLayersMatch(const std::string& a, const std::string& b);
std::string_view DxfLayerKey(const std::string& layer);

// Joins the segments into chains, in the order of the segments that start
// them, their ends matched within epsilon (DxfPointsMatch).
std::vector<CDxfChain> ChainDxfSegments(const std::vector<CDxfSegment>& segments,
                                        double epsilon = CDxfReadSettings::kDefaultEpsilon);
