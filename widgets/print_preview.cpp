#include "widgets/print_preview.h"

#include <algorithm>

#include <QAbstractScrollArea>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QVBoxLayout>

#include "platform_qt/qt_printer_surface.h"
#include "widgets/app_print_manager.h"
#include "widgets/application_printer.h"
#include "widgets/command_icons.h"
#include "widgets/flat_button.h"
#include "widgets/master_view.h"
#include "widgets/print_command_ids.h"
#include "widgets/print_context.h"
#include "widgets/print_services.h"
#include "widgets/view_print_commands.h"
#include "widgets/wrapping_row_layout.h"

namespace {

// A text that pages itself has at most this many pages on screen.
constexpr int kMostPreviewPages = 1000;
// A 16-px picture 3 px from the button's edge and the caption 4 px after it.
constexpr int kPictureRoom = 3 + 16 + 4;

}  // namespace

CPrintPreview::CPrintPreview(CPrintServices& services, CMasterView& view, CPrintItem* item,
                             std::function<void()> page_setup, const CCommandTable* pictures, QWidget* parent)
    : QWidget(parent),
      m_services(services),
      m_view(view),
      m_item(item),
      m_page_setup(std::move(page_setup)),
      m_pictures(pictures) {
  CAppPrintManager& manager = services.manager;
  manager.SetItems(item);
  m_multi_page = manager.HasMultiPageItem();
  manager.ChooseLayout(item);
  m_info.preview = true;
  manager.OnPreparePrinting(&view, item, m_info, [](CPrintInfo&) { return true; });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  m_bar = new QWidget(this);
  // The buttons go on in a second row in a narrow window rather than
  // widening it.
  auto* bar = new CWrappingRowLayout(m_bar);
  // Print shows the File menu's Print picture; the others their own.
  AddButton(kIdPreviewPrint, "&Print...", kIdFilePrint, [this] { Print(); });
  AddButton(kIdPreviewZoomIn, "Zoom &In", kIdPreviewZoomIn, [this] { m_preview->zoomIn(); });
  AddButton(kIdPreviewClose, "&Close", 0, [this] { close(); });
  AddButton(kIdPreviewZoomOut, "Zoom &Out", kIdPreviewZoomOut, [this] { m_preview->zoomOut(); });
  AddButton(kIdFilePageSetup, "Page Set&up...", kIdFilePageSetup, m_page_setup);
  if (m_multi_page) {
    AddButton(kIdPreviewNextPage, "&Next Page", kIdPreviewNextPage, [this] { TurnPage(1); });
    AddButton(kIdPreviewPrevPage, "Pre&v Page", kIdPreviewPrevPage, [this] { TurnPage(-1); });
  }
  for (const auto& [id, button] : m_buttons) bar->addWidget(button);
  layout->addWidget(m_bar);
  m_preview = new QPrintPreviewWidget(&services.printer.Printer(), this);
  layout->addWidget(m_preview, 1);
  connect(m_preview, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) { PaintPages(printer); });
  // Drawn again or scrolled to another page.
  connect(m_preview, &QPrintPreviewWidget::previewChanged, this, [this] { UpdatePageButtons(); });
  // The page view takes no clicks of its own and so swallows the right
  // click; the preview watches it for its menu. The keys go to it, so that
  // Page Up and Page Down turn the pages.
  for (auto* pages : m_preview->findChildren<QAbstractScrollArea*>()) {
    pages->viewport()->installEventFilter(this);
    setFocusProxy(pages);
  }
  setAttribute(Qt::WA_DeleteOnClose);
  // A view closed under its preview takes the preview with it; its item is
  // forgotten at once, before it is freed. The preview closes once the
  // view's window has gone, so the main window is never given back half
  // taken down.
  connect(view.GetWidget(), &QObject::destroyed, this, [this] {
    m_services.manager.RemoveAllItems();
    m_item = nullptr;
    QMetaObject::invokeMethod(this, [this] { close(); }, Qt::QueuedConnection);
  });
}

CPrintPreview::~CPrintPreview() { End(); }

// Closing ends the preview at once, though the widget itself goes later:
// the main window takes its place back and the items are forgotten now.
void CPrintPreview::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  End();
}

void CPrintPreview::End() {
  if (m_ended) return;
  m_ended = true;
  m_services.manager.OnEndPrinting(m_item);
  m_item = nullptr;
  emit closed();
}

// Without a picture table the buttons keep their captions alone.
void CPrintPreview::AddButton(int id, const char* text, int picture_id, const std::function<void()>& action) {
  auto* button = new CFlatButton(text, m_bar);
  connect(button, &QPushButton::clicked, this, [action] {
    if (action) action();
  });
  if (m_pictures != nullptr && picture_id != 0) {
    SetButtonIconFromCommand(button, *m_pictures, picture_id, true);
    button->SetAlign(CFlatButton::kIconLeftTextLeft);
    // The button draws the picture itself: room for it beside the caption.
    if (button->CurrentIcon() != nullptr) button->setMinimumWidth(button->sizeHint().width() + kPictureRoom);
  }
  m_buttons.emplace_back(id, button);
}

// The preview says nothing of a page it was sent to.
void CPrintPreview::TurnPage(int step) {
  m_preview->setCurrentPage(m_preview->currentPage() + step);
  UpdatePageButtons();
}

// No going back from the first page nor on from the last.
void CPrintPreview::UpdatePageButtons() {
  if (!m_multi_page) return;
  const int page = m_preview->currentPage();
  Button(kIdPreviewPrevPage)->setEnabled(page > 1);
  Button(kIdPreviewNextPage)->setEnabled(page < m_preview->pageCount());
}

// Nothing once the view has gone.
void CPrintPreview::Print() {
  if (m_item != nullptr) PrintView(m_view, true);
}

CFlatButton* CPrintPreview::Button(int id) const {
  for (const auto& [button_id, button] : m_buttons) {
    if (button_id == id) return button;
  }
  return nullptr;
}

std::vector<int> CPrintPreview::ButtonIds() const {
  std::vector<int> ids;
  for (const auto& entry : m_buttons) ids.push_back(entry.first);
  return ids;
}

// Print and Close are the preview's own; Page Setup is the application's.
QMenu* CPrintPreview::MakeContextMenu() {
  auto* menu = new QMenu(this);
  const auto add = [this, menu](const char* text, int picture_id, const std::function<void()>& action) {
    QAction* item = menu->addAction(text);
    if (m_pictures != nullptr) item->setIcon(CToolbarIconSource(*m_pictures).GetIcon(picture_id));
    connect(item, &QAction::triggered, this, [action] {
      if (action) action();
    });
  };
  add("Page Set&up...", kIdFilePageSetup, m_page_setup);
  add("&Print...", kIdFilePrint, [this] { Print(); });
  menu->addSeparator();
  add("&Close", kIdPreviewClose, [this] { close(); });
  return menu;
}

void CPrintPreview::contextMenuEvent(QContextMenuEvent* event) {
  ShowContextMenu(event->globalPos());
  event->accept();
}

bool CPrintPreview::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ContextMenu) return QWidget::eventFilter(watched, event);
  ShowContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
  return true;
}

void CPrintPreview::ShowContextMenu(const QPoint& global) {
  QMenu* menu = MakeContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(global);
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
