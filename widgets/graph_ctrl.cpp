/*
 * Shows a curve over labelled axes and lets the user drag its points with the mouse. Painting and
 * image export both go through Draw, which works from the client size, the settings and the
 * points. The mouse handlers use the same mapping between values and pixels, so a hit test agrees
 * with what is on screen. A press stores the picked point's index in m_dragged, moves change that
 * point and announce it, and a release ends the drag.
 */
#include "widgets/graph_ctrl.h"

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include "platform_qt/packed_dib_image.h"
#include "platform_qt/qt_clipboard.h"
#include "platform_qt/qt_colour.h"
#include "widgets/graph_curve.h"
#include "widgets/graph_drag.h"

namespace {

constexpr int kTitlePoints = 9;
constexpr int kLabelPoints = 7;
// Labels keep this gap to the left of the vertical axis.
constexpr int kYLabelGap = 5;

// A font of that many points as the screen shows it (the rounding of the
// program's point-to-pixel conversion).
QFont ArialFont(int points, int dpi) {
  QFont font("Arial");
  // Adding 36, half of 72, rounds to the nearest pixel: 7 points at 120 dpi are 11.67 pixels, and
  // 876 / 72 gives 12. The lower bound of 1 keeps the size valid for Qt.
  font.setPixelSize(std::max(1, (points * dpi + 36) / 72));
  return font;
}

QPen SolidPen(COLORREF colour) { return QPen(ToQColor(colour), 1, Qt::SolidLine); }

// Lines inside a span cut it into one more part than there are lines, so 4 lines make 5 intervals.
// The result is used as a divisor and must not reach zero.
int Intervals(int lines) { return std::max(1, lines + 1); }

void DrawTextAt(QPainter& painter, int left, int top, const QString& text) {
  // Qt places text by its baseline, so the ascent is added to turn a top edge into one.
  painter.drawText(left, top + painter.fontMetrics().ascent(), text);
}

}  // namespace

CGraphCtrl::CGraphCtrl(QWidget* parent) : QWidget(parent) {
  // Qt no longer clears the widget before painting, so Draw has to fill the whole clip itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::ClickFocus);
}

CGraphCtrl::~CGraphCtrl() = default;

void CGraphCtrl::SetPoints(const CGraphPointArray& points) {
  m_points = points;
  // The index belongs to the old array; a drag in progress ends here rather than carry on with
  // another point.
  m_dragged = -1;
  update();
}

CPixelRect CGraphCtrl::Client() const { return {0, 0, width(), height()}; }

// Worked out anew on each call, so a resize, a changed setting or a moved point leaves nothing
// stale.
CGraphMapping CGraphCtrl::Mapping() const { return MapGraph(Client(), m_settings, m_points); }

QImage CGraphCtrl::ToImage() const {
  // The new image holds undefined pixels until the background fill in Draw covers them.
  QImage image(size(), QImage::Format_RGB32);
  QPainter painter(&image);
  Draw(painter, rect());
  return image;
}

bool CGraphCtrl::CopyToClipboard(CClipboard& clipboard) const { return clipboard.SetBitmap(ToPackedDib(ToImage())); }

bool CGraphCtrl::OnEditCopy() {
  // A clipboard set in m_clipboard takes the place of the system's.
  if (m_clipboard != nullptr) return CopyToClipboard(*m_clipboard);
  CQtClipboard system;
  return CopyToClipboard(system);
}

// -- Painting

void CGraphCtrl::paintEvent(QPaintEvent* event) {
  const QRect clip = event->rect();
  QPainter painter(this);
  if (!m_settings.double_buffered) {
    Draw(painter, clip);
    return;
  }
  QImage buffer(clip.size(), QImage::Format_RGB32);
  QPainter offscreen(&buffer);
  // The buffer is only as large as the clip, so drawing is shifted to bring the clip's corner to
  // its origin. With a clip at (40, 30), widget pixel (45, 32) lands at (5, 2).
  offscreen.translate(-clip.topLeft());
  Draw(offscreen, clip);
  offscreen.end();
  painter.drawImage(clip.topLeft(), buffer);
}

// The order decides what lies on top: the background must come first, and the curve with its
// markers comes last, over grid and labels.
void CGraphCtrl::Draw(QPainter& painter, const QRect& clip) const {
  painter.setRenderHint(QPainter::Antialiasing, false);
  DrawBackground(painter, clip);
  DrawAxes(painter);
  DrawTicksAndGrid(painter);
  DrawXTitle(painter);
  DrawYTitle(painter);
  DrawAxisLabels(painter);
  DrawCurve(painter);
}

void CGraphCtrl::DrawBackground(QPainter& painter, const QRect& clip) const {
  painter.fillRect(clip, ToQColor(m_settings.background_colour));
}

void CGraphCtrl::DrawAxes(QPainter& painter) const {
  const SGraphPlotArea a = LayoutGraphPlot(Client(), m_settings);
  // Runs from the top left down to the origin and then right; a boxed plot goes on to the top
  // right and back to the start.
  QPolygon axes{QPoint(a.x0, a.y0), QPoint(a.x0, a.y1), QPoint(a.x1, a.y1)};
  if (m_settings.boxed) axes << QPoint(a.x1, a.y0) << QPoint(a.x0, a.y0);
  painter.setPen(SolidPen(m_settings.axis_colour));
  painter.drawPolyline(axes);
}

