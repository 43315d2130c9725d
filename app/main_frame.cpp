#include "app/main_frame.h"

#include <algorithm>
#include <utility>

#include <QAction>
#include <QKeySequence>
#include <QEvent>
#include <QUrl>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QCloseEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/app_commands.h"
#include "app/dock_form.h"
#include "app/editable_entities.h"
#include "app/help_topics.h"
#include "app/navigation_key_guard.h"
#include "app/joint_status_bar.h"
#include "app/prompt_bar.h"
#include "app/window_placement_store.h"
#include "app/universal_frame.h"
#include "document/registry_paths.h"
#include "document/teskra_doc.h"
#include "model/view_kinds.h"
#include "platform/prompts.h"
#include "views/section_command_ids.h"
#include "widgets/app_registry.h"
#include "widgets/cmd_ui.h"
#include "widgets/master_view.h"
#include "widgets/tips_dialog.h"
#include "widgets/whole_text_guard.h"

namespace {

// The popups the swaps put under "&Support" and "&Opening".
constexpr const char* kEndSupportMenu = "6032";
constexpr const char* kPerimeterSupportMenu = "6035";
constexpr const char* kOpeningEditMenu = "6038";

}  // namespace

CMainFrame::CMainFrame(CAppRegistry& registry, teskra::platform::Prompts& prompts, QWidget* parent)
    : QMainWindow(parent),
      m_registry(registry),
      m_prompts(prompts),
      m_mdi_area(new QMdiArea(this)),
      m_router(registry.Commands(), registry.DocumentCommands()) {
  setWindowTitle(kTitle);
  setAcceptDrops(true);
  resize(1024, 768);
  m_preferences.Read();
  CreateCentre();
  CreateToolbars(registry);
  CreateBars();
  CreateSideBar();
  CreateMenus(registry);
  CreateWindowList();
  BindCommands();
  // The shortcuts of every command work wherever the focus is in the window;
  // dialogs are windows of their own and keep their Enter and Esc.
  for (QAction* action : registry.Commands().Actions()) addAction(action);
  // Ctrl+W and Ctrl+F4 close the active model window however it is reached,
  // as its window menu's Close does. Both are named: the desktop's standard
  // Close is Ctrl+W alone on most Linux desktops.
  auto* close_window = new QAction(this);
  close_window->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::CTRL | Qt::Key_F4)});
  connect(close_window, &QAction::triggered, this, &CMainFrame::CloseActiveWindow);
  addAction(close_window);
  new CNavigationKeyGuard(this);
  CWholeTextGuard::Install();
  m_router.SetMdiArea(m_mdi_area);
  m_router.SetMainFrameTarget(&m_commands);
  m_router.AddIdleHandler([this] {
    UpdateJointPanes();
    UpdateUndoTips();
    if (m_undo_list != nullptr && IsUndoListOutOfDate()) m_undo_list->close();
  });
  m_router.StartIdleUpdates();
  // From now on F1 in any dialog opens its topic through this window.
  EnableAppHelpRouting([this](int help_id) { WinHelp(help_id); });
  connect(m_mdi_area, &QMdiArea::subWindowActivated, this, &CMainFrame::OnChildActivated);
  m_mdi_area->viewport()->installEventFilter(this);
}

// The child frames close while the main frame is whole: their views take
// their leave of it. Their activation changes are no longer followed.
CMainFrame::~CMainFrame() {
  SaveBarState();
  m_mdi_area->viewport()->removeEventFilter(this);
  disconnect(m_mdi_area, nullptr, this, nullptr);
  qDeleteAll(m_mdi_area->subWindowList());
  EnableAppHelpRouting({});
}

// The tabs are switched on at every start whatever the last run left
// (the Preferences dialog switches them off for the rest of a run); shown
// from the second window on, with the windows' icons. A print preview takes
// the place of the area and its tabs, which wait beneath it as they are.
void CMainFrame::CreateCentre() {
  m_centre_stack = new QStackedWidget(this);
  auto* centre = new QWidget(m_centre_stack);
  auto* layout = new QVBoxLayout(centre);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(m_mdi_area);
  m_centre_stack->addWidget(centre);
  setCentralWidget(m_centre_stack);
  m_tabs.Init(std::string(kAppRegistryKey) + "\\Preferences", m_mdi_area, layout,
              CMdiTabBar::kIcons | CMdiTabBar::kShowFromTwo, true);
  m_tabs.SetOn(true);
}

