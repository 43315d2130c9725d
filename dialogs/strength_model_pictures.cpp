/*
 * Paints the sketches into images in memory and returns them as pixmaps. A strength model's
 * picture is built from the axes, a curve sampled from Envelope and mapped to pixels by ToPicture,
 * and a label and colour from one table. The curves are fixed shapes that show each model's
 * character; no joint property values enter them. The waviness picture is drawn from fixed points
 * of its own.
 */
#include "dialogs/strength_model_pictures.h"

#include <array>
#include <cmath>

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "model/joint_property.h"

namespace {

constexpr int kWidth = 120;
constexpr int kHeight = 72;
// The axes cross here; the normal stress runs right, the shear stress up.
constexpr QPointF kOrigin(30.0, 60.0);
constexpr double kAxisLength = 84.0;

struct ModelSketch {
  const char* label;
  QColor colour;
};

// Indexed by the strength model code, so the order must follow the codes 0 to 4.
const std::array<ModelSketch, 5> kSketches{{
    {"M-C", QColor(200, 0, 0)},
    {"B-B", QColor(0, 0, 200)},
    {"P-C", QColor(0, 128, 0)},
    {"H-B", QColor(160, 0, 160)},
    {"GH-B", QColor(0, 128, 128)},
}};

// The envelope of each model in axis units (0..1 along both axes from the
// origin; a negative normal stress lies left of the shear axis).
double Envelope(int model, double s) {
  // A result of -1 means the model has no strength at that normal stress, and the caller skips the
  // point. Mohr-Coulomb starts at s = -0.2 with 0.25 - 0.12 = 0.13 and rises to 0.85 at s = 1. In
  // the power laws the added offset keeps the base of std::pow from going negative, which would
  // give NaN.
  switch (model) {
    case kMohrCoulomb: return s < -0.2 ? -1.0 : 0.25 + 0.6 * s;
    case kBartonBandis: return s <= 0.0 ? -1.0 : 0.95 * std::pow(s, 0.6);
    case kPowerCurve: return s < -0.15 ? -1.0 : 0.1 + 0.85 * std::pow(s + 0.15, 0.5);
    case kHoekBrown: return s < -0.1 ? -1.0 : 0.9 * std::pow(s + 0.1, 0.7);
    default: return s < -0.05 ? -1.0 : 0.8 * std::pow(s + 0.05, 0.45);
  }
}

QPointF ToPicture(double s, double t) {
  // Picture y grows downwards, so t is subtracted. The top 8 pixels stay free: s = 1, t = 1 lands
  // at x = 30 + 84 = 114 and y = 60 - 52 = 8.
  return {kOrigin.x() + s * kAxisLength, kOrigin.y() - t * (kOrigin.y() - 8.0)};
}

void DrawAxes(QPainter& painter) {
  painter.setPen(QPen(Qt::black, 1.0));
  painter.drawLine(QPointF(4.0, kOrigin.y()), QPointF(kWidth - 4.0, kOrigin.y()));
  painter.drawLine(QPointF(kOrigin.x(), kHeight - 4.0), QPointF(kOrigin.x(), 4.0));
  QFont font = painter.font();
  font.setPixelSize(9);
  painter.setFont(font);
  painter.drawText(QPointF(kWidth - 12.0, kOrigin.y() + 10.0), QString::fromUtf8("\u03c3"));
  painter.drawText(QPointF(kOrigin.x() + 3.0, 11.0), QString::fromUtf8("\u03c4"));
}

QPixmap ToPixmap(const QImage& image) { return QPixmap::fromImage(image); }

}  // namespace

QColor StrengthModelCurveColour(int model) {
  // Codes outside the table take its nearest end, so 7 gives the colour of code 4.
  return kSketches[static_cast<std::size_t>(std::clamp(model, 0, 4))].colour;
}

QPixmap StrengthModelPicture(int model) {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  DrawAxes(painter);
  QPainterPath curve;
  bool started = false;
  // Samples s from -0.30 to 1.00 in steps of 0.01. The integer counter avoids accumulated
  // rounding, so the cut-offs in Envelope are met at the intended step.
  for (int i = -30; i <= 100; ++i) {
    const double s = i / 100.0;
    const double t = Envelope(model, s);
    if (t < 0.0) continue;
    // The power curve passes 1 near the right end, about 1.01 at s = 1, and is held at the top of
    // the plot.
    const QPointF point = ToPicture(s, std::min(t, 1.0));
    // The path begins on the normal stress axis below the first valid point, so a curve that
    // starts above zero is closed by a vertical line at its cut-off.
    if (!started) curve.moveTo(ToPicture(s, 0.0));
    curve.lineTo(point);
    started = true;
  }
  painter.setPen(QPen(StrengthModelCurveColour(model), 2.0));
  painter.drawPath(curve);
  painter.setPen(Qt::black);
  painter.drawText(QRectF(kWidth - 44.0, kOrigin.y() - 22.0, 40.0, 14.0), Qt::AlignRight,
                   kSketches[static_cast<std::size_t>(std::clamp(model, 0, 4))].label);
  painter.end();
  return ToPixmap(image);
}

// The failure plane at its average dip (black), the wavy surface about it
// (blue), the steepest-least dip of the waves continued in grey, and the
// waviness as the red angle between the average and the minimum dip.
QPixmap WavinessPicture() {
  QImage image(96, 56, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF start(6.0, 50.0);
  const QPointF average_end(90.0, 14.0);
  const QPointF minimum_end(90.0, 34.0);
  painter.setPen(QPen(QColor(160, 160, 160), 1.0, Qt::DashLine));
  painter.drawLine(start, minimum_end);
  painter.setPen(QPen(Qt::black, 1.5));
  painter.drawLine(start, average_end);
  QPainterPath waves(start);
  for (int i = 1; i <= 6; ++i) {
    const double f = i / 6.0;
    const QPointF on_plane = start + (average_end - start) * f;
    // Odd points move 4 left and 5 down, even ones 4 right and 3 up, which makes the zigzag about
    // the plane. The first lies at (20, 44) on the plane and is drawn at (16, 49).
    waves.lineTo(on_plane + QPointF(i % 2 == 1 ? -4.0 : 4.0, i % 2 == 1 ? 5.0 : -3.0));
  }
  painter.setPen(QPen(QColor(0, 0, 220), 1.5));
  painter.drawPath(waves);
  painter.setPen(QPen(QColor(220, 0, 0), 2.0));
  // The square is centred on the start point, which gives an arc of radius 56 about the corner
  // where the dips meet.
  const QRectF arc(start.x() - 56.0, start.y() - 56.0, 112.0, 112.0);
  // The y difference is taken as start minus end so that a rising line gets a positive angle. Here
  // the minimum dip is about 10.8 degrees and the average about 23.2.
  const double minimum_angle = std::atan2(start.y() - minimum_end.y(), minimum_end.x() - start.x()) * 180.0 / M_PI;
  const double average_angle = std::atan2(start.y() - average_end.y(), average_end.x() - start.x()) * 180.0 / M_PI;
  // drawArc wants a start and a span in sixteenths of a degree, counter-clockwise from the right.
  // The arc starts at 172 and spans 198.
  painter.drawArc(arc, static_cast<int>(minimum_angle * 16.0), static_cast<int>((average_angle - minimum_angle) * 16.0));
  painter.end();
  return ToPixmap(image);
}
