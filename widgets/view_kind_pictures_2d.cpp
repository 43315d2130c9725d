#include <cmath>
#include <iterator>

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include "widgets/horseshoe_path.h"
#include "widgets/view_kind_pictures.h"

using namespace view_kind_colours;

namespace {

const QPointF kCentre(16.0, 16.0);
constexpr double kNetRadius = 13.5;

QPainterPath NetOutline() {
  QPainterPath net;
  net.addEllipse(kCentre, kNetRadius, kNetRadius);
  return net;
}

void DrawNetRim(QPainter& painter) {
  painter.setPen(QPen(kInk, 1.6));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(NetOutline());
}

// The great circle of a plane on the lower hemisphere, equal-angle: a circle
// of radius R / cos(dip) whose centre lies R tan(dip) from the net's centre,
// opposite the dip direction (north up, east to the right).
void DrawGreatCircle(QPainter& painter, double dip_degrees, double dip_direction_degrees) {
  const double dip = qDegreesToRadians(dip_degrees);
  const double direction = qDegreesToRadians(dip_direction_degrees);
  const QPointF away(-std::sin(direction), std::cos(direction));
  painter.drawEllipse(kCentre + away * (kNetRadius * std::tan(dip)), kNetRadius / std::cos(dip),
                      kNetRadius / std::cos(dip));
}

}  // namespace

void DrawStereonetPicture(QPainter& painter) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(kPaper);
  painter.drawPath(NetOutline());
  struct Plane {
    double dip;
    double dip_direction;
    QColor colour;
  };
  const Plane planes[] = {
      {40.0, 45.0, QColor(215, 40, 40)}, {62.0, 165.0, kSupport}, {50.0, 285.0, QColor(20, 140, 60)}};
  painter.save();
  painter.setClipPath(NetOutline());
  painter.setBrush(Qt::NoBrush);
  for (const Plane& plane : planes) {
    painter.setPen(QPen(plane.colour, 1.8));
    DrawGreatCircle(painter, plane.dip, plane.dip_direction);
  }
  painter.restore();
  DrawNetRim(painter);
  // North, and the centre of the net.
  painter.setPen(QPen(kInk, 1.6));
  painter.drawLine(QPointF(16.0, 2.5), QPointF(16.0, 0.0));
  painter.drawLine(QPointF(14.0, 16.0), QPointF(18.0, 16.0));
  painter.drawLine(QPointF(16.0, 14.0), QPointF(16.0, 18.0));
}

void DrawReportPicture(QPainter& painter) {
  // A page with its top right corner folded over, a heading and lines of text.
  QPainterPath page;
  page.moveTo(5.0, 1.5);
  page.lineTo(20.0, 1.5);
  page.lineTo(27.0, 8.5);
  page.lineTo(27.0, 30.5);
  page.lineTo(5.0, 30.5);
  page.closeSubpath();
  painter.setPen(QPen(kInk, 1.5));
  painter.setBrush(kPaper);
  painter.drawPath(page);
  painter.setBrush(QColor(205, 208, 214));
  painter.drawPolygon(QPolygonF({QPointF(20.0, 1.5), QPointF(20.0, 8.5), QPointF(27.0, 8.5)}));
  painter.setPen(QPen(kSupport, 2.5));
  painter.drawLine(QPointF(8.5, 6.0), QPointF(16.5, 6.0));
  painter.setPen(QPen(QColor(90, 94, 102), 1.6));
  const double ends[] = {23.5, 21.0, 23.5, 17.0, 23.5, 20.0};
  double y = 12.0;
  for (const double end : ends) {
    painter.drawLine(QPointF(8.5, y), QPointF(end, y));
    y += 3.4;
  }
}

void DrawContourPicture(QPainter& painter) {
  // Bands of a colour scale closing in on the best orientation, on a net.
  const QColor bands[] = {QColor(40, 70, 200), QColor(40, 170, 225), QColor(60, 185, 70), QColor(245, 210, 40),
                          QColor(225, 50, 30)};
  const QPointF best(19.5, 12.5);
  painter.save();
  painter.setClipPath(NetOutline());
  painter.setPen(Qt::NoPen);
  constexpr int kBands = std::size(bands);
  for (int band = 0; band < kBands; ++band) {
    const double share = static_cast<double>(band) / kBands;
    const QPointF centre = kCentre + (best - kCentre) * share;
    const double radius = kNetRadius * 1.15 * (1.0 - share);
    painter.setBrush(bands[band]);
    painter.drawEllipse(centre, radius, radius * 0.8);
  }
  painter.restore();
  DrawNetRim(painter);
}

