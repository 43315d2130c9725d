/*
 * Converts between a slider's integer position and a fraction of its range.
 */
#include "widgets/trackbar_fraction.h"

#include <QSlider>

void SetTrackbarRangeCentred(QSlider* slider, int maximum) {
  if (slider == nullptr) return;
  slider->setRange(0, maximum);
  slider->setValue(maximum / 2);
}

void SetTrackbarFraction(QSlider* slider, double fraction) {
  if (slider == nullptr) return;
  // Written so that NaN, which fails every comparison, ends as 1.
  if (!(fraction <= 1.0)) fraction = 1.0;
  if (!(fraction > 0.0)) fraction = 0.0;
  // Widened before subtracting, so extreme limits cannot overflow an int.
  const double range = static_cast<double>(slider->maximum()) - slider->minimum();
  if (range < 1.0) return;
  // With a range of 10 to 20, 0.25 gives 10 + 2 = 12, which GetTrackbarFraction reads back as 0.2.
  slider->setValue(slider->minimum() + static_cast<int>(range * fraction));
}

double GetTrackbarFraction(const QSlider* slider) {
  if (slider == nullptr) return 0.0;
  const double range = static_cast<double>(slider->maximum()) - slider->minimum();
  if (range < 1.0) return 0.0;
  return (slider->value() - slider->minimum()) / range;
}
