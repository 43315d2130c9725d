#pragma once

#include <string>
#include <vector>

#include "drawing/dxf/dxf_records.h"

// Why the line work of a drawing cannot be taken as it stands, "" when it
// can. The reader skips a value it cannot parse, which used to drop a
// polyline's vertex without a word and give another outline, so every
// coordinate, radius, angle and bulge of the entities it reads (LINE, POINT,
// ARC, CIRCLE, LWPOLYLINE, the VERTEX records of a POLYLINE) must be a
// finite number, and every point must lie within `limit` of the origin on
// both axes (a circle or arc with its whole radius). The reason names the
// entity with its line and the value with its own.
std::string FindUnusableDxfValue(const std::vector<CDxfRecord>& records, double limit);
