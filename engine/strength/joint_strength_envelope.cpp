#include "engine/strength/joint_strength_envelope.h"

#include <algorithm>

#include "engine/strength/joint_strength.h"

namespace {

constexpr int kSampleCount = 51;

CGraphPointArray SampleFrom(const CJointProperty& property, double start, double step) {
  CGraphPointArray points(kSampleCount);
  for (int i = 0; i < kSampleCount; ++i) {
    CGraphPoint& point = points[static_cast<std::size_t>(i)];
    point.x = start + i * step;
    point.y = JointShearStrength(property, point.x);
  }
  return points;
}

bool RisesStrictly(const CGraphPointArray& points) {
  return std::adjacent_find(points.begin(), points.end(), [](const CGraphPoint& left, const CGraphPoint& right) {
           return !(left.x < right.x);
         }) == points.end();
}

}  // namespace

double DefaultStrengthPlotUpperStress(int unitSystem) {
  switch (unitSystem) {
    case 1: return 100.0;
    case 2: return 1.0;
    case 3: return 10.0;
    case 4: return 20.0;
    default: return 1.0;
  }
}

// The first sample sits a hair above the cut-off (the strength there is 0 by
// definition), pulled back by 1e-5 of itself, and each step is a fiftieth of
// the span up to `upper`.
// A cut-off at or near the top (a power curve whose -d exceeds it) leaves no
// sample above it, and the plot would be a line of zeros that says nothing
// of the envelope: the samples then start at the cut-off itself and climb
// by a fiftieth of `upper`. Where the stresses cannot tell those steps apart
// (a cut-off so large that adding the top to it changes nothing) there is
// nothing to plot.
CGraphPointArray SampleJointStrengthEnvelope(const CJointProperty& property, double upper) {
  const double cutoff = JointTensileCutoff(property);
  const double start = cutoff + 1e-9;
  CGraphPointArray points = SampleFrom(property, start * 0.99999, (upper - start) * 0.02);
  if (std::any_of(points.begin(), points.end(), [cutoff](const CGraphPoint& point) { return point.x > cutoff; }))
    return points;
  points = SampleFrom(property, cutoff, upper * 0.02);
  return RisesStrictly(points) ? points : CGraphPointArray{};
}
