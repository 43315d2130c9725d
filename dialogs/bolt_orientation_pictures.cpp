/*
 * Draws a square picture of an arc with three bolts starting on it, their directions set by the
 * orientation code. Angles are in degrees, counter-clockwise from the right, and become radians
 * just before the trigonometry; sines are subtracted because Qt's y grows downwards.
 */
#include "dialogs/bolt_orientation_pictures.h"

#include <array>
#include <cmath>
#include <numbers>

#include <QPainter>
#include <QPainterPath>

#include "model/bolt_pattern.h"

namespace {

constexpr int kSize = 72;
// The arc's centre lies below the picture, so the picture shows a roof.
constexpr QPointF kCentre{kSize / 2.0, kSize * 1.1};
constexpr double kRadius = kSize * 0.75;
// The arc's crown lies at y = 79.2 - 54 = 25.2, so a vertical bolt of 20.16 ends near y = 5, still
// inside the picture.
constexpr double kBoltLength = kSize * 0.28;
constexpr std::array<double, 3> kBoltAngles{60.0, 90.0, 120.0};

QPointF OnArc(double degrees, double radius) {
  const double a = degrees * std::numbers::pi / 180.0;
  return {kCentre.x() + radius * std::cos(a), kCentre.y() - radius * std::sin(a)};
}

// The collar of bolt k and its direction in degrees, screen y up.
double BoltDirection(int orientation, double arc_angle, const QPointF& collar) {
  switch (orientation) {
    case kBoltAngleToLocalX: return 60.0;
    case kBoltRadialFromDrillPoint: {
      const QPointF drill{kSize / 2.0, kSize * 0.95};
      // For the collar at 60 degrees, about (63, 32.4), and the drill point (36, 68.4), this is
      // atan2(36, 27), about 53 degrees: flatter than the arc's own 60.
      return std::atan2(drill.y() - collar.y(), collar.x() - drill.x()) * 180.0 / std::numbers::pi;
    }
    default: return arc_angle;
  }
}

}  // namespace

QPixmap BoltOrientationPicture(int orientation) {
  // A range test is enough because the three codes are consecutive.
  if (orientation < kBoltAngleToLocalX || orientation > kBoltRadialFromDrillPoint) return {};
  QPixmap picture(kSize, kSize);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 2));
  QPainterPath arc;
  arc.moveTo(OnArc(40.0, kRadius));
  // Short chords stand in for the curve. At 40 degrees x is about 77, past the right edge, so the
  // arc runs off both sides.
  for (double a = 40.0; a <= 140.0; a += 5.0) arc.lineTo(OnArc(a, kRadius));
  painter.drawPath(arc);
  painter.setPen(QPen(QColor(0, 0, 255), 2));
  for (double angle : kBoltAngles) {
    const QPointF collar = OnArc(angle, kRadius);
    const double d = BoltDirection(orientation, angle, collar) * std::numbers::pi / 180.0;
    painter.drawLine(collar, collar + QPointF(kBoltLength * std::cos(d), -kBoltLength * std::sin(d)));
  }
  if (orientation == kBoltRadialFromDrillPoint) {
    painter.setPen(QPen(Qt::red, 1));
    painter.drawEllipse(QPointF(kSize / 2.0, kSize * 0.95), 3.0, 3.0);
  }
  return picture;
}
