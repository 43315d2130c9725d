#include "widgets/chart_layout.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "drawing/annotation/axis_step.h"
#include "foundation/text/number_format.h"
#include "foundation/values/wide_range.h"

namespace {

constexpr double kPadding = 6;
constexpr double kGap = 4;
constexpr double kLegendSampleWidth = 24;
// About one tick label per this many layout units along each axis.
constexpr double kXTickSpacing = 70;
constexpr double kYTickSpacing = 35;
// No axis gets more ticks than this, however wide the chart.
constexpr int kMaxTicks = 200;

struct SValueRange {
  double minimum = kChartHole;
  double maximum = -kChartHole;

  void Add(double value) {
    minimum = std::min(minimum, value);
    maximum = std::max(maximum, value);
  }
  bool IsSet() const { return minimum <= maximum; }
};

bool IsDrawable(const SChartPoint& point) { return IsChartValue(point.x) && IsChartValue(point.y); }

SValueRange DataRange(const SChartModel& model, double SChartPoint::*coordinate) {
  SValueRange range;
  for (const SChartSeries& series : model.series)
    for (const SChartPoint& point : series.points)
      if (IsDrawable(point) && IsChartValue(point.*coordinate)) range.Add(point.*coordinate);
  return range;
}

// Enough decimals to print every multiple of the step exactly.
int DecimalsOfStep(double step) {
  int decimals = 0;
  double scaled = std::fabs(step);
  while (decimals < kMaxDecimals && std::fabs(scaled - std::round(scaled)) > 1e-6 * scaled) {
    scaled *= 10;
    ++decimals;
  }
  return decimals;
}

void FillTicks(SChartAxisLayout& axis) {
  axis.ticks.clear();
  if (!(axis.step > 0) || !(axis.maximum > axis.minimum)) return;
  const double first = std::ceil(axis.minimum / axis.step - 1e-9);
  const double last = std::floor(axis.maximum / axis.step + 1e-9);
  if (last - first >= kMaxTicks) return;
  // Very large or very small numbers read better in the exponent form "%g"
  // chooses for them than as long rows of zeros.
  const double largest = std::max(std::fabs(first), std::fabs(last)) * axis.step;
  const bool exponent = FormatNumberSmart(largest, -1, false).find('e') != std::string::npos ||
                        FormatNumberSmart(axis.step, -1, false).find('e') != std::string::npos;
  const int decimals = exponent ? -1 : DecimalsOfStep(axis.step);
  for (double k = first; k <= last; ++k) {
    const double value = std::fabs(k) < 0.5 ? 0.0 : k * axis.step;
    axis.ticks.push_back({value, FormatNumberSmart(value, decimals, false)});
  }
}

// A range with no width becomes a tenth of its value either side (one unit
// about zero), so a constant series still sits inside an axis of its own.
// Ends whose span or size passes the largest double are far apart.
void WidenDegenerate(double& minimum, double& maximum) {
  const double span = maximum - minimum;
  const double size = std::max(1.0, std::fabs(minimum) + std::fabs(maximum));
  if (!std::isfinite(span) || !std::isfinite(size) || span > 1e-9 * size) return;
  const double middle = (minimum + maximum) / 2;
  const double half = middle != 0 ? std::fabs(middle) * 0.1 : 1.0;
  minimum = middle - half;
  maximum = middle + half;
}

// The data range widened so that a bubble `radius` units across half its
// size, centred on either end, stays inside an axis `length` units long:
// the extra e on each side satisfies e / (span + 2 e) = radius / length.
SValueRange PaddedForBubbles(SValueRange data, double radius, double length) {
  const double span = data.maximum - data.minimum;
  if (!data.IsSet() || !(span > 0) || !std::isfinite(span) || radius <= 0 || length <= 2 * radius) return data;
  const double extra = span * radius / (length - 2 * radius);
  data.minimum -= extra;
  data.maximum += extra;
  return data;
}

SChartAxisLayout LayOutAxis(const SChartAxis& axis, const SValueRange& data, double length, double spacing) {
  // Two steps at least: with one, a range across zero finds no nice step.
  const int n = std::max(2, static_cast<int>(length / spacing));
  // A fixed range without finite ends cannot be drawn; the data's is used.
  const bool fixed = axis.fixed && IsChartValue(axis.minimum) && IsChartValue(axis.maximum);
  if (!fixed) return data.IsSet() ? ChooseChartAxis(data.minimum, data.maximum, n) : ChooseChartAxis(0, 1, n);
  SChartAxisLayout layout = ChooseChartAxis(axis.minimum, axis.maximum, n);
  layout.minimum = std::min(axis.minimum, axis.maximum);
  layout.maximum = std::max(axis.minimum, axis.maximum);
  WidenDegenerate(layout.minimum, layout.maximum);
  FillTicks(layout);
  return layout;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  if (text.empty()) return lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

double TextBlockHeight(const std::string& text, const SChartFont& font, const IChartTextMeasure& measure) {
  double height = 0;
  for (const std::string& line : SplitLines(text)) height += measure.Measure(line, font).height;
  return height;
}

double WidestLabel(const SChartAxisLayout& axis, const SChartFont& font, const IChartTextMeasure& measure) {
  double width = 0;
  for (const SChartTick& tick : axis.ticks) width = std::max(width, measure.Measure(tick.label, font).width);
  return width;
}

void LayOutLegend(const SChartModel& model, const IChartTextMeasure& measure, SChartRect& area,
                  SChartLayout& layout) {
  if (!model.legend_shown) return;
  const SChartFont& font = model.Font(EChartFontRole::kLegend);
  double label_width = 0;
  double row_height = kChartMarkerSize;
  std::vector<int> rows;
  for (int k = 0; k < static_cast<int>(model.series.size()); ++k) {
    if (model.series[k].label.empty()) continue;
    const SChartTextSize size = measure.Measure(model.series[k].label, font);
    label_width = std::max(label_width, size.width);
    row_height = std::max(row_height, size.height);
    rows.push_back(k);
  }
  if (rows.empty()) return;
  const double width = kLegendSampleWidth + kGap + label_width;
  const double left = area.right - width;
  double top = (area.top + area.bottom - row_height * static_cast<double>(rows.size())) / 2;
  for (const int k : rows) {
    const double sample_right = left + kLegendSampleWidth;
    layout.legend.push_back({k, {left, top, sample_right, top + row_height},
                             {sample_right + kGap, top, area.right, top + row_height}});
    top += row_height;
  }
  area.right = left - kGap;
}

void LayOutHeaderAndFooter(const SChartModel& model, const IChartTextMeasure& measure, SChartRect& area,
                           SChartLayout& layout) {
  const double header = TextBlockHeight(model.header, model.Font(EChartFontRole::kHeader), measure);
  layout.header = {area.left, area.top, area.right, area.top + header};
  if (header > 0) area.top += header + kGap;
  const double footer = TextBlockHeight(model.footer, model.Font(EChartFontRole::kFooter), measure);
  layout.footer = {area.left, area.bottom - footer, area.right, area.bottom};
  if (footer > 0) area.bottom -= footer + kGap;
}

}  // namespace

bool IsInsidePlot(const SChartLayout& layout, double x, double y) {
  // Half a unit of slack, so a point at an axis end is not lost to rounding.
  const SChartRect& plot = layout.plot;
  return !plot.IsEmpty() && x >= plot.left - 0.5 && x <= plot.right + 0.5 && y >= plot.top - 0.5 &&
         y <= plot.bottom + 0.5;
}

double SChartLayout::ToPixelX(double x) const {
  return plot.left + RangeFraction(x_axis.minimum, x_axis.maximum, x) * plot.Width();
}

double SChartLayout::ToPixelY(double y) const {
  return plot.bottom - RangeFraction(y_axis.minimum, y_axis.maximum, y) * plot.Height();
}

SChartAxisLayout ChooseChartAxis(double minimum, double maximum, int n) {
  SChartAxisLayout axis;
  if (maximum < minimum) std::swap(minimum, maximum);
  WidenDegenerate(minimum, maximum);
  double low = minimum, high = maximum, step = 0;
  if (!ChooseAxisStep(low, high, step, std::max(1, n)) || !(step > 0)) return axis;
  // The step is a nice one; the range only goes out to the next whole steps
  // around the data, not to the n steps a ruler would take.
  axis.step = step;
  axis.minimum = std::floor(minimum / step + 1e-9) * step;
  axis.maximum = std::ceil(maximum / step - 1e-9) * step;
  // A whole step out past the largest double: the data's own end.
  if (!std::isfinite(axis.minimum)) axis.minimum = minimum;
  if (!std::isfinite(axis.maximum)) axis.maximum = maximum;
  if (axis.maximum <= axis.minimum) axis.maximum = axis.minimum + step;
  FillTicks(axis);
  return axis;
}

SChartLayout LayOutChart(const SChartModel& model, double width, double height, const IChartTextMeasure& measure) {
  SChartLayout layout;
  layout.bounds = {0, 0, width, height};
  SChartRect area{kPadding, kPadding, width - kPadding, height - kPadding};
  LayOutHeaderAndFooter(model, measure, area, layout);
  LayOutLegend(model, measure, area, layout);

  const SChartFont& title_font = model.Font(EChartFontRole::kAxisTitle);
  const SChartFont& label_font = model.Font(EChartFontRole::kAxisLabels);
  if (!model.y_axis.title.empty()) {
    const double title = measure.Measure(model.y_axis.title, title_font).height;
    layout.y_title = {area.left, area.top, area.left + title, area.bottom};
    area.left += title + kGap;
  }
  if (!model.x_axis.title.empty()) {
    const double title = measure.Measure(model.x_axis.title, title_font).height;
    layout.x_title = {area.left, area.bottom - title, area.right, area.bottom};
    area.bottom -= title + kGap;
  }
  const double label_height = measure.Measure("0", label_font).height;
  area.bottom -= label_height + kChartTickLength + 2;
  area.top += label_height / 2;

  // Automatic axes leave room for the largest bubble at the data's ends.
  const double bubble = model.bubbles.shown ? std::max(1, model.bubbles.maximum_size) * kChartBubbleUnit / 2 : 0;
  const SValueRange y_data = PaddedForBubbles(DataRange(model, &SChartPoint::y), bubble, area.Height());
  layout.y_axis = LayOutAxis(model.y_axis, y_data, area.Height(), kYTickSpacing);
  area.left += WidestLabel(layout.y_axis, label_font, measure) + kChartTickLength + 2;
  const SValueRange x_data = DataRange(model, &SChartPoint::x);
  layout.x_axis = LayOutAxis(model.x_axis, PaddedForBubbles(x_data, bubble, area.Width()), area.Width(), kXTickSpacing);
  // Half the last label hangs past the plot's right edge.
  area.right -= WidestLabel(layout.x_axis, label_font, measure) / 2;
  layout.x_axis = LayOutAxis(model.x_axis, PaddedForBubbles(x_data, bubble, area.Width()), area.Width(), kXTickSpacing);

  layout.plot = area.IsEmpty() ? SChartRect{} : area;
  layout.x_title.left = layout.plot.left;
  layout.x_title.right = layout.plot.right;
  layout.y_title.top = layout.plot.top;
  layout.y_title.bottom = layout.plot.bottom;
  if (model.bubbles.shown) {
    const SValueRange z = DataRange(model, &SChartPoint::z);
    if (z.IsSet()) {
      layout.z_minimum = z.minimum;
      layout.z_maximum = z.maximum;
    }
  }
  return layout;
}

double MarkerDiameter(const SChartModel& model, const SChartLayout& layout, const SChartPoint& point) {
  if (!model.bubbles.shown || !IsChartValue(point.z) || !IsChartValue(layout.z_minimum)) return kChartMarkerSize;
  // One bubble value alone sits halfway between the two sizes.
  const double t = layout.z_maximum > layout.z_minimum ? RangeFraction(layout.z_minimum, layout.z_maximum, point.z) : 0.5;
  const double size = model.bubbles.minimum_size + t * (model.bubbles.maximum_size - model.bubbles.minimum_size);
  return std::max(1.0, size) * kChartBubbleUnit;
}

std::optional<SChartPick> PickChartPoint(const SChartModel& model, const SChartLayout& layout, double x, double y) {
  std::optional<SChartPick> nearest;
  for (int k = 0; k < static_cast<int>(model.series.size()); ++k) {
    const std::vector<SChartPoint>& points = model.series[k].points;
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
      if (!IsDrawable(points[i])) continue;
      const double px = layout.ToPixelX(points[i].x);
      const double py = layout.ToPixelY(points[i].y);
      if (!IsInsidePlot(layout, px, py)) continue;
      const double distance = std::hypot(px - x, py - y);
      if (distance <= kChartPickDistance + 1e-9 && (!nearest || distance < nearest->distance))
        nearest = SChartPick{k, i, distance};
    }
  }
  return nearest;
}
