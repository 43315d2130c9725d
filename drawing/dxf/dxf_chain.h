#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "drawing/dxf/dxf_read_settings.h"
#include "foundation/geometry/point2d.h"

// Where a point of the line work stands in the file, so that a point that
// cannot be taken is named: its entity (the name and the line of the name)
// and the lines of the groups that give the point. A point the reader works
// out on an arc or circle has no such groups; on a polyline's bulge arc it
// names the bulge's line instead.
struct CDxfPointSource {
  const char* entity = "";  // one of the entity names the reader takes
  std::int32_t entity_line = 0;
  std::int32_t x_line = 0;  // 0 for a point worked out on a curve
  std::int32_t y_line = 0;
  std::int32_t bulge_line = 0;  // of the bulge whose arc the point lies on
};

// One straight piece of the line work of a DXF file, with its layer.
struct CDxfSegment {
  CDxfSegment() = default;
  CDxfSegment(const CPoint2D& start_point, const CPoint2D& end_point, std::string segment_layer,
              const CDxfPointSource& start_from = {}, const CDxfPointSource& end_from = {})
      : start(start_point), end(end_point), layer(std::move(segment_layer)), start_source(start_from),
        end_source(end_from) {}

  CPoint2D start;
  CPoint2D end;
  std::string layer;
  CDxfPointSource start_source;
  CDxfPointSource end_source;
};

// Segments joined end to end: the points from head to tail with where each
// comes from, the layer of the first segment, and closed when the head meets
// the tail (then the first point is repeated at the end, exactly). Chains
// come in the order of the segments that start them: `first_segment` is that
// segment's place in the list.
struct CDxfChain {
  CPoint2DArray points;
  std::vector<CDxfPointSource> sources;
  std::string layer;
  bool closed = false;
  std::size_t first_segment = 0;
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
