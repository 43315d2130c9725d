/*
 * Drives a surface chart from Qt events: the camera inside the model holds the turn and the zoom,
 * and the handlers change that camera and then call update, so the next paint event shows the
 * result. Painting and picking hand the chart the same window rectangle, which keeps the node
 * under the mouse in step with the picture. Image, SVG and printed page are drawn from the same
 * chart object and so show the current view.
 */
#include "widgets/surface_chart_window.h"

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include "widgets/chart_clipboard.h"
#include "widgets/chart_scaling.h"
#include "widgets/chart_window_constants.h"
#include "widgets/svg_picture.h"

CChart3D::CChart3D(QWidget* parent) : QWidget(parent) {
  // Without tracking, Qt sends move events only while a button is held, and the tips need them
  // with no button down.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  // Qt no longer clears the background before a paint, so Render has to cover the whole rectangle.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

bool CChart3D::get_tip_text(int i, int j, std::string& text) const {
  text = Model().tip ? Model().tip(i, j) : std::string();
  return !text.empty();
}

bool CChart3D::Pick(int x, int y, int& i, int& j) const {
  const std::optional<SSurfaceNode> node = m_chart.Pick(QRectF(rect()), QPointF(x, y));
  // On a miss i and j keep the caller's values.
  if (!node) return false;
  i = node->i;
  j = node->j;
  return true;
}

void CChart3D::ZoomIn() {
  Model().Camera().ZoomIn();
  update();
}

void CChart3D::ZoomOut() {
  Model().Camera().ZoomOut();
  update();
}

void CChart3D::ZoomExtents() {
  Model().Camera().ResetZoom();
  update();
}

bool CChart3D::ViewAlong(char axis) {
  if (!Model().Camera().ViewAlong(axis)) return false;
  update();
  return true;
}

QImage CChart3D::ToImage() const { return m_chart.ToImage(QSizeF(size())); }

std::string CChart3D::ToSvg() const {
  return RenderSvg(size(), [this](QPainter& painter, const QRectF& area) { m_chart.Render(painter, area); });
}

bool CChart3D::CopyToClipboard(CClipboard& clipboard, int format) const {
  return CopyChartToClipboard(clipboard, format, ToImage(), [this] { return ToSvg(); });
}

void CChart3D::DrawToDC(QPainter& painter, const QRectF& page) const {
  if (const std::optional<QSizeF> on_screen = PageSizeOnScreen(*this, painter, page))
    m_chart.RenderScaled(painter, *on_screen, page);
}

void CChart3D::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  m_chart.Render(painter, QRectF(rect()));
}

void CChart3D::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  m_dragging = true;
  m_drag_from = event->position();
  QToolTip::hideText();
}

void CChart3D::mouseMoveEvent(QMouseEvent* event) {
  if (m_dragging && (event->buttons() & Qt::LeftButton)) {
    const QPointF step = event->position() - m_drag_from;
    // The start point moves along with the mouse, so Rotate gets the step since the last event: x
    // positions 10, 14 and 20 give 4 and then 6.
    m_drag_from = event->position();
    Model().Camera().Rotate(step.x(), step.y());
    update();
    return;
  }
  ShowTip(event);
  QWidget::mouseMoveEvent(event);
}

void CChart3D::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) m_dragging = false;
  QWidget::mouseReleaseEvent(event);
}

// The view that holds the chart decides what a double click does.
void CChart3D::mouseDoubleClickEvent(QMouseEvent* event) {
  // Qt sends the second press as a double click, and ignoring the event passes it to the parent.
  m_dragging = false;
  event->ignore();
}

void CChart3D::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  // Qt's codes for these keys equal the capital letters' character codes, so the cast yields 'X',
  // 'Y' or 'Z'. A refused axis falls through to the base class.
  if ((key == Qt::Key_X || key == Qt::Key_Y || key == Qt::Key_Z) && ViewAlong(static_cast<char>(key))) return;
  QWidget::keyPressEvent(event);
}

void CChart3D::wheelEvent(QWheelEvent* event) {
  const int delta = event->angleDelta().y();
  // One event zooms one step however large its delta is.
  if (delta > 0) ZoomIn();
  if (delta < 0) ZoomOut();
  event->accept();
}

void CChart3D::ShowTip(QMouseEvent* event) {
  if (event->buttons() != Qt::NoButton || event->modifiers() != Qt::NoModifier || m_tip_mode == kChartTipModeNone)
    return;
  int i = -1, j = -1;
  std::string text;
  if (Pick(static_cast<int>(event->position().x()), static_cast<int>(event->position().y()), i, j) &&
      get_tip_text(i, j, text))
    QToolTip::showText(event->globalPosition().toPoint(), QString::fromStdString(text), this, QRect(),
                       kChartTipMilliseconds);
  else
    QToolTip::hideText();
}
