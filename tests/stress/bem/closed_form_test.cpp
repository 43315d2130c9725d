// The boundary-element engine against classical closed-form solutions for a
// circular hole of radius R = 1 in an infinite plate: Kirsch (biaxial far field),
// Lamé (internal pressure) and antiplane shear. The hole is a regular N-gon with
// its vertices on the circle, so the numerical error has two parts: the
// polygon's departure from the circle and the constant-element approximation.
// Both shrink as N grows; the tests require the error to fall at least as fast
// as 0.35 per fourfold refinement.
//
// All stresses are compression positive, as the engine hands them out.

#include "tests/stress/bem/bem_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace
{
constexpr double kPoisson = 0.2;
constexpr double kHorizontal = 10.0; // far field along x'
constexpr double kVertical = 20.0;   // far field along y'
constexpr double kAxial = 15.0;      // far field along the tunnel axis

// Kirsch. For a far field px along x and py along y around a traction-free hole
// of radius R, with P = (px + py) / 2 and Q = (px - py) / 2 and theta measured
// from x, superposing the uniaxial solutions (the y load is the x load turned
// by 90 degrees, which flips the sign of cos 2theta and sin 2theta):
//   srr = P (1 - R²/r²) + Q (1 - 4R²/r² + 3R⁴/r⁴) cos 2theta
//   stt = P (1 + R²/r²) - Q (1 + 3R⁴/r⁴) cos 2theta
//   srt = -Q (1 + 2R²/r² - 3R⁴/r⁴) sin 2theta
// turned into section axes by the usual tensor rotation. In plane strain the
// axial stress changes by nu times the change of sxx + syy = srr + stt, which is
// -4 Q (R²/r²) cos 2theta.
CStressTensor Kirsch(double px, double py, double pz, double r, double theta)
{
    const double p = 0.5 * (px + py);
    const double q = 0.5 * (px - py);
    const double a2 = 1.0 / (r * r);
    const double a4 = a2 * a2;
    const double c2 = std::cos(2.0 * theta);
    const double s2 = std::sin(2.0 * theta);
    CStressTensor s = FromPolar(p * (1.0 - a2) + q * (1.0 - 4.0 * a2 + 3.0 * a4) * c2,
                                p * (1.0 + a2) - q * (1.0 + 3.0 * a4) * c2,
                                -q * (1.0 + 2.0 * a2 - 3.0 * a4) * s2, theta);
    s.zz = pz - kPoisson * 4.0 * q * a2 * c2;
    return s;
}

// Lamé. A hole of radius R under internal pressure p in an infinite plate
// with no far field: srr = p R²/r² (compressive), stt = -p R²/r², no shear.
// srr + stt = 0, so the plane-strain axial stress stays 0.
CStressTensor Lame(double pressure, double r, double theta)
{
    const double a2 = 1.0 / (r * r);
    return FromPolar(pressure * a2, -pressure * a2, 0.0, theta);
}

// Antiplane shear. A far field sxz = tau around a hole whose surface carries
// no out-of-plane traction: the displacement w = (tau / G) (r + R²/r) cos theta
// is harmonic and gives srz = G dw/dr = tau (1 - R²/r²) cos theta, zero at r = R,
// and stz = (G/r) dw/dtheta = -tau (1 + R²/r²) sin theta. Turned into section
// axes: sxz = srz cos - stz sin = tau (1 - R²/r² cos 2theta) and
// syz = srz sin + stz cos = -tau R²/r² sin 2theta. The in-plane stresses stay 0.
CStressTensor Antiplane(double tau, double r, double theta)
{
    const double a2 = 1.0 / (r * r);
    CStressTensor s;
    s.xz = tau * (1.0 - a2 * std::cos(2.0 * theta));
    s.yz = -tau * a2 * std::sin(2.0 * theta);
    return s;
}

struct CClosedFormCase
{
    std::string name;
    double largestApplied;
    std::function<void(CBoundaryElementEngine&, int n)> setUp;
    std::function<CStressTensor(double r, double theta)> exact;
};

std::vector<CClosedFormCase> Cases()
{
    return {
        {"Kirsch", kVertical,
         [](CBoundaryElementEngine& e, int n) {
             e.SetBoundary(RegularPolygon(n, 1.0));
             e.SetInSituStress(SectionAlignedStress(kVertical, kHorizontal, kAxial));
         },
         [](double r, double t) { return Kirsch(kHorizontal, kVertical, kAxial, r, t); }},
        {"Lame", 10.0,
         [](CBoundaryElementEngine& e, int n) {
             const CPoint2DArray polygon = RegularPolygon(n, 1.0);
             e.SetBoundaryWithValues(polygon, std::vector<int>(n, -1), std::vector<double>(n, 10.0),
                                     std::vector<double>(n, 0.0));
             e.SetInSituStress(SectionAlignedStress(0.0, 0.0, 0.0));
         },
         [](double r, double t) { return Lame(10.0, r, t); }},
        {"Antiplane", 8.0,
         [](CBoundaryElementEngine& e, int n) {
             // sigma 1 = 8 along trend 135 and sigma 3 = -8 along trend 45 lie
             // at 45 degrees between x' (east) and z' (south): pure sxz = 8.
             CInSituStressInput input = SectionAlignedStress(8.0, -8.0, 0.0);
             input.m_sigma1_trend = 135.0;
             input.m_sigma1_plunge = 0.0;
             input.m_sigma3_trend = 45.0;
             input.m_sigma3_plunge = 0.0;
             e.SetBoundary(RegularPolygon(n, 1.0));
             e.SetInSituStress(input);
         },
         [](double r, double t) { return Antiplane(8.0, r, t); }},
    };
}

// Largest error of any stress component at r = 1.2 and 2.0 on the horizontal
// axis, the vertical axis and at 45 degrees, over the largest applied stress.
double RelativeError(const CClosedFormCase& c, int n, int solver)
{
    CBoundaryElementEngine engine;
    engine.SetTargetElementCount(n);
    engine.SetElasticConstants(30000.0, kPoisson);
    engine.SetSolver(solver);
    c.setUp(engine, n);
    EXPECT_TRUE(engine.Compute());
    EXPECT_EQ(engine.GetElementCount(), n);

    struct CPolar
    {
        double r, degrees;
    };
    const std::vector<CPolar> points = {{1.2, 0}, {1.2, 45}, {1.2, 90}, {2.0, 0}, {2.0, 45}, {2.0, 90}};
    engine.ClearFieldPoints();
    for (const CPolar& p : points)
        engine.AddFieldPoint(PolarPoint(p.r, p.degrees));
    EXPECT_TRUE(engine.SolveFieldPoints());

    double worst = 0.0;
    for (int i = 0; i < static_cast<int>(points.size()); ++i)
    {
        const CFieldPoint* fp = engine.GetFieldPoint(i);
        EXPECT_TRUE(fp != nullptr && fp->IsValid());
        if (fp == nullptr)
            continue;
        const double theta = points[static_cast<std::size_t>(i)].degrees * std::numbers::pi / 180.0;
        worst = std::fmax(worst, LargestDifference(ResultTensor(*fp), c.exact(points[static_cast<std::size_t>(i)].r, theta)));
    }
    return worst / c.largestApplied;
}

class ClosedFormTest : public ::testing::TestWithParam<int>
{
};
}

