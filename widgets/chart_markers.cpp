#include "widgets/chart_markers.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "widgets/chart_model.h"

namespace {

enum class EMarkerKind { kSolidEllipse, kOpenEllipse, kSolidPolygon, kOpenPolygon, kLines };

// A shape drawn on a unit square centred on the point: polygon corners, or
// pairs of line ends for kLines.
struct SMarkerShape {
  int code;
  EMarkerKind kind;
  std::vector<QPointF> points;
};

const std::vector<SMarkerShape>& MarkerShapes() {
  static const std::vector<QPointF> square{{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}};
  static const std::vector<QPointF> triangle{{0, -0.5}, {0.5, 0.5}, {-0.5, 0.5}};
  static const std::vector<QPointF> inverted{{-0.5, -0.5}, {0.5, -0.5}, {0, 0.5}};
  static const std::vector<QPointF> diamond{{0, -0.5}, {0.5, 0}, {0, 0.5}, {-0.5, 0}};
  static const std::vector<SMarkerShape> shapes{
      {kMarkerDot, EMarkerKind::kSolidEllipse, {}},
      {kMarkerBox, EMarkerKind::kOpenPolygon, square},
      {kMarkerTriangle, EMarkerKind::kOpenPolygon, triangle},
      {kMarkerDiamond, EMarkerKind::kOpenPolygon, diamond},
      {kMarkerStar,
       EMarkerKind::kLines,
       {{0, -0.5}, {0, 0.5}, {-0.43, -0.25}, {0.43, 0.25}, {-0.43, 0.25}, {0.43, -0.25}}},
      {kMarkerVerticalBar, EMarkerKind::kLines, {{0, -0.5}, {0, 0.5}}},
      {kMarkerHorizontalBar, EMarkerKind::kLines, {{-0.5, 0}, {0.5, 0}}},
      {kMarkerCross, EMarkerKind::kLines, {{-0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}, {0.5, -0.5}}},
      {kMarkerCircle, EMarkerKind::kOpenEllipse, {}},
      {kMarkerSolidBox, EMarkerKind::kSolidPolygon, square},
      {kMarkerSolidTriangle, EMarkerKind::kSolidPolygon, triangle},
      {kMarkerSolidDiamond, EMarkerKind::kSolidPolygon, diamond},
      {kMarkerPlus, EMarkerKind::kLines, {{0, -0.5}, {0, 0.5}, {-0.5, 0}, {0.5, 0}}},
      {kMarkerInvertedTriangle, EMarkerKind::kOpenPolygon, inverted},
  };
  return shapes;
}

const SMarkerShape& ShapeOf(int code) {
  const std::vector<SMarkerShape>& shapes = MarkerShapes();
  const auto found = std::find_if(shapes.begin(), shapes.end(), [code](const SMarkerShape& s) { return s.code == code; });
  return found != shapes.end() ? *found : shapes.front();
}

QPolygonF Placed(const std::vector<QPointF>& points, const QPointF& centre, double size) {
  QPolygonF placed;
  for (const QPointF& point : points) placed << centre + point * size;
  return placed;
}

}  // namespace

void PaintChartMarker(QPainter& painter, int shape_code, const QPointF& centre, double size, const QColor& colour) {
  if (shape_code == kMarkerNone) return;
  const SMarkerShape& shape = ShapeOf(shape_code);
  const bool solid = shape.kind == EMarkerKind::kSolidEllipse || shape.kind == EMarkerKind::kSolidPolygon;
  painter.save();
  painter.setPen(solid ? QPen(Qt::NoPen) : QPen(colour, 1.0));
  painter.setBrush(solid ? QBrush(colour) : QBrush(Qt::NoBrush));
  // Outlines are drawn inside the size, so open and solid shapes match.
  const double drawn = solid ? size : std::max(1.0, size - 1.0);
  switch (shape.kind) {
    case EMarkerKind::kSolidEllipse:
    case EMarkerKind::kOpenEllipse:
      painter.drawEllipse(centre, drawn / 2, drawn / 2);
      break;
    case EMarkerKind::kSolidPolygon:
    case EMarkerKind::kOpenPolygon:
      painter.drawPolygon(Placed(shape.points, centre, drawn));
      break;
    case EMarkerKind::kLines:
      painter.drawLines(Placed(shape.points, centre, drawn));
      break;
  }
  painter.restore();
}
