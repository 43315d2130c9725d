#pragma once

#include <optional>

#include <QSizeF>

#include "widgets/chart_layout.h"

class QImage;
class QPainter;
class QPointF;
class QRectF;

// An XY chart laid out at a size of layout units (the pixels of its window).
// It draws into any rectangle of any device by scaling that layout evenly,
// so the screen, a copied image and a printed page show the same chart.
class CXYChart {
 public:
  const SChartModel& Model() const { return m_model; }
  void SetModel(SChartModel model);
  QSizeF Size() const { return m_size; }
  void SetSize(const QSizeF& size);
  const SChartLayout& Layout() const { return m_layout; }

  // The chart scaled evenly to fit the target, from its top left.
  void render(QPainter& painter, const QRectF& target) const;
  // The chart drawn into a new image of its own size (times scale).
  QImage ToImage(double scale = 1.0) const;
  // The data point within pick distance of a place in layout units.
  std::optional<SChartPick> pick(const QPointF& point) const;

 private:
  void LayOut();

  SChartModel m_model;
  QSizeF m_size{100, 100};
  SChartLayout m_layout;
};
