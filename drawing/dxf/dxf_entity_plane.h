#pragma once

#include <string>

#include "drawing/dxf/dxf_records.h"

// How an entity drawn in a plane of its own (ARC, CIRCLE, LWPOLYLINE, a 2D
// POLYLINE) shows in the drawing. Its coordinates are given in the object
// coordinate system of its extrusion direction (groups 210, 220, 230; the
// drawing's own (0, 0, 1) when they are missing). Facing up, the entity is
// seen as its coordinates stand; facing down (0, 0, -1), as CAD programs
// write an entity they mirrored, it is seen mirrored: x negated. A plane
// tilted out of the drawing's shows no outline in it and is refused.
struct CDxfEntityPlane {
  bool mirrored = false;
  // Names the entity with its line and its direction; empty when it is read.
  std::string refusal;
};

// The plane of the entity starting at `record`; a LINE, a POINT and a 3D
// POLYLINE give their points in the drawing's own coordinates: neither
// mirrored nor refused. The direction's values must be numbers (checked
// before, with the entity's other values).
CDxfEntityPlane ReadDxfEntityPlane(const CDxfRecord& record);
