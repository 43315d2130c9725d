/*
 * Holds what a view has in common with others: its kind, title, document and main frame, with
 * default answers that leave input and commands to the caller. The kind has to be set before the
 * first update, because the caption is written once, from the title stored then.
 */
#include "widgets/master_view.h"

#include <QString>
#include <QWidget>

#include "model/view_kinds.h"
#include "widgets/main_frame_interface.h"

void CMasterView::SetViewKind(int kind) {
  m_view_kind = kind;
  m_title = GetViewKindTitle(kind);
}

void CMasterView::Bind(CTeskraDoc* document, IMainFrame* main_frame) {
  m_document = document;
  m_main_frame = main_frame;
}

bool CMasterView::OnInputEvent(int, int, int, int) { return false; }

bool CMasterView::ApplyInitialTitle() {
  if (m_first_update_done) return false;
  if (m_view_kind != kViewNone && !m_title.empty()) GetWidget()->setWindowTitle(QString::fromStdString(m_title));
  m_first_update_done = true;
  return true;
}

void CMasterView::OnInitialUpdate() {
  ApplyInitialTitle();
  OnUpdate(nullptr, nullptr);
}

void CMasterView::OnUpdate(CMasterView*, const CEntity*) { GetWidget()->update(); }

bool CMasterView::DispatchMouseAction(CMouseAction&) { return false; }

void CMasterView::OnActivateView(bool activate, CMasterView* activated, CMasterView*) {
  if (m_main_frame == nullptr) return;
  // Losing the activation leaves the menus alone; they change when a view gains it.
  if (activate && activated == this) m_main_frame->SwapViewMenus(m_view_kind);
  m_main_frame->OnViewActivated(this, activate);
}

bool CMasterView::OnCommand(int) { return false; }

bool CMasterView::OnUpdateCommand(CCmdUi&) { return false; }
