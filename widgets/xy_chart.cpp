/*
 * Keeps a chart's model, size and computed layout in step: changing the model or the size lays the
 * chart out again at once, and painting and picking then read that same stored layout.
 */
#include "widgets/xy_chart.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>

#include "widgets/chart_painter.h"
#include "widgets/chart_scaling.h"

void CXYChart::SetModel(SChartModel model) {
  m_model = std::move(model);
  LayOut();
}

void CXYChart::SetSize(const QSizeF& size) {
  m_size = size;
  LayOut();
}

void CXYChart::LayOut() { m_layout = LayOutChart(m_model, m_size.width(), m_size.height(), CQtChartTextMeasure()); }

void CXYChart::render(QPainter& painter, const QRectF& target) const {
  PaintScaledEvenly(painter, m_size, target, [this](QPainter& p) { PaintChart(p, m_model, m_layout); });
}

QImage CXYChart::ToImage(double scale) const {
  // At least one pixel each way, since a small scale can round to 0: 100 units at 0.001 give 0.1.
  const QSize pixels(std::max(1, static_cast<int>(std::lround(m_size.width() * scale))),
                     std::max(1, static_cast<int>(std::lround(m_size.height() * scale))));
  QImage image(pixels, QImage::Format_RGB32);
  // A new QImage holds uninitialized pixels.
  image.fill(Qt::white);
  QPainter painter(&image);
  render(painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
  return image;
}

std::optional<SChartPick> CXYChart::pick(const QPointF& point) const {
  return PickChartPoint(m_model, m_layout, point.x(), point.y());
}
