#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drawing/dxf/dxf_chain.h"
#include "drawing/dxf/dxf_segments.h"

// What a user should hear of a section taken from a drawing where the import
// gives another outline than the drawing shows, each a line of the message
// shown before the section replaces the old one.

// A layer whose name starts with "EXCAVATION", in any case: the layer a
// drawing names as the section's.
bool IsExcavationLayer(const std::string& layer);

// The chain taken is open: the import joins its tail to its head with a
// straight side. Nothing for a closed chain.
std::optional<std::string> DescribeClosedOutline(const CDxfChain& outline);

// Line work on the section's layers that the outline leaves out: every other
// chain on an EXCAVATION layer (a crown that misses a wall by a hair, a second
// outline), with how near its nearest end comes to the outline, and every
// entity of a kind the import does not read (ELLIPSE, SPLINE, ...) on an
// EXCAVATION layer or on the outline's own. `chains` may hold any chains of
// the drawing, the outline among them; those on other layers are passed by. At most a screenful is named; the rest
// are counted.
std::vector<std::string> DescribeLeftOut(const CDxfChain& outline, const std::vector<CDxfChain>& chains,
                                         const std::vector<CDxfSkippedEntity>& skipped);

// Entities of a kind the import does not read, on any layer: why a drawing
// may give no section at all.
std::vector<std::string> DescribeUnread(const std::vector<CDxfSkippedEntity>& skipped);

// The drawing names a unit ($INSUNITS) other than the model's length unit
// (`model_units`, metres or feet as DXF codes them) and than no unit: its
// numbers are taken as they stand all the same.
std::optional<std::string> DescribeDrawingUnits(std::optional<int> drawing_units, int model_units);

// The remarks as one message: a heading line, then each remark as a bullet.
std::string FormatDxfSectionRemarks(const std::vector<std::string>& remarks);
