#pragma once

#include <optional>

#include <QSizeF>

#include "widgets/surface_chart_model.h"
#include "widgets/surface_chart_scene.h"

class QFontMetricsF;
class QImage;
class QPainter;
class QPointF;
class QRectF;

// A surface chart drawn with QPainter: the scene is projected in software
// and its tiles painted back to front, so the chart draws alike on the
// screen, into an image, an SVG or a printed page, without a GL context.
class CSurfaceChart {
 public:
  CSurfaceChartModel& Model() { return m_model; }
  const CSurfaceChartModel& Model() const { return m_model; }

  // The chart laid out in the target (layout units are the painter's).
  void Render(QPainter& painter, const QRectF& target) const;
  // The chart laid out at `layout` size and scaled evenly into the target,
  // from its top left: a page shows what a window of that size shows.
  void RenderScaled(QPainter& painter, const QSizeF& layout, const QRectF& target) const;
  QImage ToImage(const QSizeF& size) const;
  // The node in front at a place of the chart laid out in `area`.
  std::optional<SSurfaceNode> Pick(const QRectF& area, const QPointF& place) const;

 private:
  // The scene last laid out and what it was laid out from. A tip asks for
  // a pick on every mouse move, and laying out thousands of tiles is what
  // costs; the scene serves until the contents or the rectangle differ
  // from those it was made from (compared whole, so no change can be
  // missed).
  struct SLaidOut {
    CSurfaceChartContents contents;
    SChartRect area;
    SSurfaceScene scene;
  };
  // Valid until the next call.
  const SSurfaceScene& Scene(const SChartRect& area) const;

  CSurfaceChartModel m_model;
  mutable std::optional<SLaidOut> m_laid_out;
};

SChartRect ToChartRect(const QRectF& rect);
// Where a tick's number is written: beside the tick's end, away from the
// box, in the label font's metrics.
QRectF SurfaceTickLabelRect(const SSurfaceAxis& axis, const SSurfaceTick& tick, const QFontMetricsF& metrics);
void PaintSurfaceScene(QPainter& painter, const CSurfaceChartContents& model, const SSurfaceScene& scene);
