#pragma once

// Bringing an angle into a window by whole turns (360 degrees or 2*pi radians).
//
// Adding or subtracting a turn in a loop never ends for an infinite or NaN
// angle and takes for ever for a huge one, so non-finite values are refused
// (false, value unchanged) and a value more than a few turns beyond the bound
// is first reduced with fmod, which removes whole turns exactly. The loops then
// run at most a couple of times.

inline constexpr double kFullTurnDegrees = 360.0;
inline constexpr double kFullTurnRadians = 6.283185307179586;

// Subtracts whole turns while value >= upper.
bool SubtractTurnsBelow(double& value, double upper, double turn);
// Adds whole turns while value < lower.
bool AddTurnsUpTo(double& value, double lower, double turn);
