#include "engine/strength/joint_strength_envelope.h"

#include "engine/strength/joint_strength.h"

namespace {

constexpr int kSampleCount = 51;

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
// the span.
CGraphPointArray SampleJointStrengthEnvelope(const CJointProperty& property, double upper) {
  double start = JointTensileCutoff(property) + 1e-9;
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
