#include "platform_qt/qt_raster_surface.h"

#include <algorithm>

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPolygon>

#include "platform_qt/qt_colour.h"

namespace {

// Larger images are refused rather than risking an allocation the size of
// the machine's memory.
constexpr long long kMaxPixels = 64LL * 1024 * 1024;

QRect ToQRect(const CPixelRect& rect) {
  const CPixelRect r = rect.Normalized();
  return QRect(r.left, r.top, r.Width(), r.Height());
}

// On/off runs of the styled thin pens, in pixels.
std::vector<int> PenPattern(int style) {
  switch (style) {
    case kPenDash: return {6, 2};
    case kPenDot: return {2, 2};
    case kPenDashDot: return {6, 2, 2, 2};
    default: return {};
  }
}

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

Qt::BrushStyle HatchStyle(int hatch) {
  switch (hatch) {
    case kHatchVertical: return Qt::VerPattern;
    case kHatchForwardDiagonal: return Qt::FDiagPattern;
    case kHatchBackwardDiagonal: return Qt::BDiagPattern;
    case kHatchCross: return Qt::CrossPattern;
    case kHatchDiagonalCross: return Qt::DiagCrossPattern;
    default: return Qt::HorPattern;
  }
}

bool HasGuiApplication() { return QGuiApplication::instance() != nullptr; }

}  // namespace

CQtRasterSurface::CQtRasterSurface(int width, int height, int pixels_per_inch)
    : m_ppi(pixels_per_inch > 0 ? pixels_per_inch : 96) {
  width = std::max(1, width);
  height = std::max(1, height);
  if (static_cast<long long>(width) * height > kMaxPixels) return;
  m_image = QImage(width, height, QImage::Format_RGB32);
  if (!m_image.isNull()) m_image.fill(Qt::white);
}

COLORREF CQtRasterSurface::GetPixel(int x, int y) const {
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
  painter->setPen(QPen(ToQColor(pen.colour), pen.width, Qt::SolidLine, Qt::RoundCap,
                       Qt::RoundJoin));
  painter->drawLine(from.x, from.y, to.x, to.y);
}

void CQtRasterSurface::DoLine(CPixelPoint from, CPixelPoint to) {
  if (m_image.isNull() || State().pen.style == kPenNull) return;
  if (State().pen.width > 1) {
    WideLine(from, to);
  } else {
    ThinLine(from, to);
  }
}

template <typename PaintFigure>
void CQtRasterSurface::PaintFilled(PaintFigure paint) {
  if (m_image.isNull()) return;
  const CSurfaceState& state = State();
  auto painter = BeginPainting();
  switch (state.brush.kind) {
    case BrushKind::Solid:
      painter->setBrush(ToQColor(state.brush.colour));
      break;
    case BrushKind::Hatched:
      painter->setBrush(QBrush(ToQColor(state.brush.colour), HatchStyle(state.brush.hatch)));
      if (state.background_mode == kBackgroundOpaque) {
        painter->setBackgroundMode(Qt::OpaqueMode);
        painter->setBackground(ToQColor(state.background_colour));
      }
      break;
    case BrushKind::Hollow:
      painter->setBrush(Qt::NoBrush);
      break;
  }
  const bool outlined = state.pen.style != kPenNull;
  if (outlined) {
    painter->setPen(QPen(ToQColor(state.pen.colour), std::max(1, state.pen.width),
                         Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  } else {
    painter->setPen(Qt::NoPen);
  }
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
  PaintFilled([&](QPainter& painter, bool) { painter.drawPolygon(polygon, Qt::OddEvenFill); });
}

void CQtRasterSurface::DoFillSolidRect(const CPixelRect& rect, COLORREF colour) {
  if (m_image.isNull()) return;
  QPainter painter(&m_image);
  painter.setClipRect(ToQRect(GetClipBox()));
  painter.fillRect(ToQRect(rect), ToQColor(colour));
}

namespace {

QFont ToQFont(const CFontDesc& style, int pixel_height) {
  QFont font(QString::fromStdString(style.face));
  font.setPixelSize(std::max(1, pixel_height));
  font.setWeight(static_cast<QFont::Weight>(std::clamp(style.weight, 1, 1000)));
  font.setItalic(style.italic);
  return font;
}

}  // namespace

CPixelSize CQtRasterSurface::GetTextExtent(const std::string& text) const {
  const int height = FontPixelHeight(State().font);
  if (!HasGuiApplication()) {
    // Without a GUI application there are no fonts; the same rough metrics
    // as the recording surface keep layouts sensible.
    const auto chars = std::count_if(text.begin(), text.end(),
                                     [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    return {static_cast<int>(chars) * ((height + 1) / 2), height};
  }
  const QFontMetrics metrics(ToQFont(State().font, height));
  return {metrics.horizontalAdvance(QString::fromStdString(text)), metrics.height()};
}

void CQtRasterSurface::DoTextOut(CPixelPoint at, const std::string& text,
                                 const std::optional<CPixelRect>& clip) {
  if (m_image.isNull() || !HasGuiApplication() || text.empty()) return;
  const CSurfaceState& state = State();
  const QFont font = ToQFont(state.font, FontPixelHeight(state.font));
  const QFontMetrics metrics(font);
  const QString qtext = QString::fromStdString(text);
  const int width = metrics.horizontalAdvance(qtext);
  const unsigned horizontal = state.text_align & kAlignCenter;
  const unsigned vertical = state.text_align & kAlignBaseline;
  int dx = 0;
  if (horizontal == kAlignCenter) {
    dx = -width / 2;
  } else if (horizontal == kAlignRight) {
    dx = -width;
  }
  int baseline = metrics.ascent();
  if (vertical == kAlignBaseline) {
    baseline = 0;
  } else if (vertical == kAlignBottom) {
    baseline = -metrics.descent();
  }
  auto painter = BeginPainting();
  if (clip) painter->setClipRect(ToQRect(*clip), Qt::IntersectClip);
  painter->setFont(font);
  painter->translate(at.x, at.y);
  painter->rotate(-state.font.escapement / 10.0);
  if (state.background_mode == kBackgroundOpaque) {
    painter->fillRect(QRect(dx, baseline - metrics.ascent(), width, metrics.height()),
                      ToQColor(state.background_colour));
  }
  painter->setPen(ToQColor(state.text_colour));
  painter->drawText(QPoint(dx, baseline), qtext);
}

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
  if (width < 1 || height < 1) return nullptr;
  const int ppi = compatible_with ? compatible_with->GetPixelsPerInchX() : 96;
  auto surface = std::make_unique<CQtRasterSurface>(width, height, ppi);
  if (!surface->IsValid()) return nullptr;
  return surface;
}
