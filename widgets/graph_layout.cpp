/*
 * Turns a client rectangle, settings and points into pixel positions and label texts. MapGraph
 * lays out the plot area, picks a fixed or a data range for each axis and hands them to
 * CGraphMapping, which converts both ways. Ranges and scales are in axis units, so on a
 * logarithmic axis values pass through GraphAxisValue before they are placed.
 */
#include "widgets/graph_layout.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "foundation/text/printf_text.h"
#include "foundation/values/wide_range.h"

namespace {

// Every product of a size and a fraction is cut to a whole pixel, as the
// layout has always been drawn.
int Pixels(int size, double fraction) { return static_cast<int>(size * fraction); }

double AxisValueOf(const CGraphPoint& point, bool x_axis, bool log) {
  return GraphAxisValue(x_axis ? point.x : point.y, log);
}

// Ends further apart than the largest double still make a range; only a
// missing or collapsed one does not.
bool HasWidth(const SGraphRange& range) {
  // A maximum below the minimum counts as a width too; it gives a negative scale and a mirrored
  // axis.
  return std::isfinite(range.minimum) && std::isfinite(range.maximum) && range.maximum != range.minimum;
}

// A range's share of `pixels` as its ends lie: the plain scale where the
// span is finite, every term halved where it is not.
double PlaceAlong(const SGraphRange& range, double scale, int pixels, double value) {
  // From -1.7e308 to 1.7e308 the span overflows to infinity and the scale is 0, which would put
  // values at the axis' start or at NaN.
  const double span = range.maximum - range.minimum;
  if (std::isfinite(span)) return (value - range.minimum) * scale;
  return RangeFraction(range.minimum, range.maximum, value) * pixels;
}

double DeltaAlong(const SGraphRange& range, double scale, int pixels_wide, double pixels) {
  // With an infinite span the scale is 0 and must not be divided by.
  if (std::isfinite(range.maximum - range.minimum)) return pixels / scale;
  return RangeInterval(range.minimum, range.maximum, pixels_wide) * pixels;
}

void EraseRun(std::string& text, std::size_t from, char what) {
  std::size_t end = from;
  while (end < text.size() && text[end] == what) ++end;
  text.erase(from, end - from);
}

}  // namespace

SGraphPlotArea LayoutGraphPlot(const CPixelRect& client, const SGraphSettings& settings) {
  const int w = client.Width();
  const int h = client.Height();
  const int shift_x = Pixels(w, settings.shift_x);
  const int left = Pixels(w, settings.left_margin);
  const int shift_y = Pixels(h, settings.shift_y);
  const int bottom = Pixels(h, settings.bottom_margin);
  // The margin is taken off both sides, while the shift moves the whole area right and up. A 200
  // by 100 client at the origin with the default fractions has margins 26 and 13 and shifts 4 and
  // 2, so x runs from 30 to 178 and y from 11 to 85.
  return {client.left + shift_x + left, client.top + bottom - shift_y, client.right + shift_x - left,
          client.bottom - bottom - shift_y};
}

double GraphAxisValue(double value, bool log) {
  if (!log) return value;
  return value > 0.0 ? std::log10(value) : std::nan("");
}

double GraphValueOfAxis(double axis_value, bool log) { return log ? std::pow(10.0, axis_value) : axis_value; }

SGraphRange GraphDataRange(const CGraphPointArray& points, bool x_axis, bool log) {
  // Linear points from -5 to -2 thus give -5 to 0. Log values may all be negative, so their
  // maximum starts at the bottom instead.
  SGraphRange range{DBL_MAX, log ? -DBL_MAX : 0.0};
  bool any = false;
  for (const CGraphPoint& point : points) {
    const double value = AxisValueOf(point, x_axis, log);
    if (!std::isfinite(value)) continue;
    any = true;
    if (value < range.minimum) range.minimum = value;
    if (value > range.maximum) range.maximum = value;
  }
  // A lone 7 becomes 0 to 7, and a lone log value of -2 becomes -2 to 0. Linear points all at 0
  // stay collapsed and fall through to the default range below.
  if (range.minimum == range.maximum) {
    if (range.maximum > 0.0) {
      range.minimum = 0.0;
    } else {
      range.maximum = 0.0;
    }
  }
  if (!any || !HasWidth(range)) return SGraphRange{};
  return range;
}

// The scales divide by the member ranges, already replaced by 0 to 1 where unusable. This relies
// on the ranges being declared before the scales, since members are initialised in declaration
// order.
CGraphMapping::CGraphMapping(const SGraphPlotArea& area, const SGraphRange& x_range, const SGraphRange& y_range,
                             bool log_x, bool log_y)
    : m_area(area),
      m_x_range(HasWidth(x_range) ? x_range : SGraphRange{}),
      m_y_range(HasWidth(y_range) ? y_range : SGraphRange{}),
      m_log_x(log_x),
      m_log_y(log_y),
      m_sx((area.x1 - area.x0) / (m_x_range.maximum - m_x_range.minimum)),
      m_sy((area.y1 - area.y0) / (m_y_range.maximum - m_y_range.minimum)) {}

