#pragma once

#include <string>
#include <vector>

#include "drawing/dxf/dxf_chain.h"

class CDxfFile;

// The chain of a drawing that becomes the opening section.
struct CDxfSectionChoice {
    CDxfChain chain;
    // Why the drawing cannot give its section ("" when it can): the chain
    // taken has a point beyond the limit, or an entity left out for a value
    // that is not a finite number might have been (part of) the section.
    std::string refusal;
    // Where the section taken differs from what the drawing shows (an open
    // chain closed, line work on the section's layers left out), or, when
    // none was taken, the entities that might have made it: each a line of
    // the message the import shows (DescribeClosedOutline, DescribeLeftOut,
    // DescribeUnread).
    std::vector<std::string> remarks;

    // A chain was taken: only one that can bound an area ever is.
    bool IsFound() const { return !chain.points.empty(); }
};

// Takes the first chain on a layer whose name starts with "EXCAVATION" (any
// case), failing that the first closed chain of the file. A chain without a
// layer name is never taken, nor one with too few points to bound an area (a
// POINT, a single LINE), so a survey point drawn before the section does not
// stand in for it. Only the chain taken must lie within `limit` on both axes:
// line work elsewhere in site coordinates does not matter. An entity dropped
// for a value that is not a finite number refuses the drawing when it might
// have changed the choice: on an EXCAVATION layer, on the layer of the chain
// taken, or, when a closed chain was taken for want of an EXCAVATION one,
// before it or on the layer of a chain before it; any entity when nothing
// was taken.
CDxfSectionChoice ChooseDxfSection(CDxfFile& file, double limit);
