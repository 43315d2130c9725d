/*
 * Draws lines, figures, solid fills and text straight onto a borrowed QPainter, with antialiasing
 * off. Each drawing call opens a paint scope before it touches the painter, sets what it needs
 * from the surface's state and paints; leaving the call ends the scope and undoes those settings.
 * Text is measured and painted with the same font height, taken from the current state.
 */
#include "platform_qt/qt_printer_surface.h"

#include <algorithm>

#include <QPainter>
#include <QPolygon>

#include "platform_qt/qt_colour.h"
#include "platform_qt/qt_surface_painting.h"

namespace {

Qt::PenStyle QtPenStyle(int style) {
  switch (style) {
    case kPenDash: return Qt::DashLine;
    case kPenDot: return Qt::DotLine;
    case kPenDashDot: return Qt::DashDotLine;
    default: return Qt::SolidLine;
  }
}

}  // namespace

class CQtPrinterSurface::CPaintScope {
 public:
  explicit CPaintScope(const CQtPrinterSurface& surface) : m_painter(surface.m_painter) {
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    // IntersectClip narrows a clip the painter already has; replacing it would let drawing spill
    // outside that clip.
    if (const auto& clip = surface.State().clip) m_painter.setClipRect(ToQRect(*clip), Qt::IntersectClip);
  }
  ~CPaintScope() { m_painter.restore(); }
  // A copy would restore the painter a second time for a single save.
  CPaintScope(const CPaintScope&) = delete;
  CPaintScope& operator=(const CPaintScope&) = delete;

 private:
  QPainter& m_painter;
};

CQtPrinterSurface::CQtPrinterSurface(QPainter& painter, CPixelSize device_size, int pixels_per_inch_x,
                                     int pixels_per_inch_y)
    : m_painter(painter),
      m_size(device_size),
      m_ppi_x(std::max(1, pixels_per_inch_x)),
      m_ppi_y(std::max(1, pixels_per_inch_y)) {}

CPixelSize CQtPrinterSurface::GetTextExtent(const std::string& text) const {
  return SurfaceTextExtent(State(), FontPixelHeight(State().font), text);
}

void CQtPrinterSurface::DoLine(CPixelPoint from, CPixelPoint to) {
  const CPenDesc& pen = State().pen;
  if (pen.style == kPenNull) return;
  const CPaintScope scope(*this);
  // Width 0 would give Qt's cosmetic pen, which ignores the painter's scale, so the least width is
  // 1.
  QPen qpen(ToQColor(pen.colour), std::max(1, pen.width), QtPenStyle(pen.style), Qt::FlatCap, Qt::MiterJoin);
  m_painter.setPen(qpen);
  // A solid pen has no gaps, so only a styled one needs the background colour.
  if (State().background_mode == kBackgroundOpaque && pen.style != kPenSolid) {
    m_painter.setBackgroundMode(Qt::OpaqueMode);
    m_painter.setBackground(ToQColor(State().background_colour));
  }
  m_painter.drawLine(from.x, from.y, to.x, to.y);
}

void CQtPrinterSurface::DoPolygon(const std::vector<CPixelPoint>& points) {
  QPolygon polygon;
  for (const CPixelPoint& p : points) polygon << QPoint(p.x, p.y);
  const CPaintScope scope(*this);
  SelectFigureStyle(m_painter, State());
  m_painter.drawPolygon(polygon, Qt::OddEvenFill);
}

void CQtPrinterSurface::DoEllipse(const CPixelRect& rect) {
  const CPaintScope scope(*this);
  const bool outlined = SelectFigureStyle(m_painter, State());
  // A pen one unit wide strokes a QRect of width 10 at 0 over columns 0 to 10; shrunk to width 9
  // it ends at column 9, inside the figure.
  m_painter.drawEllipse(outlined ? ToQRect(rect).adjusted(0, 0, -1, -1) : ToQRect(rect));
}

void CQtPrinterSurface::DoRectangle(const CPixelRect& rect) {
  const CPaintScope scope(*this);
  const bool outlined = SelectFigureStyle(m_painter, State());
  m_painter.drawRect(outlined ? ToQRect(rect).adjusted(0, 0, -1, -1) : ToQRect(rect));
}

void CQtPrinterSurface::DoFillSolidRect(const CPixelRect& rect, COLORREF colour) {
  const CPaintScope scope(*this);
  m_painter.fillRect(ToQRect(rect), ToQColor(colour));
}

void CQtPrinterSurface::DoTextOut(CPixelPoint at, const std::string& text, const std::optional<CPixelRect>& clip) {
  const CPaintScope scope(*this);
  PaintSurfaceText(m_painter, State(), FontPixelHeight(State().font), at, text, clip);
}
