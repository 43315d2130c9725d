/*
 * Sends command ids along a chain of targets and sets the state of actions, buttons and menu items
 * by asking the same chain. A command runs only after a probe has found it enabled, so running and
 * showing follow the same rules. States are refreshed when the event loop is about to block, and
 * in watched menus just before they open. The MDI area and the two outer targets are set after
 * construction; a stage that is not set is passed over.
 */
#include "widgets/command_router.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include "widgets/cmd_ui.h"
#include "widgets/command_table.h"
#include "widgets/document_command_map.h"
#include "widgets/master_view.h"
#include "widgets/view_frame.h"

CCommandRouter::CCommandRouter(CCommandTable& commands, const CDocumentCommandMap& document_commands,
                               QObject* parent)
    : QObject(parent), m_commands(commands), m_document_commands(document_commands) {
  // The table keeps this callback, so the router must exist whenever an action can be triggered.
  m_commands.SetDispatcher([this](int id) { RouteCommand(id); });
  m_deferred_pass.setSingleShot(true);
  connect(&m_deferred_pass, &QTimer::timeout, this, [this] {
    RunUpdatePass();
    m_ignore_next_idle = true;
  });
}

IViewFrame* CCommandRouter::GetActiveFrame() const {
  if (!m_mdi_area) return nullptr;
  // The cast gives null both for no current window and for a child window that is not an
  // IViewFrame; the chain then starts at the main frame.
  return dynamic_cast<IViewFrame*>(m_mdi_area->currentSubWindow());
}

CMasterView* CCommandRouter::GetActiveView() const {
  const IViewFrame* frame = GetActiveFrame();
  return frame == nullptr ? nullptr : frame->GetActiveView();
}

template <typename AskTarget, typename AskDocument>
bool CCommandRouter::AskChain(AskTarget ask_target, AskDocument ask_document) const {
  IViewFrame* frame = GetActiveFrame();
  CMasterView* view = frame == nullptr ? nullptr : frame->GetActiveView();
  if (view != nullptr) {
    if (ask_target(*view)) return true;
    // The document is reached only through the active view, and only once the view itself has
    // declined.
    if (CTeskraDoc* document = view->GetDocument(); document != nullptr && ask_document(*document)) return true;
  }
  for (ICommandTarget* target : {static_cast<ICommandTarget*>(frame), m_main_frame, m_application}) {
    if (target != nullptr && ask_target(*target)) return true;
  }
  return false;
}

void CCommandRouter::BeforeCommand() {
  for (const auto& handler : m_before_command) handler();
}

bool CCommandRouter::RouteCommand(int id) {
  // Runs before the enabled test, because a handler may change the model that the test reads.
  BeforeCommand();
  if (!IsCommandEnabled(id)) return false;
  return AskChain([id](ICommandTarget& target) { return target.OnCommand(id); },
                  [this, id](CTeskraDoc& document) { return m_document_commands.Execute(document, id); });
}

bool CCommandRouter::IsCommandEnabled(int id) {
  // The probe carries only the id, with no action or button attached, so the test is just a
  // question put to the chain.
  CCmdUi probe(id);
  UpdateCommandUi(probe);
  return probe.IsEnabled();
}

void CCommandRouter::UpdateCommandUi(CCmdUi& ui) {
  const bool decided =
      AskChain([&ui](ICommandTarget& target) { return target.OnUpdateCommand(ui); },
               [this, &ui](CTeskraDoc& document) { return m_document_commands.Update(document, ui); });
  // A command nobody answers has no state to show: grey, and no button of
  // it stays pressed from the window that answered it last.
  if (!decided) {
    ui.Enable(false);
    ui.SetCheck(0);
  }
}

bool CCommandRouter::RouteToView(CMasterView& view, int id) {
  BeforeCommand();
  // The probe asks the view and its document alone, so a command that only the frame or the
  // application handles counts as disabled here.
  CCmdUi probe(id);
  UpdateViewCommandUi(view, probe);
  if (!probe.IsEnabled()) return false;
  if (view.OnCommand(id)) return true;
  CTeskraDoc* document = view.GetDocument();
  return document != nullptr && m_document_commands.Execute(*document, id);
}

