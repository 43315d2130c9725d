/*
 * Paints lines, figures, fills and text into an in-memory QImage, copies parts of it onto another
 * such surface and converts it to a packed DIB. Lines up to one pixel wide are plotted pixel by
 * pixel; wider lines, figures and text go through a short-lived QPainter that carries the clip and
 * raster operation. An image that is too large or cannot be allocated stays null: painting calls
 * then do nothing, and the factory returns null instead of the surface.
 */
#include "platform_qt/qt_raster_surface.h"

#include <algorithm>

#include <QPainter>
#include <QPolygon>

#include "platform_qt/qt_colour.h"
#include "platform_qt/qt_surface_painting.h"

namespace {

// Larger images are refused rather than risking an allocation the size of
// the machine's memory.
constexpr long long kMaxPixels = 64LL * 1024 * 1024;

// On/off runs of the styled thin pens, in pixels.
std::vector<int> PenPattern(int style) {
  // Even entries are drawn runs and odd ones gaps; an empty pattern means an unbroken line.
  switch (style) {
    case kPenDash: return {6, 2};
    case kPenDot: return {2, 2};
    case kPenDashDot: return {6, 2, 2, 2};
    default: return {};
  }
}

// Tells whether the pixel at `index` along a line falls in a drawn run. With {6, 2, 2, 2} the
// period is 12: index 19 gives 7, less the first run 1, which lies in run 1, a gap. The test for
// an empty pattern also keeps the modulo from dividing by zero.
bool IsPatternOn(const std::vector<int>& pattern, std::size_t index) {
  if (pattern.empty()) return true;
  int period = 0;
  for (int run : pattern) period += run;
  int at = static_cast<int>(index % static_cast<std::size_t>(period));
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (at < pattern[i]) return i % 2 == 0;
    at -= pattern[i];
  }
  return true;
}

}  // namespace

CQtRasterSurface::CQtRasterSurface(int width, int height, int pixels_per_inch)
    : m_ppi(pixels_per_inch > 0 ? pixels_per_inch : 96) {
  width = std::max(1, width);
  height = std::max(1, height);
  // Multiplied as long long, since two large int sizes would overflow. The limit is 67,108,864
  // pixels, so 8192 x 8192 still passes; beyond it the image stays null and IsValid is false.
  if (static_cast<long long>(width) * height > kMaxPixels) return;
  m_image = QImage(width, height, QImage::Format_RGB32);
  // QImage leaves new pixels uninitialised, and is null if the allocation failed.
  if (!m_image.isNull()) m_image.fill(Qt::white);
}

