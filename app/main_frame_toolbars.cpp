// The two toolbars of the main window: built from the toolbar table, fixed
// in place, laid out in rows that fit the window's width.

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "app/app_commands.h"
#include "app/main_frame.h"
#include "app/prompt_bar.h"
#include "app/standard_toolbar.h"
#include "app/undo_commands.h"
#include "document/teskra_doc.h"
#include "widgets/app_registry.h"
#include "widgets/toolbar_drop_down.h"
#include "widgets/undo_list_wnd.h"

namespace {

// The buttons whose drop-down arrow opens a menu: Open on the first
// toolbar, New Window on the second. Undo and Redo open their lists.
constexpr int kDropDownButtons[] = {kIdFileOpen, kIdWindowNew};

// The first toolbar's commands show the program's pictures, never their
// texts: a text that follows the step Undo would take would move every
// button after it.
void SetStandardPictures(const QToolBar& toolbar) {
  for (QAction* action : toolbar.actions()) {
    if (!action->icon().isNull()) continue;
    const QIcon picture = StandardToolbarPicture(action->data().toInt());
    if (!picture.isNull()) action->setIcon(picture);
  }
}

}  // namespace

void CMainFrame::CreateToolbars(const CAppRegistry& registry) {
  for (std::size_t i = 0; i < m_toolbars.size(); ++i) {
    auto* toolbar = new QToolBar(this);
    toolbar->setObjectName(kToolbarNames[i]);
    // The toolbars stay where the frame puts them: no dragging by their
    // background, no floating, no menu to hide them.
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setContextMenuPolicy(Qt::PreventContextMenu);
    toolbar->toggleViewAction()->setEnabled(false);
    for (const CMenuTable::Item& item : registry.Menus().Items(kToolbarNames[i])) {
      if (item.command_id == 0) {
        toolbar->addSeparator();
      } else if (QAction* action = registry.Commands().GetAction(item.command_id)) {
        toolbar->addAction(action);
      }
    }
    for (const int id : kDropDownButtons) SetToolbarDropDown(toolbar, registry.Commands().GetAction(id));
    for (const int id : {kIdEditUndo, kIdEditRedo}) {
      SetToolbarDropDownHandler(toolbar, registry.Commands().GetAction(id),
                                [this, id](QToolButton* button) { OpenUndoList(id, button); });
    }
    addToolBar(Qt::TopToolBarArea, toolbar);
    // A toolbar no library has put a button on would be an empty strip.
    if (toolbar->actions().isEmpty()) toolbar->hide();
    m_toolbars[i] = toolbar;
  }
  SetStandardPictures(*m_toolbars[0]);
  CreateOpenDropDown(registry);
  CreateNewWindowDropDown(registry);
  ScheduleToolbarLayout();
}

// The example folder and the recent folders and files, as the File menu
// names them; the update pass brings them up to date as the menu opens.
void CMainFrame::CreateOpenDropDown(const CAppRegistry& registry) {
  m_open_menu = new QMenu(this);
  m_open_menu->setObjectName(kOpenMenu);
  registry.Menus().Fill(kOpenMenu, *m_open_menu, registry.Commands());
  m_router.WatchMenu(m_open_menu);
  QAction* open = registry.Commands().GetAction(kIdFileOpen);
  if (auto* button = qobject_cast<QToolButton*>(m_toolbars[0]->widgetForAction(open))) button->setMenu(m_open_menu);
}

// "New Window" and "New " with the text of each view command; the arrow's
// items are brought up to date as the menu opens.
void CMainFrame::CreateNewWindowDropDown(const CAppRegistry& registry) {
  m_new_window_menu = new QMenu(this);
  m_new_window_menu->setObjectName(kNewWindowMenu);
  for (const CMenuTable::Item& item : registry.Menus().Items(kNewWindowMenu)) {
    const CCommandEntry* entry = registry.Commands().Find(item.command_id);
    if (entry == nullptr) continue;
    QString title = QString(entry->text).remove('&').trimmed();
    if (item.command_id != kIdWindowNew) title = "New " + title;
    QAction* action = m_new_window_menu->addAction(title);
    const int id = item.command_id;
    action->setData(id);
    connect(action, &QAction::triggered, this, [this, id] {
      m_new_window_drop_down_active = true;
      m_router.RouteCommand(id);
      m_new_window_drop_down_active = false;
    });
  }
  connect(m_new_window_menu, &QMenu::aboutToShow, this, [this] {
    for (QAction* action : m_new_window_menu->actions()) action->setEnabled(m_router.IsCommandEnabled(action->data().toInt()));
  });
  QAction* new_window = registry.Commands().GetAction(kIdWindowNew);
  for (QToolBar* toolbar : m_toolbars) {
    if (auto* button = qobject_cast<QToolButton*>(toolbar->widgetForAction(new_window))) {
      button->setMenu(m_new_window_menu);
    }
  }
}

