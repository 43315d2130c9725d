#pragma once

#include <QWidget>

#include "drawing/graph_point.h"
#include "widgets/graph_layout.h"
#include "widgets/graph_settings.h"

class CClipboard;
class QPainter;

// A small x-y plot: one polyline through the points in their order, axes
// with ticks, a dotted grid, numeric labels, axis titles and square markers
// the user may drag with the mouse. Linear or logarithmic axes; the ranges
// come from the points unless fixed. Ctrl+C (the copy command) puts the
// picture on the clipboard as a bitmap of the control's size.
class CGraphCtrl : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kCopyCommand = 57634;

  explicit CGraphCtrl(QWidget* parent = nullptr);
  ~CGraphCtrl() override;

  // The owning dialog sets titles, ranges and flags here before showing.
  SGraphSettings& Settings() { return m_settings; }
  const SGraphSettings& Settings() const { return m_settings; }

  void SetPoints(const CGraphPointArray& points);
  const CGraphPointArray& GetPoints() const { return m_points; }
  // The point being dragged, -1 for none.
  int DraggedPoint() const { return m_dragged; }

  // Where the points and labels lie in the control as it is now.
  CGraphMapping Mapping() const;

  // The picture at the control's size, as the copy command takes it.
  QImage ToImage() const;
  // False when the clipboard refused it.
  bool CopyToClipboard(CClipboard& clipboard) const;
  // The copy command (57634): to the clipboard set for the control, else
  // the system's.
  bool OnEditCopy();
  void SetClipboard(CClipboard* clipboard) { m_clipboard = clipboard; }

  // -- Painting, in this order
  virtual void Draw(QPainter& painter, const QRect& clip) const;
  virtual void DrawBackground(QPainter& painter, const QRect& clip) const;
  virtual void DrawAxes(QPainter& painter) const;
  virtual void DrawTicksAndGrid(QPainter& painter) const;
  virtual void DrawXTitle(QPainter& painter) const;
  virtual void DrawYTitle(QPainter& painter) const;
  virtual void DrawAxisLabels(QPainter& painter) const;
  virtual void DrawCurve(QPainter& painter) const;
  virtual void DrawPointMarker(QPainter& painter, int x, int y, bool picked, bool both_locked) const;

 signals:
  // A dragged point moved to new values.
  void pointDragged(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // The points changed by a drag; the grid-linked control writes them back.
  virtual void OnPointDragged(int index);

  CGraphPointArray m_points;
  int m_dragged = -1;

 private:
  CPixelRect Client() const;

  SGraphSettings m_settings;
  CClipboard* m_clipboard = nullptr;
};