void CMainFrame::CreateBars() {
  m_status_bar = new CJointStatusBar(this);
  setStatusBar(m_status_bar);
  m_prompt_line = new QToolBar("Prompt Line", this);
  m_prompt_line->setObjectName("PromptLine");
  m_prompt_line->setMovable(false);
  m_prompt_line->setFloatable(false);
  m_prompt_line->toggleViewAction()->setEnabled(false);
  m_prompt_bar = new CPromptBar(m_prompt_line);
  m_prompt_line->addWidget(m_prompt_bar);
  addToolBar(Qt::BottomToolBarArea, m_prompt_line);
}

void CMainFrame::CreateMenus(const CAppRegistry& registry) {
  const CMenuTable& table = registry.Menus();
  for (const char* menu_bar : {kDocumentMenu, kFrameMenu}) {
    for (const CMenuTable::Item& item : table.Items(menu_bar)) {
      if (item.popup.empty()) continue;
      auto* menu = new QMenu(item.title, this);
      menu->setObjectName(QString::fromStdString(item.popup));
      table.Fill(item.popup, *menu, registry.Commands());
      m_router.WatchMenu(menu);
      m_menus[item.popup] = menu;
    }
  }
  for (const char* popup : {kEndSupportMenu, kPerimeterSupportMenu, kSwitchSupportMenu, kSwitchOpeningMenu,
                            kOpeningEditMenu}) {
    auto* menu = new QMenu(this);
    menu->setObjectName(popup);
    table.Fill(popup, *menu, registry.Commands());
    m_router.WatchMenu(menu);
    m_menus[popup] = menu;
  }
  ShowMenuBar(false);
}

void CMainFrame::ShowMenuBar(bool document_open) {
  if (document_open == m_document_menu_shown && !menuBar()->actions().isEmpty()) return;
  m_document_menu_shown = document_open;
  menuBar()->clear();
  for (const CMenuTable::Item& item : m_registry.Menus().Items(document_open ? kDocumentMenu : kFrameMenu)) {
    const auto menu = m_menus.find(item.popup);
    if (menu != m_menus.end()) menuBar()->addMenu(menu->second);
  }
  if (document_open) SwapViewMenus(m_view_menus_kind);
}

void CMainFrame::SwapMenu(const char* title, const char* popup) {
  QMenu* chosen = m_menus.at(popup);
  for (QAction* action : menuBar()->actions()) {
    if (action->text() != title) continue;
    if (action->menu() == chosen) return;
    chosen->setTitle(title);
    menuBar()->insertMenu(action, chosen);
    menuBar()->removeAction(action);
    return;
  }
}

void CMainFrame::SwapViewMenus(int view_kind) {
  m_view_menus_kind = view_kind;
  const char* support = kSwitchSupportMenu;
  const char* opening = kSwitchOpeningMenu;
  if (view_kind == kViewEndSupportDesigner) {
    support = kEndSupportMenu;
  } else if (view_kind == kViewPerimeterDesigner) {
    support = kPerimeterSupportMenu;
  } else if (view_kind == kViewOpeningSection) {
    opening = kOpeningEditMenu;
  } else if (!IsViewKind(view_kind)) {
    support = kPerimeterSupportMenu;
    opening = kOpeningEditMenu;
  }
  SwapMenu(kSupportTitle, support);
  SwapMenu(kOpeningTitle, opening);
}

void CMainFrame::BindCommands() {
  m_commands.On(kIdDone, [this] { OnDone(); })
      .On(kIdCancel, [this] { OnCancel(); })
      .On(kIdPromptHistoryBack, [this] { OnPromptHistoryBack(); })
      .On(kIdPromptHistoryForward, [this] { OnPromptHistoryForward(); })
      .On(kIdWindowCascade, [this] { CascadeSubWindows(); })
      .On(kIdWindowTileHorizontally, [this] { TileSubWindows(false); })
      .On(kIdWindowTileVertically, [this] { TileSubWindows(true); })
      .On(kIdWindowArrangeIcons, [this] { TileSubWindows(true); })
      .On(kIdHelpTopics, [this] { WinHelp(kMainFrameHelpId); })
      .On(kIdInputData, [this] { OnInputData(); })
      .On(kIdPreferences, [this] { OnPreferences(); })
      .OnUpdate(kIdInputData, [this](CCmdUi& ui) {
        ui.Enable(GetActiveTeskraDoc() != nullptr);
        ui.SetCheck(m_rollups[kInputDataRollup] != nullptr ? 1 : 0);
      });
  // The window commands arrange child windows; grey while there are none.
  for (const int id : {kIdWindowCascade, kIdWindowTileHorizontally, kIdWindowTileVertically, kIdWindowArrangeIcons}) {
    m_commands.OnUpdate(id, [this](CCmdUi& ui) { ui.Enable(!m_mdi_area->subWindowList().isEmpty()); });
  }
  BindRollupCommands();
}

