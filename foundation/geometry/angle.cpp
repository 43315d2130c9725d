#include "foundation/geometry/angle.h"

#include "foundation/geometry/angle_turns.h"

#include <cmath>

namespace {

constexpr double kDegreesToRadians = 0.017453292519943295;
constexpr double kRadiansToDegrees = 57.29577951308232;

// Lower bound of a range in turns: range 1 starts at 0, range 2 half a turn
// below, range 3 a whole turn below; each spans its width in turns.
bool RangeBounds(int range, double turn, double& lower, double& width)
{
    switch (range) {
    case kAngleRangeFullTurn: lower = 0.0; width = turn; return true;
    case kAngleRangeHalfTurns: lower = -turn / 2.0; width = turn; return true;
    case kAngleRangeTwoTurns: lower = -turn; width = 2.0 * turn; return true;
    default: return false;
    }
}

bool NormaliseInUnit(double& value, bool radians, int range)
{
    const double turn = radians ? kFullTurnRadians : kFullTurnDegrees;
    double lower = 0.0, width = 0.0;
    if (!RangeBounds(range, turn, lower, width))
        return std::isfinite(value);
    const double upper = lower + width;
    if (!SubtractTurnsBelow(value, upper, turn) || !AddTurnsUpTo(value, lower, turn))
        return false;
    // Rounding of the last added turn may land on the upper bound, which stands
    // for the lower one a turn away.
    if (value >= upper)
        value -= turn;
    return true;
}

} // namespace

double DegreesToRadians(double degrees)
{
    return degrees * kDegreesToRadians;
}

double RadiansToDegrees(double radians)
{
    return radians * kRadiansToDegrees;
}

double NormalizeAngle(double value, int radians, int range)
{
    NormaliseInUnit(value, radians == 1, range);
    return value;
}

bool NormalizeAngleValue(int radians, double& angle)
{
    if (radians != 0 && radians != 1)
        return std::isfinite(angle);
    return NormaliseInUnit(angle, radians == 1, kAngleRangeFullTurn);
}

CAngle::CAngle(double value, int radians, int range)
{
    Set(value, radians, range);
}

void CAngle::Set(double value, int radians, int range)
{
    m_value = value;
    m_radians = radians == 1 ? 1 : 0;
    Normalise(range);
}

bool CAngle::Normalise(int range)
{
    return NormaliseInUnit(m_value, IsRadians(), range);
}

double CAngle::GetRadians() const
{
    return IsRadians() ? m_value : DegreesToRadians(m_value);
}

double CAngle::GetDegrees() const
{
    return IsRadians() ? RadiansToDegrees(m_value) : m_value;
}

double CAngle::Cos() const
{
    return std::cos(GetRadians());
}

double CAngle::Sin() const
{
    return std::sin(GetRadians());
}

void CAngle::Add(const CAngle& other)
{
    m_value += IsRadians() ? other.GetRadians() : other.GetDegrees();
}

const CAngle& Angle180Degrees()
{
    static const CAngle angle(180.0, 0, 0);
    return angle;
}
