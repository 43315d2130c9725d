#pragma once

#include <QHeaderView>

// A heading row or row-number column of the grid. It takes the extent the
// grid gives it (the height of row 0, the width of column 0), may keep a
// strip above the headings for the grid's own toolbar, and frames the
// section of the focus cell when the grid marks the focus: the focused
// cell's column heading and row number show a sunken frame, so the eye finds
// the cell in a long table.
class CGridHeaderView : public QHeaderView {
  Q_OBJECT

 public:
  explicit CGridHeaderView(Qt::Orientation orientation, QWidget* parent = nullptr);

  // 0: the natural extent of the headings.
  void SetExtent(int extent);
  int Extent() const;
  // Pixels kept free above a heading row; the grid lays its toolbar there.
  void SetStripHeight(int height);
  int StripHeight() const { return m_strip; }

  // The section framed as the focus cell's, -1 for none.
  void SetFocusSection(int section);
  int FocusSection() const { return m_focus_section; }

  QSize sizeHint() const override;

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logical_index) const override;

 private:
  int m_extent = 0;
  int m_strip = 0;
  int m_focus_section = -1;
};
