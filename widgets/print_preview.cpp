#include "widgets/print_preview.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QVBoxLayout>

#include "platform_qt/qt_printer_surface.h"
#include "widgets/app_print_manager.h"
#include "widgets/application_printer.h"
#include "widgets/flat_button.h"
#include "widgets/master_view.h"
#include "widgets/print_command_ids.h"
#include "widgets/print_context.h"
#include "widgets/print_services.h"
#include "widgets/view_print_commands.h"

namespace {

// A text that pages itself has at most this many pages on screen.
constexpr int kMostPreviewPages = 1000;

}  // namespace

CPrintPreview::CPrintPreview(CPrintServices& services, CMasterView& view, CPrintItem* item,
                             std::function<void()> page_setup, QWidget* parent)
    : QWidget(parent), m_services(services), m_view(view), m_item(item) {
  CAppPrintManager& manager = services.manager;
  manager.SetItems(item);
  m_multi_page = manager.HasMultiPageItem();
  manager.ChooseLayout(item);
  m_info.preview = true;
  manager.OnPreparePrinting(&view, item, m_info, [](CPrintInfo&) { return true; });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  m_bar = new QWidget(this);
  auto* bar = new QHBoxLayout(m_bar);
  AddButton(kIdPreviewPrint, "&Print...", [this] { PrintView(m_view, true); });
  if (m_multi_page) {
    AddButton(kIdPreviewNextPage, "&Next Page", [this] { m_preview->setCurrentPage(m_preview->currentPage() + 1); });
    AddButton(kIdPreviewPrevPage, "Pre&v Page", [this] { m_preview->setCurrentPage(m_preview->currentPage() - 1); });
  }
  AddButton(kIdPreviewZoomIn, "Zoom &In", [this] { m_preview->zoomIn(); });
  AddButton(kIdPreviewZoomOut, "Zoom &Out", [this] { m_preview->zoomOut(); });
  AddButton(kIdFilePageSetup, "Page Set&up...", page_setup);
  AddButton(kIdPreviewClose, "&Close", [this] { close(); });
  for (const auto& [id, button] : m_buttons) bar->addWidget(button);
  bar->addStretch();
  layout->addWidget(m_bar);
  m_preview = new QPrintPreviewWidget(&services.printer.Printer(), this);
  layout->addWidget(m_preview, 1);
  connect(m_preview, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) { PaintPages(printer); });
  setAttribute(Qt::WA_DeleteOnClose);
  // A view closed under its preview takes the preview with it; its item is
  // forgotten at once, before it is freed.
  connect(view.GetWidget(), &QObject::destroyed, this, [this] {
    m_services.manager.RemoveAllItems();
    m_item = nullptr;
    close();
  });
}

CPrintPreview::~CPrintPreview() {
  m_services.manager.OnEndPrinting(m_item);
  emit closed();
}

void CPrintPreview::AddButton(int id, const char* text, const std::function<void()>& action) {
  auto* button = new CFlatButton(text, m_bar);
  connect(button, &QPushButton::clicked, this, [action] {
    if (action) action();
  });
  m_buttons[id] = button;
}

CFlatButton* CPrintPreview::Button(int id) const {
  const auto found = m_buttons.find(id);
  return found != m_buttons.end() ? found->second : nullptr;
}

void CPrintPreview::Redraw() { m_preview->updatePreview(); }

// Every page as the job would print it; a text that pages itself counts
// its pages on the first page's measuring pass and again when the page
// setup moved its breaks.
void CPrintPreview::PaintPages(QPrinter* printer) {
  if (m_item == nullptr) return;
  CAppPrintManager& manager = m_services.manager;
  manager.SetItems(m_item);
  QPainter painter(printer);
  const CPageMetrics metrics = PrinterPageMetrics(*printer);
  CQtPrinterSurface surface(painter, {metrics.printable_width, metrics.printable_height}, metrics.pixels_per_inch_x,
                            metrics.pixels_per_inch_y);
  CPrintContext dc{surface, &painter, metrics};
  CPrintInfo info = m_info;
  manager.OnBeginPrinting(dc, info, m_item);
  m_page_count = 0;
  for (int page = 1; page <= std::min(info.max_page, kMostPreviewPages); ++page) {
    if (page > 1) printer->newPage();
    info.current_page = page;
    manager.PreparePage(dc, info);
    info.current_page = page;
    manager.PrintPage(dc, info);
    ++m_page_count;
  }
}