void CGraphCtrl::DrawTicksAndGrid(QPainter& painter) const {
  const SGraphPlotArea a = LayoutGraphPlot(Client(), m_settings);
  // On a very low control the margins can leave no plot height, and the steps below would turn
  // negative.
  if (a.y1 - a.y0 < 0) return;
  // Whole-pixel steps leave the remainder to the last interval: 203 pixels with 4 lines give steps
  // of 40 and a last one of 43.
  const int dy = (a.y1 - a.y0) / Intervals(m_settings.y_lines);
  const int dx = (a.x1 - a.x0) / Intervals(m_settings.x_lines);
  // Both lengths are fractions of the width, so equal settings give ticks of equal pixel length on
  // both axes.
  const int y_tick = static_cast<int>(width() * m_settings.y_tick_length);
  const int x_tick = static_cast<int>(width() * m_settings.x_tick_length);
  painter.setPen(SolidPen(m_settings.axis_colour));
  for (int k = 1; k <= m_settings.y_lines; ++k) {
    const int y = a.y0 + k * dy;
    painter.drawLine(a.x0, y, a.x0 + y_tick, y);
    if (m_settings.boxed) painter.drawLine(a.x1, y, a.x1 - y_tick, y);
  }
  for (int k = 1; k <= m_settings.x_lines; ++k) {
    const int x = a.x0 + k * dx;
    painter.drawLine(x, a.y1, x, a.y1 - x_tick);
    if (m_settings.boxed) painter.drawLine(x, a.y0, x, a.y0 + x_tick);
  }
  if (!m_settings.grid) return;
  painter.setPen(QPen(ToQColor(m_settings.grid_colour), 1, Qt::DotLine));
  for (int k = 1; k <= m_settings.y_lines; ++k) {
    const int y = a.y0 + k * dy;
    // Grid lines start and stop a tick's length inside the plot, so they do not paint over the
    // ticks.
    painter.drawLine(a.x0 + y_tick, y, a.x1 - y_tick, y);
  }
  for (int k = 1; k <= m_settings.x_lines; ++k) {
    const int x = a.x0 + k * dx;
    painter.drawLine(x, a.y0 + x_tick, x, a.y1 - x_tick);
  }
}

void CGraphCtrl::DrawXTitle(QPainter& painter) const {
  if (m_settings.x_title.empty()) return;
  const QString title = QString::fromStdString(m_settings.x_title);
  painter.setFont(ArialFont(kTitlePoints, logicalDpiY()));
  const QFontMetrics metrics = painter.fontMetrics();
  const int w = width();
  const int h = height();
  const int left_margin = static_cast<int>(w * m_settings.left_margin);
  // Centres the title between two margins of equal width, then applies the shift. A width of 400
  // with a margin of 50 has its middle at 50 + 300 / 2 = 200, so a title 80 pixels wide starts at
  // 160.
  const int x = left_margin + (w - 2 * left_margin) / 2 + static_cast<int>(w * m_settings.shift_x) -
                metrics.horizontalAdvance(title) / 2;
  const int top = h - static_cast<int>(h * m_settings.bottom_margin) / 2 - metrics.height() / 2 -
                  static_cast<int>(h * m_settings.shift_y) + 5;
  // A title that would touch or cross the left edge is left out rather than cut off.
  if (x <= 0) return;
  painter.setPen(ToQColor(m_settings.axis_colour));
  DrawTextAt(painter, x, top, title);
}

// Written upwards, its top towards the left edge.
void CGraphCtrl::DrawYTitle(QPainter& painter) const {
  if (m_settings.y_title.empty()) return;
  const QString title = QString::fromStdString(m_settings.y_title);
  painter.setFont(ArialFont(kTitlePoints, logicalDpiY()));
  const QFontMetrics metrics = painter.fontMetrics();
  const int h = height();
  const int shift = static_cast<int>(h * m_settings.shift_y);
  const int bottom_margin = static_cast<int>(h * m_settings.bottom_margin);
  const int x = static_cast<int>(width() * m_settings.left_margin) / 2 - metrics.height() / 2 - 7;
  // The turned text starts at its lower end, so half its length is added to the middle. With a
  // height of 200 and a length of 60 it starts at 130 and runs up to 70.
  const int y = shift + (h - 2 * (shift + bottom_margin)) / 2 + bottom_margin + metrics.horizontalAdvance(title) / 2;
  if (y <= 0) return;
  // The labels and the curve are drawn later with the same painter and need the unturned
  // coordinates back.
  painter.save();
  painter.setPen(ToQColor(m_settings.axis_colour));
  // The shift has to come before the turn, as it is measured in the widget's own directions.
  painter.translate(x, y);
  painter.rotate(-90.0);
  DrawTextAt(painter, 0, 0, title);
  painter.restore();
}

