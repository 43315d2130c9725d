#pragma once

#include <QGroupBox>
#include <QRect>

// The grid the side bar's panels are laid out on: rows of controls in two
// columns inside each panel's frame.
namespace side_bar_grid {

inline constexpr int kPanelWidth = 272;
inline constexpr int kRowHeight = 26;
inline constexpr int kControlHeight = 24;
inline constexpr int kColumnWidth = kPanelWidth / 2;
inline constexpr int kLabelWidth = 128;
inline constexpr int kShortLabelWidth = 100;
// Rows 0-3 hold the panels, row 4 the wedge visibility list.
inline constexpr int kPanelRows = 5;

// A control's place in its frame: the row and column, `columns` wide.
inline QRect Cell(const QGroupBox* frame, int row, int column, int columns) {
  return QRect(frame->x() + 1 + column * kColumnWidth, frame->y() + 1 + row * kRowHeight,
               columns * kColumnWidth - 2, kControlHeight);
}

}  // namespace side_bar_grid
