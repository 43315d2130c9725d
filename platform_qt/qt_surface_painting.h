#pragma once

#include <optional>
#include <string>

#include <QFont>
#include <QRect>

#include "platform/drawing_surface.h"

class QPainter;

// What the Qt drawing surfaces (the raster image and the printer page)
// share: the program's pens, brushes, fonts and text placement in Qt terms.

QRect ToQRect(const CPixelRect& rect);
QFont ToQFont(const CFontDesc& style, int pixel_height);
// The brush of the state and the outline pen (none for a null pen), with
// the opaque background behind hatching. True when the figure is outlined.
bool SelectFigureStyle(QPainter& painter, const CSurfaceState& state);
// Text at `at` placed by the state's alignment, font, colours and
// escapement; `clip`, when given, limits this text alone.
void PaintSurfaceText(QPainter& painter, const CSurfaceState& state, int pixel_height, CPixelPoint at,
                      const std::string& text, const std::optional<CPixelRect>& clip);
// The text's advance and line height in the state's font; rough metrics
// (half the height a character) without a GUI application and its fonts.
CPixelSize SurfaceTextExtent(const CSurfaceState& state, int pixel_height, const std::string& text);
