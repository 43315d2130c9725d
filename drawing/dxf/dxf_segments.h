#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "drawing/dxf/dxf_chain.h"
#include "drawing/dxf/dxf_read_settings.h"
#include "drawing/dxf/dxf_records.h"

// Chords of a CIRCLE, whatever an arc gets.
constexpr int kDxfCircleChords = 33;
// The straight pieces a drawing may give: many arcs at the largest arc
// discretisation would otherwise fill the memory.
constexpr std::size_t kDxfMaxSegments = 2000000;
inline constexpr const char* kDxfTooManySegmentsMessage =
    "The drawing gives more than 2000000 line segments. Reduce the DXF Arc Discretizations in the "
    "Preferences.";

// An entity left out of the line work because a value of it is not a finite
// number, kept so that the caller can tell whether it mattered.
struct CDxfDroppedEntity {
  std::string reason;  // names the entity with its line and the value with its own
  std::string layer;
  std::size_t position = 0;  // how many segments came before it
};

// An entity of a kind that draws line work the reader does not take
// (ELLIPSE, SPLINE, a block's INSERT, a POLYLINE that is a polyface or
// polygon mesh, ...), kept so that the caller can say what it left out.
struct CDxfSkippedEntity {
  std::string name;  // the entity's, a mesh named as such: "POLYLINE (polyface mesh)"
  int line = 0;  // of its name
  std::string layer;
};

struct CDxfSegments {
  std::vector<CDxfSegment> segments;
  std::vector<CDxfDroppedEntity> dropped;
  std::vector<CDxfSkippedEntity> skipped;
  std::string error;  // why the entities were refused; then there are no segments
};

// The straight segments of the supported entities (LINE, POINT, ARC, CIRCLE,
// LWPOLYLINE, POLYLINE with its VERTEX records unless it is a mesh), in file
// order, each arc and bulge in `arc_chords` chords (at least one), each end
// with its source, in the drawing's coordinates (an entity facing down, mirrored; see
// CDxfEntityPlane). An entity that lacks a coordinate it needs gives nothing;
// other entities are skipped, those drawing line work listed. An entity with
// a coordinate, radius, angle, bulge or extrusion that is not a finite
// number, whose curve gives points that are not, or whose plane is tilted out
// of the drawing's, is dropped and listed, so that no such point reaches the
// chaining. A polyline flag that is not a whole number in range refuses them
// all.
CDxfSegments DxfRecordsToSegments(const std::vector<CDxfRecord>& records,
                                  int arc_chords = CDxfReadSettings::kDefaultArcChords);
