#pragma once

#include <vector>

#include <QLayout>

// Widgets in a row from left to right that goes on in a new row below when
// the next one does not fit: a bar of buttons that asks for no more width
// than its widest button, so it never widens the window it sits in. Each
// widget keeps its preferred size.
class CWrappingRowLayout : public QLayout {
 public:
  explicit CWrappingRowLayout(QWidget* parent = nullptr);
  ~CWrappingRowLayout() override;

  void addItem(QLayoutItem* item) override;
  int count() const override { return static_cast<int>(m_items.size()); }
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;

  Qt::Orientations expandingDirections() const override { return {}; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  // All in one row.
  QSize sizeHint() const override;
  // The widest widget.
  QSize minimumSize() const override;
  void setGeometry(const QRect& rect) override;

 private:
  // Places the items in `rect` (only measures without `place`); the height
  // the rows take.
  int LayOutRows(const QRect& rect, bool place) const;

  std::vector<QLayoutItem*> m_items;
};
