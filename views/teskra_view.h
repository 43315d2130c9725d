#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QTimer>
#include <QWidget>

#include "drawing/view_services.h"
#include "widgets/command_map.h"
#include "widgets/held_mouse_buttons.h"
#include "widgets/master_view.h"

class CCommandTable;
class CDrawingSurface;
class CMenuTable;
class CQtRasterSurface;
class CTeskraDoc;
class CTeskraViewInput;
class CViewPrintItem;
class IMainFrame;
class QAction;
class QMenu;
struct CViewContext;

// The opening-section editor (view kind 115): the document's drawing
// database through a viewport of the view's own, where the engineer draws
// the tunnel's cross-section and edits its vertices. The view keeps no model
// data: its input (CTeskraViewInput) acts by the document's interaction mode
// and changes the document through its operations. The support designers
// derive from it.
class CTeskraView : public QWidget, public CMasterView, public CViewServices {
 public:
  // The context menus' popups in the menu table.
  static constexpr const char* kMenuResource = "6009";
  // Shows a context menu at a screen point and gives the chosen action
  // (null: dismissed). Tests replace it, so no menu waits for a user.
  using MenuRunner = std::function<QAction*(QMenu& menu, const QPoint& global)>;
  // Makes the input a view acts with; the support designers bring their own.
  using InputFactory =
      std::function<std::unique_ptr<CTeskraViewInput>(CTeskraDoc&, IMainFrame*, CViewServices&)>;

  CTeskraView(const CViewContext& context, const CMenuTable& menus, const CCommandTable& commands,
              int view_kind = 115, const InputFactory& make_input = {});
  ~CTeskraView() override;

  CTeskraViewInput& GetInput() const { return *m_input; }
  void SetMenuRunner(MenuRunner runner) { m_menu_runner = std::move(runner); }
  // The picture of the drawing at the client size, drawn afresh (the image
  // export and the clipboard take it; never a copy of the screen).
  QImage RenderImage();

  // -- CMasterView
  QWidget* GetWidget() override { return this; }
  bool OnInputEvent(int code, int key_flags, int x, int y) override;
  void CancelCommand() override;
  // A held left button is released where the cursor was last seen (a
  // handle dragged stays there, a rubber band selects what it holds), a held
  // middle button ends its pan.
  void EndMouseWork() override;
  bool ApplyInitialTitle() override;
  void OnUpdate(CMasterView* sender, const CEntity* hint) override;
  void ZoomExtents() override;
  bool OnCommand(int id) override;
  bool OnUpdateCommand(CCmdUi& ui) override;
  CPrintItem* GetPrintItem() override;

  // -- Printing
  // The drawing on a printed page: the viewport maps the world the window
  // shows onto `rect` (its centre kept, the aspect kept) for this drawing only.
  void PrintToRect(CDrawingSurface& surface, const CPixelRect& rect);

  // -- CViewServices
  CPixelRect GetClientRect() const override;
  void SetCapture() override;
  void ReleaseCapture() override;
  bool HasCapture() const override;
  void Invalidate(bool erase) override;
  void InvalidateRect(const CPixelRect& rect, bool erase) override;
  void RequestHover() override;
  void SetCursorShape(int cursor_id) override;
  int GetViewKind() const override { return CMasterView::GetViewKind(); }
  std::int32_t GetStableViewId() const override { return m_stable_id; }
  CDocumentLink* GetDocument() const override;
  int GetScreenPixelsPerInch() const override;

  // Shows the context menu of the mode at a screen point.
  void ShowContextMenu(const QPoint& global);

 protected:
  CCommandMap& Commands() { return m_commands; }
  // Export 2D DXF: the section alone here; the perimeter designer adds its
  // support and wedge traces.
  virtual void OnExportDxf();

  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  void BindCommands();
  void BindModeCommands();
  void BindViewCommands();
  // The screen picture at the widget's size, made anew when the size changed.
  CQtRasterSurface& ScreenSurface();
  void DrawInto(CQtRasterSurface& surface);
  void UpdateTooltip(const QPoint& local);
  void ApplyModeCursor();
  // -- Commands of the view
  void OnZoomBy(double factor);
  void OnToggleOption(int option);
  void OnImportDxf();
  void OnExportImage();
  void OnCopy();
  void OnDeleteOpeningSection();
  void OnViewLimits();

  std::unique_ptr<CTeskraViewInput> m_input;
  const CMenuTable& m_menus;
  const CCommandTable& m_commands_table;
  CCommandMap m_commands;
  std::unique_ptr<CQtRasterSurface> m_surface;
  std::unique_ptr<CViewPrintItem> m_print_item;
  QTimer m_hover_timer;
  MenuRunner m_menu_runner;
  std::int32_t m_stable_id;
  int m_cursor_id = -1;
  CHeldMouseButtons m_held;
};
