#pragma once

#include "platform/drawing_surface.h"

class QPainter;

// The drawing surface on a printed page: the views draw through it onto the
// painter of the application's printer (or a preview page), at the
// printer's resolution. The painter is borrowed and stays active for the
// surface's life; each drawing call saves the painter, applies the
// surface's clip and restores it, so items that paint on the painter
// directly between calls find it as they left it.
class CQtPrinterSurface : public CDrawingSurface {
 public:
  CQtPrinterSurface(QPainter& painter, CPixelSize device_size, int pixels_per_inch_x, int pixels_per_inch_y);

  QPainter& Painter() const { return m_painter; }

  // -- CDrawingSurface
  CPixelSize GetTextExtent(const std::string& text) const override;
  CPixelSize GetDeviceSize() const override { return m_size; }
  int GetPixelsPerInchX() const override { return m_ppi_x; }
  int GetPixelsPerInchY() const override { return m_ppi_y; }
  bool IsPrinting() const override { return true; }
  // Paper shows no rubber band.
  void DrawDragRect(const CPixelRect& /*rect*/, const CPixelRect& /*previous*/) override {}

 protected:
  void DoLine(CPixelPoint from, CPixelPoint to) override;
  void DoPolygon(const std::vector<CPixelPoint>& points) override;
  void DoEllipse(const CPixelRect& rect) override;
  void DoRectangle(const CPixelRect& rect) override;
  void DoFillSolidRect(const CPixelRect& rect, COLORREF colour) override;
  void DoTextOut(CPixelPoint at, const std::string& text, const std::optional<CPixelRect>& clip) override;

 private:
  // Saves the painter and applies the surface's clip until the scope ends.
  class CPaintScope;

  QPainter& m_painter;
  CPixelSize m_size;
  int m_ppi_x;
  int m_ppi_y;
};
