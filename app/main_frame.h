#pragma once

#include <array>
#include <cfloat>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QMainWindow>
#include <QPointer>

#include "app/app_preferences.h"
#include "app/mdi_tab_manager.h"
#include "app/prompt_history.h"
#include "platform_qt/qt_shell.h"
#include "widgets/command_map.h"
#include "widgets/command_router.h"
#include "widgets/main_frame_interface.h"
#include "widgets/modeless_rollup.h"
#include "widgets/undo_list_wnd.h"

class CDockForm;
class QToolButton;

class CAppRegistry;
class CPreferencesDialog;
class CJointStatusBar;
class CPromptBar;
class CTeskraDoc;
class CUniversalFrame;
class QMdiArea;
class QMdiSubWindow;
class QDockWidget;
class QMenu;
class QStackedWidget;
class QToolBar;
namespace teskra::platform {
class Prompts;
}

// The program's main window: the child frames of the open documents in an
// MDI area, the menus that follow the active view, the status bar with the
// joints and the cursor coordinates, the prompt line where interactive
// commands ask and values are typed, the help pages, and the command router
// that serves them all.
class CMainFrame : public QMainWindow, public IMainFrame {
  Q_OBJECT

 public:
  static constexpr const char* kTitle = "Teskra";
  // The menu bar's popups in the menu table: the document menu while a
  // document is open, the frame menu (File and Help) while none is.
  static constexpr const char* kDocumentMenu = "6003";
  static constexpr const char* kFrameMenu = "6002";
  static constexpr const char* kSupportTitle = "&Support";
  static constexpr const char* kOpeningTitle = "&Opening";

  static constexpr const char* kSideBarTitle = "Side Bar";
  static constexpr int kShrunkSideBarWidth = 14;
  static constexpr int kIdPreferences = 44087;
  // The two toolbars' items in the menu table.
  static constexpr const char* kToolbarNames[2] = {"toolbar 6019", "toolbar 6002"};

  CMainFrame(CAppRegistry& registry, teskra::platform::Prompts& prompts, QWidget* parent = nullptr);
  ~CMainFrame() override;

  QMdiArea* GetMdiArea() const { return m_mdi_area; }
  // The window's title: the program's (kTitle unless the developer's build
  // names itself longer), followed by " - [" the active child window's
  // caption "]" while one is open; Qt's own joining of the captions of the
  // maximised windows is undone.
  void SetAppTitle(const QString& title);
  void UpdateFrameTitle();
  // The tabs of the child windows under the MDI area.
  CMdiTabManager& GetTabManager() { return m_tabs; }
  CCommandRouter& GetRouter() { return m_router; }
  CAppRegistry& GetRegistry() const { return m_registry; }
  CPromptBar* GetPromptBar() const { return m_prompt_bar; }
  CJointStatusBar* GetJointStatusBar() const { return m_status_bar; }
  QToolBar* GetToolbar(int index) const { return m_toolbars[static_cast<std::size_t>(index)]; }
  // The menu of New Window's drop-down arrow; a command chosen from it opens
  // its view in a new window, which the view selection asks here.
  QMenu* GetNewWindowMenu() const { return m_new_window_menu; }
  // The menu of Open's drop-down arrow: the example folder, the recent
  // folders and the recent files.
  QMenu* GetOpenMenu() const { return m_open_menu; }
  bool IsNewWindowDropDownActive() const { return m_new_window_drop_down_active; }
  const CAppPreferences& GetPreferences() const { return m_preferences; }
  const CPromptHistory& GetPromptHistory() const { return m_history; }
  int GetViewMenusKind() const { return m_view_menus_kind; }
  // The view the last activation named; null once it was deactivated.
  CMasterView* GetActivatedView() const { return m_activated_view; }
  // The view the commands reach and its document; null without one.
  CMasterView* GetActiveMasterView() const { return m_router.GetActiveView(); }
  CTeskraDoc* GetActiveTeskraDoc() const;

  // -- Side bar: the form in its docking bar (the bar is as wide as the
  // form wants, and never narrower than the form's controls need), shrunk
  // to a strip and back.
  QDockWidget* GetSideBarDock() const { return m_side_bar; }
  CDockForm* GetDockForm() const { return m_dock_form; }
  void SetSideBar(QWidget* form);
  void ToggleSideBarShrink();
  bool IsSideBarShrunk() const { return m_side_bar_shrunk; }
  bool IsSideBarOnLeft() const;

