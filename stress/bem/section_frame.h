#pragma once

#include "foundation/geometry/point3d.h"

// The frame of the opening's cross-section: z' along the tunnel axis (pointing
// against its trend), x' horizontal, y' completing the right-handed frame
// (vertical for a horizontal axis). Global axes are x east, y north, z up;
// angles in degrees, trend clockwise from north, plunge downward.
class CSectionFrame
{
public:
    void SetAxis(double trend, double plunge);
    void Compute();

    // The global unit vector of a direction given by its trend and plunge.
    static CPoint3D TrendPlungeVector(double trend, double plunge);
    // The components of a global vector along x', y', z'.
    CPoint3D Transform(const CPoint3D& v) const;
    // The direction's unit vector in the section frame; components within 1e-9
    // of zero are cleared.
    CPoint3D DirectionOf(double trend, double plunge) const;

    const CPoint3D& GetXAxis() const { return m_x; }
    const CPoint3D& GetYAxis() const { return m_y; }
    const CPoint3D& GetZAxis() const { return m_z; }

private:
    double m_trend = 0.0;
    double m_plunge = 0.0;
    CPoint3D m_x{1.0, 0.0, 0.0};
    CPoint3D m_y{0.0, 1.0, 0.0};
    CPoint3D m_z{0.0, 0.0, 1.0};
};
