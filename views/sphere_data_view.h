#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QWidget>

#include "document/optimization_data.h"
#include "document/quantity_names.h"
#include "foundation/settings/display_options.h"
#include "drawing/view_services.h"
#include "drawing/view_transform.h"
#include "widgets/command_map.h"
#include "widgets/held_mouse_buttons.h"
#include "widgets/master_view.h"
#include "widgets/orientation_plot_view.h"

class CCommandTable;
class CMenuTable;
class CQtRasterSurface;
class CViewPrintItem;
class QAction;
class QMenu;
struct CViewContext;

// The orientation contour view (kind 113): the plotted quantity of the
// orientation scan as filled contours over trend and plunge, with a legend
// strip and a ruler, drawn through the document's drawing database with a
// viewport of its own. The engineer reads values by data tips and picks a
// new tunnel axis by double-clicking, by dragging the marker's lines, from
// the context menu, or at the plotted quantity's minimum or maximum.
//
// Every mouse point converts through the plot's own mapping above the
// legend strip; points on the legend strip or the ruler give no orientation.
class CSphereDataView : public QWidget, public CMasterView, public CViewServices, public IOrientationPlotView {
 public:
  // Shows a context menu at a screen point and gives the chosen action (null:
  // dismissed). Tests replace it, so no menu waits for a user.
  using MenuRunner = std::function<QAction*(QMenu& menu, const QPoint& global)>;

  CSphereDataView(const CViewContext& context, const CMenuTable& menus, const CCommandTable& commands);
  ~CSphereDataView() override;

  // -- IOrientationPlotView: the side bar's choices (the bubble size is
  // kept for the side bar; the contours do not use it)
  void SetDataToPlot(int code) override;
  int GetDataToPlot() const override { return m_data_to_plot; }
  void SetBubbleSize(int code) override;
  int GetBubbleSize() const override { return m_bubble_size; }

  // -- Pictures
  // The view at its client size, drawn afresh (export, clipboard).
  QImage RenderImage();
  // The view drawn into a rectangle of a page (printing): the ruler stands
  // at the rectangle's edges on a printing surface.
  void DrawToRect(CDrawingSurface& surface, const CPixelRect& rect);

  // The orientation under a client point, rounded as clicks and drags round
  // it; none off the plot.
  std::optional<STrendPlunge> GetOrientationAt(CPixelPoint point);
  const CViewTransform* GetViewport() const { return m_viewport.get(); }
  const std::string& GetTipText() const { return m_tip_text; }
  void SetMenuRunner(MenuRunner runner) { m_menu_runner = std::move(runner); }
  // The context menu at a client point, as a right click shows it.
  void ShowContextMenu(const QPoint& local);

  // -- CMasterView
  QWidget* GetWidget() override { return this; }
  bool ApplyInitialTitle() override;
  CPrintItem* GetPrintItem() override;
  void OnUpdate(CMasterView* sender, const CEntity* hint) override;
  bool OnCommand(int id) override { return m_commands.OnCommand(id); }
  bool OnUpdateCommand(CCmdUi& ui) override { return m_commands.OnUpdateCommand(ui); }
  // A marker being dragged is dropped where it is.
  void EndMouseWork() override;

  // -- CViewServices
  CPixelRect GetClientRect() const override { return {0, 0, width(), height()}; }
  void SetCapture() override { grabMouse(); }
  void ReleaseCapture() override;
  bool HasCapture() const override { return QWidget::mouseGrabber() == this; }
  void Invalidate(bool) override { update(); }
  void InvalidateRect(const CPixelRect& rect, bool) override;
  void RequestHover() override {}
  void SetCursorShape(int cursor_id) override;
  int GetViewKind() const override { return CMasterView::GetViewKind(); }
  std::int32_t GetStableViewId() const override { return m_stable_id; }
  CDocumentLink* GetDocument() const override;
  int GetScreenPixelsPerInch() const override { return logicalDpiY(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // -- Drawing passes (sphere_data_view_drawing.cpp)
  COptimizationData* Results() const;
  int PlottedCode() const;
  bool HasResults() const;
  void EnsureScan();
  void MapViewportToPlot(const CPixelRect& plot);
  void PrepareDraw();
  void EndDraw();
  void DrawInto(CDrawingSurface& surface);
  CQtRasterSurface& ScreenSurface();
  // -- Mouse
  bool HitTestMarker(CPixelPoint point);
  void ShowStatus(const STrendPlunge& orientation);
  void DragMarkerTo(CPixelPoint point);
  void EndMarkerDrag();
  void UpdateTip(CPixelPoint point, Qt::MouseButtons buttons);
  void UpdateCursor(CPixelPoint point);
  // -- Commands (sphere_data_view_commands.cpp)
  void BindCommands();
  void BindSwitch(int id, int CDisplayOptions::*field);
  void OnOrientToExtreme(bool largest);
  void OnCopy();
  void OnExportImage();
  void OnCloseView();
  void UpdateSetOrientationHere(CCmdUi& ui) const;
  void ApplyMenuState(QMenu& menu);

  const CMenuTable& m_menus;
  const CCommandTable& m_commands_table;
  CCommandMap m_commands;
  MenuRunner m_menu_runner;
  std::unique_ptr<CViewTransform> m_viewport;
  std::unique_ptr<CQtRasterSurface> m_surface;
  std::unique_ptr<CViewPrintItem> m_print_item;
  std::int32_t m_stable_id;
  int m_data_to_plot = kQuantityCodeSupportPressure;
  int m_bubble_size = 8199;
  bool m_grabbed_trend_line = false;
  bool m_grabbed_plunge_line = false;
  bool m_scan_attempted = false;
  CPixelPoint m_right_click_point{INT_MAX, INT_MAX};
  std::optional<STrendPlunge> m_right_click_orientation;
  std::string m_tip_text;
  int m_cursor_id = -1;
  // Only whether a mouse handler of the view is running: the marker's drag
  // is the grab of the mouse itself.
  CHeldMouseButtons m_held;
};

// Whole degrees for a range above 10 degrees, else tenths.
double RoundOrientationAngle(double angle, double range);
