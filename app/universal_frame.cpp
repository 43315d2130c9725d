#include "app/universal_frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QIcon>
#include <QMdiArea>
#include <QMenu>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QStackedWidget>

#include "app/app_document_host.h"
#include "app/program_pictures.h"
#include "app/stay_on_top_item.h"
#include "document/teskra_doc.h"
#include "model/view_kinds.h"
#include "widgets/main_frame_interface.h"
#include "widgets/master_view.h"
#include "widgets/view_activation.h"
#include "widgets/view_kind_registry.h"
#include "widgets/view_layout.h"

namespace {

bool IsOptimizationKind(int kind) { return kind == kViewOptimizationContours || kind == kViewOptimizationChart; }

// The frame of a kind without a picture of its own carries the program's.
QIcon ProgramFrameIcon() {
  QIcon icon;
  for (const int size : {16, 32}) icon.addPixmap(MakeProgramIcon(size));
  return icon;
}

}  // namespace

CUniversalFrame::CUniversalFrame(CAppDocumentHost& host, const CViewKindRegistry& kinds, CTeskraDoc& document,
                                 IMainFrame* main_frame)
    : m_host(host),
      m_kinds(kinds),
      m_document(document),
      m_main_frame(main_frame),
      m_stack(new QStackedWidget),
      m_store(*m_stack, host, document, *this),
      m_view_kind(kViewOpeningSection),
      m_last_optimization_kind(kViewNone) {
  setWidget(m_stack);
  setAttribute(Qt::WA_DeleteOnClose);
  // Every window's menu shows Close with Ctrl+W, but the keys are the main
  // window's alone: its own Ctrl+W closes the active window. Held by the
  // window too, the menu's items would claim the keys whenever the window
  // itself has the focus (a click on a view that takes none, its tab), and
  // a key claimed twice does nothing. In the menu they show their keys.
  if (QMenu* menu = systemMenu()) {
    for (QAction* action : menu->actions()) removeAction(action);
  }
  // An activated window gives the focus to its first pane unless one of
  // its views holds it; the frame's active view (the perspective pane of
  // "4 Views") takes it first, however the window was made or reached.
  connect(this, &QMdiSubWindow::aboutToActivate, this, [this] {
    if (m_active_view != nullptr) m_active_view->GetWidget()->setFocus();
  });
  UseStayOnTopItemMarkedOnlyWhileOn(*this);
  m_host.AddFrame(m_document, this);
}

CUniversalFrame::~CUniversalFrame() {
  // The main frame and the side bar must not keep a view that is going.
  if (m_active_view != nullptr && m_view_announced) m_active_view->OnActivateView(false, nullptr, m_active_view);
  m_active_view = nullptr;
  m_store.DestroyAll();
  LeaveArea();
  // The last statement that touches the document: without other frames the
  // host closes it.
  m_host.RemoveFrame(m_document, this);
}

// The next window is activated now, while this frame is still whole and
// without views, not from the base destructors. A window the user closed has
// left the area already. One deleted while it filled the area hands that on
// to the next window, as closing it would: the area only carries the state
// over from a window it still holds.
void CUniversalFrame::LeaveArea() {
  QMdiArea* area = mdiArea();
  if (area == nullptr || !area->subWindowList().contains(this)) return;
  const bool maximised = isMaximized();
  area->removeSubWindow(this);
  QMdiSubWindow* next = area->activeSubWindow();
  if (maximised && next != nullptr) next->showMaximized();
}

bool CUniversalFrame::CreateClient(bool new_document) {
  int kind = new_document ? kViewOpeningSection : m_document.GetViewKindToCreate();
  // A model without an opening section has no 3D view to show: its first
  // window is the section, where the user draws one.
  if (!m_document.CanShowView(kind)) kind = kViewOpeningSection;
  if (!CreateViewForKind(kind)) return false;
  ShowKind(kind);
  for (CMasterView* view : m_store.GetViews(kind)) view->OnInitialUpdate();
  SetIconForKind();
  UpdateFrameTitle();
  return true;
}

