#pragma once

#include <span>

class CTeskraDoc;
class CViewTransform;
class QPainter;
class QRect;
class QSize;
struct COverlayPane;
struct CPrintStroke;

// The lines of the triad and the north arrow of a pane's picture `picture`
// pixels large are drawn over it where the picture lies on the page (the
// `image` centred on the page rectangle), 0.3 mm wide with round ends and
// corners, so that the arrow stays one shape however the page is scaled.
inline constexpr double kPrintStrokeMillimetres = 0.3;

// The texts of a pane on a printed page, drawn with the painter in the 3D
// font at its point size: the wedge's name and factor of safety (or the
// measuring texts) at the top left of the page rectangle, its other data or
// the pane's title at the bottom left, each 0.06 inch in from the edges; the
// wedge numbers the scene collected while it was rendered for the page,
// beside their wedges as the screen places them, in the image rectangle
// centred on the page; and the strokes above.
void DrawPrintOverlay(QPainter& painter, const CTeskraDoc& document, const COverlayPane& pane,
                      const CViewTransform& overlay, const QRect& page, const QRect& image,
                      std::span<const CPrintStroke> strokes, const QSize& picture);
