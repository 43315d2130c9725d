#pragma once

#include "foundation/geometry/point2d.h"

// Where a wedge number's baseline begins relative to its anchor, in window
// coordinates with y up: out along the number's direction (`angle`, measured
// in those coordinates) by the text's own width and height, then back by 0.32
// of the width and 0.24 of the height, so that the number stands beside its
// wedge on the side the direction points to.
CPoint2D LabelBaselineOffset(double angle, double width, double height);

// The same place on a page or picture whose y runs downwards, `angle` being
// measured there.
CPoint2D LabelBaselineOffsetOnPage(double angle, double width, double height);
