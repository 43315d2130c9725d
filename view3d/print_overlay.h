#pragma once

class CTeskraDoc;
class CViewTransform;
class QPainter;
class QRect;
struct COverlayPane;

// The texts of a pane on a printed page, drawn with the painter in the 3D
// font at its point size: the wedge's name and factor of safety (or the
// measuring texts) at the top left of the page rectangle, its other data or
// the pane's title at the bottom left, each 0.06 inch in from the edges; and
// the wedge numbers the scene collected while it was rendered for the page,
// beside their wedges in the image rectangle centred on the page.
void DrawPrintOverlay(QPainter& painter, const CTeskraDoc& document, const COverlayPane& pane,
                      const CViewTransform& overlay, const QRect& page, const QRect& image);
