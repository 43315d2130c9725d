/*
 * Keeps one child frame's views and layouts as entries and connects each to three things: a page
 * of the stack, the document's view list and an event watch. A kind is made in a page from AddPage
 * and then registered. After that Attach and Detach change only its place in the document and Show
 * changes only the visible page, so switching kinds takes both. Destroy hands an entry to an
 * object that frees it later, whereas DestroyAll frees everything at once.
 */
#include "app/hidden_view_store.h"

#include <algorithm>

#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWidget>

#include "app/app_document_host.h"
#include "widgets/master_view.h"
#include "widgets/view_layout.h"

CHiddenViewStore::CHiddenViewStore(QStackedWidget& stack, CAppDocumentHost& host, CTeskraDoc& document,
                                   QObject& view_watcher)
    : m_stack(stack), m_host(host), m_document(document), m_view_watcher(view_watcher) {}

// DestroyAll still calls the stack and the host with the document, so all three must outlive the
// store.
CHiddenViewStore::~CHiddenViewStore() { DestroyAll(); }

QWidget* CHiddenViewStore::AddPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  m_stack.addWidget(page);
  return page;
}

void CHiddenViewStore::RemovePage(QWidget* page) {
  m_stack.removeWidget(page);
  delete page;
}

void CHiddenViewStore::RegisterView(int kind, QWidget* page, CMasterView* view) {
  page->layout()->addWidget(view->GetWidget());
  Entry entry;
  entry.kind = kind;
  entry.page = page;
  entry.view = view;
  // Stored before Watch runs, because Watch finds the view by looking up the kind. A kind must not
  // be registered twice: lookups return the first match only.
  m_entries.push_back(std::move(entry));
  m_host.AttachView(m_document, view);
  Watch(kind);
}

void CHiddenViewStore::RegisterLayout(int kind, QWidget* page, std::unique_ptr<CViewLayout> layout) {
  page->layout()->addWidget(layout->GetContainer());
  Entry entry;
  entry.kind = kind;
  entry.page = page;
  // The initial pane is read before the layout is moved into the entry.
  entry.active_pane = layout->GetInitialActivePane();
  entry.layout = std::move(layout);
  m_entries.push_back(std::move(entry));
  for (CMasterView* pane : GetViews(kind)) m_host.AttachView(m_document, pane);
  Watch(kind);
}

void CHiddenViewStore::Watch(int kind) {
  for (CMasterView* view : GetViews(kind)) view->GetWidget()->installEventFilter(&m_view_watcher);
}

namespace {

template <typename Entries>
auto FindKind(Entries& entries, int kind) {
  return std::find_if(entries.begin(), entries.end(), [kind](const auto& entry) { return entry.kind == kind; });
}

}  // namespace

const CHiddenViewStore::Entry* CHiddenViewStore::Find(int kind) const {
  const auto found = FindKind(m_entries, kind);
  // The pointer aims into the vector, so it holds only until an entry is added or erased.
  return found == m_entries.end() ? nullptr : &*found;
}

CHiddenViewStore::Entry* CHiddenViewStore::Find(int kind) {
  const auto found = FindKind(m_entries, kind);
  return found == m_entries.end() ? nullptr : &*found;
}

bool CHiddenViewStore::Detach(int kind, const CMasterView* frame_active_view) {
  Entry* entry = Find(kind);
  if (entry == nullptr) return false;
  const std::vector<CMasterView*> views = GetViews(kind);
  if (entry->layout) {
    // Stores the pane's index: if the frame's active view is the third pane, the note becomes 2. A
    // view outside this layout, or null, gives -1, and GetActiveView then returns null.
    const auto active = std::find(views.begin(), views.end(), frame_active_view);
    entry->active_pane = active == views.end() ? -1 : static_cast<int>(active - views.begin());
  }
  for (CMasterView* view : views) m_host.DetachView(m_document, view);
  return true;
}

bool CHiddenViewStore::Attach(int kind) {
  if (!Has(kind)) return false;
  for (CMasterView* view : GetViews(kind)) m_host.AttachView(m_document, view);
  return true;
}

