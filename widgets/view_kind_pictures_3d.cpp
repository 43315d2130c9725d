#include <algorithm>
#include <vector>

#include <QPainter>
#include <QPainterPath>

#include "widgets/horseshoe_path.h"
#include "widgets/view_kind_pictures.h"

using namespace view_kind_colours;

namespace {

struct WedgeColours {
  QColor lit;
  QColor shaded;
};

const WedgeColours kOrange{kWedge, kWedgeShade};
const WedgeColours kGreen{QColor(70, 165, 80), QColor(35, 105, 50)};
const WedgeColours kBlue{QColor(70, 120, 220), QColor(30, 65, 150)};
const WedgeColours kPurple{QColor(165, 90, 190), QColor(100, 45, 125)};

// The layouts' panes stand in a band across the middle of the picture, as
// wide as the windows they stand for.
const QRectF kPanesBand(1.0, 5.0, 30.0, 22.0);

QPointF Within(const QRectF& box, double x, double y) {
  return {box.left() + x * box.width(), box.top() + y * box.height()};
}

// A wedge in perspective: a tetrahedron with one face lit and one in
// shade, as wide as it is high, standing in the middle of the box.
void DrawWedge(QPainter& painter, const QRectF& box, const WedgeColours& colours) {
  const double side = std::min(box.width(), box.height());
  const QRectF square(box.center().x() - side / 2.0, box.center().y() - side / 2.0, side, side);
  const QPointF apex = Within(square, 0.45, 0.04);
  const QPointF left = Within(square, 0.02, 0.74);
  const QPointF front = Within(square, 0.52, 0.98);
  const QPointF right = Within(square, 0.98, 0.66);
  painter.setPen(QPen(kInk, 0.9));
  painter.setBrush(colours.lit);
  painter.drawPolygon(QPolygonF({apex, left, front}));
  painter.setBrush(colours.shaded);
  painter.drawPolygon(QPolygonF({apex, front, right}));
}

// The panes of a layout of rows by columns; the box of each, in row order.
std::vector<QRectF> DrawPanes(QPainter& painter, int rows, int columns) {
  const double width = kPanesBand.width() / columns;
  const double height = kPanesBand.height() / rows;
  std::vector<QRectF> panes;
  painter.setPen(QPen(kInk, 1.2));
  painter.setBrush(kPane);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const QRectF pane(kPanesBand.left() + column * width, kPanesBand.top() + row * height, width, height);
      painter.drawRect(pane);
      panes.push_back(pane);
    }
  }
  return panes;
}

QRectF Inset(const QRectF& pane, double margin) { return pane.adjusted(margin, margin, -margin, -margin); }

}  // namespace

void DrawEightPanesPicture(QPainter& painter) {
  // Eight panes, a wedge each.
  const WedgeColours colours[] = {kOrange, kGreen, kBlue, kPurple};
  const std::vector<QRectF> panes = DrawPanes(painter, 2, 4);
  for (std::size_t i = 0; i < panes.size(); ++i) DrawWedge(painter, Inset(panes[i], 1.2), colours[i % 4]);
}

void DrawEndWedgesPicture(QPainter& painter) {
  // Two panes, the wedges of the two ends of the excavation, each before
  // the end face it falls from.
  const std::vector<QRectF> panes = DrawPanes(painter, 1, 2);
  const WedgeColours colours[] = {kOrange, kGreen};
  for (std::size_t i = 0; i < panes.size(); ++i) {
    const QRectF box = Inset(panes[i], 1.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kRock);
    painter.drawPolygon(
        QPolygonF({Within(box, 0.0, 0.3), Within(box, 0.7, 0.05), Within(box, 1.0, 0.7), Within(box, 0.3, 0.95)}));
    DrawWedge(painter, Inset(box, 1.5), colours[i]);
  }
}

void DrawFrontPerspectivePicture(QPainter& painter) {
  // Two panes: the opening seen from the front with a wedge over its roof,
  // and that wedge in perspective.
  const std::vector<QRectF> panes = DrawPanes(painter, 1, 2);
  const QRectF front = Inset(panes[0], 2.0);
  const QRectF opening(front.left() + front.width() * 0.2, front.top() + front.height() * 0.45, front.width() * 0.6,
                       front.height() * 0.55);
  painter.setPen(QPen(kWedgeShade, 0.9));
  painter.setBrush(kWedge);
  painter.drawPolygon(
      QPolygonF({QPointF(opening.left() + 1.0, opening.top() + 2.5), QPointF(opening.center().x(), front.top()),
                 QPointF(opening.right() - 1.0, opening.top() + 2.5)}));
  painter.setPen(QPen(kInk, 1.4));
  painter.setBrush(kPaper);
  painter.drawPath(HorseshoePath(opening));
  DrawWedge(painter, Inset(panes[1], 2.0), kOrange);
}