void CCommandRouter::UpdateViewCommandUi(CMasterView& view, CCmdUi& ui) {
  if (view.OnUpdateCommand(ui)) return;
  CTeskraDoc* document = view.GetDocument();
  if (document != nullptr && m_document_commands.Update(*document, ui)) return;
  ui.Enable(false);
}

bool CCommandRouter::RouteToDocument(CTeskraDoc& document, int id) {
  BeforeCommand();
  CCmdUi probe(id);
  UpdateDocumentCommandUi(document, probe);
  return probe.IsEnabled() && m_document_commands.Execute(document, id);
}

void CCommandRouter::UpdateDocumentCommandUi(CTeskraDoc& document, CCmdUi& ui) {
  if (!m_document_commands.Update(document, ui)) ui.Enable(false);
}

void CCommandRouter::StartIdleUpdates() {
  // The main thread has a dispatcher only once the application object exists, so an earlier call
  // connects nothing. The unique connection keeps a repeated call from running the pass twice.
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(thread());
  if (dispatcher == nullptr) return;
  connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &CCommandRouter::OnAboutToBlock,
          Qt::UniqueConnection);
}

void CCommandRouter::OnAboutToBlock() {
  if (m_ignore_next_idle) {
    m_ignore_next_idle = false;
    return;
  }
  // A pass is already due, and it will cover whatever has changed up to then.
  if (m_deferred_pass.isActive()) return;
  // Before the first pass the clock is not running; counting that as a full interval makes the
  // first pass run at once. Later, going idle 30 ms after a pass starts the timer for the
  // remaining 70 ms, so a change made just before the loop goes quiet still gets shown.
  const qint64 since = m_since_pass.isValid() ? m_since_pass.elapsed() : kIdleIntervalMs;
  if (since >= kIdleIntervalMs) {
    RunUpdatePass();
    return;
  }
  m_deferred_pass.start(static_cast<int>(kIdleIntervalMs - since));
}

void CCommandRouter::RunUpdatePass() {
  // Restarted before the work, so the interval is counted from the start of one pass to the start
  // of the next.
  m_since_pass.start();
  for (QAction* action : m_commands.Actions()) {
    CCmdUi ui(action->data().toInt(), action);
    UpdateCommandUi(ui);
  }
  // Buttons die with their forms. Their entries go first, so the loop below never hands a null
  // button to the update.
  std::erase_if(m_buttons, [](const Button& entry) { return entry.button.isNull(); });
  for (const Button& entry : m_buttons) {
    CCmdUi ui(entry.id, entry.button.data());
    UpdateCommandUi(ui);
  }
  for (const auto& handler : m_idle_handlers) handler();
}

void CCommandRouter::WatchMenu(QMenu* menu) {
  // Dropping dead menus first also matters for the search below: a new menu may get the address of
  // a deleted one, but the cleared pointer no longer matches it.
  std::erase_if(m_menus, [](const QPointer<QMenu>& watched) { return watched.isNull(); });
  if (std::find(m_menus.begin(), m_menus.end(), menu) != m_menus.end()) return;
  // Recorded before the sub-menus are visited, so a menu met again on the way down is not
  // connected twice. Only sub-menus present now are watched; one added later needs its own call.
  m_menus.emplace_back(menu);
  connect(menu, &QMenu::aboutToShow, this, [this, menu] { UpdateMenu(menu); });
  for (QAction* action : menu->actions()) {
    if (QMenu* sub_menu = action->menu()) WatchMenu(sub_menu);
  }
}

void CCommandRouter::UpdateMenu(QMenu* menu) {
  for (QAction* action : menu->actions()) {
    if (action->isSeparator() || action->menu() != nullptr) continue;
    bool has_id = false;
    // The flag tells an action without an id from one whose id is 0; the former keeps its state.
    const int id = action->data().toInt(&has_id);
    if (!has_id) continue;
    CCmdUi ui(id, action);
    UpdateCommandUi(ui);
  }
}

void CCommandRouter::AddButton(int id, QAbstractButton* button) {
  m_buttons.push_back({id, button});
  connect(button, &QAbstractButton::clicked, this, [this, id] { RouteCommand(id); });
}
