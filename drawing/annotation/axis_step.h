#pragma once

// Nice numbers for axis and ruler ticks.

// A step of 1, 2, 2.5 or 5 times a power of ten, not below (maximum - minimum)
// / n, with a range starting on a multiple of the step and ending strictly
// above the old maximum after n steps. When none of the four nearest steps
// reaches past the maximum the range stays and the step is the raw one; a
// range narrower than the tolerance is widened by it on both sides. Where the
// span, the tolerance or a chosen end would pass the largest double the range
// keeps its own ends and the step is maximum / n - minimum / n. Reversed
// ends are ordered first. False, with nothing changed, for n < 1 or an end that is not finite.
bool ChooseAxisStep(double& minimum, double& maximum, double& step, int n);

// ComputeContourInterval's rounding with a 1e-6 relative tolerance; a range
// narrower than the tolerance is widened and then rounded like any other.
bool RoundAxisRange(double& minimum, double& maximum, double& interval, int n);
