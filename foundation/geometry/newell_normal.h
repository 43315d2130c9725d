#pragma once

#include "foundation/geometry/point3d.h"

// Newell's normal of a closed polygon (not normalised): twice the projected
// areas on the coordinate planes, pointing the way a counter-clockwise polygon
// faces. Robust for slightly non-planar outlines.
CPoint3D NewellNormal(const CPoint3D* points, int count);