bool CUniversalFrame::CreateViewForKind(int kind) {
  if (const auto* factory = m_kinds.FindView(kind)) {
    QWidget* page = m_store.AddPage();
    CMasterView* view = (*factory)({m_document, m_main_frame, page});
    if (view == nullptr) {
      m_store.RemovePage(page);
      return false;
    }
    m_store.RegisterView(kind, page, view);
  } else if (const auto* layout_factory = m_kinds.FindLayout(kind)) {
    QWidget* page = m_store.AddPage();
    std::unique_ptr<CViewLayout> layout = (*layout_factory)({m_document, m_main_frame, page});
    if (!layout || layout->GetPanes().empty()) {
      m_store.RemovePage(page);
      return false;
    }
    m_store.RegisterLayout(kind, page, std::move(layout));
  } else {
    return false;
  }
  m_view_kind = kind;
  return true;
}

bool CUniversalFrame::SwitchToKind() {
  const int target = m_document.GetViewKindToCreate();
  if (target == m_view_kind) return true;
  if (IsOptimizationKind(m_view_kind)) m_last_optimization_kind = m_view_kind;
  const int previous = m_view_kind;
  m_store.Detach(previous, m_active_view);
  const bool restored = m_store.Attach(target);
  if (restored) {
    m_view_kind = target;
  } else if (!CreateViewForKind(target)) {
    // The previous kind comes back as it was, so the frame never stands
    // empty and the document keeps its views.
    m_store.Attach(previous);
    SetActiveView(m_store.GetActiveView(previous));
    return false;
  }
  ShowKind(target);
  if (restored) {
    m_document.UpdateAllViews(nullptr);
  } else {
    for (CMasterView* view : m_store.GetViews(target)) view->OnInitialUpdate();
  }
  SetIconForKind();
  UpdateFrameTitle();
  return true;
}

int CUniversalFrame::AdjustRequestedKind(int kind) const {
  if (IsOptimizationKind(kind) && !IsOptimizationKind(m_view_kind) && IsOptimizationKind(m_last_optimization_kind)) {
    kind = m_last_optimization_kind;
  }
  if (kind == kViewOptimizationContours && !m_document.CanShowView(kind)) kind = kViewOptimizationChart;
  if (kind == kViewOptimizationChart && !m_document.CanShowView(kind)) kind = kViewOpeningSection;
  return kind;
}

void CUniversalFrame::DropUnavailableViews() {
  if (!m_document.CanShowView(m_view_kind)) {
    const int requested = m_document.GetViewKindToCreate();
    int target = m_document.CanShowView(requested) ? requested : kViewOpeningSection;
    if (m_view_kind == kViewOptimizationContours && m_document.CanShowView(kViewOptimizationChart)) {
      target = kViewOptimizationChart;
    }
    m_document.SetViewKindToCreate(target);
    SwitchToKind();
    m_document.SetViewKindToCreate(requested);
  }
  std::vector<int> unavailable;
  for (const int kind : m_store.GetKinds()) {
    // The kind on show stays even when a failed switch left it there.
    if (kind != m_view_kind && !m_document.CanShowView(kind)) unavailable.push_back(kind);
  }
  m_store.Destroy(unavailable);
}

void CUniversalFrame::ShowKind(int kind) {
  m_store.Show(kind);
  SetActiveView(m_store.GetActiveView(kind));
}

void CUniversalFrame::SetActiveView(CMasterView* view) {
  if (view == m_active_view) return;
  CMasterView* previous = m_active_view;
  m_active_view = view;
  // A frame in the background changes no menus and no side bar; its views
  // hear of the activation when the frame itself is activated.
  if (IsCurrentFrame()) {
    if (previous != nullptr) previous->OnActivateView(false, view, previous);
    if (view != nullptr) {
      view->OnActivateView(true, view, previous);
      view->GetWidget()->setFocus();
    }
    m_view_announced = view != nullptr;
  }
  UpdateFrameTitle();
}

bool CUniversalFrame::IsCurrentFrame() const { return mdiArea() != nullptr && mdiArea()->currentSubWindow() == this; }

bool CUniversalFrame::eventFilter(QObject* watched, QEvent* event) {
  const bool activates = event->type() == QEvent::MouseButtonPress ||
                         (event->type() == QEvent::FocusIn &&
                          FocusActivatesView(static_cast<QFocusEvent*>(event)->reason()));
  if (activates) {
    for (CMasterView* view : m_store.GetViews(m_view_kind)) {
      if (view->GetWidget() == watched) SetActiveView(view);
    }
  }
  return QMdiSubWindow::eventFilter(watched, event);
}

