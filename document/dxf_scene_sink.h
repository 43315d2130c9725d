#pragma once

#include <string>

#include "foundation/geometry/point3d.h"
#include "platform/colour_ref.h"

// Where the wedge scene hands its geometry while it is exported as DXF: each
// planar face and each bolt line it wants written.
class CDxfSceneSink
{
public:
    virtual ~CDxfSceneSink() = default;
    // A planar face of `count` vertices, each moved by `offset`, in the DXF
    // colour number `colour` on the layer.
    virtual void WriteFace(const CPoint3D* face, int count, int colour, const CPoint3D& offset,
                           const std::string& layer) = 0;
    virtual void WriteBoltLine(const CPoint3D& start, const CPoint3D& end, COLORREF colour) = 0;
};