TEST_P(ClosedFormTest, AgreesAndConvergesWithRefinement)
{
    for (const CClosedFormCase& c : Cases())
    {
        SCOPED_TRACE(c.name);
        const double coarse = RelativeError(c, 50, GetParam());
        const double fine = RelativeError(c, 200, GetParam());
        EXPECT_LT(coarse, 0.03);
        EXPECT_LT(fine, 0.01);
        EXPECT_LE(fine, 0.35 * coarse);
    }
}

// With the vertical far field twice the horizontal one, Kirsch puts the
// largest tangential stress at the springline (theta = 0 and 180 degrees):
// stt = P (1 + R²/r²) - Q (1 + 3R⁴/r⁴) cos 2theta with Q < 0 peaks where cos 2theta = 1.
TEST_P(ClosedFormTest, LargestTangentialStressIsAtTheSpringline)
{
    CBoundaryElementEngine engine;
    engine.SetTargetElementCount(50);
    engine.SetElasticConstants(30000.0, kPoisson);
    engine.SetSolver(GetParam());
    engine.SetBoundary(RegularPolygon(50, 1.0));
    engine.SetInSituStress(SectionAlignedStress(kVertical, kHorizontal, kAxial));
    ASSERT_TRUE(engine.Compute());

    engine.ClearFieldPoints();
    for (int degrees = 0; degrees < 360; degrees += 5)
        engine.AddFieldPoint(PolarPoint(1.2, degrees));
    ASSERT_TRUE(engine.SolveFieldPoints());

    int peak = -1;
    double largest = -1e300;
    for (int i = 0; i < engine.GetFieldPointCount(); ++i)
    {
        const CFieldPoint& p = *engine.GetFieldPoint(i);
        const double t = 5.0 * i * std::numbers::pi / 180.0;
        const double c = std::cos(t);
        const double s = std::sin(t);
        const double tangential = p.sxx * s * s + p.syy * c * c - 2.0 * p.sxy * s * c;
        if (tangential > largest)
        {
            largest = tangential;
            peak = 5 * i;
        }
    }
    EXPECT_TRUE(peak == 0 || peak == 180) << "peak at " << peak << " degrees";
    EXPECT_NEAR(largest, Kirsch(kHorizontal, kVertical, kAxial, 1.2, 0.0).yy, 0.03 * kVertical);
}

INSTANTIATE_TEST_SUITE_P(BothSolvers, ClosedFormTest,
                         ::testing::Values(CBoundaryElementEngine::kSolverBiConjugateGradient,
                                           CBoundaryElementEngine::kSolverGaussianElimination),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("BiConjugateGradient") : std::string("Elimination");
                         });
