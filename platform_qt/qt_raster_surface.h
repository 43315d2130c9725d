#pragma once

#include <memory>
#include <optional>

#include <QImage>

#include "platform/offscreen_surface.h"

class QPainter;

// The drawing surface on a Qt raster image: what the views paint into, the
// off-screen buffer of the drawing databases and the canvas of bitmap
// exports. It keeps the rules every surface follows: a LineTo leaves its
// last pixel out, the right and bottom edges of a rectangle lie outside
// the figure, an inverting raster operation inverts the pixels under the
// pen, and in opaque background mode the gaps of hatched brushes and styled
// pens take the background colour.
//
// Text needs a QGuiApplication (fonts); everything else works without one.
class CQtRasterSurface : public COffscreenSurface {
 public:
  // A white image of width x height pixels (at least 1 x 1).
  CQtRasterSurface(int width, int height, int pixels_per_inch = 96);

  // A surface that stands for a view on screen: drawing onto it may go
  // through an off-screen buffer.
  void SetScreen(bool screen) { m_screen = screen; }
  bool IsScreen() const { return m_screen; }
  bool IsValid() const { return !m_image.isNull(); }

  const QImage& Image() const { return m_image; }
  COLORREF GetPixel(int x, int y) const;
  // The rubber-band frame shown over the picture, if any.
  const std::optional<CPixelRect>& DragFrame() const { return m_drag_frame; }

  // -- COffscreenSurface
  bool CopyTo(CDrawingSurface& target, const CPixelRect& rect) const override;
  CPackedDib ToDib() const override;

  // -- CDrawingSurface
  CPixelSize GetTextExtent(const std::string& text) const override;
  CPixelSize GetDeviceSize() const override;
  int GetPixelsPerInchX() const override { return m_ppi; }
  int GetPixelsPerInchY() const override { return m_ppi; }
  bool IsPrinting() const override { return false; }
  void DrawDragRect(const CPixelRect& rect, const CPixelRect& previous) override;

 protected:
  void DoLine(CPixelPoint from, CPixelPoint to) override;
  void DoPolygon(const std::vector<CPixelPoint>& points) override;
  void DoEllipse(const CPixelRect& rect) override;
  void DoRectangle(const CPixelRect& rect) override;
  void DoFillSolidRect(const CPixelRect& rect, COLORREF colour) override;
  void DoTextOut(CPixelPoint at, const std::string& text,
                 const std::optional<CPixelRect>& clip) override;

 private:
  // A painter with the surface's clip and raster operation set.
  std::unique_ptr<QPainter> BeginPainting();
  void PlotPixel(int x, int y, COLORREF colour);
  void ThinLine(CPixelPoint from, CPixelPoint to);
  void WideLine(CPixelPoint from, CPixelPoint to);
  // Fills and outlines a figure painted by `paint` with the current brush
  // and pen, hatched backgrounds included.
  template <typename PaintFigure>
  void PaintFilled(PaintFigure paint);

  QImage m_image;
  int m_ppi;
  bool m_screen = false;
  std::optional<CPixelRect> m_drag_frame;
};

// Makes Qt raster surfaces for the drawing databases' buffers and the
// bitmap exports. Only Qt raster surfaces that stand for a screen are
// painted through a buffer.
class CQtRasterSurfaceFactory : public COffscreenSurfaceFactory {
 public:
  bool CanBuffer(const CDrawingSurface& target) const override;
  std::unique_ptr<COffscreenSurface> Create(const CDrawingSurface* compatible_with, int width,
                                            int height) override;
};
