#pragma once

// The parts of a value range whose ends lie so far apart that maximum -
// minimum passes the largest double (-1.6e308 to 1.6e308 spans 3.2e308):
// where the span is finite each gives what the plain formula gives, bit for
// bit; where it is not, the part is worked out from each end's share, which
// stays finite.

// (maximum - minimum) / n; maximum / n - minimum / n where the span is not
// finite (for n = 1 that is the span itself, not finite either).
double RangeInterval(double minimum, double maximum, int n);

// Boundary i of n equal parts: minimum + i x (maximum - minimum) / n;
// minimum x (n - i) / n + maximum x i / n where that is not finite. Boundary
// 0 is the minimum and boundary n the maximum either way.
double RangeLevel(double minimum, double maximum, int i, int n);

// Where the value lies between the ends, 0 at the minimum and 1 at the
// maximum: (value - minimum) / (maximum - minimum), with every term halved
// where the span or the distance is not finite.
double RangeFraction(double minimum, double maximum, double value);
