#include "foundation/geometry/angle_turns.h"

#include <cmath>

namespace {

// Beyond this many turns from the bound the remainder is taken with fmod.
constexpr double kLoopTurns = 4.0;

} // namespace

bool SubtractTurnsBelow(double& value, double upper, double turn)
{
    if (!std::isfinite(value))
        return false;
    if (value - upper > kLoopTurns * turn)
        value = std::fmod(value, turn);
    while (value >= upper)
        value -= turn;
    return true;
}

bool AddTurnsUpTo(double& value, double lower, double turn)
{
    if (!std::isfinite(value))
        return false;
    if (lower - value > kLoopTurns * turn)
        value = std::fmod(value, turn);
    while (value < lower)
        value += turn;
    return true;
}
