#include "widgets/surface_chart.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include "platform_qt/qt_colour.h"
#include "widgets/chart_painter.h"
#include "widgets/chart_scaling.h"

namespace {

constexpr double kLabelGap = 3;
constexpr double kTitleGap = 6;
constexpr double kLabelPadding = 3;
// An edge whose labels point out sideways more than this steeply stands
// upright in the picture.
constexpr double kUprightOutward = 0.5;
const QColor kWallLineColour(150, 150, 150);
const QColor kMeshColour(60, 60, 60);

QPointF ToQPoint(const CPoint2D& p) { return QPointF(p.x, p.y); }

// The rectangle of a text whose side nearest to `anchor` touches it, the
// text lying in the direction `outward` from there.
QRectF TextBeside(const QPointF& anchor, const CPoint2D& outward, const QSizeF& size) {
  const double reach = std::fabs(outward.x) * size.width() / 2 + std::fabs(outward.y) * size.height() / 2;
  const QPointF centre = anchor + QPointF(outward.x, outward.y) * reach;
  return QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size);
}

void PaintWalls(QPainter& painter, const CSurfaceChartContents& model, const SSurfaceScene& scene) {
  const QPen grid_pen(kWallLineColour, 0);
  for (const SSurfaceWall& wall : scene.walls) {
    QPolygonF outline;
    for (const CPoint2D& corner : wall.corners) outline << ToQPoint(corner);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(model.wall_colour));
    painter.drawPolygon(outline);
    painter.setPen(grid_pen);
    for (const auto& line : wall.grid_lines) painter.drawLine(ToQPoint(line[0]), ToQPoint(line[1]));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(outline);
  }
}

// Each tile is filled and then its mesh lines drawn, before any nearer tile
// is painted over both.
void PaintTiles(QPainter& painter, const CSurfaceChartContents& model, const SSurfaceScene& scene) {
  const QPen mesh_pen(kMeshColour, 0);
  QPolygonF quarter(4);
  for (const SSurfaceTile& tile : scene.tiles) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(tile.colour));
    for (int k = 0; k < kSurfaceTileQuarters; ++k) {
      const std::array<CPoint2D, 4> corners = TileQuarter(tile, k);
      for (int c = 0; c < 4; ++c) quarter[c] = ToQPoint(corners[c]);
      painter.drawPolygon(quarter);
    }
    if (!model.mesh) continue;
    painter.setPen(mesh_pen);
    const QPointF node = ToQPoint(tile.node);
    const std::array<CPoint2D, 8>& o = tile.outline;
    const QLineF lines[4] = {{ToQPoint(o[7]), node}, {node, ToQPoint(o[3])}, {ToQPoint(o[1]), node},
                             {node, ToQPoint(o[5])}};
    painter.drawLines(lines, 4);
  }
}

// The rectangle moved the least to lie within the area (its left and top
// edges kept in when it is larger).
QRectF KeptInside(QRectF box, const QRectF& area) {
  if (box.right() > area.right()) box.moveRight(area.right());
  if (box.bottom() > area.bottom()) box.moveBottom(area.bottom());
  if (box.left() < area.left()) box.moveLeft(area.left());
  if (box.top() < area.top()) box.moveTop(area.top());
  return box;
}

// The edge and its tick marks; the numbers and the title come later, over
// the label.
void PaintAxisLines(QPainter& painter, const SSurfaceAxis& axis) {
  if (!axis.shown) return;
  painter.drawLine(ToQPoint(axis.start), ToQPoint(axis.end));
  const QPointF outward(axis.outward.x, axis.outward.y);
  for (const SSurfaceTick& tick : axis.ticks) {
    const QPointF at = ToQPoint(tick.at);
    painter.drawLine(at, at + outward * kSurfaceTickLength);
  }
}

// A long title beside an edge near the picture's side (the quantity's name
// on the vertical axis) is moved in rather than cut off.
void PaintAxisTexts(QPainter& painter, const SSurfaceAxis& axis, const QFont& label_font, const QFont& title_font,
                    const QRectF& area) {
  if (!axis.shown) return;
  const QPointF outward(axis.outward.x, axis.outward.y);
  const QFontMetricsF metrics(label_font);
  painter.setFont(label_font);
  double reach = 0;
  for (const SSurfaceTick& tick : axis.ticks) {
    const QRectF box = SurfaceTickLabelRect(axis, tick, metrics);
    painter.drawText(box, Qt::AlignCenter, QString::fromStdString(tick.label));
    reach = std::max(reach, std::fabs(axis.outward.x) * box.width() + std::fabs(axis.outward.y) * box.height());
  }
  if (axis.title.empty()) return;
  painter.setFont(title_font);
  const QFontMetricsF title_metrics(title_font);
  const QString title = QString::fromStdString(axis.title);
  const QSizeF size(title_metrics.horizontalAdvance(title), title_metrics.height());
  const QPointF middle = (ToQPoint(axis.start) + ToQPoint(axis.end)) / 2;
  QRectF box = TextBeside(middle + outward * (kSurfaceTickLength + kLabelGap + reach + kTitleGap), axis.outward, size);
  // An upright edge (the values' axis) carries its title over its top end,
  // where a long quantity name has room beside the labels.
  if (std::fabs(axis.outward.y) < kUprightOutward) {
    const QPointF top = axis.start.y < axis.end.y ? ToQPoint(axis.start) : ToQPoint(axis.end);
    box = TextBeside(top - QPointF(0, kTitleGap), CPoint2D(0, -1), size);
  }
  painter.drawText(KeptInside(box, area), Qt::AlignCenter, title);
}