double CGraphMapping::AxisToPlaceX(double axis_value) const {
  // With x from 30 to 178 and a range of 0 to 4, the scale is 37 and the value 1 falls at 67.
  return m_area.x0 + PlaceAlong(m_x_range, m_sx, m_area.x1 - m_area.x0, axis_value);
}

double CGraphMapping::AxisToPlaceY(double axis_value) const {
  // Measured up from the bottom edge, since pixel rows grow downwards.
  return m_area.y1 - PlaceAlong(m_y_range, m_sy, m_area.y1 - m_area.y0, axis_value);
}

double CGraphMapping::AxisDeltaX(double pixels) const {
  return DeltaAlong(m_x_range, m_sx, m_area.x1 - m_area.x0, pixels);
}

double CGraphMapping::AxisDeltaY(double pixels) const {
  return DeltaAlong(m_y_range, m_sy, m_area.y1 - m_area.y0, pixels);
}

int CGraphMapping::WholeGraphPixel(double place) {
  // NaN would pass through the clamp, and casting it to int is undefined; the clamp does the same
  // service for infinities and huge places, so it must come before the cast.
  if (std::isnan(place)) return -kGraphPixelLimit;
  return static_cast<int>(std::clamp(std::trunc(place), -double{kGraphPixelLimit}, double{kGraphPixelLimit}));
}

bool CGraphMapping::CanShow(const CGraphPoint& point) const {
  // Tests the uncut places, because the whole pixels are finite even for NaN.
  return std::isfinite(PlaceX(point)) && std::isfinite(PlaceY(point));
}

CGraphMapping MapGraph(const CPixelRect& client, const SGraphSettings& settings, const CGraphPointArray& points) {
  // A fixed range is used as stored, so on a logarithmic axis it must already hold log10 values.
  const SGraphRange x_range =
      settings.fixed_x_range ? settings.x_range : GraphDataRange(points, true, settings.log_x);
  const SGraphRange y_range =
      settings.fixed_y_range ? settings.y_range : GraphDataRange(points, false, settings.log_y);
  return CGraphMapping(LayoutGraphPlot(client, settings), x_range, y_range, settings.log_x, settings.log_y);
}

std::string ShortenExponentText(std::string text) {
  const std::size_t last_e = text.rfind('e');
  if (last_e != std::string::npos) {
    // Walks back over the mantissa's zeros, then its point: "1.20e-05" becomes "1.2e-05". The text
    // needs a decimal point, or zeros of a whole number would go too.
    std::size_t start = last_e;
    while (start > 0 && text[start - 1] == '0') --start;
    if (start > 0 && text[start - 1] == '.') --start;
    text.erase(start, last_e - start);
  }
  // The minus sign stays, so the zeros start two characters on: "1.2e-05" becomes "1.2e-5".
  if (const std::size_t minus = text.find("e-"); minus != std::string::npos) EraseRun(text, minus + 2, '0');
  if (const std::size_t plus = text.find("e+"); plus != std::string::npos) {
    text.erase(plus + 1, 1);
    EraseRun(text, plus + 1, '0');
  }
  // An exponent of "+00" has lost all its characters by now, leaving a bare "e".
  if (!text.empty() && text.back() == 'e') text.pop_back();
  return text;
}

// A log axis' end comes from a finite value, whose power of ten may still
// round past the largest double.
std::string GraphAxisLabel(double axis_value, bool log) {
  if (!log) return FormatText("%.2f", axis_value);
  return ShortenExponentText(FormatText("%.2e", std::min(std::pow(10.0, axis_value), DBL_MAX)));
}

std::vector<SGraphAxisLabel> GraphAxisLabels(const SGraphRange& range, int lines, bool log) {
  std::vector<SGraphAxisLabel> labels;
  const int intervals = lines + 1;
  // Four lines make five intervals and six labels, so 0 to 1 is labelled every 0.2. A count of -1
  // or less returns no labels, which also keeps the division below from a zero divisor.
  if (intervals < 1) return labels;
  for (int k = 0; k <= intervals; ++k) {
    // k times a span near the largest double passes it: those labels stand
    // at the levels the ends' shares give.
    double value = range.minimum + k * (range.maximum - range.minimum) / intervals;
    if (!std::isfinite(value)) value = RangeLevel(range.minimum, range.maximum, k, intervals);
    labels.push_back({value, GraphAxisLabel(value, log)});
  }
  return labels;
}