// The child windows the Window commands arrange: all but the minimised.
QList<QMdiSubWindow*> CMainFrame::ArrangeableSubWindows() const {
  QList<QMdiSubWindow*> windows;
  for (QMdiSubWindow* window : m_mdi_area->subWindowList()) {
    if (!window->isMinimized()) windows.push_back(window);
  }
  return windows;
}

// Side by side: each window as high as the area and an equal share of its
// width; otherwise one above the other, each as wide as the area.
void CMainFrame::TileSubWindows(bool side_by_side) {
  QList<QMdiSubWindow*> windows = ArrangeableSubWindows();
  if (windows.isEmpty()) return;
  const QSize area = m_mdi_area->viewport()->size();
  const int count = static_cast<int>(windows.size());
  for (int i = 0; i < count; ++i) {
    QMdiSubWindow* window = windows[i];
    window->showNormal();
    if (side_by_side) {
      const int left = area.width() * i / count;
      window->setGeometry(left, 0, area.width() * (i + 1) / count - left, area.height());
    } else {
      const int top = area.height() * i / count;
      window->setGeometry(0, top, area.width(), area.height() * (i + 1) / count - top);
    }
  }
}

// Qt's own cascade gives each window its natural size, which for a window
// of views is little more than its caption.
void CMainFrame::CascadeSubWindows() {
  QList<QMdiSubWindow*> windows = ArrangeableSubWindows();
  if (windows.isEmpty()) return;
  // The active window last, so that it lies on top.
  if (QMdiSubWindow* active = m_mdi_area->activeSubWindow(); windows.removeOne(active)) windows.push_back(active);
  const QSize area = m_mdi_area->viewport()->size();
  const int step = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, windows.front());
  const int stepped = step * static_cast<int>(windows.size() - 1);
  const QSize size(std::max(area.width() - stepped, area.width() / 2),
                   std::max(area.height() - stepped, area.height() / 2));
  for (int i = 0; i < static_cast<int>(windows.size()); ++i) {
    QMdiSubWindow* window = windows[i];
    window->showNormal();
    window->setGeometry(QRect(QPoint(i * step, i * step), size));
    window->raise();
  }
}

// A child window added or gone decides between the document menu and the
// frame menu, once the area has taken it in (or let it go). One that arrives
// under a print preview ends the preview, so that it is seen.
bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_mdi_area->viewport() &&
      (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved)) {
    const bool added = event->type() == QEvent::ChildAdded;
    QMetaObject::invokeMethod(
        this,
        [this, added] {
          if (added && m_preview_page) m_preview_page->close();
          ShowMenuBar(!m_mdi_area->subWindowList().isEmpty());
          for (QMdiSubWindow* window : m_mdi_area->subWindowList()) {
            connect(window, &QWidget::windowTitleChanged, this, &CMainFrame::UpdateFrameTitle, Qt::UniqueConnection);
          }
          UpdateFrameTitle();
        },
        Qt::QueuedConnection);
  }
  return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::SetAppTitle(const QString& title) {
  m_app_title = title;
  UpdateFrameTitle();
}

void CMainFrame::UpdateFrameTitle() {
  QString title = m_app_title;
  const QMdiSubWindow* active = m_mdi_area->currentSubWindow();
  if (active != nullptr && !active->windowTitle().isEmpty()) title += " - [" + active->windowTitle() + "]";
  if (windowTitle() == title) return;
  m_setting_title = true;
  setWindowTitle(title);
  m_setting_title = false;
}

// A maximised child window writes its caption into this window's title,
// joined to whatever title it found there, so the captions of earlier views
// and closed windows would pile up; the title is made anew instead.
void CMainFrame::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowTitleChange && !m_setting_title) UpdateFrameTitle();
}

