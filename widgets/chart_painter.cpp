/*
 * Paints a chart from a finished layout, back to front: backgrounds, titles, frame and ticks, then
 * each series, the note and the legend. It computes no positions of its own beyond mapping points
 * through the layout, so the layout must come from the same model; its legend rows hold indexes
 * into the model's series. CQtChartTextMeasure gives the layout its text sizes through the same
 * ToChartQFont that painting uses, which is why text fits the rectangles reserved for it. Helpers
 * share one painter and set the pen, brush and font they depend on, or inherit the pen from
 * PaintChart.
 */
#include "widgets/chart_painter.h"

#include <cmath>
#include <sstream>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "platform_qt/qt_colour.h"
#include "widgets/chart_markers.h"

namespace {

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

QRectF ToQRect(const SChartRect& rect) { return QRectF(rect.left, rect.top, rect.Width(), rect.Height()); }

void FillRect(QPainter& painter, const SChartRect& rect, COLORREF colour) {
  if (!rect.IsEmpty()) painter.fillRect(ToQRect(rect), ToQColor(colour));
}

// Lines of a text block, each centred across the rectangle, top down.
void PaintTextBlock(QPainter& painter, const std::string& text, const SChartFont& font, const SChartRect& rect) {
  if (text.empty()) return;
  painter.setFont(ToChartQFont(font));
  // The same height Measure reports for a line, so the lines together fill exactly the height the
  // layout gave the block. A blank line inside the text still takes its row.
  const double line_height = QFontMetricsF(painter.font()).height();
  double top = rect.top;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line); top += line_height)
    painter.drawText(QRectF(rect.left, top, rect.Width(), line_height), Qt::AlignHCenter | Qt::AlignTop,
                     ToQString(line));
}

// Uses the foreground pen PaintChart has set, since Qt draws text in the pen's colour.
void PaintAxisTitles(QPainter& painter, const SChartModel& model, const SChartLayout& layout) {
  painter.setFont(ToChartQFont(model.Font(EChartFontRole::kAxisTitle)));
  if (!model.x_axis.title.empty())
    painter.drawText(ToQRect(layout.x_title), Qt::AlignCenter, ToQString(model.x_axis.title));
  if (model.y_axis.title.empty()) return;
  // The y title reads upwards along the left edge.
  const QRectF title = ToQRect(layout.y_title);
  painter.save();
  // With the origin at the title's centre and the axes turned, width and height trade places: a
  // strip 12 wide and 200 high becomes the rectangle (-100, -6, 200, 12). Without the restore,
  // everything painted later would be turned as well.
  painter.translate(title.center());
  painter.rotate(-90);
  painter.drawText(QRectF(-title.height() / 2, -title.width() / 2, title.height(), title.width()), Qt::AlignCenter,
                   ToQString(model.y_axis.title));
  painter.restore();
}

void PaintAxes(QPainter& painter, const SChartModel& model, const SChartLayout& layout) {
  const SChartRect& plot = layout.plot;
  painter.setPen(QPen(ToQColor(model.foreground), 1.0));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(ToQRect(plot));
  painter.setFont(ToChartQFont(model.Font(EChartFontRole::kAxisLabels)));
  const double label_height = QFontMetricsF(painter.font()).height();
  // Labels get a box far wider than their text, so only its anchor matters: the centre under an x
  // tick, the right edge beside a y tick. Long labels are then neither wrapped nor shifted.
  constexpr double kLabelRoom = 1000;
  for (const SChartTick& tick : layout.x_axis.ticks) {
    const double x = layout.ToPixelX(tick.value);
    painter.drawLine(QPointF(x, plot.bottom), QPointF(x, plot.bottom + kChartTickLength));
    painter.drawText(QRectF(x - kLabelRoom / 2, plot.bottom + kChartTickLength + 1, kLabelRoom, label_height),
                     Qt::AlignHCenter | Qt::AlignTop, ToQString(tick.label));
  }
  for (const SChartTick& tick : layout.y_axis.ticks) {
    const double y = layout.ToPixelY(tick.value);
    painter.drawLine(QPointF(plot.left - kChartTickLength, y), QPointF(plot.left, y));
    // The box ends 2 units left of the tick, matching the tick length plus 2 that LayOutChart adds
    // to the widest label.
    painter.drawText(QRectF(plot.left - kChartTickLength - 2 - kLabelRoom, y - label_height / 2, kLabelRoom,
                            label_height),
                     Qt::AlignRight | Qt::AlignVCenter, ToQString(tick.label));
  }
}

// The series' line, broken wherever a point has no value; clipped to the plot.
// Drawn over the frame, so a curve from an axis shows where it starts.
void PaintSeriesLine(QPainter& painter, const SChartSeries& series, const SChartLayout& layout) {
  // All stretches go into one path. A hole closes the current stretch, and the next value starts
  // another with moveTo: for A, B, hole, C, D the path holds A-B and C-D. A lone value between two
  // holes adds no line.
  QPainterPath path;
  bool open = false;
  for (const SChartPoint& point : series.points) {
    if (!IsChartValue(point.x) || !IsChartValue(point.y)) {
      open = false;
      continue;
    }
    // Points outside the plot are kept, so a segment leaving a fixed range runs on to the edge,
    // where the clip cuts it.
    const QPointF pixel(layout.ToPixelX(point.x), layout.ToPixelY(point.y));
    if (open)
      path.lineTo(pixel);
    else
      path.moveTo(pixel);
    open = true;
  }
  painter.save();
  // A unit beyond the plot, so a line along an axis is not cut in half.
  painter.setClipRect(ToQRect(layout.plot).adjusted(-1, -1, 1, 1), Qt::IntersectClip);
  painter.setPen(QPen(ToQColor(series.style.line_colour), 1.0));
  // drawPath also fills with the current brush, which would colour the area under the curve.
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(path);
  painter.restore();
}

