#pragma once

// A round contour interval for a value range: the interval is a multiple of
// 0.5 times a power of ten, the minimum a multiple of the interval at or below
// the old minimum, and the maximum the minimum plus n intervals, at or above
// the old maximum. A range whose ends are reversed is ordered first. False,
// with nothing changed, for fewer than one interval or an end that is not
// finite or is DBL_MAX (unset). A range narrower than the tolerance is widened
// by it on both sides.
bool ComputeContourInterval(double& minimum, double& maximum, double& interval, int n);

// Whether the range is one ComputeContourInterval widened around a single
// value: its ends differ by nothing the values held.
bool IsWidenedContourRange(double minimum, double maximum);

// The rounding behind ComputeContourInterval with its relative tolerance
// (at least the same value absolute); with `round_degenerate` a widened range
// is rounded like any other.
bool RoundRangeToInterval(double& minimum, double& maximum, double& interval, int n,
                          double relative_tolerance, bool round_degenerate);
