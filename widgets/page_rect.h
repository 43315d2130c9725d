#pragma once

#include "platform/pixel_geometry.h"
#include "widgets/page_metrics.h"

// Page margins measured from the paper's edges, in the layout's unit.
struct CPageMargins {
  double left = 0.0;
  double top = 0.0;
  double right = 0.0;
  double bottom = 0.0;
  friend bool operator==(const CPageMargins&, const CPageMargins&) = default;
};

constexpr double kMillimetresPerInch = 25.4;
// The least paper the margins leave across and down: Page Setup takes no
// margin that would leave less, and margins stored with less are laid out
// shrunk to leave this much.
constexpr double kLeastPageMillimetres = 10.0;

// The share of their parts beyond the unprintable strips that opposite
// margins keep so that they leave `least` of the paper between them: 1 when
// they leave that much already, 0 when the paper has no room for it beyond
// the strips. A margin counts at least as its strip; any one length unit.
// Both keep the same share, whichever was set last, so the page keeps its
// place between them.
double MarginShareLeavingLeastPaper(double before, double after, double before_strip, double after_strip,
                                    double paper, double least);

// A length in the layout's unit as device pixels, rounded half up. Lengths
// that are not finite count as 0; huge ones stop at a million pixels so the
// integer arithmetic after them cannot overflow.
int LengthToPixels(double length, bool inches, int pixels_per_inch);

// The page's drawing rectangle in the printable area's coordinates (origin at
// the physical offset): the margins, never inside the unprintable strip;
// opposite margins that leave less than kLeastPageMillimetres between them,
// or together pass the paper, are shrunk in proportion (beyond their strips)
// to leave that much. Right and bottom are the last pixel column and row.
CPixelRect ComputePageRect(const CPageMargins& margins, bool inches, const CPageMetrics& metrics);
