#pragma once

#include <string>
#include <vector>

#include "drawing/dxf/dxf_chain.h"
#include "drawing/dxf/dxf_records.h"

// Chords per arc of ARC entities and polyline bulges; a CIRCLE gets 33.
constexpr int kDxfArcChords = 16;
constexpr int kDxfCircleChords = 33;

struct CDxfSegments {
  std::vector<CDxfSegment> segments;
  std::string error;  // why the entities were refused; then there are no segments
};

// The straight segments of the supported entities (LINE, POINT, ARC, CIRCLE,
// LWPOLYLINE, POLYLINE with its VERTEX records), in file order. An entity
// that lacks a coordinate it needs gives nothing; other entities are skipped.
// A polyline flag that is not a whole number in range refuses them all.
CDxfSegments DxfRecordsToSegments(const std::vector<CDxfRecord>& records);