void PaintLabel(QPainter& painter, const CSurfaceChartContents& model, const SSurfaceScene& scene) {
  if (!scene.label_shown) return;
  const QFont font = ToChartQFont(model.label_font);
  const QFontMetricsF metrics(font);
  const QString text = QString::fromStdString(model.label.text);
  const QSizeF size(metrics.horizontalAdvance(text) + 2 * kLabelPadding, metrics.height() + 2 * kLabelPadding);
  const QRectF box(ToQPoint(scene.label_at) - QPointF(size.width() / 2, size.height() / 2), size);
  painter.setPen(QPen(ToQColor(model.foreground), 0));
  painter.setBrush(ToQColor(model.label.background));
  painter.drawRect(box);
  painter.setFont(font);
  painter.drawText(box, Qt::AlignCenter, text);
}

}  // namespace

QRectF SurfaceTickLabelRect(const SSurfaceAxis& axis, const SSurfaceTick& tick, const QFontMetricsF& metrics) {
  const QPointF outward(axis.outward.x, axis.outward.y);
  const QString text = QString::fromStdString(tick.label);
  const QSizeF size(metrics.horizontalAdvance(text), metrics.height());
  return TextBeside(ToQPoint(tick.at) + outward * (kSurfaceTickLength + kLabelGap), axis.outward, size);
}

SChartRect ToChartRect(const QRectF& rect) { return {rect.left(), rect.top(), rect.right(), rect.bottom()}; }

void PaintSurfaceScene(QPainter& painter, const CSurfaceChartContents& model, const SSurfaceScene& scene) {
  const SChartRect& v = scene.viewport;
  if (v.IsEmpty()) return;
  const QRectF area(v.left, v.top, v.Width(), v.Height());
  painter.save();
  painter.setClipRect(area, Qt::IntersectClip);
  painter.fillRect(area, ToQColor(model.background));
  // Tiles meet edge to edge; antialiased edges would let the background
  // show through between them.
  painter.setRenderHint(QPainter::Antialiasing, false);
  PaintWalls(painter, model, scene);
  PaintTiles(painter, model, scene);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(ToQColor(model.foreground), 0));
  const QFont label_font = ToChartQFont(model.label_font), title_font = ToChartQFont(model.title_font);
  // The label stands on the floor, where it can reach an axis's first
  // values (the corner of trend and plunge 0): the axes' numbers come after
  // it, so they stay readable over it.
  for (const SSurfaceAxis& axis : scene.axes) PaintAxisLines(painter, axis);
  PaintLabel(painter, model, scene);
  for (const SSurfaceAxis& axis : scene.axes) PaintAxisTexts(painter, axis, label_font, title_font, area);
  if (!model.note.empty()) {
    painter.setFont(title_font);
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, QString::fromStdString(model.note));
  }
  painter.restore();
}

void CSurfaceChart::Render(QPainter& painter, const QRectF& target) const {
  PaintSurfaceScene(painter, m_model, Scene(ToChartRect(target)));
}

void CSurfaceChart::RenderScaled(QPainter& painter, const QSizeF& layout, const QRectF& target) const {
  PaintScaledEvenly(painter, layout, target, [&](QPainter& p) { Render(p, QRectF(QPointF(0, 0), layout)); });
}

QImage CSurfaceChart::ToImage(const QSizeF& size) const {
  const QSize pixels(std::max(1, static_cast<int>(std::lround(size.width()))),
                     std::max(1, static_cast<int>(std::lround(size.height()))));
  QImage image(pixels, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  Render(painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
  return image;
}

std::optional<SSurfaceNode> CSurfaceChart::Pick(const QRectF& area, const QPointF& place) const {
  return PickSurfaceNode(Scene(ToChartRect(area)), place.x(), place.y());
}

const SSurfaceScene& CSurfaceChart::Scene(const SChartRect& area) const {
  const CSurfaceChartContents& contents = m_model;
  if (!m_laid_out || m_laid_out->area != area || m_laid_out->contents != contents)
    m_laid_out = SLaidOut{contents, area, LayOutSurface(contents, area)};
  return m_laid_out->scene;
}
