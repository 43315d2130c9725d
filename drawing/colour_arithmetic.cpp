/*
 * Converts colours between RGB channels and hue, saturation and lightness, and raises a colour's
 * lightness by going there and back. Both directions place hue on a circle cut into sixths that
 * starts and ends at red.
 */
#include "drawing/colour_arithmetic.h"

#include <algorithm>

namespace {

// Truncates, so 0.5 gives 127, not 128.
int ToChannel(double value) { return static_cast<int>(value * 255.0); }

}  // namespace

COLORREF LightenColour(COLORREF colour, double minimum_lightness) {
  CHsl hsl = RgbToHsl(colour);
  hsl.lightness = std::max(hsl.lightness, minimum_lightness);
  return HslToRgb(hsl);
}

CHsl RgbToHsl(COLORREF colour) {
  const double r = RedOf(colour) / 255.0;
  const double g = GreenOf(colour) / 255.0;
  const double b = BlueOf(colour) / 255.0;
  const double v = std::max({r, g, b});
  const double m = std::min({r, g, b});
  CHsl hsl;
  hsl.lightness = (v + m) / 2.0;
  if (hsl.lightness <= 0.0) return hsl;
  const double delta = v - m;
  // Greys stop here with hue and saturation 0; white would otherwise divide by 2 - 1 - 1 = 0.
  if (delta <= 0.0) return hsl;
  hsl.saturation = hsl.lightness <= 0.5 ? delta / (v + m) : delta / (2.0 - v - m);
  const double r2 = (v - r) / delta;
  const double g2 = (v - g) / delta;
  const double b2 = (v - b) / delta;
  // Counted in sixths: yellow (1, 1, 0) gives 1 - 0 = 1, blue (0, 0, 1) gives 3 + 1 = 4.
  double h = 0.0;
  if (r == v) {
    h = g == m ? 5.0 + b2 : 1.0 - g2;
  } else if (g == v) {
    h = b == m ? 1.0 + r2 : 3.0 - b2;
  } else {
    h = r == m ? 3.0 + g2 : 5.0 - r2;
  }
  hsl.hue = h / 6.0;
  // Pure red gives 5 + 1 = 6 sixths, the same hue as 0.
  if (hsl.hue == 1.0) hsl.hue = 0.0;
  return hsl;
}

COLORREF HslToRgb(const CHsl& hsl) {
  const double hue = hsl.hue == 1.0 ? 0.0 : hsl.hue;
  const double l = hsl.lightness;
  const double s = hsl.saturation;
  // v is the largest channel and m, below, the smallest.
  const double v = l <= 0.5 ? l * (1.0 + s) : l + s - l * s;
  // Black leaves before the division by v.
  if (v <= 0.0) return 0;
  const double m = 2.0 * l - v;
  const double sv = (v - m) / v;
  const double h6 = 6.0 * hue;
  const int sextant = static_cast<int>(h6);
  const double fract = h6 - sextant;
  const double vsf = v * sv * fract;
  const double mid1 = m + vsf;
  const double mid2 = v - vsf;
  double r = 0, g = 0, b = 0;
  switch (sextant) {
    case 0: r = v; g = mid1; b = m; break;
    case 1: r = mid2; g = v; b = m; break;
    case 2: r = m; g = v; b = mid1; break;
    case 3: r = m; g = mid2; b = v; break;
    case 4: r = mid1; g = m; b = v; break;
    case 5: r = v; g = m; b = mid2; break;
    default: return 0;
  }
  return MakeColour(ToChannel(r), ToChannel(g), ToChannel(b));
}
