#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/strength/joint_strength.h"
#include "engine/strength/joint_strength_envelope.h"
#include "model/joint_property.h"

namespace {

CJointProperty BartonBandis(double jrc, double jcs, double phi_b) {
  CJointProperty property(0, 2);
  property.SetStrengthModel(kBartonBandis);
  property.SetJrc(jrc);
  property.SetJcs(jcs);
  property.SetPhiB(phi_b);
  return property;
}

CJointProperty MohrCoulomb(double cohesion, double phi, double tensile, double waviness) {
  CJointProperty property(0, 2);
  property.SetStrengthModel(kMohrCoulomb);
  property.SetCohesion(cohesion);
  property.SetFrictionAngle(phi);
  property.SetTensileStrength(tensile);
  property.SetWaviness(waviness);
  return property;
}

CJointProperty PowerCurve(double a, double b, double c, double d) {
  CJointProperty property(0, 2);
  property.SetStrengthModel(kPowerCurve);
  property.SetPowerA(a);
  property.SetPowerB(b);
  property.SetPowerC(c);
  property.SetPowerD(d);
  return property;
}

// The values the plot shows, each worked by hand from the textbook form of the
// criterion, with the tangents taken from tables:
// tan 10 = 0.17632698, tan 30 = 0.57735027, tan 45 = 1, tan 50 = 1.19175359,
// tan 70 = 2.74747742.
TEST(JointStrengthEnvelope, ShearStrengthAgreesWithTheCriteriaWorkedByHand) {
  struct Case {
    const char* name;
    CJointProperty property;
    double sigma;
    double tau;
  };
  const Case cases[] = {
      // 30 + 10 log10(100 / 1) = 50 degrees; 1 x tan 50.
      {"Barton-Bandis at 1", BartonBandis(10, 100, 30), 1.0, 1.19175359},
      // 30 + 10 log10(100 / 0.001) = 80 degrees, held at 70; 0.001 x tan 70.
      {"Barton-Bandis capped at 70 degrees", BartonBandis(10, 100, 30), 0.001, 0.00274747742},
      // 30 + 10 log10(100 / 1000) = 20 degrees, below the basic angle: 30.
      {"Barton-Bandis above JCS keeps the basic angle", BartonBandis(10, 100, 30), 1000.0, 577.350269},
      {"Barton-Bandis at zero stress", BartonBandis(10, 100, 30), 0.0, 0.0},
      // 1 + 2 tan 30 + 2 tan 10 (waviness) = 1 + 1.15470054 + 0.35265396.
      {"Mohr-Coulomb with waviness", MohrCoulomb(1, 30, 0, 10), 2.0, 2.50735450},
      // Tension cut at -0.5: at -0.25 the line 1 + (-0.25) tan 45.
      {"Mohr-Coulomb in tension", MohrCoulomb(1, 45, 0.5, 0), -0.25, 0.75},
      {"Mohr-Coulomb at the tension cut", MohrCoulomb(1, 45, 0.5, 0), -0.5, 0.0},
      // Below the cut the waviness adds nothing either.
      {"Mohr-Coulomb below the cut with waviness", MohrCoulomb(1, 45, 0.5, 10), -0.75, 0.0},
      // 1 x (3 + 1)^0.5 + 0.
      {"Power curve", PowerCurve(1, 0.5, 0, 1), 3.0, 2.0},
      // 2 x (1 + 0)^2 + 0.25.
      {"Power curve with c", PowerCurve(2, 2, 0.25, 0), 1.0, 2.25},
      {"Power curve at -d", PowerCurve(1, 0.5, 0, 1), -1.0, 0.0},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_NEAR(JointShearStrength(row.property, row.sigma), row.tau, 5e-8 * std::max(1.0, row.tau));
  }
}

// The Hoek-Brown models of older files plot the envelope the analysis uses,
// from their own tensile strength (negative) on, not a line of zeros.
TEST(JointStrengthEnvelope, HoekBrownModelsPlotTheEnvelopeTheAnalysisUses) {
  for (const int code : {kHoekBrown, kGeneralizedHoekBrown}) {
    SCOPED_TRACE(code);
    CJointProperty property(0, 2);
    property.SetStrengthModel(code);
    const double cutoff = JointTensileCutoff(property);
    ASSERT_LT(cutoff, 0.0);
    const CGraphPointArray points = SampleJointStrengthEnvelope(property, 1.0);
    EXPECT_NEAR(points.front().x, (cutoff + 1e-9) * 0.99999, 1e-15);
    for (const CGraphPoint& point : points) EXPECT_EQ(point.y, JointShearStrength(property, point.x));
    EXPECT_GT(points.back().y, points.front().y);
  }
}

TEST(JointStrengthEnvelope, DefaultUpperStressByUnitSystem) {
  const std::pair<int, double> rows[] = {{1, 100.0}, {2, 1.0}, {3, 10.0}, {4, 20.0}, {0, 1.0}, {7, 1.0}};
  for (const auto& [units, upper] : rows) EXPECT_EQ(DefaultStrengthPlotUpperStress(units), upper) << units;
}

// The samples: 51 points, the first at (lower + 1e-9) x 0.99999, each next
// one (upper - lower - 1e-9) / 50 further on, so the last lands on the upper
// stress within the pull-back of the first.
TEST(JointStrengthEnvelope, SamplesFiftyOnePointsFromJustAboveTheLowerStress) {
  struct Case {
    const char* name;
    CJointProperty property;
    double upper;
    double first_x;
    double step;
  };
  const Case cases[] = {
      // lower 0: first 1e-9 x 0.99999, step (1 - 1e-9) / 50.
      {"Barton-Bandis to 1", BartonBandis(10, 100, 30), 1.0, 0.99999e-9, 0.01999999998},
      // lower -1: first (-1 + 1e-9) x 0.99999 = -0.99999 + 0.99999e-9, step (10 + 1 - 1e-9) / 50.
      {"Mohr-Coulomb with tension to 10", MohrCoulomb(1, 30, 1, 0), 10.0, -0.99998999900001, 0.21999999998},
      // lower -1: first (-1 + 1e-9) x 0.99999 = -0.99999 + 0.99999e-9, step (3 + 1 - 1e-9) / 50.
      {"Power curve to 3", PowerCurve(1, 0.5, 0, 1), 3.0, -0.99998999900001, 0.07999999998},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    const CGraphPointArray points = SampleJointStrengthEnvelope(row.property, row.upper);
    ASSERT_EQ(points.size(), 51u);
    for (std::size_t i = 0; i < points.size(); ++i) {
      EXPECT_NEAR(points[i].x, row.first_x + static_cast<double>(i) * row.step, 1e-11);
      EXPECT_EQ(points[i].y, JointShearStrength(row.property, points[i].x));
      EXPECT_EQ(points[i].picked + points[i].x_locked + points[i].y_locked, 0);
    }
    EXPECT_NEAR(points.back().x, row.upper, 1e-4 * std::max(1.0, row.upper));
    // The first point lies above the lower stress: it carries strength.
    EXPECT_GT(points.front().y, 0.0);
  }
}

// Barton-Bandis JRC 10, JCS 100, basic angle 30 to 1 MPa: the last point at
// 1 - 1e-14 carries tan 50 = 1.19175 within the rounding of that stress.
TEST(JointStrengthEnvelope, BartonBandisPlotEndsOnTanFiftyAtOne) {
  const CGraphPointArray points = SampleJointStrengthEnvelope(BartonBandis(10, 100, 30), 1.0);
  EXPECT_NEAR(points.back().y, 1.19175359, 1e-8);
  // The first points lie where the angle is held at 70 degrees: tau = sigma tan 70.
  EXPECT_NEAR(points[0].y / points[0].x, 2.74747742, 1e-8);
}

// A power curve with a negative d starts above 0: the first sample, pulled
// back below the lower stress 0.5, carries no strength.
TEST(JointStrengthEnvelope, FirstSamplePulledBelowAPositiveLowerStressIsZero) {
  const CGraphPointArray points = SampleJointStrengthEnvelope(PowerCurve(1, 0.5, 0, -0.5), 2.0);
  // (0.5 + 1e-9) x 0.99999 = 0.499995 + 0.99999e-9 < 0.5.
  EXPECT_NEAR(points[0].x, 0.49999500099999, 1e-12);
  EXPECT_EQ(points[0].y, 0.0);
  // The next one, 0.03 further on, is on the curve: (0.53 - 0.5)^0.5.
  EXPECT_NEAR(points[1].y, std::sqrt(points[1].x - 0.5), 1e-12);
}

// A power curve whose cut-off -d lies at or above the plot's top stress U
// once plotted a line of zeros: the step (U - cut-off) / 50 was negative, so
// every sample lay below the cut-off. The samples now start at the cut-off
// and climb by U / 50. For sample i the closed form of the curve gives
//   sigma_i = -d + i U / 50,
//   tau_i   = a (sigma_i + d)^b + c = a (i U / 50)^b + c   for i >= 1,
// and tau_0 = 0 at the cut-off itself, where the envelope begins.
TEST(JointStrengthEnvelope, ACutOffAboveTheTopIsPlottedUpwardFromTheCutOff) {
  struct Case {
    const char* name;
    double a, b, c, d, upper;
  };
  const Case cases[] = {
      // tau_i = 2 sqrt(i / 50) + 0.1 over 5 to 6.
      {"cut-off 5 over a top of 1", 2.0, 0.5, 0.1, -5.0, 1.0},
      // tau_i = i / 50: the cut-off on the top leaves no span either.
      {"cut-off on the top", 1.0, 1.0, 0.0, -1.0, 1.0},
      // tau_i = (2 i)^2 over 250 to 350 t/m2.
      {"cut-off 250 over a top of 100", 1.0, 2.0, 0.0, -250.0, 100.0},
      // (0.02 i)^1e9 is 0 below i = 50: tau_i = 1e9, and 2e9 at the end.
      {"a, b, c of 1e9, cut-off 1e9", 1e9, 1e9, 1e9, -1e9, 1.0},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    const CGraphPointArray points = SampleJointStrengthEnvelope(PowerCurve(row.a, row.b, row.c, row.d), row.upper);
    ASSERT_EQ(points.size(), 51u);
    EXPECT_EQ(points.front().x, -row.d);
    EXPECT_EQ(points.front().y, 0.0);
    for (std::size_t i = 1; i < points.size(); ++i) {
      const double share = static_cast<double>(i) * row.upper / 50.0;
      EXPECT_GT(points[i].x, points[i - 1].x) << i;
      EXPECT_NEAR(points[i].x, -row.d + share, 1e-12 * std::max(1.0, -row.d)) << i;
      const double tau = row.a * std::pow(share, row.b) + row.c;
      EXPECT_NEAR(points[i].y, tau, 1e-9 * std::max(1.0, tau)) << i;
    }
    EXPECT_GT(points.back().y, 0.0);
  }
}

// A cut-off so far above the top that adding the top to it changes no
// stress leaves nothing to plot: no samples, rather than 51 at one stress.
TEST(JointStrengthEnvelope, ACutOffBeyondTheResolutionOfTheTopGivesNoSamples) {
  EXPECT_TRUE(SampleJointStrengthEnvelope(PowerCurve(1, 0.5, 0, -1e20), 1.0).empty());
  EXPECT_EQ(SampleJointStrengthEnvelope(PowerCurve(1, 0.5, 0, -1e12), 1.0).size(), 51u);
}

}  // namespace
