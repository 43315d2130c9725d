/*
 * Draws a series' point markers from a table of shapes, each defined once on a unit square and
 * scaled and moved for every point. The constructor looks the shape code up, saves the painter's
 * state and sets the pen and brush; each Draw then only places geometry, and the destructor
 * restores the state. Between the two, anything else that changes the painter's pen or brush also
 * changes the markers, and its saves and restores must stay balanced.
 */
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
  // Codes have gaps (13 is not used), so a shape is found by comparing codes, not by taking the
  // code as an index.
  int code;
  EMarkerKind kind;
  std::vector<QPointF> points;
};

// The table is built on the first call and lives until the program ends, so references and indexes
// into it stay valid. The dot must remain the first entry, because IndexOfShape falls back to
// index 0. With y growing downwards, -0.5 is the top edge.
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

int IndexOfShape(int code) {
  const std::vector<SMarkerShape>& shapes = MarkerShapes();
  const auto found = std::find_if(shapes.begin(), shapes.end(), [code](const SMarkerShape& s) { return s.code == code; });
  return found != shapes.end() ? static_cast<int>(found - shapes.begin()) : 0;
}

bool IsSolid(const SMarkerShape& shape) {
  return shape.kind == EMarkerKind::kSolidEllipse || shape.kind == EMarkerKind::kSolidPolygon;
}

// Scales the unit shape about its centre, then moves it: the corner (-0.5, -0.5) at size 6 around
// (10, 20) lands on (7, 17).
QPolygonF Placed(const std::vector<QPointF>& points, const QPointF& centre, double size) {
  QPolygonF placed;
  for (const QPointF& point : points) placed << centre + point * size;
  return placed;
}

}  // namespace

CChartMarkerPainter::CChartMarkerPainter(QPainter& painter, int shape, const QColor& colour)
    : m_painter(painter), m_shape_index(IndexOfShape(shape)), m_none(shape == kMarkerNone) {
  const bool solid = IsSolid(MarkerShapes()[m_shape_index]);
  m_painter.save();
  m_painter.setPen(solid ? QPen(Qt::NoPen) : QPen(colour, 1.0));
  m_painter.setBrush(solid ? QBrush(colour) : QBrush(Qt::NoBrush));
}

CChartMarkerPainter::~CChartMarkerPainter() { m_painter.restore(); }

void CChartMarkerPainter::Draw(const QPointF& centre, double size) {
  if (m_none) return;
  // A one-unit pen reaches half a unit past the outline on either side, so an open box of size 7
  // is drawn 6 across and still covers 7.
  const SMarkerShape& shape = MarkerShapes()[m_shape_index];
  // Outlines are drawn inside the size, so open and solid shapes match.
  const double drawn = IsSolid(shape) ? size : std::max(1.0, size - 1.0);
  switch (shape.kind) {
    case EMarkerKind::kSolidEllipse:
    case EMarkerKind::kOpenEllipse:
      m_painter.drawEllipse(centre, drawn / 2, drawn / 2);
      break;
    case EMarkerKind::kSolidPolygon:
    case EMarkerKind::kOpenPolygon:
      m_painter.drawPolygon(Placed(shape.points, centre, drawn));
      break;
    case EMarkerKind::kLines:
      // Qt takes the points two by two as separate lines, so a kLines shape needs an even number
      // of them.
      m_painter.drawLines(Placed(shape.points, centre, drawn));
      break;
  }
}