COLORREF CQtRasterSurface::GetPixel(int x, int y) const {
  // Outside the image the answer is 0, the same value as black.
  if (!m_image.valid(x, y)) return 0;
  const QRgb rgb = m_image.pixel(x, y);
  return MakeColour(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

CPixelSize CQtRasterSurface::GetDeviceSize() const {
  return {m_image.width(), m_image.height()};
}

void CQtRasterSurface::DrawDragRect(const CPixelRect& rect, const CPixelRect& /*previous*/) {
  // The frame is shown over the picture by the window, never drawn into it.
  if (rect.IsEmpty()) {
    m_drag_frame.reset();
  } else {
    m_drag_frame = rect;
  }
}

// Callers test for a null image first, and let the painter go before anything else paints, as an
// image takes only one active painter at a time.
std::unique_ptr<QPainter> CQtRasterSurface::BeginPainting() {
  auto painter = std::make_unique<QPainter>(&m_image);
  painter->setClipRect(ToQRect(GetClipBox()));
  painter->setRenderHint(QPainter::Antialiasing, false);
  if (State().rop == kRopNot) painter->setCompositionMode(QPainter::RasterOp_NotDestination);
  return painter;
}

void CQtRasterSurface::PlotPixel(int x, int y, COLORREF colour) {
  if (!m_image.valid(x, y) || !GetClipBox().Contains({x, y})) return;
  if (State().rop == kRopNot) {
    // The complement flips the alpha byte too, so it is set back to opaque: 0xFF102030 becomes
    // 0xFFEFDFCF.
    m_image.setPixel(x, y, ~m_image.pixel(x, y) | 0xFF000000u);
    return;
  }
  m_image.setPixel(x, y, qRgb(RedOf(colour), GreenOf(colour), BlueOf(colour)));
}

void CQtRasterSurface::ThinLine(CPixelPoint from, CPixelPoint to) {
  const CSurfaceState& state = State();
  const std::vector<int> pattern = PenPattern(state.pen.style);
  const bool fill_gaps = state.background_mode == kBackgroundOpaque;
  const std::vector<CPixelPoint> pixels = LinePixels(from, to);
  // The pattern starts anew with each line. Under the inverting operation PlotPixel ignores the
  // colour, so in opaque mode the gaps are inverted like the dashes.
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    if (IsPatternOn(pattern, i)) {
      PlotPixel(pixels[i].x, pixels[i].y, state.pen.colour);
    } else if (fill_gaps) {
      PlotPixel(pixels[i].x, pixels[i].y, state.background_colour);
    }
  }
}

void CQtRasterSurface::WideLine(CPixelPoint from, CPixelPoint to) {
  const CPenDesc& pen = State().pen;
  auto painter = BeginPainting();
  // A pen wider than one pixel draws solid, whatever its style.
  painter->setPen(QPen(ToQColor(pen.colour), pen.width, Qt::SolidLine, Qt::RoundCap,
                       Qt::RoundJoin));
  painter->drawLine(from.x, from.y, to.x, to.y);
}

void CQtRasterSurface::DoLine(CPixelPoint from, CPixelPoint to) {
  if (m_image.isNull() || State().pen.style == kPenNull) return;
  // Widths 0 and 1 both give a line one pixel wide.
  if (State().pen.width > 1) {
    WideLine(from, to);
  } else {
    ThinLine(from, to);
  }
}

// Holds the null test and painter setup the figures share; `paint` runs before this returns, so it
// may capture the caller's locals by reference. It is told whether an outline is drawn, so that it
// can shrink the figure.
template <typename PaintFigure>
void CQtRasterSurface::PaintFilled(PaintFigure paint) {
  if (m_image.isNull()) return;
  auto painter = BeginPainting();
  const bool outlined = SelectFigureStyle(*painter, State());
  paint(*painter, outlined);
}

// A stroked Qt rectangle covers its size plus the pen; taking one pixel off
// keeps the right and bottom edges outside the figure.
void CQtRasterSurface::DoRectangle(const CPixelRect& rect) {
  const QRect r = ToQRect(rect);
  PaintFilled([&](QPainter& painter, bool outlined) {
    painter.drawRect(outlined ? r.adjusted(0, 0, -1, -1) : r);
  });
}

void CQtRasterSurface::DoEllipse(const CPixelRect& rect) {
  const QRect r = ToQRect(rect);
  PaintFilled([&](QPainter& painter, bool outlined) {
    painter.drawEllipse(outlined ? r.adjusted(0, 0, -1, -1) : r);
  });
}

void CQtRasterSurface::DoPolygon(const std::vector<CPixelPoint>& points) {
  QPolygon polygon;
  for (const CPixelPoint& p : points) polygon << QPoint(p.x, p.y);
  // Odd-even filling leaves areas enclosed twice empty, such as the middle of a five-pointed star
  // drawn in one stroke.
  PaintFilled([&](QPainter& painter, bool) { painter.drawPolygon(polygon, Qt::OddEvenFill); });
}

void CQtRasterSurface::DoFillSolidRect(const CPixelRect& rect, COLORREF colour) {
  if (m_image.isNull()) return;
  // Uses its own painter rather than BeginPainting, so the colour is written as it is even while
  // the inverting operation is set.
  QPainter painter(&m_image);
  painter.setClipRect(ToQRect(GetClipBox()));
  painter.fillRect(ToQRect(rect), ToQColor(colour));
}

CPixelSize CQtRasterSurface::GetTextExtent(const std::string& text) const {
  return SurfaceTextExtent(State(), FontPixelHeight(State().font), text);
}

void CQtRasterSurface::DoTextOut(CPixelPoint at, const std::string& text,
                                 const std::optional<CPixelRect>& clip) {
  if (m_image.isNull()) return;
  auto painter = BeginPainting();
  PaintSurfaceText(*painter, State(), FontPixelHeight(State().font), at, text, clip);
}

// `rect` serves as both source and destination, so pixels keep their coordinates: a part at (10,
// 20) lands at (10, 20). The target's clip applies, not this surface's. False means nothing was
// copied, because the target is another kind of surface or an image is null.
bool CQtRasterSurface::CopyTo(CDrawingSurface& target, const CPixelRect& rect) const {
  auto* raster = dynamic_cast<CQtRasterSurface*>(&target);
  if (!raster || raster->m_image.isNull() || m_image.isNull()) return false;
  const QRect source = ToQRect(rect);
  QPainter painter(&raster->m_image);
  painter.setClipRect(ToQRect(raster->GetClipBox()));
  painter.drawImage(source.topLeft(), m_image, source);
  return true;
}

CPackedDib CQtRasterSurface::ToDib() const {
  if (m_image.isNull()) return {};
  CPackedDib dib(m_image.width(), m_image.height());
  for (int y = 0; y < m_image.height(); ++y) {
    for (int x = 0; x < m_image.width(); ++x) dib.SetPixel(x, y, GetPixel(x, y));
  }
  return dib;
}

bool CQtRasterSurfaceFactory::CanBuffer(const CDrawingSurface& target) const {
  const auto* raster = dynamic_cast<const CQtRasterSurface*>(&target);
  return raster && raster->IsScreen();
}

std::unique_ptr<COffscreenSurface> CQtRasterSurfaceFactory::Create(
    const CDrawingSurface* compatible_with, int width, int height) {
  // The constructor would raise such sizes to 1, so they have to be refused here.
  if (width < 1 || height < 1) return nullptr;
  // The horizontal resolution stands for both directions, as a raster surface keeps just one.
  const int ppi = compatible_with ? compatible_with->GetPixelsPerInchX() : 96;
  auto surface = std::make_unique<CQtRasterSurface>(width, height, ppi);
  if (!surface->IsValid()) return nullptr;
  return surface;
}
