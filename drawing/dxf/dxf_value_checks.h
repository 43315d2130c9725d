#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "drawing/dxf/dxf_chain.h"
#include "drawing/dxf/dxf_records.h"

// Why the entity in records `first` to `last` (a POLYLINE with its VERTEX
// records, any other entity alone) cannot be read as it stands, "" when it
// can: the reader would skip a value it cannot parse and give another
// outline, so every coordinate, radius, angle, bulge and extrusion of an
// entity it reads (LINE, POINT, ARC, CIRCLE, LWPOLYLINE, a POLYLINE with its
// VERTEX records) must be a finite number. The reason names the record with its line and the
// value with its own.
std::string FindNonFiniteDxfValue(const std::vector<CDxfRecord>& records, std::size_t first,
                                  std::size_t last);

// Why an entity whose values are all finite still gives no finite points
// (an arc's values overflow on the way to its points).
std::string DescribeNonFiniteCurve(const CDxfRecord& entity);

// Why the chain's points do not all lie within `limit` of the origin on both
// axes, "" when they do: the first point beyond, named by its entity and by
// the group or bulge that gives it.
std::string FindDxfPointBeyond(const CDxfChain& chain, double limit);
