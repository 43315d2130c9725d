/*
 * Paints the closed drop-down box by hand: background, arrow button, border and then the current
 * item, which goes through the virtual DrawEditPart so that a derived class can replace just that
 * step. The enter and leave events record the hover state and ask for a repaint, and IsLit joins
 * that state with the focus to pick the border colour.
 */
#include "widgets/flat_combo_box.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kArrowWidth = 15;

void DrawArrow(QPainter& painter, const QRect& box, const QColor& colour) {
  const QPointF centre = QRectF(box).center();
  QPainterPath arrow;
  arrow.moveTo(centre.x() - 3.5, centre.y() - 1.5);
  arrow.lineTo(centre.x() + 3.5, centre.y() - 1.5);
  arrow.lineTo(centre.x(), centre.y() + 2.0);
  arrow.closeSubpath();
  painter.fillPath(arrow, colour);
}

}  // namespace

CCJFlatComboBox::CCJFlatComboBox(QWidget* parent) : QComboBox(parent) {}

void CCJFlatComboBox::enterEvent(QEnterEvent* event) {
  QComboBox::enterEvent(event);
  m_hover = true;
  update();
}

void CCJFlatComboBox::leaveEvent(QEvent* event) {
  QComboBox::leaveEvent(event);
  m_hover = false;
  update();
}

// Leaves the border and the arrow free. A width of 100 gives 83 pixels, columns 1 to 83; the arrow
// box takes 84 to 98 and the border column 99.
QRect CCJFlatComboBox::EditArea() const { return {1, 1, width() - kArrowWidth - 2, height() - 2}; }

void CCJFlatComboBox::DrawEditPart(QPainter& painter, const QRect& area) {
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
  painter.drawText(area.adjusted(kTextIndent, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, currentText());
}

void CCJFlatComboBox::paintEvent(QPaintEvent* event) {
  if (isEditable()) {
    // An editable box keeps the style's painting around its line edit.
    QComboBox::paintEvent(event);
    return;
  }
  QPainter painter(this);
  const QRect outer = rect();
  const QColor face = palette().color(QPalette::Button);
  painter.fillRect(outer, isEnabled() ? palette().color(QPalette::Base) : face);
  const QRect arrow_box(outer.right() - kArrowWidth, outer.top() + 1, kArrowWidth, outer.height() - 2);
  painter.fillRect(arrow_box, face);
  DrawArrow(painter, arrow_box, palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                                QPalette::ButtonText));
  painter.setPen(palette().color(IsLit() ? QPalette::Highlight : QPalette::Mid));
  // With a one-pixel pen drawRect reaches one pixel past the rectangle's width and height, hence
  // the -1.
  painter.drawRect(outer.adjusted(0, 0, -1, -1));
  DrawEditPart(painter, EditArea());
}
