#pragma once

#include "engine/wedge_face.h"
#include "foundation/geometry/point2d.h"
#include "model/wedge_flags.h"

#include <array>
#include <vector>

class CWedgeAnalysis;

// The drawable surface of the opening between the axial minimum and maximum:
// two wall triangles per section segment and, when the ends are analysed,
// the two end caps.
class CExcavationSurface {
public:
    // Appends the wall faces, segment by segment, then (with ends) cap 0 at
    // the axial maximum and cap 1 at the minimum; maps the whole list to
    // global coordinates for frame 1; marks every face as excavation surface.
    // The wedge flags do not change the result. Returns the list's length.
    int GetFacePolygons(const CWedgeFlags& flags, int frame, CWedgeFaceList& faces, bool include_ends) const;

    std::array<CPoint3D, 3> axes;
    double axial_maximum = 0.0;
    double axial_minimum = 0.0;
    bool ends = false;
    CPoint2DArray section;
    std::vector<CWedgeFaceList> segment_faces;
    std::array<CWedgeFaceList, 2> end_caps;
};
