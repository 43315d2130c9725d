/*
 * Turns a label's parsed runs into placed pieces of text and paints them. Layout carries one style
 * through the runs, beginning with the label's own font and colour: a tag that applies changes the
 * style, and any other run becomes a piece to the right of the one before. Both sizeHint and
 * painting go through Layout, so they measure text the same way.
 */
#include "widgets/markup_static.h"

#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

#include "platform_qt/qt_colour.h"
#include "widgets/markup_style.h"

namespace {

constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop;

// The label's font as a logical font height: negative, a character height.
int LogicalHeight(const QFont& font, int dpi) {
  if (font.pixelSize() > 0) return -font.pixelSize();
  // A font has either a pixel size or a point size; 12 points at 96 dpi give -16.
  return -static_cast<int>(std::lround(font.pointSizeF() * dpi / 72.0));
}

QFont FontOf(const QFont& base, const CMarkupStyle& style, const QPaintDevice& device) {
  QFont font(base);
  font.setFamily(QString::fromStdString(style.face));
  font.setWeight(static_cast<QFont::Weight>(style.weight));
  font.setItalic(style.italic);
  font.setUnderline(style.underline);
  font.setPixelSize(std::abs(style.height));
  if (style.height > 0) {
    // A positive height is the cell height, leading included.
    const int cell = QFontMetrics(font, &device).height();
    // The cell height is measured at the wanted number of pixels and the font scaled by the ratio:
    // for 20 wanted and 25 measured, 20 * 20 / 25 gives 16.
    if (cell > 0) font.setPixelSize(std::max(1, static_cast<int>(std::lround(double(style.height) * style.height / cell))));
  }
  return font;
}

// The advance of the widest line, and the height of the lines.
QSize TextSize(const QFont& font, const QPaintDevice& device, const QString& text) {
  const QFontMetrics metrics(font, &device);
  int width = 0;
  for (const QString& line : text.split('\n')) width = std::max(width, metrics.horizontalAdvance(line));
  return QSize(width, metrics.boundingRect(QRect(), kTextFlags, text).height());
}

}  // namespace

CMarkupStatic::CMarkupStatic(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setTextFormat(Qt::PlainText);
}

std::vector<COLORREF>& CMarkupStatic::GlobalColours() {
  static std::vector<COLORREF> colours;
  return colours;
}

const std::vector<CMarkupRun>& CMarkupStatic::Runs() const {
  const std::string current = text().toStdString();
  // The test for no runs forces the first parse of an empty text, which already equals the initial
  // m_parsed_text.
  if (current != m_parsed_text || m_runs.empty()) {
    m_parsed_text = current;
    m_runs = ParseMarkupRuns(current, m_case_insensitive);
  }
  return m_runs;
}

std::vector<CMarkupStatic::Piece> CMarkupStatic::Layout(const QPaintDevice& device, COLORREF text_colour) const {
  const QFont base = font();
  CMarkupContext context;
  context.dpi = device.logicalDpiY() > 0 ? device.logicalDpiY() : 96;
  context.typical_height = TextSize(base, device, "ABC").height();
  context.base_face = base.family().toStdString();
  context.original_colour = text_colour;
  context.own_colours = &m_own_colours;
  context.global_colours = &GlobalColours();
  context.case_insensitive = m_case_insensitive;

  CMarkupStyle style;
  style.face = context.base_face;
  style.height = LogicalHeight(base, context.dpi);
  style.weight = base.bold() ? 700 : 400;
  style.italic = base.italic();
  style.underline = base.underline();
  style.colour = text_colour;

  std::vector<Piece> pieces;
  int left = 0;
  for (const CMarkupRun& run : Runs()) {
    // A refused tag falls through and is drawn without its argument: "<size=abc>" shows "<size=".
    if (run.is_tag && ApplyMarkupTag(run, context, style)) continue;
    Piece piece;
    piece.text = QString::fromStdString(run.text);
    piece.font = FontOf(base, style, device);
    piece.colour = style.colour;
    piece.top_left = QPoint(left, style.y_offset);
    piece.size = TextSize(piece.font, device, piece.text);
    // The next piece starts right of the widest line, at the label's top plus its offset, even
    // when this piece has several lines.
    left += piece.size.width();
    pieces.push_back(std::move(piece));
  }
  return pieces;
}

void CMarkupStatic::DrawInto(QPainter& painter, const QPoint& origin, COLORREF text_colour) const {
  for (const Piece& piece : Layout(*painter.device(), text_colour)) {
    painter.setFont(piece.font);
    painter.setPen(ToQColor(piece.colour));
    painter.drawText(QRect(origin + piece.top_left, piece.size), kTextFlags, piece.text);
  }
}

QSize CMarkupStatic::sizeHint() const {
  QRect extent;
  for (const Piece& piece : Layout(*this, 0)) extent |= QRect(piece.top_left, piece.size);
  const QMargins margins = contentsMargins();
  // QRect's right edge is the last pixel inside, hence the 1; with no pieces it is -1, which
  // leaves only the margins.
  return QSize(extent.right() + 1 + margins.left() + margins.right(),
               extent.bottom() + 1 + margins.top() + margins.bottom());
}

void CMarkupStatic::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  DrawInto(painter, contentsRect().topLeft(), FromQColor(palette().color(foregroundRole())));
}