void CMainFrame::ScheduleToolbarLayout() {
  if (m_toolbar_layout_pending) return;
  m_toolbar_layout_pending = true;
  // After the resize has been taken in, as the window system's next message.
  QTimer::singleShot(0, this, [this] { LayoutToolbars(); });
}

// Side by side while both fit the window's width, else the second starts a
// new row.
void CMainFrame::LayoutToolbars() {
  m_toolbar_layout_pending = false;
  if (m_in_print_preview) return;
  QToolBar* second = m_toolbars[1];
  const int needed = m_toolbars[0]->sizeHint().width() + second->sizeHint().width();
  const bool apart = toolBarBreak(second);
  if (needed > width() && !apart) {
    insertToolBarBreak(second);
  } else if (needed <= width() && apart) {
    removeToolBarBreak(second);
  }
}

void CMainFrame::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  ScheduleToolbarLayout();
  LayoutPromptLine();
}

// Maximised with the side bar on the right, no sizing grip sits beside the
// prompt line's edit.
void CMainFrame::LayoutPromptLine() { m_prompt_bar->LayoutControls(isMaximized() && !IsSideBarOnLeft()); }

// Undo and Redo name the step they would take, in their tip and in the
// status bar; without a document they say what they are, in their plain
// texts.
void CMainFrame::UpdateUndoTips() {
  const CTeskraDoc* document = GetActiveTeskraDoc();
  for (const int id : {kIdEditUndo, kIdEditRedo}) {
    QAction* action = m_registry.Commands().GetAction(id);
    const CCommandEntry* entry = m_registry.Commands().Find(id);
    if (action == nullptr || entry == nullptr) continue;
    const bool undo = id == kIdEditUndo;
    QString tip = entry->tooltip;
    QString status = entry->status_text;
    if (document != nullptr) {
      const CUndoManager& undo_manager = document->GetUndoManager();
      tip = QString(undo ? "Undo " : "Redo ") + QString::fromStdString(undo_manager.GetActionName(undo));
      status = QString::fromStdString(undo_manager.GetActionTip(undo));
    } else if (action->text() != entry->text) {
      action->setText(entry->text);
    }
    if (action->toolTip() != tip) action->setToolTip(tip);
    if (action->statusTip() != status) action->setStatusTip(status);
  }
}

// The list of the steps Undo or Redo would take, under the button; nothing
// without an active document or a step to offer. What the side bar still
// holds to apply goes in first, as before a command, so that its step is
// listed and the rows are the steps a choice takes.
void CMainFrame::OpenUndoList(int id, QToolButton* button) {
  if (m_undo_list != nullptr) m_undo_list->close();
  if (button == nullptr || GetActiveTeskraDoc() == nullptr) return;
  m_router.BeforeCommand();
  const CTeskraDoc* document = GetActiveTeskraDoc();
  if (document == nullptr) return;
  const bool undo = id == kIdEditUndo;
  const CUndoManager& history = document->GetUndoManager();
  const std::vector<std::string> steps = history.GetActionList(undo);
  if (steps.empty()) {
    m_router.RunUpdatePass();
    return;
  }
  auto* list = new CUndoListWnd(this, m_preferences.flat_menus);
  list->SetActions(steps);
  const unsigned serial = m_shown_undo_list.serial + 1;
  m_shown_undo_list = {serial, document, history.GetVersion()};
  connect(
      list, &CUndoListWnd::Notify, this,
      [this, serial](int notify_id, int code) { OnUndoListNotify(serial, notify_id, code); },
      Qt::QueuedConnection);
  m_undo_list = list;
  const QRect bounds = button->rect();
  list->Create(button->mapToGlobal(bounds.bottomLeft() + QPoint(0, 1)),
               button->mapToGlobal(bounds.bottomRight() + QPoint(1, 1)), id, undo);
}

bool CMainFrame::IsUndoListOutOfDate() const {
  const CTeskraDoc* document = GetActiveTeskraDoc();
  return document == nullptr || document != m_shown_undo_list.document ||
         document->GetUndoManager().GetVersion() != m_shown_undo_list.version;
}

// The list has closed and its event has returned. The rows chosen are the
// steps taken; the document ends the interactive command first, as for Undo
// and Redo themselves.
void CMainFrame::OnUndoListNotify(unsigned serial, int id, int code) {
  if (serial != m_shown_undo_list.serial || IsUndoListOutOfDate()) return;
  m_shown_undo_list.document = nullptr;
  GetActiveTeskraDoc()->UndoRedoChosen(code + 1, id == kIdEditUndo, true);
}
