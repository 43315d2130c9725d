#include "widgets/printable_rich_edit.h"

#include <algorithm>
#include <cmath>

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "widgets/print_context.h"
#include "widgets/print_info.h"
#include "widgets/print_manager.h"

namespace {

constexpr double kInchesPerMetre = 1.0 / 0.0254;

// A device to lay text out for when the page has no painter (a surface that
// only records): a one-pixel picture with the page's resolution.
QImage LayoutDeviceFor(const CPageMetrics& metrics) {
  QImage device(1, 1, QImage::Format_RGB32);
  device.setDotsPerMeterX(static_cast<int>(std::lround(metrics.pixels_per_inch_x * kInchesPerMetre)));
  device.setDotsPerMeterY(static_cast<int>(std::lround(metrics.pixels_per_inch_y * kInchesPerMetre)));
  return device;
}

// Where the line holding character `position` starts, from the top of the
// laid-out text; the text's end for a position past it.
double LineTop(const QTextDocument& document, int position) {
  const QTextBlock block = document.findBlock(position);
  if (!block.isValid()) return document.documentLayout()->documentSize().height();
  const double block_top = document.documentLayout()->blockBoundingRect(block).top();
  const QTextLayout* layout = block.layout();
  const QTextLine line = layout->lineForTextPosition(position - block.position());
  return block_top + (line.isValid() ? line.y() : 0.0);
}

// The first character of each page `page_height` pixels high: a line that
// would end below the page starts the next one, unless it is the first line
// of its page (a line taller than the page is cut rather than looping).
std::vector<int> PageStartsOf(const QTextDocument& document, double page_height) {
  std::vector<int> starts{0};
  double page_top = 0.0;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const double block_top = document.documentLayout()->blockBoundingRect(block).top();
    const QTextLayout* layout = block.layout();
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      const double top = block_top + line.y();
      if (top + line.height() - page_top > page_height && top > page_top) {
        starts.push_back(block.position() + line.textStart());
        page_top = top;
      }
    }
  }
  return starts;
}

}  // namespace

CPrintableRichEdit::CPrintableRichEdit(QWidget* parent) : CRichTextCtrl(parent) {}

CPrintableRichEdit::~CPrintableRichEdit() = default;

std::unique_ptr<QTextDocument> CPrintableRichEdit::LayOutFor(QPaintDevice& device, int width) const {
  std::unique_ptr<QTextDocument> laid_out(document()->clone());
  laid_out->documentLayout()->setPaintDevice(&device);
  laid_out->setDocumentMargin(0);
  laid_out->setTextWidth(std::max(1, width));
  return laid_out;
}

std::vector<int> CPrintableRichEdit::ComputePageStarts(CPrintContext& dc, const CPixelRect& rect) const {
  QImage spare = LayoutDeviceFor(dc.metrics);
  QPaintDevice& device = dc.painter != nullptr ? *dc.painter->device() : spare;
  const auto laid_out = LayOutFor(device, rect.Width());
  return PageStartsOf(*laid_out, std::max(1, rect.Height()));
}

void CPrintableRichEdit::Paginate(CPrintContext& dc, const CPixelRect& rect, CPrintInfo& info,
                                  CPrintManager& manager) {
  m_page_starts = ComputePageStarts(dc, rect);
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
  if (!m_page_starts.empty()) {
    if (!info.preview) return;
    if (ComputePageStarts(dc, rect) == m_page_starts) return;
  }
  Paginate(dc, rect, info, manager);
}

void CPrintableRichEdit::Print(CPrintContext& dc, const CPixelRect& rect, CPrintInfo& info,
                               CPrintManager& /*manager*/) {
  if (dc.painter == nullptr || rect.IsEmpty()) return;
  const auto laid_out = LayOutFor(*dc.painter->device(), rect.Width());
  double top = 0.0;
  double bottom = rect.Height();
  if (IsMultiPage()) {
    const auto page = static_cast<std::size_t>(info.current_page - 1);
    if (info.current_page < 1 || page >= m_page_starts.size()) return;
    top = LineTop(*laid_out, m_page_starts[page]);
    if (page + 1 < m_page_starts.size()) bottom = std::min(bottom, LineTop(*laid_out, m_page_starts[page + 1]) - top);
  }
  QPainter& painter = *dc.painter;
  painter.save();
  painter.setClipRect(QRectF(rect.left, rect.top, rect.Width(), bottom), Qt::IntersectClip);
  painter.translate(rect.left, rect.top - top);
  QAbstractTextDocumentLayout::PaintContext context;
  context.clip = QRectF(0, top, rect.Width(), bottom);
  context.palette.setColor(QPalette::Text, Qt::black);
  laid_out->documentLayout()->draw(&painter, context);
  painter.restore();
}
