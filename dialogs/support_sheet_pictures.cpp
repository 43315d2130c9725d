/*
 * Paints the estimator's pictures and icons in code. The three page pictures start from
 * DrawRockAndOpening, which lays down the rock and the white tunnel, and then add their support on
 * top. TunnelOutline and OnArch share the same centre, spring line and radius, so the supports
 * stay aligned with the opening if those constants change. Later layers cover earlier ones, so the
 * drawing order matters.
 */
#include "dialogs/support_sheet_pictures.h"

#include <cmath>
#include <numbers>

#include <QPainter>
#include <QPainterPath>

#include "dialogs/dialog_icons.h"

namespace {

constexpr int kIconSize = 16;
constexpr QSize kPictureSize(120, 120);
const QColor kRock(176, 160, 140);
const QColor kOpening(255, 255, 255);
const QColor kSteel(60, 70, 90);
const QColor kConcrete(200, 200, 200);
// The tunnel: a horseshoe (semicircular roof on straight walls) centred in
// the picture.
constexpr double kCentreX = 60.0;
constexpr double kSpringLine = 58.0;
constexpr double kRadius = 32.0;
constexpr double kFloor = 96.0;

// A positive grow moves the walls, roof and floor outwards, a negative one inwards; the spring
// line stays put. With 0 the path runs from (28, 96) up to (28, 58), over the crown at (60, 26)
// and down to (92, 96).
QPainterPath TunnelOutline(double grow) {
  const double r = kRadius + grow;
  QPainterPath path;
  path.moveTo(kCentreX - r, kFloor + grow);
  path.lineTo(kCentreX - r, kSpringLine);
  // Qt counts angles anticlockwise from the right, so 180 starts at the left wall and the sweep of
  // -180 passes over the top.
  path.arcTo(QRectF(kCentreX - r, kSpringLine - r, 2 * r, 2 * r), 180.0, -180.0);
  path.lineTo(kCentreX + r, kFloor + grow);
  path.closeSubpath();
  return path;
}

void DrawRockAndOpening(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(QRect(QPoint(0, 0), kPictureSize), kRock);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kOpening);
  painter.drawPath(TunnelOutline(0.0));
}

// Points on the roof arch from the left spring line over to the right one.
QPointF OnArch(double radius, double degrees) {
  // The sine is subtracted because y grows downwards: at radius 32, 0 degrees gives (28, 58) and
  // 90 gives (60, 26).
  const double angle = degrees * std::numbers::pi / 180.0;
  return {kCentreX - radius * std::cos(angle), kSpringLine - radius * std::sin(angle)};
}

}  // namespace

QIcon SupportAddedIcon() {
  return QIcon(PaintedPixmap({kIconSize, kIconSize}, [](QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kSupportAddedTickColour, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({QPointF(3, 8), QPointF(7, 12), QPointF(13, 3)}));
  }));
}

QIcon EstimatorIcon() {
  return QIcon(PaintedPixmap({kIconSize, kIconSize}, [](QPainter& painter) {
    painter.setPen(QColor(40, 40, 40));
    painter.setBrush(QColor(230, 230, 215));
    painter.drawRect(2, 0, 11, 15);
    painter.fillRect(4, 2, 8, 3, QColor(150, 200, 150));
    for (int row = 0; row < 3; ++row) {
      // Keys 2 pixels wide at a pitch of 3 leave gaps of 1; the columns start at x = 4, 7 and 10,
      // inside the body.
      for (int column = 0; column < 3; ++column) painter.fillRect(4 + 3 * column, 7 + 3 * row, 2, 2, QColor(40, 40, 40));
    }
  }));
}

QPixmap RockboltsPicture() {
  return PaintedPixmap(kPictureSize, [](QPainter& painter) {
    DrawRockAndOpening(painter);
    painter.setPen(QPen(kSteel, 2.0));
    for (double degrees = 0.0; degrees <= 180.0; degrees += 30.0) {
      // The seven bolts start 1 inside the opening's edge and end 18 beyond it; the crown bolt
      // runs from (60, 27) to (60, 8). The short line across the inner end is its plate.
      painter.drawLine(OnArch(kRadius - 1.0, degrees), OnArch(kRadius + 18.0, degrees));
      painter.drawLine(OnArch(kRadius - 1.0, degrees - 6.0), OnArch(kRadius - 1.0, degrees + 6.0));
    }
  });
}

QPixmap SteelsetsPicture() {
  return PaintedPixmap(kPictureSize, [](QPainter& painter) {
    DrawRockAndOpening(painter);
    painter.setPen(QPen(kSteel, 5.0, Qt::SolidLine, Qt::FlatCap));
    // DrawRockAndOpening leaves its white brush set; without this the path would be filled as well
    // as stroked.
    painter.setBrush(Qt::NoBrush);
    // Half of the pen's width of 5 is 2.5, so the outer edge of the rib meets the edge of the
    // opening.
    painter.drawPath(TunnelOutline(-2.5));
    painter.setPen(QPen(kSteel, 1.0));
    for (double degrees = 15.0; degrees < 180.0; degrees += 30.0)
      painter.drawLine(OnArch(kRadius, degrees), OnArch(kRadius + 6.0, degrees));
  });
}

QPixmap ShotcretePicture() {
  return PaintedPixmap(kPictureSize, [](QPainter& painter) {
    DrawRockAndOpening(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kConcrete);
    // Subtracting the outline shrunk by 7 leaves a band 7 thick along the walls, roof and floor.
    painter.drawPath(TunnelOutline(0.0).subtracted(TunnelOutline(-7.0)));
  });
}