void CUniversalFrame::UpdateFrameTitle() {
  std::string caption = m_document.GetTitle();
  const std::string view_title = m_active_view == nullptr ? std::string() : m_active_view->GetTitle();
  if (!view_title.empty()) caption += " - " + view_title;
  if (m_document.IsModified()) caption += "*";
  const QString text = QString::fromStdString(caption);
  if (windowTitle() != text) setWindowTitle(text);
}

void CUniversalFrame::SetIconForKind() {
  // Set on every switch, so a kind without a picture never keeps the one
  // of the kind the frame left.
  const QIcon icon = m_kinds.GetIcon(m_view_kind);
  setWindowIcon(icon.isNull() ? ProgramFrameIcon() : icon);
}

void CUniversalFrame::OnFramesActivated(CUniversalFrame* activated, CUniversalFrame* deactivated,
                                        IMainFrame& main_frame) {
  CMasterView* gaining = activated == nullptr ? nullptr : activated->GetActiveView();
  CMasterView* losing = deactivated == nullptr ? nullptr : deactivated->GetActiveView();
  if (gaining != nullptr && losing != nullptr && gaining->GetDocument() != nullptr &&
      losing->GetDocument() != nullptr) {
    const bool no_kind = activated->GetViewKind() == kViewNone || deactivated->GetViewKind() == kViewNone;
    if (no_kind || activated->GetViewKind() != deactivated->GetViewKind() ||
        gaining->GetDocument() != losing->GetDocument()) {
      main_frame.CancelViewCommand(losing);
    }
  }
  if (losing != nullptr) losing->OnActivateView(false, gaining, losing);
  if (gaining != nullptr) gaining->OnActivateView(true, gaining, losing);
  if (deactivated != nullptr) deactivated->m_view_announced = false;
  if (activated != nullptr) activated->m_view_announced = gaining != nullptr;
}

bool CUniversalFrame::OnCommand(int) { return false; }

bool CUniversalFrame::OnUpdateCommand(CCmdUi&) { return false; }

// A child window keeps Tab among its own widgets, and a layout offers Tab
// only its active pane: the keyboard could never leave the window. The step
// goes along the main window's chain instead, past other windows' widgets.
bool CUniversalFrame::focusNextPrevChild(bool next) {
  QWidget* start = QApplication::focusWidget();
  if (start == nullptr || start->window() != window()) start = this;
  QWidget* candidate = start;
  while (true) {
    candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
    if (candidate == nullptr || candidate == start) return false;
    if ((candidate->focusPolicy() & Qt::TabFocus) == 0 || !candidate->isVisible() || !candidate->isEnabled() ||
        candidate->focusProxy() != nullptr || candidate->window() != window()) {
      continue;
    }
    QWidget* owner = candidate;
    while (owner != nullptr && qobject_cast<QMdiSubWindow*>(owner) == nullptr) owner = owner->parentWidget();
    if (owner == candidate || (owner != nullptr && owner != this)) continue;
    candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
  }
}

// A drag in the window ends first, as its release ends it: the change it
// made is one step, asked about with the rest, and the save question
// gets the mouse.
void CUniversalFrame::closeEvent(QCloseEvent* event) {
  m_host.EndMouseWork();
  if (!m_host.CanCloseFrame(m_document, this)) {
    event->ignore();
    return;
  }
  QMdiSubWindow::closeEvent(event);
}

// The window learns what lies under the press (a caption button, a border
// to resize by) as from a move there, then takes the press.
void CUniversalFrame::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    QMouseEvent move(QEvent::MouseMove, event->position(), event->scenePosition(), event->globalPosition(),
                     Qt::NoButton, Qt::NoButton, event->modifiers(), event->pointingDevice());
    QMdiSubWindow::mouseMoveEvent(&move);
  }
  QMdiSubWindow::mousePressEvent(event);
}

void CUniversalFrame::resizeEvent(QResizeEvent* event) {
  QMdiSubWindow::resizeEvent(event);
  m_store.ResizeLayouts(m_stack->width(), m_stack->height());
}
