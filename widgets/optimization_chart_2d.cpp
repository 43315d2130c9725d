/*
 * Turns a stored chart description into a chart model and hands it to the chart window.
 * SetChartData keeps the description and Build makes the whole model afresh from it, while Resize
 * changes only the fonts of the model the chart already holds. The window is held through a
 * QPointer, which becomes null if the parent widget deletes it; the calls that need the window
 * then do nothing or return false. CreateWindow has to come before SetChartData, because creating
 * the window does not build a description stored earlier.
 */
#include "widgets/optimization_chart_2d.h"

#include <algorithm>
#include <cstddef>

namespace {

SChartSeriesStyle StyleOf(const CChartDescription& description, std::size_t k) {
  const CChartDescriptionSeries& series = description.series[k];
  const bool several = description.series.size() > 1;
  // The cycle wraps, so series beyond its length reuse colours from the start. Grey scale
  // overrides even a series' own colour.
  COLORREF colour = kSeriesColourCycle[k % kSeriesColourCycle.size()];
  if (description.grey_scale)
    colour = 0;
  else if (series.own_colour)
    colour = series.colour;
  SChartSeriesStyle style;
  style.line_colour = colour;
  style.marker_colour = colour;
  style.line = series.lines;
  // In grey scale the first of several series is told apart by its shape.
  const bool first_in_grey = description.grey_scale && several && k == 0;
  style.marker = series.markers ? kMarkerShapeCycle[first_in_grey ? 6 : 0] : kMarkerNone;
  return style;
}

// Undefined values reach the chart as its hole value.
SChartPoint AsChartPoint(const SChartPoint& point, bool bubbles) {
  // Each coordinate is tested by itself, so one undefined value leaves the others intact. Without
  // bubbles z is a hole whatever the point carries.
  const auto value = [](double v) { return IsChartValue(v) ? v : kChartHole; };
  return {value(point.x), value(point.y), bubbles ? value(point.z) : kChartHole};
}

}  // namespace

// If the parent has deleted the chart already, the pointer is null and the delete does nothing.
COptimizationChart2D::~COptimizationChart2D() { delete m_chart.data(); }

bool COptimizationChart2D::CreateWindow(QWidget* parent) {
  if (parent == nullptr || m_chart) return false;
  m_chart = new CChart2D(parent);
  m_chart->setGeometry(0, 0, 100, 100);
  m_chart->show();
  return true;
}

void COptimizationChart2D::SetChartData(const CChartDescription& description) {
  m_description = description;
  Build();
}

void COptimizationChart2D::Build() {
  // An empty description is stored but leaves the chart showing its previous model.
  if (m_description.series.empty() || !m_chart) return;
  m_chart->SetModel(MakeModel());
}

SChartModel COptimizationChart2D::MakeModel() const {
  SChartModel model;
  // A lone series gets neither a label nor a legend.
  const bool several = m_description.series.size() > 1;
  for (std::size_t k = 0; k < m_description.series.size(); ++k) {
    const CChartDescriptionSeries& from = m_description.series[k];
    SChartSeries series;
    if (several) series.label = from.name;
    series.style = StyleOf(m_description, k);
    series.points.reserve(from.points.size());
    for (const SChartPoint& point : from.points) series.points.push_back(AsChartPoint(point, m_description.bubbles));
    model.series.push_back(std::move(series));
  }
  model.legend_shown = several;
  model.x_axis.title = m_description.x_title;
  model.y_axis.title = m_description.y_title;
  model.header = m_description.header;
  model.footer = m_description.footer;
  model.note = m_description.note;
  // The whole axis is replaced here, so the title set above has to be carried over.
  if (const auto& range = m_description.fixed_x_range)
    model.x_axis = {model.x_axis.title, true, range->first, range->second};
  model.background = kChartWhite;
  model.plot_background = m_description.grey_scale ? kChartWhite : kChartPlotBackground;
  model.bubbles = {m_description.bubbles, m_description.minimum_bubble_size, m_description.maximum_bubble_size};
  // Uses the font size Resize last settled on, so new data keeps it.
  ApplyFonts(model);
  return model;
}

// Axis titles, tick labels and the legend in the plain font; the header
// and the footer in bold.
void COptimizationChart2D::ApplyFonts(SChartModel& model) const {
  const double points = m_small_font ? 6 : 8;
  // This resets every role to plain, so the bold flags have to be set after it.
  for (SChartFont& font : model.fonts) font = SChartFont{"Arial", points, false};
  model.Font(EChartFontRole::kHeader).bold = true;
  model.Font(EChartFontRole::kFooter).bold = true;
}

void COptimizationChart2D::Resize(int width, int height) {
  if (width <= 0 || height <= 0 || !m_chart) return;
  m_chart->setGeometry(0, 0, width, height);
  const bool small = height < kSmallFontHeight;
  // The model is touched only when the height crosses the limit: going from 300 to 196 changes
  // nothing, going on to 195 switches to the small fonts.
  if (small == m_small_font) return;
  m_small_font = small;
  SChartModel model = m_chart->Model();
  ApplyFonts(model);
  m_chart->SetModel(std::move(model));
}

bool COptimizationChart2D::Pick(int x, int y, int& series, int& point) const {
  if (!m_chart) return false;
  const std::optional<SChartPick> hit = m_chart->Pick(QPointF(x, y));
  // On a miss the caller's series and point stay as they were.
  if (!hit) return false;
  series = hit->series;
  point = hit->index;
  return true;
}

void COptimizationChart2D::SetContext(CTeskraDoc* document, const int* data_to_plot) {
  if (m_chart) m_chart->SetContext(document, data_to_plot);
}

void COptimizationChart2D::SetTipMode(int mode) {
  if (m_chart) m_chart->SetTipMode(mode);
}

bool COptimizationChart2D::CopyToClipboard(CClipboard& clipboard, int format) const {
  return m_chart && m_chart->CopyToClipboard(clipboard, format);
}

void COptimizationChart2D::DrawToDC(QPainter& painter, const QRectF& page) const {
  if (m_chart) m_chart->DrawToDC(painter, page);
}
