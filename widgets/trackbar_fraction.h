#pragma once

class QSlider;

// Trackbar (slider) positions as fractions of their range. A null slider does
// nothing and reads 0.

// Range 0..maximum with the thumb in the middle (maximum / 2, rounded down).
void SetTrackbarRangeCentred(QSlider* slider, int maximum);
// The fraction is clamped to 0..1 (NaN counts as 1); the thumb goes to
// minimum + range * fraction, truncated. A slider without a range is left alone.
void SetTrackbarFraction(QSlider* slider, double fraction);
// (position - minimum) / range; 0 for a slider without a range.
double GetTrackbarFraction(const QSlider* slider);
