#pragma once

#include <string>

#include <QPointF>
#include <QWidget>

#include "widgets/chart_2d.h"
#include "widgets/surface_chart.h"

class CClipboard;

// The window of a surface chart: it shows the chart at its own size, turns
// it while the left button drags, looks along an axis on the keys X, Y and
// Z, zooms with the wheel, tells the tip of the node under the mouse and
// draws the chart onto a printed page or into a copied picture. A double
// click and the context menu are left to the window's parent.
class CChart3D : public QWidget {
  Q_OBJECT

 public:
  explicit CChart3D(QWidget* parent = nullptr);

  CSurfaceChartModel& Model() { return m_chart.Model(); }
  const CSurfaceChartModel& Model() const { return m_chart.Model(); }
  const CSurfaceChart& Chart() const { return m_chart; }

  // The data-tip modes of the chart windows (kChartTipModeNone shows none).
  int GetTipMode() const { return m_tip_mode; }
  void SetTipMode(int mode) { m_tip_mode = mode; }
  // The tip of node (i, j): the model's tip callback; false when it gives
  // none.
  virtual bool get_tip_text(int i, int j, std::string& text) const;

  // The node in front at a place in the window; false beside the surface.
  bool Pick(int x, int y, int& i, int& j) const;

  void ZoomIn();
  void ZoomOut();
  // Back to the size at which the box fits the window; the turn is kept.
  void ZoomExtents();
  bool ViewAlong(char axis);

  // The chart as the window shows it, in a new image of the window's size.
  QImage ToImage() const;
  // The chart as the window shows it, as SVG text.
  std::string ToSvg() const;
  // Kit format 1 copies the bitmap; 3 and 4 (the metafiles) copy the bitmap
  // with the SVG beside it. False for any other format or a refused
  // clipboard.
  bool CopyToClipboard(CClipboard& clipboard, int format) const;
  // The chart on a page: laid out at the size the page would have on the
  // screen and scaled into the page rectangle (device units).
  void DrawToDC(QPainter& painter, const QRectF& page) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void ShowTip(QMouseEvent* event);

  CSurfaceChart m_chart;
  int m_tip_mode = kChartTipModeDefault;
  bool m_dragging = false;
  QPointF m_drag_from;
};
