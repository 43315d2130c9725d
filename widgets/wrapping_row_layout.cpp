/*
 * Wraps items into rows with one walk, LayOutRows, that serves both measuring and placing.
 * heightForWidth runs it without moving anything and setGeometry runs it again to place the items,
 * so both break the rows by the same rule. Items that report themselves empty, such as hidden
 * widgets, take neither space nor gap.
 */
#include "widgets/wrapping_row_layout.h"

#include <algorithm>

#include <QWidget>

CWrappingRowLayout::CWrappingRowLayout(QWidget* parent) : QLayout(parent) {}

// The layout owns its items; takeAt returns null once the list is empty, which ends the loop.
CWrappingRowLayout::~CWrappingRowLayout() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

void CWrappingRowLayout::addItem(QLayoutItem* item) { m_items.push_back(item); }

QLayoutItem* CWrappingRowLayout::itemAt(int index) const {
  return index >= 0 && index < count() ? m_items[static_cast<std::size_t>(index)] : nullptr;
}

QLayoutItem* CWrappingRowLayout::takeAt(int index) {
  if (index < 0 || index >= count()) return nullptr;
  QLayoutItem* item = m_items[static_cast<std::size_t>(index)];
  m_items.erase(m_items.begin() + index);
  return item;
}

int CWrappingRowLayout::heightForWidth(int width) const { return LayOutRows(QRect(0, 0, width, 0), false); }

QSize CWrappingRowLayout::sizeHint() const {
  const QMargins margins = contentsMargins();
  int width = 0;
  int height = 0;
  for (const QLayoutItem* item : m_items) {
    if (item->isEmpty()) continue;
    width += (width > 0 ? spacing() : 0) + item->sizeHint().width();
    height = std::max(height, item->sizeHint().height());
  }
  return {width + margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

QSize CWrappingRowLayout::minimumSize() const {
  QSize widest;
  for (const QLayoutItem* item : m_items) {
    if (!item->isEmpty()) widest = widest.expandedTo(item->sizeHint());
  }
  const QMargins margins = contentsMargins();
  return widest + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

void CWrappingRowLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  LayOutRows(rect, true);
}

int CWrappingRowLayout::LayOutRows(const QRect& rect, bool place) const {
  const QRect area = rect.marginsRemoved(contentsMargins());
  const int gap = std::max(0, spacing());
  int x = area.x();
  int y = area.y();
  int row_height = 0;
  for (QLayoutItem* item : m_items) {
    if (item->isEmpty()) continue;
    const QSize size = item->sizeHint();
    // QRect::right() is the last pixel inside, hence the + 1: in an area 100 wide with gap 6,
    // items of 40 start at 0 and 46, and a third at 92 would reach 132, so it wraps. A row's first
    // item stays even when too wide.
    if (x > area.x() && x + size.width() > area.right() + 1) {
      x = area.x();
      y += row_height + gap;
      row_height = 0;
    }
    if (place) item->setGeometry(QRect(QPoint(x, y), size));
    x += size.width() + gap;
    row_height = std::max(row_height, size.height());
  }
  const QMargins margins = contentsMargins();
  // y already includes the top margin, so only the bottom one is added.
  return y + row_height - rect.y() + margins.bottom();
}
