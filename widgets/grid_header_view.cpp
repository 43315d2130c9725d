/*
 * Sizes and paints one grid heading: sizeHint turns the extent and the strip height into the room
 * asked for, and paintSection adds the focus frame over the style's own drawing. The setters store
 * a value and then request a new layout or a repaint.
 */
#include "widgets/grid_header_view.h"

#include <QPainter>

CGridHeaderView::CGridHeaderView(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent) {
  setSectionsClickable(true);
  setHighlightSections(false);
  setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
}

void CGridHeaderView::SetExtent(int extent) {
  if (m_extent == extent) return;
  m_extent = extent;
  updateGeometry();
}

int CGridHeaderView::Extent() const {
  // The base sizeHint is named explicitly because the override calls Extent; a virtual call would
  // recurse without end.
  const QSize natural = QHeaderView::sizeHint();
  if (m_extent > 0) return m_extent;
  return orientation() == Qt::Horizontal ? natural.height() : natural.width();
}

void CGridHeaderView::SetStripHeight(int height) {
  m_strip = height;
  updateGeometry();
}

void CGridHeaderView::SetFocusSection(int section) {
  if (m_focus_section == section) return;
  m_focus_section = section;
  // The whole viewport repaints, since the old section loses its frame as the new one gains it.
  viewport()->update();
}

QSize CGridHeaderView::sizeHint() const {
  QSize size = QHeaderView::sizeHint();
  // Extent 20 and strip 30 ask for a height of 50; a row-number column leaves the strip out.
  if (orientation() == Qt::Horizontal) size.setHeight(Extent() + m_strip);
  else size.setWidth(Extent());
  return size;
}

void CGridHeaderView::paintSection(QPainter* painter, const QRect& rect, int logical_index) const {
  // The style's heading leaves the painter clipped to an empty region when
  // it had no clip before; the frame below must not be clipped away.
  painter->save();
  QHeaderView::paintSection(painter, rect, logical_index);
  painter->restore();
  if (logical_index != m_focus_section || !rect.isValid()) return;
  // Shadow above and left, highlight below and right: the heading looks
  // pressed in.
  painter->save();
  // A 10 by 10 section at 0,0 gets a frame from 0 to 8, leaving the style's pixels at 9 visible.
  const QRect frame = rect.adjusted(0, 0, -1, -1);
  painter->setPen(palette().color(QPalette::Dark));
  painter->drawLine(frame.topLeft(), frame.topRight());
  painter->drawLine(frame.topLeft(), frame.bottomLeft());
  // A second dark line one pixel further in makes the shadow two pixels thick against a highlight
  // of one.
  painter->drawLine(frame.topLeft() + QPoint(1, 1), frame.topRight() + QPoint(-1, 1));
  painter->drawLine(frame.topLeft() + QPoint(1, 1), frame.bottomLeft() + QPoint(1, -1));
  // Drawn last, the highlight takes the corner pixels it shares with the shadow.
  painter->setPen(palette().color(QPalette::Light));
  painter->drawLine(frame.bottomLeft(), frame.bottomRight());
  painter->drawLine(frame.topRight(), frame.bottomRight());
  painter->restore();
}