void CGraphCtrl::DrawAxisLabels(QPainter& painter) const {
  const CGraphMapping mapping = Mapping();
  const SGraphPlotArea& a = mapping.Area();
  painter.setFont(ArialFont(kLabelPoints, logicalDpiY()));
  painter.setPen(ToQColor(m_settings.axis_colour));
  const QFontMetrics metrics = painter.fontMetrics();
  const int dy = (a.y1 - a.y0) / Intervals(m_settings.y_lines);
  const int dx = (a.x1 - a.x0) / Intervals(m_settings.x_lines);
  int k = 0;
  for (const SGraphAxisLabel& label : GraphAxisLabels(mapping.YRange(), m_settings.y_lines, m_settings.log_y)) {
    const QString text = QString::fromStdString(label.text);
    const int right = a.x0 - kYLabelGap;
    // Each label ends at the gap beside the axis whatever its length. The first sits at the bottom
    // axis, the following ones one step higher each.
    DrawTextAt(painter, right - metrics.horizontalAdvance(text), a.y1 - k++ * dy - metrics.height() / 2, text);
  }
  k = 0;
  for (const SGraphAxisLabel& label : GraphAxisLabels(mapping.XRange(), m_settings.x_lines, m_settings.log_x)) {
    const QString text = QString::fromStdString(label.text);
    const int centre = a.x0 + k++ * dx;
    DrawTextAt(painter, centre - metrics.horizontalAdvance(text) / 2, a.y1 + metrics.height() / 2 - 2, text);
  }
}

// Only what has a finite place within the pixel range is drawn; a marker
// beyond it would lie far off the control anyway.
void CGraphCtrl::DrawCurve(QPainter& painter) const {
  // A single point makes no line, and its marker is left out as well.
  if (m_points.size() < 2) return;
  const CGraphMapping mapping = Mapping();
  painter.setPen(SolidPen(m_settings.curve_colour));
  // Each piece is a polyline of its own, so no line bridges the gap between two pieces.
  for (const std::vector<CPixelPoint>& piece : GraphCurvePieces(m_points, mapping)) {
    QPolygon line;
    for (const CPixelPoint& pixel : piece) line << QPoint(pixel.x, pixel.y);
    painter.drawPolyline(line);
  }
  if (!m_settings.show_markers) return;
  for (const CGraphPoint& point : m_points) {
    // Pixel positions are computed only after both tests have passed, since a place outside the
    // range has no usable pixel.
    if (!mapping.CanShow(point) || !IsGraphPlaceInRange(mapping.PlaceX(point), mapping.PlaceY(point))) continue;
    DrawPointMarker(painter, mapping.PixelX(point), mapping.PixelY(point), point.picked != 0,
                    point.x_locked && point.y_locked);
  }
}

// A square of the marker's half side (one less when the point cannot move,
// one more while it is dragged), hollow in the background colour.
void CGraphCtrl::DrawPointMarker(QPainter& painter, int x, int y, bool picked, bool both_locked) const {
  // With a marker size of 4 the square is 8 pixels wide, 6 when both directions are locked, and 2
  // more while picked. A locked point with size 1 comes to zero and is not drawn unless picked.
  int half = both_locked ? m_settings.marker_size - 1 : m_settings.marker_size;
  if (picked) ++half;
  if (half <= 0) return;
  const QRect square(x - half, y - half, 2 * half, 2 * half);
  // The fill hides the curve beneath the marker, which makes it look hollow.
  painter.fillRect(square, ToQColor(m_settings.background_colour));
  painter.setPen(SolidPen(m_settings.marker_colour));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(square.adjusted(0, 0, -1, -1));
}

// -- Mouse and keys

void CGraphCtrl::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  if (event->button() == Qt::LeftButton && m_settings.draggable && !m_points.empty()) {
    const QPoint at = event->position().toPoint();
    const int picked = PickGraphPoint(m_points, Mapping(), m_settings.marker_size, at.x(), at.y());
    if (picked >= 0) {
      // The flag enlarges the marker, while m_dragged tells the move handler which point to
      // change; both are set together and cleared together on release.
      m_points[static_cast<std::size_t>(picked)].picked = 1;
      m_dragged = picked;
      update();
    }
  }
  QWidget::mousePressEvent(event);
}

void CGraphCtrl::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  // Positions outside the control are skipped without ending the drag, which goes on once the
  // mouse is back inside.
  if (m_dragged >= 0 && rect().contains(at)) {
    DragGraphPoint(m_points, m_dragged, Mapping(), m_settings, at.x(), at.y());
    // Called after the point has changed, so listeners find its new values. One that calls
    // SetPoints in response ends the drag.
    OnPointDragged(m_dragged);
    update();
  }
  QWidget::mouseMoveEvent(event);
}

void CGraphCtrl::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    // Clears the flag of every point, including flags that came in through SetPoints.
    for (CGraphPoint& point : m_points) point.picked = 0;
    m_dragged = -1;
    update();
  }
  QWidget::mouseReleaseEvent(event);
}

void CGraphCtrl::OnPointDragged(int index) { emit pointDragged(index); }

void CGraphCtrl::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    OnEditCopy();
    // The key counts as handled whether or not the copy succeeded, so it does not reach the
    // parent.
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}