void DrawChartPicture(QPainter& painter) {
  // A chart: a grid, its axes, a filled curve and the peak marked.
  painter.setPen(QPen(QColor(150, 154, 162), 1.0));
  painter.setBrush(kPaper);
  painter.drawRect(QRectF(1.5, 1.5, 29.0, 29.0));
  painter.setPen(QPen(QColor(205, 210, 220), 1.0));
  for (const double at : {12.0, 20.0}) {
    painter.drawLine(QPointF(at, 2.0), QPointF(at, 26.0));
    painter.drawLine(QPointF(6.0, at), QPointF(30.0, at));
  }
  const QPolygonF curve({QPointF(6.0, 24.0), QPointF(9.5, 21.0), QPointF(13.0, 13.0), QPointF(17.0, 7.0),
                         QPointF(21.0, 10.5), QPointF(25.0, 18.0), QPointF(29.0, 21.0)});
  QPolygonF area = curve;
  area << QPointF(29.0, 26.0) << QPointF(6.0, 26.0);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(150, 190, 240));
  painter.drawPolygon(area);
  painter.setPen(QPen(kSupport, 2.0));
  painter.drawPolyline(curve);
  painter.setPen(QPen(kInk, 1.8));
  painter.drawPolyline(QPolygonF({QPointF(6.0, 2.5), QPointF(6.0, 26.0), QPointF(30.0, 26.0)}));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(225, 40, 30));
  painter.drawEllipse(QPointF(17.0, 7.0), 2.4, 2.4);
}

void DrawSectionPicture(QPainter& painter) {
  // The section editor: an opening's outline on squared paper, its vertices
  // marked as the user drags them.
  painter.setPen(QPen(QColor(150, 154, 162), 1.0));
  painter.setBrush(kPaper);
  painter.drawRect(QRectF(1.5, 1.5, 29.0, 29.0));
  painter.setPen(QPen(QColor(205, 210, 225), 1.0));
  for (const double at : {8.0, 16.0, 24.0}) {
    painter.drawLine(QPointF(at, 2.0), QPointF(at, 30.0));
    painter.drawLine(QPointF(2.0, at), QPointF(30.0, at));
  }
  painter.setPen(QPen(kSupport, 2.2));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(HorseshoePath(QRectF(7.0, 5.0, 18.0, 22.0)));
  painter.setPen(Qt::NoPen);
  painter.setBrush(kInk);
  for (const QPointF vertex :
       {QPointF(7.0, 27.0), QPointF(25.0, 27.0), QPointF(7.0, 14.0), QPointF(25.0, 14.0), QPointF(16.0, 5.0)}) {
    painter.drawRect(QRectF(vertex - QPointF(1.9, 1.9), QSizeF(3.8, 3.8)));
  }
}

void DrawPerimeterSupportPicture(QPainter& painter) {
  // The support designer: an opening in rock, bolts fanned round its roof
  // and set square into its walls.
  painter.setPen(Qt::NoPen);
  painter.setBrush(kRock);
  painter.drawRoundedRect(QRectF(0.5, 0.5, 31.0, 31.0), 3.5, 3.5);
  const QRectF opening(9.0, 11.0, 14.0, 19.0);
  painter.setPen(QPen(kInk, 1.5));
  painter.setBrush(kPaper);
  painter.drawPath(HorseshoePath(opening));
  const QPointF roof_centre(opening.center().x(), opening.top() + opening.width() / 2.0);
  const double roof_radius = opening.width() / 2.0;
  painter.setPen(QPen(kSupport, 1.9, Qt::SolidLine, Qt::FlatCap));
  for (const double angle : {15.0, 52.0, 90.0, 128.0, 165.0}) {
    const QPointF out(std::cos(qDegreesToRadians(angle)), -std::sin(qDegreesToRadians(angle)));
    painter.drawLine(roof_centre + out * roof_radius, roof_centre + out * (roof_radius + 8.0));
  }
  for (const double y : {21.0, 26.5}) {
    painter.drawLine(QPointF(opening.left(), y), QPointF(opening.left() - 7.0, y));
    painter.drawLine(QPointF(opening.right(), y), QPointF(opening.right() + 7.0, y));
  }
}

void DrawEndSupportPicture(QPainter& painter) {
  // The end designer: the end face of the excavation seen square on, the
  // wedge that may fall from it, and the heads of the bolts set in a pattern.
  painter.setPen(QPen(kInk, 1.5));
  painter.setBrush(kRock);
  painter.drawRect(QRectF(2.0, 2.0, 28.0, 28.0));
  painter.setPen(QPen(kWedgeShade, 1.2));
  painter.setBrush(kWedge);
  painter.drawPolygon(QPolygonF({QPointF(5.0, 27.0), QPointF(14.0, 5.0), QPointF(27.5, 21.0)}));
  painter.setPen(QPen(kPaper, 0.9));
  painter.setBrush(kSupport);
  for (const QPointF head :
       {QPointF(9.0, 9.0), QPointF(23.0, 9.0), QPointF(16.0, 16.0), QPointF(9.0, 23.0), QPointF(23.0, 23.0)}) {
    painter.drawEllipse(head, 2.4, 2.4);
  }
}
