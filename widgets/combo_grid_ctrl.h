#pragma once

#include "widgets/grid_ctrl.h"

// A grid whose cells can be drop-down cells: the cell shows text, and
// editing it opens a list of fixed options (CInPlaceComboList). A drop-down
// cell's text is one of its options or empty; options are compared exactly,
// case included.
class CComboGridCtrl : public CGridCtrl {
  Q_OBJECT

 public:
  explicit CComboGridCtrl(QWidget* parent = nullptr);

  // -- Drop-down cells
  // Makes the cell a drop-down cell with a copy of the options; a cell
  // outside the grid is ignored.
  void SetCellOptions(int row, int col, const QStringList& options);
  // The option of that index, or the empty text for an index outside the
  // list; false for a cell outside the grid or not a drop-down cell.
  bool SelectCellOption(int row, int col, int index);
  // The option equal to the text, or the empty text when none is; false
  // for a cell outside the grid or not a drop-down cell.
  bool SetCellOptionText(int row, int col, const QString& text);
  // The first option equal to the cell's text, or -1.
  int GetCellOptionIndex(int row, int col) const;

  // -- Sizing: a drop-down cell needs its widest option beside a scroll
  // bar, and the height of a closed drop-down list in the grid's font. An
  // option wider than kMaxShownOptionChars average characters would make
  // the table scroll across screens: its cell asks only for the room of
  // kLeastShownOptionChars (a stretch column then takes what the other
  // columns leave) and shows it elided, the whole text in its tip.
  static constexpr int kMaxShownOptionChars = 48;
  static constexpr int kLeastShownOptionChars = 16;
  QSize GetCellExtent(int row, int col) const override;
  // Measured once, again after a font change.
  int GetDropDownHeight() const;
  // The width of the widest option in the grid's font. The cells filled
  // from one list share it, so a fill measures its options once, and
  // sizing the columns again (at every resize) measures nothing.
  int GetWidestOption(const QStringList& options) const;

  QWidget* CreateInPlaceEditor(QWidget* parent, int row, int col) override;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  bool IsDropDown(int row, int col) const;

  mutable int m_drop_down_height = 0;  // 0: not measured yet
  mutable QStringList m_measured_options;
  mutable int m_widest_option = -1;  // -1: not measured yet
};