void CMainFrame::OnChildActivated(QMdiSubWindow* activated) {
  UpdateFrameTitle();
  // The area reports null when it loses the focus to another window; the
  // frame stays active for the commands, so nothing changes then.
  auto* frame = dynamic_cast<CUniversalFrame*>(activated);
  if (frame == nullptr || frame == m_active_frame) return;
  CUniversalFrame::OnFramesActivated(frame, m_active_frame.data(), *this);
  m_active_frame = frame;
}

CTeskraDoc* CMainFrame::GetActiveTeskraDoc() const {
  const CMasterView* view = GetActiveMasterView();
  return view == nullptr ? nullptr : view->GetDocument();
}

void CMainFrame::OnViewActivated(CMasterView* view, bool activate) {
  if (activate && view != nullptr && view->GetDocument() != nullptr) {
    SetEditableEntitiesForView(*view->GetDocument(), view->GetViewKind());
  }
  m_dock_form->AttachView(view, view == nullptr ? nullptr : view->GetDocument(), activate);
  if (activate) {
    m_activated_view = view;
  } else if (m_activated_view == view) {
    m_activated_view = nullptr;
  }
}

void CMainFrame::RefreshSideBar(CTeskraDoc* document) {
  if (document != nullptr && document == m_dock_form->GetDocument()) m_dock_form->Refresh();
}

void CMainFrame::RefreshSideBarWedgeInformation(CTeskraDoc* document) {
  if (document != nullptr && document == m_dock_form->GetDocument()) m_dock_form->RefreshWedgeInformation();
}

// The side bar's inputs stay read-only while the Input Data roll-up shows
// the same values for editing.
void CMainFrame::SetInputDataRollupShown(bool shown) {
  m_input_data_shown = shown;
  m_dock_form->ApplyReadOnlyState();
}

void CMainFrame::CloseRollups() {
  for (IModelessRollup*& rollup : m_rollups) {
    // The roll-up clears its slot as it goes; the copy keeps the loop safe.
    IModelessRollup* closing = std::exchange(rollup, nullptr);
    if (closing != nullptr) closing->Close();
  }
}

void CMainFrame::UpdateModelessDialogs(CTeskraDoc& document) {
  for (IModelessRollup* rollup : m_rollups) {
    if (rollup == nullptr) continue;
    rollup->SetContext(GetActiveMasterView(), &document);
    rollup->OnContextChanged();
  }
}

void CMainFrame::OnLastDocumentClosing() {
  CloseRollups();
  SetStatusCoordinates(kViewNone, CPoint2D(DBL_MAX, DBL_MAX));
}

void CMainFrame::ShowMessage(const std::string& text) {
  teskra::platform::MessageRequest request;
  request.text = text;
  m_prompts.ShowMessage(request);
}

// Under a print preview the window it shows closes as it would without
// one: the preview ends first, so that the question of a modified model
// comes over the whole main window and the side bar follows the window
// that remains, or shows none.
void CMainFrame::CloseActiveWindow() {
  if (m_preview_page) m_preview_page->close();
  if (QMdiSubWindow* window = m_mdi_area->currentSubWindow()) window->close();
}

// A preview ends before the models are asked about, so the window they
// ask over is whole again.
void CMainFrame::closeEvent(QCloseEvent* event) {
  if (m_preview_page) m_preview_page->close();
  if (m_close_query && !m_close_query()) {
    event->ignore();
    return;
  }
  CWindowPlacementStore::Save(*this);
  QMainWindow::closeEvent(event);
}

namespace {

// The local files among what is dragged; none for anything else.
std::vector<std::string> DroppedFiles(const QMimeData* data) {
  std::vector<std::string> files;
  if (data == nullptr || !data->hasUrls()) return files;
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) files.push_back(url.toLocalFile().toStdString());
  }
  return files;
}

}  // namespace

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
  if (m_file_drop && !DroppedFiles(event->mimeData()).empty()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
  const std::vector<std::string> files = DroppedFiles(event->mimeData());
  if (!m_file_drop || files.empty()) return;
  event->acceptProposedAction();
  // The drag ends before any question the opening may ask.
  QMetaObject::invokeMethod(this, [this, files] { m_file_drop(files); }, Qt::QueuedConnection);
}
