#include "model/joint_strength_envelope.h"

#include <cmath>

#include "model/joint_property.h"

namespace {

constexpr double kDegreesToRadians = 0.017453292519943295;
constexpr int kSampleCount = 51;
// Barton-Bandis: at very low normal stress the JRC term grows without bound;
// the friction angle is held at this many degrees.
constexpr double kBartonBandisMaxAngle = 70.0;

double TanDegrees(double degrees) { return std::tan(degrees * kDegreesToRadians); }

double BartonBandisStrength(const CJointProperty& property, double sigma) {
  if (sigma <= 0.0) return 0.0;
  double angle = property.GetPhiB() + property.GetJrc() * std::log10(property.GetJcs() / sigma);
  if (angle > kBartonBandisMaxAngle) angle = kBartonBandisMaxAngle;
  else if (angle < property.GetPhiB()) angle = property.GetPhiB();
  return sigma * TanDegrees(angle);
}

double ModelStrength(const CJointProperty& property, double sigma) {
  switch (property.GetStrengthModel()) {
    case kMohrCoulomb:
      return property.GetCohesion() + sigma * TanDegrees(property.GetFrictionAngle());
    case kBartonBandis:
      return BartonBandisStrength(property, sigma);
    case kPowerCurve:
      return property.GetPowerA() * std::pow(sigma + property.GetPowerD(), property.GetPowerB()) +
             property.GetPowerC();
    default:
      return 0.0;
  }
}

}  // namespace

double JointStrengthLowerStress(const CJointProperty& property) {
  if (property.GetStrengthModel() == kMohrCoulomb) return -property.GetTensileStrength();
  if (property.GetStrengthModel() == kPowerCurve) return -property.GetPowerD();
  return 0.0;
}

double DefaultStrengthPlotUpperStress(int unitSystem) {
  switch (unitSystem) {
    case 1: return 100.0;
    case 2: return 1.0;
    case 3: return 10.0;
    case 4: return 20.0;
    default: return 1.0;
  }
}

double JointShearStrength(const CJointProperty& property, double sigma) {
  if (!(sigma > JointStrengthLowerStress(property))) return 0.0;
  double tau = ModelStrength(property, sigma);
  if (property.GetWaviness() != 0.0) tau += sigma * TanDegrees(property.GetWaviness());
  return tau;
}

// The first sample sits a hair above the lower stress (the strength there is
// 0 by definition), pulled back by 1e-5 of itself, and the 50 steps are a
// fiftieth of the span each.
CGraphPointArray SampleJointStrengthEnvelope(const CJointProperty& property, double upper) {
  double start = JointStrengthLowerStress(property) + 1e-9;
  const double step = (upper - start) * 0.02;
  start *= 0.99999;
  CGraphPointArray points(kSampleCount);
  for (int i = 0; i < kSampleCount; ++i) {
    CGraphPoint& point = points[static_cast<std::size_t>(i)];
    point.x = start + i * step;
    point.y = JointShearStrength(property, point.x);
  }
  return points;
}
