/*
 * Ends a cell's colour choice: whatever the outcome, the cell is repainted once more, and the
 * signal follows only for a palette pick or an accepted dialog.
 */
#include "widgets/colour_cell_popup.h"

#include "widgets/colour_picker.h"

CColourCellPopup::CColourCellPopup(COLORREF current, ShowColour show, QWidget* parent)
    : CColourPopup(current, QString(), QStringLiteral("More Colors..."), parent),
      m_original(current),
      m_show(std::move(show)) {
  connect(this, &CColourPopup::highlighted, this, [this](COLORREF colour) { m_show(colour); });
  connect(this, &CColourPopup::closed, this, &CColourCellPopup::OnClosed);
}

void CColourCellPopup::OnClosed(CColourPopup::Result result, COLORREF colour) {
  COLORREF chosen = m_original;
  bool changed = false;
  if (result == Result::kPalette) {
    chosen = colour;
    changed = true;
  } else if (result == Result::kCustom) {
    // A cancelled dialog leaves chosen at the original colour, so the m_show below undoes the last
    // preview.
    changed = ChooseCustomColour(chosen, parentWidget());
  }
  m_show(chosen);
  if (changed) emit colourChosen(chosen);
}
