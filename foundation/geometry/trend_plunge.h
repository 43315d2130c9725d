#pragma once

#include "foundation/geometry/angle.h"
#include "foundation/geometry/point3d.h"

// A line's orientation as trend and plunge in degrees: trend clockwise from
// north, plunge downward from the horizontal.
class CTrendPlunge {
public:
    CTrendPlunge();

    // Stores both without normalising.
    void Set(double plunge, double trend);
    // Brings the pair to plunge in [0, 90] and trend in [0, 360) while keeping
    // the same line: a negative plunge is mirrored through the horizontal and
    // the trend turned half a turn. False when either angle is not finite.
    bool Normalise();

    double GetPlunge() const { return m_plunge.GetDegrees(); }
    double GetTrend() const { return m_trend.GetDegrees(); }

private:
    CAngle m_plunge;
    CAngle m_trend;
};

// Unit direction of a trend and plunge in degrees, with x east, y north and
// z up, so that a positive plunge points downward:
// (cos p * sin t, cos p * cos t, -sin p).
void TrendPlungeToVector(double trend, double plunge, CPoint3D& vector);
CPoint3D TrendPlungeToVector(double trend, double plunge);

// The inverse: trend in [0, 360) and plunge in degrees, positive downward. A
// vector within 1e-7 of vertical has trend 0 and plunge 90 (pointing down) or
// -90 (up, also for the zero vector).
void VectorToTrendPlunge(const CPoint3D& vector, double& trend, double& plunge);
