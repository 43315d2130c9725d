#pragma once

#include <optional>

// A round contour interval for a value range: the interval is a multiple of
// 0.5 times a power of ten, the minimum a multiple of the interval at or below
// the old minimum, and the maximum the minimum plus n intervals, at or above
// the old maximum. A range whose ends are reversed is ordered first. False,
// with nothing changed, for fewer than one interval or an end that is not
// finite or is DBL_MAX (unset). A range narrower than the tolerance is widened
// by it on both sides. Where the span, the tolerance or a rounded end would
// pass the largest double the range keeps its own ends and the interval is
// maximum / n - minimum / n (RangeInterval).
bool ComputeContourInterval(double& minimum, double& maximum, double& interval, int n);

// A range of values made ready for n contour intervals: the ends and the
// interval ComputeContourInterval gives, and, when it widened the range (its
// intervals would be narrower than the tolerance), the one value the range
// stands for: its middle, whether its values were equal or differ by
// rounding only (0.05 + t - t over many t). nullopt when it refuses the range.
struct CContourRange {
  double minimum = 0.0;
  double maximum = 0.0;
  double interval = 0.0;
  std::optional<double> single_value;
};
std::optional<CContourRange> ContourRangeFor(double minimum, double maximum, int n);

// The band of n a range that stands for one value colours it with, so that
// the plot and its legend agree: the middle one, for an even n the one
// above the value.
int SingleValueBand(int n);

// The rounding behind ComputeContourInterval with its relative tolerance
// (at least the same value absolute); with `round_degenerate` a widened range
// is rounded like any other.
bool RoundRangeToInterval(double& minimum, double& maximum, double& interval, int n,
                          double relative_tolerance, bool round_degenerate);
