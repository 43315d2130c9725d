#pragma once

#include <string>
#include <vector>

#include "drawing/graph_point.h"
#include "platform/pixel_geometry.h"
#include "widgets/graph_settings.h"

// Where a graph control draws, in whole pixels, and how values map to them.
// Nothing here needs a window, so the layout is tested on its own.

// The plot area: the axes run along x0 (left) and y1 (bottom).
struct SGraphPlotArea {
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;
};

SGraphPlotArea LayoutGraphPlot(const CPixelRect& client, const SGraphSettings& settings);

// A value as its axis counts it: log10 on a logarithmic axis, where a value
// that is not positive has no place (NaN).
double GraphAxisValue(double value, bool log);
// The inverse: 10 raised to the axis value on a logarithmic axis.
double GraphValueOfAxis(double axis_value, bool log);

// The range the points give an axis. Linear axes start from a maximum of 0,
// so they always reach up to 0 or beyond; a range that collapses to a single
// value is opened down to 0 (or up to 0). Points with no place on a
// logarithmic axis are skipped. No points, or a range still of zero width,
// give 0 to 1, so the scale never divides by zero.
SGraphRange GraphDataRange(const CGraphPointArray& points, bool x_axis, bool log);

// Pixels are kept within this distance of the control's origin: far beyond
// any screen, and well inside an int and what a painter draws safely.
constexpr int kGraphPixelLimit = 1 << 20;

// Values to pixels and back for one layout and the two ranges. A range
// whose ends lie further apart than the largest double (-1.7e308 to
// 1.7e308) maps each value by its share of the range, which stays finite.
class CGraphMapping {
 public:
  CGraphMapping(const SGraphPlotArea& area, const SGraphRange& x_range, const SGraphRange& y_range, bool log_x,
                bool log_y);

  const SGraphPlotArea& Area() const { return m_area; }
  const SGraphRange& XRange() const { return m_x_range; }
  const SGraphRange& YRange() const { return m_y_range; }
  bool LogX() const { return m_log_x; }
  bool LogY() const { return m_log_y; }
  // Pixels per axis unit; 0 for a range wider than the largest double.
  double ScaleX() const { return m_sx; }
  double ScaleY() const { return m_sy; }

  // Where an axis value (log10 already taken on a log axis) falls, in
  // pixels not cut to whole ones: infinite for a value so far outside the
  // range that its pixel passes the largest double, NaN for NaN.
  double AxisToPlaceX(double axis_value) const;
  double AxisToPlaceY(double axis_value) const;
  // The whole pixel of an axis value, cut towards zero and kept within
  // kGraphPixelLimit; a NaN lies at -kGraphPixelLimit, off every chart.
  int AxisToPixelX(double axis_value) const { return WholeGraphPixel(AxisToPlaceX(axis_value)); }
  int AxisToPixelY(double axis_value) const { return WholeGraphPixel(AxisToPlaceY(axis_value)); }
  // The axis units a move of that many pixels covers (right, or up).
  double AxisDeltaX(double pixels) const;
  double AxisDeltaY(double pixels) const;
  // Whether a point has a place on both axes at a finite pixel.
  bool CanShow(const CGraphPoint& point) const;
  double PlaceX(const CGraphPoint& point) const { return AxisToPlaceX(GraphAxisValue(point.x, m_log_x)); }
  double PlaceY(const CGraphPoint& point) const { return AxisToPlaceY(GraphAxisValue(point.y, m_log_y)); }
  int PixelX(const CGraphPoint& point) const { return AxisToPixelX(GraphAxisValue(point.x, m_log_x)); }
  int PixelY(const CGraphPoint& point) const { return AxisToPixelY(GraphAxisValue(point.y, m_log_y)); }

  // A place cut towards zero to a whole pixel within kGraphPixelLimit.
  static int WholeGraphPixel(double place);

 private:
  SGraphPlotArea m_area;
  SGraphRange m_x_range;
  SGraphRange m_y_range;
  bool m_log_x;
  bool m_log_y;
  double m_sx;
  double m_sy;
};

// The mapping a graph shows for its settings and points in a client area.
CGraphMapping MapGraph(const CPixelRect& client, const SGraphSettings& settings, const CGraphPointArray& points);

// The text of an axis label: "%.2f" of the value on a linear axis; on a
// logarithmic one "%.2e" of 10 raised to the axis value, shortened.
std::string GraphAxisLabel(double axis_value, bool log);
// Shortens "%.2e" text: trailing zeros of the mantissa and a bare "." go,
// as do the exponent's "+" and leading zeros; an exponent of zero leaves
// the mantissa alone ("1.00e+00" → "1", "1.50e+03" → "1.5e3",
// "1.00e-02" → "1e-2").
std::string ShortenExponentText(std::string text);

// A label's value and text at its tick, from the axis' minimum (k = 0) to
// its maximum (k = lines + 1).
struct SGraphAxisLabel {
  double axis_value = 0.0;
  std::string text;
};
std::vector<SGraphAxisLabel> GraphAxisLabels(const SGraphRange& range, int lines, bool log);
