#pragma once

#include <string>
#include <vector>

#include "foundation/geometry/point2d.h"

// A user-defined bolt force diagram: the capacity (y, force units) at each
// distance along the bolt (x, length units).
struct CBoltForceDiagram
{
    CPoint2DArray points;
    std::string name;

    friend bool operator==(const CBoltForceDiagram&, const CBoltForceDiagram&) = default;
};

using CBoltForceDiagramArray = std::vector<CBoltForceDiagram>;