  // -- Roll-ups, in the order they are refreshed and closed
  enum RollupSlot { kLightingRollup, kAnimationRollup, kInputDataRollup, kRollupCount };
  // The roll-up made for the slot (null when it is gone, which the roll-up
  // says itself as its window is destroyed).
  void SetRollup(RollupSlot slot, IModelessRollup* rollup) { m_rollups[slot] = rollup; }
  IModelessRollup* GetRollup(RollupSlot slot) const { return m_rollups[slot]; }
  // An open roll-up is rolled down and focused; false when there is none
  // (the command then makes it).
  bool BringUpRollup(RollupSlot slot);
  bool IsInputDataRollupShown() const { return m_input_data_shown; }
  // -- Print preview (main_frame_print_preview.cpp): the preview shows in
  // place of the child windows, which wait hidden as they were; the menu
  // bar, the toolbars, the side bar and the prompt line rest and the
  // coordinate pane is cleared. Null ends it and brings all back. The window
  // closing, or a child window arriving, closes the preview first.
  void SetPrintPreview(QWidget* preview);
  bool IsInPrintPreview() const { return m_in_print_preview; }
  QWidget* GetPrintPreview() const { return m_preview_page; }
  // Analysis > Input Data: ends the interactive command and opens the Input
  // Data roll-up on the active document, or brings up the one open.
  void OnInputData();
  // The 3D view's roll-ups, made once and shown for the view (a 3D pane).
  void OpenLightingRollup(CMasterView* view);
  void OpenAnimationRollup(CMasterView* view);
  bool IsAnimationRollupShown() const override;
  // "Segment Properties...": the dialog over the selected segments of the
  // active 3D pane's document, then the selection is cleared.
  void OnSegmentProperties();

  // -- Preferences: the dialog, and after OK the choices applied and stored
  // (main_frame_preferences.cpp).
  void OnPreferences();

  // -- Undo and redo lists under the toolbar buttons (57643 Undo, 57644
  // Redo); at most one is open, null when none is. A list shows the history
  // as it is when it opens (the side bar's pending input applied first);
  // a change of that history while it is open closes it without a choice.
  void OpenUndoList(int id, QToolButton* button);
  CUndoListWnd* GetUndoList() const { return m_undo_list; }

  // -- Status bar
  bool WereCoordinatesWritten() const { return m_coordinates_written; }
  void ClearCoordinatesWritten() { m_coordinates_written = false; }
  // The joint panes of the active document (the idle pass calls it).
  void UpdateJointPanes();

  // -- Help: the folder of the pages, and the shell that hands a page to the
  // desktop (the window's own unless the application or a test gives one,
  // which must outlive the window).
  void SetHelpFolder(const std::filesystem::path& folder) { m_help_folder = folder; }
  void SetShell(teskra::platform::Shell& shell) { m_shell = &shell; }

  // -- Prompt line
  // The words the developer's tools take from the prompt line (the results
  // comparison, the editor and folder launcher), offered every text that is
  // none of the prompt line's own words; true when the text was theirs.
  using PromptWordHandler = std::function<bool(CTeskraDoc* document, const std::string& text)>;
  void SetDeveloperPromptWords(PromptWordHandler handler) { m_developer_words = std::move(handler); }
  void OnDone();
  void OnCancel();
  void OnPromptHistoryBack();
  void OnPromptHistoryForward();

  // -- IMainFrame
  QWidget* GetWindow() override { return this; }
  void SwapViewMenus(int view_kind) override;
  void OnViewActivated(CMasterView* view, bool activate) override;
  void CancelViewCommand(CMasterView* view) override;
  void EndInteractiveCommand() override;
  int GetInitialViewKind() const override { return m_preferences.initial_view_kind; }
  int GetInitialDataTipMode() const override { return m_preferences.initial_data_tip_state; }
  CDxfReadSettings GetDxfReadSettings() const override {
    return {m_preferences.dxf_arc_disc, m_preferences.dxf_epsilon};
  }
  int GetChartCopyFormat() const override { return m_preferences.chart_copy_format; }
  void SetStatusCoordinates(int code, const CPoint2D& point) override;
  void SetPrompt(const std::string& text) override;
  void FocusPrompt() override;
  std::string GetPromptText(bool trim) const override;
  void SetPromptText(const std::string& text) override;
  void KeepPromptText() override { m_keep_prompt_text = true; }
  void RefreshSideBar(CTeskraDoc* document) override;
  void RefreshSideBarWedgeInformation(CTeskraDoc* document) override;
  void SetInputDataRollupShown(bool shown) override;
  void CloseRollups() override;
  void UpdateModelessDialogs(CTeskraDoc& document) override;
  void ForgetView(const CMasterView& view) override;
  void OnDisplayOptionsChanged(CTeskraDoc& document) override;
  void OnLastDocumentClosing() override;
  bool& ElevationWaterWarned() override { return m_elevation_water_warned; }
  bool& GravityStressWarned() override { return m_gravity_stress_warned; }
  void WinHelp(int help_id) override;
  bool RouteCommand(int id) override { return m_router.RouteCommand(id); }
  bool IsCommandEnabled(int id) override { return m_router.IsCommandEnabled(id); }

  // Model files dropped on the window go to the handler, which opens them as
  // Open does.
  using FileDropHandler = std::function<void(const std::vector<std::string>& files)>;
  void SetFileDropHandler(FileDropHandler handler) { m_file_drop = std::move(handler); }

