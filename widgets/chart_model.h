#pragma once

#include <array>
#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "platform/colour_ref.h"

// What an XY chart shows, without any toolkit: series of points with their
// style, the titles, the fonts by role, the axes and the colours. The chart
// layout (chart_layout.h) places it in a rectangle and the Qt painter
// (chart_painter.h) draws it; both read it only.

// A coordinate at or beyond this magnitude, the program's unset DBL_MAX, or
// one that is not a number, is no value: the point is not drawn and the
// series' line breaks there. Every other finite number is drawn, however
// large.
inline constexpr double kChartHole = DBL_MAX;
inline bool IsChartValue(double value) { return std::fabs(value) < kChartHole; }

struct SChartPoint {
  double x = kChartHole;
  double y = kChartHole;
  // The bubble value; only read when the chart shows bubbles.
  double z = kChartHole;
};

// Marker shapes by code. Code 1 draws none; a code of no shape draws a dot.
enum EChartMarker : int {
  kMarkerNone = 1,
  kMarkerDot = 2,
  kMarkerBox = 3,
  kMarkerTriangle = 4,
  kMarkerDiamond = 5,
  kMarkerStar = 6,
  kMarkerVerticalBar = 7,
  kMarkerHorizontalBar = 8,
  kMarkerCross = 9,
  kMarkerCircle = 10,
  kMarkerSolidBox = 11,
  kMarkerSolidTriangle = 12,
  kMarkerSolidDiamond = 14,
  kMarkerPlus = 15,
  kMarkerInvertedTriangle = 16,
};

// The order in which series take marker shapes when the chart chooses them.
inline constexpr std::array<int, 13> kMarkerShapeCycle = {2, 4, 3, 12, 6, 11, 10, 15, 14, 16, 5, 2, 9};
// The colours series take in turn when they bring none of their own: red,
// green, blue, magenta, cyan, dark green, dark red, navy.
inline constexpr std::array<COLORREF, 8> kSeriesColourCycle = {0x0000FF, 0x00FF00, 0xFF0000, 0xFF00FF,
                                                               0xFFFF00, 0x008000, 0x000080, 0x800000};
inline constexpr COLORREF kChartPlotBackground = 0xF0CAA6;
inline constexpr COLORREF kChartWhite = 0xFFFFFF;

struct SChartSeriesStyle {
  COLORREF line_colour = 0;
  COLORREF marker_colour = 0;
  bool line = true;
  int marker = kMarkerDot;
};

struct SChartSeries {
  std::string label;
  std::vector<SChartPoint> points;
  SChartSeriesStyle style;
};

struct SChartFont {
  std::string family = "Arial";
  double points = 8;
  bool bold = false;

  bool operator==(const SChartFont&) const = default;
};

enum class EChartFontRole : int { kHeader, kFooter, kAxisTitle, kAxisLabels, kLegend };
inline constexpr int kChartFontRoleCount = 5;

struct SChartAxis {
  std::string title;
  // A fixed axis keeps its range; otherwise the data's range is rounded to
  // steps of 1, 2, 2.5 or 5 times a power of ten.
  bool fixed = false;
  double minimum = 0;
  double maximum = 1;
};

// Bubbles size each point's marker by its z: linearly from the minimum size
// at the smallest z to the maximum size at the largest.
struct SChartBubbles {
  bool shown = false;
  int minimum_size = 1;
  int maximum_size = 10;
};

struct SChartModel {
  std::vector<SChartSeries> series;
  // Lines are separated by '\n'.
  std::string header;
  std::string footer;
  // Written across the middle of the plot when not empty: why the plot
  // shows no data.
  std::string note;
  SChartAxis x_axis;
  SChartAxis y_axis;
  bool legend_shown = false;
  SChartBubbles bubbles;
  COLORREF background = kChartWhite;
  COLORREF plot_background = kChartWhite;
  COLORREF foreground = 0;
  std::array<SChartFont, kChartFontRoleCount> fonts;

  SChartFont& Font(EChartFontRole role) { return fonts[static_cast<int>(role)]; }
  const SChartFont& Font(EChartFontRole role) const { return fonts[static_cast<int>(role)]; }
};