bool CHiddenViewStore::Show(int kind) {
  const Entry* entry = Find(kind);
  if (entry == nullptr) return false;
  m_stack.setCurrentWidget(entry->page);
  return true;
}

CMasterView* CHiddenViewStore::GetActiveView(int kind) const {
  const Entry* entry = Find(kind);
  if (entry == nullptr) return nullptr;
  if (!entry->layout) return entry->view;
  const std::vector<CMasterView*> panes = entry->layout->GetPanes();
  // The panes are fetched anew, so the noted index is checked against their present number as well
  // as against -1.
  const bool valid = entry->active_pane >= 0 && entry->active_pane < static_cast<int>(panes.size());
  return valid ? panes[static_cast<std::size_t>(entry->active_pane)] : nullptr;
}

std::vector<CMasterView*> CHiddenViewStore::GetViews(int kind) const {
  const Entry* entry = Find(kind);
  if (entry == nullptr) return {};
  if (entry->layout) return entry->layout->GetPanes();
  return {entry->view};
}

CViewLayout* CHiddenViewStore::GetLayout(int kind) const {
  const Entry* entry = Find(kind);
  return entry == nullptr ? nullptr : entry->layout.get();
}

std::vector<int> CHiddenViewStore::GetKinds() const {
  std::vector<int> kinds;
  // Two passes, each keeping the order of registration: entries 111, 118, 112 come out as 118,
  // 111, 112.
  for (const bool layouts : {true, false}) {
    for (const Entry& entry : m_entries) {
      if (static_cast<bool>(entry.layout) == layouts) kinds.push_back(entry.kind);
    }
  }
  return kinds;
}

// The kind's page leaves the stack's pages but stays its child: nothing is
// reparented, and the stack's destruction would still take it.
void CHiddenViewStore::DropEntry(Entry& entry) {
  for (CMasterView* view : GetViews(entry.kind)) {
    m_host.ForgetView(m_document, view);
    QWidget* widget = view->GetWidget();
    widget->removeEventFilter(&m_view_watcher);
    // The widget lives on for a while, and a grab left in place would keep sending it input.
    if (QWidget::mouseGrabber() == widget) widget->releaseMouse();
    if (QWidget::keyboardGrabber() == widget) widget->releaseKeyboard();
  }
  entry.page->setEnabled(false);
  m_stack.removeWidget(entry.page);
  entry.page->hide();
  // A QPointer turns null when its object is deleted, so this clears out the kinds already freed
  // and keeps the list from growing.
  std::erase_if(m_dropped, [](const QPointer<CDroppedViews>& dropped) { return dropped.isNull(); });
  // The layout leaves the entry here, so the loop over its panes has to come first: GetViews would
  // now give a single null view for a layout kind.
  auto* dropped = new CDroppedViews(entry.page, std::move(entry.layout));
  m_dropped.emplace_back(dropped);
  dropped->FreeLater();
}

void CHiddenViewStore::DestroyEntry(Entry& entry) {
  for (CMasterView* view : GetViews(entry.kind)) m_host.ForgetView(m_document, view);
  m_stack.removeWidget(entry.page);
  // Freed here and now, in the order a dropped kind is freed later.
  const CDroppedViews freed(entry.page, std::move(entry.layout));
}

void CHiddenViewStore::Destroy(const std::vector<int>& kinds) {
  for (const int kind : kinds) {
    const auto found = FindKind(m_entries, kind);
    // A kind that is not held is skipped, so naming one twice in the list does no harm.
    if (found == m_entries.end()) continue;
    DropEntry(*found);
    m_entries.erase(found);
  }
}

void CHiddenViewStore::DestroyAll() {
  for (Entry& entry : m_entries) DestroyEntry(entry);
  m_entries.clear();
  // Those that have already freed themselves read as null, and deleting null does nothing.
  for (const QPointer<CDroppedViews>& dropped : m_dropped) delete dropped.data();
  m_dropped.clear();
}

void CHiddenViewStore::ResizeLayouts(int width, int height) {
  // Parked layouts are resized too, not just the one on show.
  for (const Entry& entry : m_entries) {
    if (entry.layout) entry.layout->Resize(width, height);
  }
}