void PaintSeriesMarkers(QPainter& painter, const SChartModel& model, const SChartSeries& series,
                        const SChartLayout& layout) {
  // Bubbles keep the series' shape, only their size follows z; a series
  // without markers still shows its bubbles, as dots.
  const bool bubbles = model.bubbles.shown;
  if (series.style.marker == kMarkerNone && !bubbles) return;
  const int shape = series.style.marker == kMarkerNone ? kMarkerDot : series.style.marker;
  // Holds the pen and brush for the whole loop and gives them back when the function returns.
  CChartMarkerPainter markers(painter, shape, ToQColor(series.style.marker_colour));
  // A dense scan puts many points on one place: a marker that would cover
  // the previous one to within a quarter unit is not drawn again.
  QPointF last(-1e9, -1e9);
  double last_size = 0;
  for (const SChartPoint& point : series.points) {
    if (!IsChartValue(point.x) || !IsChartValue(point.y)) continue;
    // A series without markers draws only its points with a z; other series show a point without
    // one at the plain marker size.
    if (series.style.marker == kMarkerNone && !IsChartValue(point.z)) continue;
    const QPointF place(layout.ToPixelX(point.x), layout.ToPixelY(point.y));
    if (!IsInsidePlot(layout, place.x(), place.y())) continue;
    const double size = MarkerDiameter(model, layout, point);
    // The comparison is with the last marker drawn, not the last point seen, so small steps add
    // up: at x 0, 0.1, 0.2 and 0.3 with equal y and size, the first and last are drawn. The
    // far-off starting place lets the first marker through.
    if (std::fabs(place.x() - last.x()) < 0.25 && std::fabs(place.y() - last.y()) < 0.25 &&
        std::fabs(size - last_size) < 0.25)
      continue;
    markers.Draw(place, size);
    last = place;
    last_size = size;
  }
}

void PaintLegend(QPainter& painter, const SChartModel& model, const SChartLayout& layout) {
  painter.setFont(ToChartQFont(model.Font(EChartFontRole::kLegend)));
  for (const SChartLegendRow& row : layout.legend) {
    const SChartSeries& series = model.series[row.series];
    const QRectF sample = ToQRect(row.sample);
    if (series.style.line) {
      painter.setPen(QPen(ToQColor(series.style.line_colour), 1.0));
      painter.drawLine(QPointF(sample.left() + 2, sample.center().y()), QPointF(sample.right() - 2, sample.center().y()));
    }
    // The temporary painter is destroyed at the end of this statement, which restores the pen and
    // brush before the label is drawn. The sample keeps the plain marker size even when the chart
    // shows bubbles.
    CChartMarkerPainter(painter, series.style.marker, ToQColor(series.style.marker_colour))
        .Draw(sample.center(), kChartMarkerSize);
    painter.setPen(ToQColor(model.foreground));
    painter.drawText(ToQRect(row.label), Qt::AlignLeft | Qt::AlignVCenter, ToQString(series.label));
  }
}

}  // namespace

QFont ToChartQFont(const SChartFont& font) {
  QFont qfont(ToQString(font.family));
  // A pixel size ties text to layout units rather than to the device's resolution, so it scales
  // with the rest of the chart. It is kept at 1 or more because Qt refuses a pixel size of zero or
  // less.
  qfont.setPixelSize(std::max(1, static_cast<int>(std::lround(font.points * kChartUnitsPerPoint))));
  qfont.setBold(font.bold);
  return qfont;
}

SChartTextSize CQtChartTextMeasure::Measure(const std::string& text, const SChartFont& font) const {
  const QFontMetricsF metrics(ToChartQFont(font));
  // The height is the font's, whatever the text, so measuring one character is enough to know the
  // height of any line.
  return {metrics.horizontalAdvance(ToQString(text)), metrics.height()};
}

void PaintChart(QPainter& painter, const SChartModel& model, const SChartLayout& layout) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  FillRect(painter, layout.bounds, model.background);
  FillRect(painter, layout.plot, model.plot_background);
  painter.setPen(ToQColor(model.foreground));
  PaintTextBlock(painter, model.header, model.Font(EChartFontRole::kHeader), layout.header);
  PaintTextBlock(painter, model.footer, model.Font(EChartFontRole::kFooter), layout.footer);
  PaintAxisTitles(painter, model, layout);
  // An empty plot has no area to map points into, so axes, series and note are skipped while
  // titles and legend are still painted.
  if (!layout.plot.IsEmpty()) {
    PaintAxes(painter, model, layout);
    for (const SChartSeries& series : model.series) {
      // The line goes first so that its markers lie on top; later series cover earlier ones.
      if (series.style.line) PaintSeriesLine(painter, series, layout);
      PaintSeriesMarkers(painter, model, series, layout);
    }
    if (!model.note.empty()) {
      painter.setPen(ToQColor(model.foreground));
      painter.setFont(ToChartQFont(model.Font(EChartFontRole::kAxisTitle)));
      painter.drawText(ToQRect(layout.plot), Qt::AlignCenter | Qt::TextWordWrap, ToQString(model.note));
    }
  }
  PaintLegend(painter, model, layout);
  painter.restore();
}