  // Asked before the window closes; false keeps it open (a model the user
  // did not want to leave unsaved). Without one the window just closes.
  void SetCloseQuery(std::function<bool()> query) { m_close_query = std::move(query); }

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void CreateBars();
  // The MDI area with its tab bar below it, in the window's centre.
  void CreateCentre();
  std::function<bool()> m_close_query;
  FileDropHandler m_file_drop;
  void CreateMenus(const CAppRegistry& registry);
  void CreateToolbars(const CAppRegistry& registry);
  void CreateOpenDropDown(const CAppRegistry& registry);
  void CreateNewWindowDropDown(const CAppRegistry& registry);
  void CreateWindowList();
  void FillWindowList(QMenu& menu);
  void CreateSideBar();
  // The bars' layout of the last run ("Teskra.BarState").
  void RestoreBarState();
  void SaveBarState();
  // The narrowest the expanded side bar may be dragged: the form's own
  // minimum beside the room of a vertical scroll bar; none while shrunk.
  void ApplySideBarMinimumWidth();
  // The toolbar rows are laid out again once the resize is taken in.
  void ScheduleToolbarLayout();
  void LayoutToolbars();
  void LayoutPromptLine();
  void UpdateUndoTips();
  // The choice of the list opened as `serial`, taken only while the history
  // is the one the list showed.
  void OnUndoListNotify(unsigned serial, int id, int code);
  bool IsUndoListOutOfDate() const;
  void BindCommands();
  void BindRollupCommands();
  // A child frame took the activation from the one active before it.
  void OnChildActivated(QMdiSubWindow* activated);
  // The menu bar of the document menu or the frame menu.
  void ShowMenuBar(bool document_open);
  // Puts the popup under the top-level menu with that title.
  void SwapMenu(const char* title, const char* popup);
  QList<QMdiSubWindow*> ArrangeableSubWindows() const;
  void TileSubWindows(bool side_by_side);
  // Each window a caption's height below and right of the one before, all
  // as large as the area leaves them once stepped, the active one on top.
  void CascadeSubWindows();
  void ApplyPreferences(const CPreferencesDialog& dialog);
  void EnterPrintPreview(QWidget& preview);
  void LeavePrintPreview();
  // Ctrl+W and Ctrl+F4: the active model window closes, asking for a
  // modified model; a print preview ends first.
  void CloseActiveWindow();
  // Every warning switched off shows again, the once-per-run ones too.
  void ResetWarnings();
  void ShowMessage(const std::string& text);

  CAppRegistry& m_registry;
  teskra::platform::Prompts& m_prompts;
  QMdiArea* m_mdi_area;
  QPointer<CUniversalFrame> m_active_frame;
  QString m_app_title = kTitle;
  bool m_setting_title = false;
  CCommandRouter m_router;
  CCommandMap m_commands;
  CAppPreferences m_preferences;
  CPromptBar* m_prompt_bar = nullptr;
  CJointStatusBar* m_status_bar = nullptr;
  std::array<QToolBar*, 2> m_toolbars{};
  QToolBar* m_prompt_line = nullptr;
  QMenu* m_open_menu = nullptr;
  QMenu* m_new_window_menu = nullptr;
  bool m_new_window_drop_down_active = false;
  QDockWidget* m_side_bar = nullptr;
  CDockForm* m_dock_form = nullptr;
  int m_side_bar_width = 0;
  bool m_side_bar_shrunk = false;
  bool m_toolbar_layout_pending = false;
  // The top-level menus and the popups that the swaps put in, by popup name.
  std::map<std::string, QMenu*> m_menus;
  // The Window menu's separator and window places, made anew as it opens.
  std::vector<QAction*> m_window_list;
  bool m_document_menu_shown = false;
  int m_view_menus_kind = 0;
  CMasterView* m_activated_view = nullptr;
  CPromptHistory m_history;
  bool m_keep_prompt_text = false;
  bool m_in_print_preview = false;
  QStackedWidget* m_centre_stack = nullptr;
  QPointer<QWidget> m_preview_page;
  // The area forgets its active window while hidden; it gets it back.
  QPointer<QMdiSubWindow> m_active_before_preview;
  std::vector<QPointer<QWidget>> m_bars_resting;
  std::string m_coordinate_text;
  double m_last_point_x = FLT_MAX;
  double m_last_point_y = FLT_MAX;
  bool m_coordinates_written = false;
  std::array<IModelessRollup*, kRollupCount> m_rollups{};
  bool m_input_data_shown = false;
  QPointer<CUndoListWnd> m_undo_list;
  // What the open list shows: the history of that document at that version
  // (the pointer is only compared, never followed).
  struct CShownUndoList {
    unsigned serial = 0;
    const CTeskraDoc* document = nullptr;
    unsigned version = 0;
  };
  CShownUndoList m_shown_undo_list;
  CMdiTabManager m_tabs;
  std::filesystem::path m_help_folder;
  CQtShell m_own_shell;
  teskra::platform::Shell* m_shell = &m_own_shell;
  PromptWordHandler m_developer_words;
  bool m_elevation_water_warned = false;
  bool m_gravity_stress_warned = false;
};
