#include "widgets/surface_chart_camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// Azimuths are kept within (-180, 180].
double NormalizedAzimuth(double degrees) {
  double a = std::fmod(degrees, 360.0);
  if (a <= -180) a += 360;
  if (a > 180) a -= 360;
  return a;
}

}  // namespace

void CSurfaceCamera::Rotate(double dx, double dy) {
  SetAngles(m_azimuth + dx * kDegreesPerUnit, m_elevation + dy * kDegreesPerUnit);
}

void CSurfaceCamera::SetAngles(double azimuth, double elevation) {
  m_azimuth = NormalizedAzimuth(azimuth);
  m_elevation = std::clamp(elevation, -90.0, 90.0);
}

// Along X the trend runs into the picture and the plunge to the right;
// along Y the trend runs to the right; along Z the box is seen from above,
// trend to the right and plunge up.
bool CSurfaceCamera::ViewAlong(char axis) {
  switch (axis) {
    case 'X': SetAngles(-90, 0); return true;
    case 'Y': SetAngles(0, 0); return true;
    case 'Z': SetAngles(0, 90); return true;
    default: return false;
  }
}

void CSurfaceCamera::ZoomIn() { m_zoom = std::min(kMaximumZoom, m_zoom * kZoomStep); }

void CSurfaceCamera::ZoomOut() { m_zoom = std::max(kMinimumZoom, m_zoom / kZoomStep); }

// The box is turned by the azimuth about its vertical; the viewer looks
// from (0, -cos e, sin e) of that turned frame, with the screen's right
// along its first axis and the screen's up along (0, sin e, cos e).
SBoxPoint CSurfaceCamera::ViewerDirection() const {
  const double a = m_azimuth * kRadiansPerDegree, e = m_elevation * kRadiansPerDegree;
  return {-std::cos(e) * std::sin(a), -std::cos(e) * std::cos(a), std::sin(e)};
}

double CSurfaceCamera::Scale(const SChartRect& viewport) const {
  const double radius = 0.5 * std::sqrt(2 + kBoxHeight * kBoxHeight);
  const double side = std::min(viewport.Width(), viewport.Height());
  return std::max(0.0, side) * kFill * 0.5 / radius * m_zoom;
}

SScreenPoint CSurfaceCamera::Project(const SBoxPoint& p, const SChartRect& viewport) const {
  const double a = m_azimuth * kRadiansPerDegree, e = m_elevation * kRadiansPerDegree;
  const double ca = std::cos(a), sa = std::sin(a), ce = std::cos(e), se = std::sin(e);
  const double x = p.u * ca - p.v * sa;
  const double y = p.u * sa + p.v * ca;
  const double up = y * se + p.w * ce;
  const double depth = -y * ce + p.w * se;
  const double scale = Scale(viewport);
  const double cx = 0.5 * (viewport.left + viewport.right), cy = 0.5 * (viewport.top + viewport.bottom);
  return {cx + x * scale, cy - up * scale, depth};
}
