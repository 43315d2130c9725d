#include "widgets/printable_rich_edit.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <optional>

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include "widgets/print_context.h"
#include "widgets/print_info.h"
#include "widgets/print_manager.h"

namespace {

constexpr double kInchesPerMetre = 1.0 / 0.0254;

// A device to lay text out for when the page has no painter (a surface that
// only records): a one-pixel picture with the page's resolution.
std::unique_ptr<QImage> LayoutDeviceFor(const CPageMetrics& metrics) {
  auto device = std::make_unique<QImage>(1, 1, QImage::Format_RGB32);
  device->setDotsPerMeterX(static_cast<int>(std::lround(metrics.pixels_per_inch_x * kInchesPerMetre)));
  device->setDotsPerMeterY(static_cast<int>(std::lround(metrics.pixels_per_inch_y * kInchesPerMetre)));
  return device;
}

// A line with nothing to print: an empty paragraph or one of blanks.
bool IsBlankLine(const QTextBlock& block, const QTextLine& line) {
  return block.text().mid(line.textStart(), line.textLength()).trimmed().isEmpty();
}

// The first character of each page `page_height` pixels high: a line that
// would end below the page starts the next one. A page is measured from its
// first line with text, the only line of a page too short for two; blank
// lines never start a page, nor take room at its top, so no page is printed
// with nothing on it (a page that holds a line and not the empty paragraph
// after it gave every other page blank).
std::vector<int> PageStartsOf(const QTextDocument& document, double page_height) {
  std::vector<int> starts{0};
  std::optional<double> page_top;
  bool page_full = false;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const double block_top = document.documentLayout()->blockBoundingRect(block).top();
    const QTextLayout* layout = block.layout();
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      const double top = block_top + line.y();
      page_full = page_full || (page_top && top + line.height() - *page_top > page_height);
      if (IsBlankLine(block, line)) continue;
      if (page_top && page_full) starts.push_back(block.position() + line.textStart());
      if (!page_top || page_full) page_top = top;
      page_full = false;
    }
  }
  return starts;
}

// The first character of a row that shows: past its indent of blanks (and
// of the invisible marks that keep its values whole).
int FirstShownCharacter(const QString& row) {
  int at = 0;
  while (at < row.size() && (row.at(at).isSpace() || row.at(at).category() == QChar::Other_Format)) ++at;
  return at;
}

// The lines a row wraps onto start under the row's first shown character:
// the block keeps its first line where it was and hangs the others there.
void HangWrappedRows(QTextDocument& document) {
  QTextCursor cursor(&document);
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    // Asking for the block's place lays it out again after a row above it
    // changed.
    document.documentLayout()->blockBoundingRect(block);
    const QTextLayout* layout = block.layout();
    if (layout->lineCount() < 2) continue;
    const QTextLine first = layout->lineAt(0);
    const double text_start = first.cursorToX(FirstShownCharacter(block.text()));
    QTextBlockFormat format = block.blockFormat();
    const double first_line_start = format.leftMargin() + format.textIndent();
    if (text_start <= format.leftMargin()) continue;
    format.setLeftMargin(text_start);
    format.setTextIndent(first_line_start - text_start);
    cursor.setPosition(block.position());
    cursor.setBlockFormat(format);
  }
}

// Draws the lines of the text that start at characters from `first` up to
// (not including) `end`, the first of them at the painter's origin; with
// `height` only as many as fit it (the first always).
void DrawLines(QPainter& painter, const QTextDocument& document, int first, int end, double height) {
  const QAbstractTextDocumentLayout& layout = *document.documentLayout();
  std::optional<double> top;
  for (QTextBlock block = document.findBlock(first); block.isValid() && block.position() < end;
       block = block.next()) {
    const QTextLayout* lines = block.layout();
    const QPointF at = layout.blockBoundingRect(block).topLeft();
    for (int i = 0; i < lines->lineCount(); ++i) {
      const QTextLine line = lines->lineAt(i);
      const int start = block.position() + line.textStart();
      if (start < first) continue;
      if (start >= end) return;
      const double line_top = at.y() + line.y();
      // A blank line has nothing to draw, and above a page's text it takes
      // no room (PageStartsOf).
      if (IsBlankLine(block, line)) continue;
      if (!top) top = line_top;
      if (line_top + line.height() - *top > height && line_top > *top) return;
      line.draw(&painter, at - QPointF(0, *top));
    }
  }
}

}  // namespace

CPrintableRichEdit::CPrintableRichEdit(QWidget* parent) : CRichTextCtrl(parent) {
  connect(this, &QTextEdit::textChanged, this, [this] { ForgetLayout(); });
}

CPrintableRichEdit::~CPrintableRichEdit() = default;

void CPrintableRichEdit::SetPrintsValueRows(bool on) {
  m_value_rows = on;
  ForgetLayout();
}

void CPrintableRichEdit::ForgetLayout() {
  m_laid_out = {};
  m_paged_for.reset();
}

