#pragma once

#include <cfloat>
#include <climits>
#include <memory>

#include <QPoint>
#include <QWidget>

#include "document/quantity_names.h"
#include "widgets/command_map.h"
#include "widgets/master_view.h"
#include "widgets/orientation_plot_view.h"

class CAppRegistry;
class CClipboard;
class COptimizationChart2D;
class COptimizationChart3D;
class COptimizationData;
class CViewPrintItem;
class QPainter;
class QRectF;
struct CViewContext;

// The orientation chart view (kind 114): the plotted quantity of the
// tunnel-axis orientation study as a chart. A study of trend and plunge
// shows as a coloured surface over both angles, a study of one angle as an
// XY chart along it. From either the user picks a new tunnel axis (a double
// click, or the context menu at a node of the surface), orients the tunnel
// to the smallest or largest value, copies and prints the chart; the
// surface turns with the left button and zooms with the wheel.
//
// The charts follow the document: every update and paint asks whether what
// they were built with is still what the document holds, and rebuilds only
// what changed (moving the tunnel axis or hiding its label leaves the
// surface as it is).
class COlectraView : public QWidget, public CMasterView, public IOrientationPlotView {
  Q_OBJECT

 public:
  // The context menu and its two popups.
  static constexpr const char* kPopupSurface = "6034/Olectra3D";
  static constexpr const char* kPopupSingleAxis = "6034/Olectra2D";
  static constexpr int kDefaultBubbleSize = 8199;

  // The registry gives the context menu; without one the view has none.
  COlectraView(const CViewContext& context, const CAppRegistry* registry);
  ~COlectraView() override;

  QWidget* GetWidget() override { return this; }

  // -- IOrientationPlotView: the plotted quantities (the side bar's lists)
  int GetDataToPlot() const override { return m_data_to_plot; }
  void SetDataToPlot(int code) override;
  int GetBubbleSize() const override { return m_bubble_size; }
  void SetBubbleSize(int code) override;

  // -- The charts
  COptimizationChart3D* GetChart3D() const { return m_chart_3d; }
  // Only while a single-axis study is shown.
  COptimizationChart2D* GetChart2D() const { return m_chart_2d.get(); }
  // How many times the charts were built: a change that only moves the
  // axis label leaves it.
  int GetBuildCount() const { return m_build_count; }

  // -- What the user does
  // The tunnel axis to the orientation under a point of the view; false
  // (nothing changes) when no node or point is there.
  bool OrientToPoint(int x, int y);
  void OrientToMinimum() { OrientToExtreme(false); }
  void OrientToMaximum() { OrientToExtreme(true); }
  // The chart in the main frame's chart copy format (69 bitmap, 68 and 70
  // the metafiles); false for another format or a refused clipboard.
  bool CopyChart();
  // Tests hand the view a clipboard of their own.
  void SetClipboard(CClipboard* clipboard) { m_clipboard = clipboard; }
  // The text and state of the context menu's "Orient Tunnel" item for the
  // point the menu was opened at.
  void SetContextPoint(const QPoint& point) { m_context_point = point; }

  // -- Printing: the shown chart drawn into a page rectangle (device units).
  void DrawToPage(QPainter& painter, const QRectF& page) const;
  CPrintItem* GetPrintItem() override;

  // -- CMasterView
  bool ApplyInitialTitle() override;
  void OnUpdate(CMasterView* sender, const CEntity* hint) override;
  void ZoomExtents() override;
  bool OnCommand(int id) override { return m_commands.OnCommand(id); }
  bool OnUpdateCommand(CCmdUi& ui) override { return m_commands.OnUpdateCommand(ui); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  // The status bar shows no coordinates over the charts.
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  // What the charts were last built with; a difference means a rebuild.
  // The results are known by their serial: new results may take the
  // memory of the freed ones.
  struct SBuiltState {
    unsigned long long results = 0;
    double trend = DBL_MAX;
    double plunge = DBL_MAX;
    bool grey = false;
    bool show_axis = true;
    bool markers = true;
    bool lines = true;
    int minimum_bubble = -1;
    int maximum_bubble = -1;
    int decimals = INT_MAX;
  };

  void BindCommands();
  void UpdateOrientTunnelItem(CCmdUi& ui);
  void ToggleDisplaySwitch(int& option);
  void OrientToExtreme(bool largest);
  void LayOutCharts();
  CClipboard& Clipboard();

  // -- Building (olectra_view_build.cpp)
  void Refresh();
  bool NeedsSurfaceRebuild(const COptimizationData& data) const;
  bool NeedsSingleAxisRebuild(const COptimizationData& data) const;
  bool AxisLabelChanged() const;
  void Rebuild();
  void SetupSurface();
  void MakeGridData(COptimizationData& data);
  void UpdateAxisText(bool repaint);
  void BuildSingleAxis(COptimizationData& data);

  const CAppRegistry* m_registry;
  CCommandMap m_commands;
  COptimizationChart3D* m_chart_3d;
  std::unique_ptr<COptimizationChart2D> m_chart_2d;
  std::unique_ptr<CViewPrintItem> m_print_item;
  CClipboard* m_clipboard = nullptr;
  std::unique_ptr<CClipboard> m_own_clipboard;
  QPoint m_context_point{-1, -1};
  int m_data_to_plot = kQuantityCodeSupportPressure;
  int m_bubble_size = kDefaultBubbleSize;
  SBuiltState m_built_3d;
  SBuiltState m_built_2d;
  // What the axis label was last placed with.
  double m_label_trend = DBL_MAX;
  double m_label_plunge = DBL_MAX;
  bool m_label_shown = true;
  // The plotted set's range on the surface; the label sits on its floor.
  double m_plot_minimum = DBL_MAX;
  double m_plot_maximum = DBL_MAX;
  int m_build_count = 0;
};

// The view of kind 114, its commands and its context menu.
void RegisterOlectraView(CAppRegistry& registry);
