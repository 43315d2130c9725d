#pragma once

#include <string>

#include <QMainWindow>
#include <QPointer>

#include "widgets/command_router.h"
#include "widgets/main_frame_interface.h"

class CAppRegistry;
class CUniversalFrame;
class QMdiArea;
class QMdiSubWindow;

// The program's main window: the child frames of the open documents in an
// MDI area, and the command router that serves them. This is its first
// form: commands, the view activation and the prompt text; the menus,
// toolbars, status bar, prompt line, side bar and help come with the full
// main frame.
class CMainFrame : public QMainWindow, public IMainFrame {
  Q_OBJECT

 public:
  static constexpr const char* kTitle = "Teskra";

  explicit CMainFrame(CAppRegistry& registry, QWidget* parent = nullptr);
  ~CMainFrame() override;

  QMdiArea* GetMdiArea() const { return m_mdi_area; }
  CCommandRouter& GetRouter() { return m_router; }
  const std::string& GetPromptText() const { return m_prompt_text; }
  int GetViewMenusKind() const { return m_view_menus_kind; }
  // The view the last activation named; null once it was deactivated.
  CMasterView* GetActivatedView() const { return m_activated_view; }

  // -- IMainFrame
  QWidget* GetWindow() override { return this; }
  void SwapViewMenus(int view_kind) override;
  void OnViewActivated(CMasterView* view, bool activate) override;
  void CancelViewCommand(CMasterView* view) override;
  void EndInteractiveCommand() override;
  int GetInitialViewKind() const override { return m_initial_view_kind; }
  void SetStatusCoordinates(int code, const CPoint2D& point) override;
  void SetPrompt(const std::string& text) override;
  void FocusPrompt() override;
  void RefreshSideBar(CTeskraDoc* document) override;
  void CloseRollups() override;
  void UpdateModelessDialogs(CTeskraDoc& document) override;
  bool& ElevationWaterWarned() override { return m_elevation_water_warned; }
  bool& GravityStressWarned() override { return m_gravity_stress_warned; }
  void WinHelp(int help_id) override;
  bool RouteCommand(int id) override { return m_router.RouteCommand(id); }

 private:
  // A child frame took the activation from the one active before it.
  void OnChildActivated(QMdiSubWindow* activated);

  QMdiArea* m_mdi_area;
  QPointer<CUniversalFrame> m_active_frame;
  CCommandRouter m_router;
  int m_initial_view_kind;
  int m_view_menus_kind = 0;
  CMasterView* m_activated_view = nullptr;
  std::string m_prompt_text;
  bool m_elevation_water_warned = false;
  bool m_gravity_stress_warned = false;
};
