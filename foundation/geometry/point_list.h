#pragma once

#include "foundation/geometry/point2d.h"
#include "foundation/geometry/point3d.h"

// A 2D point array with a closed flag; the flag makes polyline lengths count
// the segment from the last point back to the first. It is a CPoint2DArray, so
// every polygon routine takes it as it is.
class CPointList2D : public CPoint2DArray {
public:
    explicit CPointList2D(bool closed = false) : m_closed(closed) {}
    CPointList2D(const CPoint2DArray& points, bool closed) : CPoint2DArray(points), m_closed(closed) {}

    bool IsClosed() const { return m_closed; }
    void SetClosed(bool closed) { m_closed = closed; }
    // Replaces the points; the closed flag stays as it is.
    void Copy(const CPoint2DArray& points) { CPoint2DArray::operator=(points); }

private:
    bool m_closed = false;
};

class CPointList3D : public CPoint3DArray {
public:
    CPointList3D() = default;

    // Replaces the contents by the 2D points lifted to height z.
    void From2D(const CPointList2D& points, double z);
    // Resizes `out` to this list's count and copies x and y.
    void To2D(CPoint2DArray& out) const;
};
