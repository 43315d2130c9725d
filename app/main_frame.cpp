#include "app/main_frame.h"

#include <QMdiArea>

#include "app/initial_view_kind.h"
#include "app/universal_frame.h"
#include "document/teskra_doc.h"
#include "widgets/app_registry.h"
#include "widgets/master_view.h"
#include "widgets/tips_dialog.h"

CMainFrame::CMainFrame(CAppRegistry& registry, QWidget* parent)
    : QMainWindow(parent),
      m_mdi_area(new QMdiArea(this)),
      m_router(registry.Commands(), registry.DocumentCommands()),
      m_initial_view_kind(ReadInitialViewKind()) {
  setWindowTitle(kTitle);
  setCentralWidget(m_mdi_area);
  resize(1024, 768);
  // The shortcuts of every command work wherever the focus is in the window.
  for (QAction* action : registry.Commands().Actions()) addAction(action);
  m_router.SetMdiArea(m_mdi_area);
  m_router.StartIdleUpdates();
  // From now on F1 in any dialog opens its topic through this window.
  EnableAppHelpRouting([this](int help_id) { WinHelp(help_id); });
  connect(m_mdi_area, &QMdiArea::subWindowActivated, this, &CMainFrame::OnChildActivated);
}

// The child frames close while the main frame is whole: their views take
// their leave of it. Their activation changes are no longer followed.
CMainFrame::~CMainFrame() {
  disconnect(m_mdi_area, nullptr, this, nullptr);
  qDeleteAll(m_mdi_area->subWindowList());
  EnableAppHelpRouting({});
}

void CMainFrame::OnChildActivated(QMdiSubWindow* activated) {
  // The area reports null when it loses the focus to another window; the
  // frame stays active for the commands, so nothing changes then.
  auto* frame = dynamic_cast<CUniversalFrame*>(activated);
  if (frame == nullptr || frame == m_active_frame) return;
  CUniversalFrame::OnFramesActivated(frame, m_active_frame.data(), *this);
  m_active_frame = frame;
}

void CMainFrame::SwapViewMenus(int view_kind) { m_view_menus_kind = view_kind; }

void CMainFrame::OnViewActivated(CMasterView* view, bool activate) {
  if (activate) {
    m_activated_view = view;
  } else if (m_activated_view == view) {
    m_activated_view = nullptr;
  }
}

void CMainFrame::CancelViewCommand(CMasterView* view) {
  if (view == nullptr || view->GetDocument() == nullptr) return;
  view->CancelCommand();
  CTeskraDoc& shown = *view->GetDocument();
  shown.CancelAllModes();
  shown.UpdateAllViewsAndSideBar();
  FocusPrompt();
}

void CMainFrame::EndInteractiveCommand() {
  CMasterView* view = m_router.GetActiveView();
  if (view == nullptr || view->GetDocument() == nullptr) return;
  CTeskraDoc& document = *view->GetDocument();
  document.CancelAllModes();
  FocusPrompt();
  document.UpdateAllViewsAndSideBar();
}

void CMainFrame::SetStatusCoordinates(int, const CPoint2D&) {}

void CMainFrame::SetPrompt(const std::string& text) { m_prompt_text = text; }

void CMainFrame::FocusPrompt() {}

void CMainFrame::RefreshSideBar(CTeskraDoc*) {}

void CMainFrame::CloseRollups() {}

void CMainFrame::UpdateModelessDialogs(CTeskraDoc&) {}

void CMainFrame::WinHelp(int) {}
