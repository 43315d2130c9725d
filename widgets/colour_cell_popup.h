#pragma once

#include <functional>

#include "widgets/colour_popup.h"

// The palette a colour cell of a grid opens under itself: the cell shows
// the colour under the highlight while it moves, and keeps the colour
// picked, or the one it had when the popup is cancelled. "More Colors..."
// opens the colour dialog on the cell's colour. The popup has no default
// entry.
class CColourCellPopup : public CColourPopup {
  Q_OBJECT

 public:
  using ShowColour = std::function<void(COLORREF)>;

  // `show` puts a colour into the cell; the popup calls it for previews
  // and for the colour the cell keeps.
  CColourCellPopup(COLORREF current, ShowColour show, QWidget* parent);

 signals:
  // A colour was chosen (the cell shows it already).
  void colourChosen(COLORREF colour);

 private:
  void OnClosed(CColourPopup::Result result, COLORREF colour);

  COLORREF m_original;
  ShowColour m_show;
};
