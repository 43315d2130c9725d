#pragma once

#include <optional>
#include <string>
#include <vector>

#include "widgets/chart_model.h"

// Where an XY chart's parts go in a rectangle of layout units (pixels of the
// screen the chart is shown on), and which data point lies under a place.
// Printing and copying lay the chart out at its screen size and scale the
// result, so a page shows what the window shows.

struct SChartRect {
  double left = 0, top = 0, right = 0, bottom = 0;

  double Width() const { return right - left; }
  double Height() const { return bottom - top; }
  bool IsEmpty() const { return Width() <= 0 || Height() <= 0; }
  bool Contains(double x, double y) const { return x >= left && x <= right && y >= top && y <= bottom; }
  bool operator==(const SChartRect&) const = default;
};

struct SChartTextSize {
  double width = 0;
  double height = 0;
};

// The size of a line of text in a font, in layout units; the painter's
// toolkit answers it.
class IChartTextMeasure {
 public:
  virtual ~IChartTextMeasure() = default;
  virtual SChartTextSize Measure(const std::string& text, const SChartFont& font) const = 0;
};

struct SChartTick {
  double value = 0;
  std::string label;
};

struct SChartAxisLayout {
  double minimum = 0;
  double maximum = 1;
  double step = 1;
  std::vector<SChartTick> ticks;
};

struct SChartLegendRow {
  int series = 0;
  SChartRect sample;
  SChartRect label;
};

struct SChartLayout {
  SChartRect bounds;
  SChartRect header;
  SChartRect footer;
  // The data area; empty when the chart is too small to show one.
  SChartRect plot;
  SChartRect x_title;
  SChartRect y_title;
  SChartAxisLayout x_axis;
  SChartAxisLayout y_axis;
  std::vector<SChartLegendRow> legend;
  // The range of the bubble values (both unset without bubbles).
  double z_minimum = kChartHole;
  double z_maximum = kChartHole;

  double ToPixelX(double x) const;
  double ToPixelY(double y) const;
};

// Layout constants shared by the painter.
inline constexpr double kChartTickLength = 4;
inline constexpr double kChartMarkerSize = 7;
// A bubble size of n is n times this many layout units across.
inline constexpr double kChartBubbleUnit = 3;
// The farthest a pick may lie from a point and still name it.
inline constexpr double kChartPickDistance = 12;

SChartLayout LayOutChart(const SChartModel& model, double width, double height, const IChartTextMeasure& measure);

// Whether a mapped point lies in the data area (its edges included), where
// its marker is drawn and can be picked.
bool IsInsidePlot(const SChartLayout& layout, double x, double y);

// The marker's size across for a point: the bubble size for its z when the
// chart shows bubbles and the point has one, else the plain marker size.
double MarkerDiameter(const SChartModel& model, const SChartLayout& layout, const SChartPoint& point);

struct SChartPick {
  int series = -1;
  int index = -1;
  double distance = 0;
};

// The drawn point nearest to (x, y) within kChartPickDistance; the first
// series wins a tie.
std::optional<SChartPick> PickChartPoint(const SChartModel& model, const SChartLayout& layout, double x, double y);

// The nice step of an axis over [minimum, maximum] for about n steps, and
// the range rounded out to whole steps; a range without width is widened.
SChartAxisLayout ChooseChartAxis(double minimum, double maximum, int n);
