#pragma once

#include "foundation/fonts/log_font.h"

class QFont;
class QWidget;

// The stored font description as a Qt font of a point size, and back.
QFont ToQFont(const CLogFont& font, int point_size);
// Face, weight and italic of the Qt font over the description; the rest of
// the description is kept.
void ApplyQFont(const QFont& chosen, CLogFont& font);

// The font dialog, run through RunModal. The description's height is first
// set to the point size at the screen's vertical resolution (-size * dpi /
// 72, rounded), as the stored settings expect; that stays even on Cancel. On
// OK the description takes the chosen face, weight and style and the point
// size the chosen size (whole points); true.
bool ChooseFontDialog(QWidget* parent, CLogFont& font, int& point_size);