std::unique_ptr<QTextDocument> CPrintableRichEdit::LayOut(QPaintDevice& device, int width) {
  ++m_print_layouts;
  std::unique_ptr<QTextDocument> laid_out(document()->clone());
  laid_out->documentLayout()->setPaintDevice(&device);
  laid_out->setDocumentMargin(0);
  if (m_value_rows) {
    QTextOption option = laid_out->defaultTextOption();
    option.setWrapMode(QTextOption::WordWrap);
    laid_out->setDefaultTextOption(option);
  }
  laid_out->setTextWidth(std::max(1, width));
  if (m_value_rows) HangWrappedRows(*laid_out);
  return laid_out;
}

const QTextDocument& CPrintableRichEdit::LaidOutFor(QPaintDevice& device, int width) {
  SLaidOut& kept = m_laid_out;
  const SLayoutFor wanted{device.logicalDpiX(), device.logicalDpiY(), width};
  if (!kept.text || kept.layout != wanted) kept = {wanted, LayOut(device, width)};
  // The text's fonts are resolved for the device it is laid out for, which
  // may be gone since (the picture a job counted its pages on): the one of
  // the same resolution at hand takes its place.
  kept.text->documentLayout()->setPaintDevice(&device);
  return *kept.text;
}

QPaintDevice& CPrintableRichEdit::LayoutDevice(CPrintContext& dc) {
  if (dc.painter != nullptr) return *dc.painter->device();
  const int dots_x = static_cast<int>(std::lround(dc.metrics.pixels_per_inch_x * kInchesPerMetre));
  const int dots_y = static_cast<int>(std::lround(dc.metrics.pixels_per_inch_y * kInchesPerMetre));
  if (!m_spare_device || m_spare_device->dotsPerMeterX() != dots_x || m_spare_device->dotsPerMeterY() != dots_y)
    m_spare_device = LayoutDeviceFor(dc.metrics);
  return *m_spare_device;
}

CPrintableRichEdit::SPagedFor CPrintableRichEdit::PagedFor(QPaintDevice& device, const CPixelRect& rect) const {
  return {{device.logicalDpiX(), device.logicalDpiY(), rect.Width()}, std::max(1, rect.Height())};
}

std::vector<int> CPrintableRichEdit::ComputePageStarts(QPaintDevice& device, const CPixelRect& rect) {
  return PageStartsOf(LaidOutFor(device, rect.Width()), std::max(1, rect.Height()));
}

void CPrintableRichEdit::Paginate(CPrintContext& dc, const CPixelRect& rect, CPrintInfo& info,
                                  CPrintManager& manager) {
  QPaintDevice& device = LayoutDevice(dc);
  m_page_starts = ComputePageStarts(device, rect);
  m_paged_for = PagedFor(device, rect);
  const int pages = static_cast<int>(m_page_starts.size());
  if (manager.IsPageCountSet()) {
    info.max_page = std::max(info.max_page, pages);
  } else {
    info.max_page = std::max(pages, 1);
    manager.SetPageCountSet(true);
  }
  if (info.preview) info.current_page = 1;
}

void CPrintableRichEdit::Prepare(CPrintContext& dc, const CPixelRect& rect, CPrintInfo& info,
                                 CPrintManager& manager) {
  if (!IsMultiPage() || rect.IsEmpty()) return;
  if (!m_page_starts.empty() && info.max_page != kUnknownPageCount) {
    if (!info.preview) return;
    QPaintDevice& device = LayoutDevice(dc);
    if (m_paged_for == PagedFor(device, rect)) return;
    if (ComputePageStarts(device, rect) == m_page_starts) {
      m_paged_for = PagedFor(device, rect);
      return;
    }
  }
  Paginate(dc, rect, info, manager);
}

void CPrintableRichEdit::Print(CPrintContext& dc, const CPixelRect& rect, CPrintInfo& info,
                               CPrintManager& /*manager*/) {
  if (dc.painter == nullptr || rect.IsEmpty()) return;
  const QTextDocument& laid_out = LaidOutFor(*dc.painter->device(), rect.Width());
  int first = 0;
  int end = INT_MAX;
  double height = rect.Height();
  if (IsMultiPage()) {
    const auto page = static_cast<std::size_t>(info.current_page - 1);
    if (info.current_page < 1 || page >= m_page_starts.size()) return;
    first = m_page_starts[page];
    if (page + 1 < m_page_starts.size()) end = m_page_starts[page + 1];
    // The page's lines were chosen to fit it; a line taller than the page
    // is its only line and is cut.
    height = std::numeric_limits<double>::infinity();
  }
  QPainter& painter = *dc.painter;
  painter.save();
  painter.setClipRect(QRectF(rect.left, rect.top, rect.Width(), rect.Height()), Qt::IntersectClip);
  painter.translate(rect.left, rect.top);
  painter.setPen(Qt::black);
  DrawLines(painter, laid_out, first, end, height);
  painter.restore();
}

void CPrintableRichEdit::EndPrinting() {
  m_page_starts.clear();
  ForgetLayout();
}
