/*
 * Converts between trend and plunge angles and direction vectors, and folds a stored pair into its
 * standard range. CTrendPlunge keeps raw degrees until Normalise is called; the free functions
 * work on plain doubles and do not use the class.
 */
#include "foundation/geometry/trend_plunge.h"

#include <cmath>

namespace {

constexpr int kDegrees = 0;
constexpr int kNoNormalisation = 0;

} // namespace

CTrendPlunge::CTrendPlunge()
    : m_plunge(0.0, kDegrees, kNoNormalisation), m_trend(0.0, kDegrees, kNoNormalisation)
{
}

void CTrendPlunge::Set(double plunge, double trend)
{
    m_plunge.Set(plunge, kDegrees, kNoNormalisation);
    m_trend.Set(trend, kDegrees, kNoNormalisation);
}

bool CTrendPlunge::Normalise()
{
    if (!m_plunge.Normalise(kAngleRangeHalfTurns))
        return false;
    double plunge = m_plunge.GetDegrees();
    // The opposite direction of the same line: negated plunge, reversed trend.
    if (plunge < 0.0) {
        plunge = -plunge;
        m_trend.Add(Angle180Degrees());
    }
    // Past the vertical, the same direction is reached from the opposite side: plunge 120 at trend
    // 30 becomes 60 at 210. After a negative plunge both steps can apply, and the two half turns
    // cancel.
    if (plunge > 90.0) {
        plunge = 180.0 - plunge;
        m_trend.Add(Angle180Degrees());
    }
    m_plunge.Set(plunge, kDegrees, kNoNormalisation);
    // Comes last because the half turns above can push the trend past a full turn.
    return m_trend.Normalise(kAngleRangeFullTurn);
}

void TrendPlungeToVector(double trend, double plunge, CPoint3D& vector)
{
    const double t = DegreesToRadians(trend);
    const double p = DegreesToRadians(plunge);
    vector = CPoint3D(std::cos(p) * std::sin(t), std::cos(p) * std::cos(t), -std::sin(p));
}

CPoint3D TrendPlungeToVector(double trend, double plunge)
{
    CPoint3D vector;
    TrendPlungeToVector(trend, plunge, vector);
    return vector;
}

void VectorToTrendPlunge(const CPoint3D& vector, double& trend, double& plunge)
{
    const double h = std::sqrt(vector.x * vector.x + vector.y * vector.y);
    // Keeps a near-zero h out of the division below; the trend is undefined here, so 0 is chosen.
    if (std::fabs(h) < 1e-7) {
        plunge = vector.z < 0.0 ? 90.0 : -90.0;
        trend = 0.0;
        return;
    }
    plunge = RadiansToDegrees(std::atan(-vector.z / h));
    // The arguments are x then y because trend is measured from north: due east (1,0) gives 90.
    trend = RadiansToDegrees(std::atan2(vector.x, vector.y));
    if (trend < 0.0)
        trend += 360.0;
    // A tiny negative trend plus 360 can round to exactly 360, which must become 0.
    if (trend >= 360.0)
        trend -= 360.0;
}
