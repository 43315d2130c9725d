/*
 * Turns the surface state (pen, brush, font, colours, alignment) into settings and calls of a
 * QPainter. SelectFigureStyle only prepares the painter for a figure the caller then draws, while
 * PaintSurfaceText draws its text itself. Both text functions get their font from ToQFont, so for
 * the same pixel height a measured width agrees with the width used for placing. Nothing set on
 * the painter is undone here: a caller that needs its earlier clip, transform or pen must save and
 * restore it.
 */
#include "platform_qt/qt_surface_painting.h"

#include <algorithm>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

#include "platform_qt/qt_colour.h"

namespace {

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

QRect ToQRect(const CPixelRect& rect) {
  const CPixelRect r = rect.Normalized();
  return QRect(r.left, r.top, r.Width(), r.Height());
}

QFont ToQFont(const CFontDesc& style, int pixel_height) {
  QFont font(QString::fromStdString(style.face));
  // Qt accepts only pixel sizes above zero, so a height of 0 or less becomes 1.
  font.setPixelSize(std::max(1, pixel_height));
  font.setWeight(static_cast<QFont::Weight>(std::clamp(style.weight, 1, 1000)));
  font.setItalic(style.italic);
  return font;
}

bool SelectFigureStyle(QPainter& painter, const CSurfaceState& state) {
  switch (state.brush.kind) {
    case BrushKind::Solid:
      painter.setBrush(ToQColor(state.brush.colour));
      break;
    case BrushKind::Hatched:
      painter.setBrush(QBrush(ToQColor(state.brush.colour), HatchStyle(state.brush.hatch)));
      // Opaque mode fills the gaps between the hatch lines with the background colour; otherwise
      // what lies beneath shows through.
      if (state.background_mode == kBackgroundOpaque) {
        painter.setBackgroundMode(Qt::OpaqueMode);
        painter.setBackground(ToQColor(state.background_colour));
      }
      break;
    case BrushKind::Hollow:
      painter.setBrush(Qt::NoBrush);
      break;
  }
  const bool outlined = state.pen.style != kPenNull;
  if (outlined) {
    // Qt takes width 0 as a cosmetic pen, one device pixel at any scale; raising it to 1 lets the
    // line scale with the rest.
    painter.setPen(QPen(ToQColor(state.pen.colour), std::max(1, state.pen.width), Qt::SolidLine, Qt::SquareCap,
                        Qt::MiterJoin));
  } else {
    painter.setPen(Qt::NoPen);
  }
  return outlined;
}

void PaintSurfaceText(QPainter& painter, const CSurfaceState& state, int pixel_height, CPixelPoint at,
                      const std::string& text, const std::optional<CPixelRect>& clip) {
  if (!HasGuiApplication() || text.empty()) return;
  const QFont font = ToQFont(state.font, pixel_height);
  const QFontMetrics metrics(font);
  const QString qtext = QString::fromStdString(text);
  const int width = metrics.horizontalAdvance(qtext);
  // The centre and baseline values serve as masks, so the right and bottom bits must lie within
  // them for the tests below to match.
  const unsigned horizontal = state.text_align & kAlignCenter;
  const unsigned vertical = state.text_align & kAlignBaseline;
  // A text 50 wide starts at 0, -25 or -50 from the anchor for left, centre and right.
  int dx = 0;
  if (horizontal == kAlignCenter) {
    dx = -width / 2;
  } else if (horizontal == kAlignRight) {
    dx = -width;
  }
  // Top alignment is the default: with ascent 12 and descent 3 the baseline lies at 12, or at 0
  // for baseline and -3 for bottom alignment.
  int baseline = metrics.ascent();
  if (vertical == kAlignBaseline) {
    baseline = 0;
  } else if (vertical == kAlignBottom) {
    baseline = -metrics.descent();
  }
  // Clipping comes before the translation and rotation, or the rectangle would move and turn with
  // the text.
  if (clip) painter.setClipRect(ToQRect(*clip), Qt::IntersectClip);
  painter.setFont(font);
  painter.translate(at.x, at.y);
  // The escapement counts tenths of a degree counter-clockwise and Qt turns clockwise: 900 becomes
  // -90, text running upwards.
  painter.rotate(-state.font.escapement / 10.0);
  if (state.background_mode == kBackgroundOpaque) {
    painter.fillRect(QRect(dx, baseline - metrics.ascent(), width, metrics.height()),
                     ToQColor(state.background_colour));
  }
  painter.setPen(ToQColor(state.text_colour));
  painter.drawText(QPoint(dx, baseline), qtext);
}

CPixelSize SurfaceTextExtent(const CSurfaceState& state, int pixel_height, const std::string& text) {
  if (!HasGuiApplication()) {
    // Counts characters, not bytes, by skipping UTF-8 continuation bytes (10xxxxxx). Three
    // characters at height 15 measure 24 by 15.
    const auto chars = std::count_if(text.begin(), text.end(),
                                     [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    return {static_cast<int>(chars) * ((pixel_height + 1) / 2), pixel_height};
  }
  const QFontMetrics metrics(ToQFont(state.font, pixel_height));
  return {metrics.horizontalAdvance(QString::fromStdString(text)), metrics.height()};
}
