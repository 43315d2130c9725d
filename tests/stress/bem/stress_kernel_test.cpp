// The stress kernel forms each point-element pair's stresses from one
// logarithm and one arctangent; the plain formulas take two of each and work
// the in-plane and the antiplane stresses apart. Both must give the same
// stresses to within 1e-12 of the pair's largest stress, at points where the
// two can part: on the element's line inside and beyond the element, just
// clear of its ends, between the two line switches (where the in-plane angle
// takes its limit on the line and the antiplane one does not), right beside
// the element, and far away, for elements of any length and direction.

#include "stress/bem/stress_kernel.h"
#include "tests/stress/bem/plain_stress_formulas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace
{
constexpr double kPoisson = 0.2;

std::array<double, 8> KernelStresses(const CStressKernel& kernel, const CInfluencePoint& p)
{
    CStressInfluence s{};
    EXPECT_TRUE(kernel.Evaluate(p, s));
    return {s.shearXX, s.shearYY, s.shearXY, s.normalXX, s.normalYY, s.normalXY, s.xz, s.yz};
}

struct KernelPoint
{
    std::string name;
    double xbar; // in half lengths
    double ybar;
};

std::vector<KernelPoint> Points()
{
    return {
        {"midpoint", 0.0, 0.0},
        {"on the line inside", 0.63, 0.0},
        {"on the line beyond the end", 1.7, 0.0},
        {"on the line behind the start", -3.0, 0.0},
        {"just clear of an end, on the line", 1.0 + 2e-4, 0.0},
        {"just clear of an end, off the line", 1.0, -1.5e-4},
        {"a hair below the line", 0.2, -1e-10},
        {"between the switches, rock side", 0.2, -1e-5},
        {"between the switches, opening side", -0.7, 3e-6},
        {"just beyond the in-plane switch", 0.4, -1.1e-4},
        {"beside the element", 0.3, 0.7},
        {"close beside, opening side", -0.45, 0.02},
        {"near the circle over the element", 0.6, 0.8},
        {"off an end at 45 degrees", 1.5, -0.5},
        {"ten lengths away", 17.0, -9.0},
        {"fifty lengths away", -60.0, 80.0},
    };
}

} // namespace

TEST(StressKernel, AgreesWithThePlainFormulas)
{
    CStressKernel kernel;
    kernel.SetPoissonRatio(kPoisson);
    for (double a : {1e-3, 0.5, 40.0})
    {
        for (double degrees : {0.0, 30.0, 90.0, 200.0, 317.0})
        {
            const double beta = degrees * std::numbers::pi / 180.0;
            for (const KernelPoint& point : Points())
            {
                SCOPED_TRACE(point.name + ", a = " + std::to_string(a) + ", beta = " + std::to_string(degrees));
                const CInfluencePoint p{point.xbar * a, point.ybar * a, a, std::cos(beta), std::sin(beta)};
                const std::array<double, 8> plain = PlainStresses(p, kPoisson);
                const std::array<double, 8> kernelled = KernelStresses(kernel, p);
                double largest = 0.0;
                for (double v : plain)
                    largest = std::max(largest, std::fabs(v));
                ASSERT_GT(largest, 0.0);
                for (std::size_t k = 0; k < plain.size(); ++k)
                    EXPECT_NEAR(kernelled[k], plain[k], 1e-12 * largest) << "stress " << k;
            }
        }
    }
}

// The two angles part only between the switches: there the in-plane stresses
// see the element's full angle pi, the antiplane ones the arctangent's value,
// which is pi less twice the small angle 2 |y| / a seen from the midpoint.
TEST(StressKernel, AnglesPartOnlyBetweenTheSwitches)
{
    struct Row
    {
        const char* name;
        double ybar;
        bool apart;
    };
    const Row rows[] = {{"on the line", 0.0, false},
                        {"below 1e-8 a", -5e-9, false},
                        {"between the switches", -1e-6, true},
                        {"beyond 1e-4 a", -2e-4, false}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        CElementTerms t{};
        ASSERT_TRUE(CStressKernel::Terms({0.0, row.ybar, 1.0, 1.0, 0.0}, t));
        EXPECT_EQ(t.inPlaneAngle != t.outOfPlaneAngle, row.apart);
        if (row.apart)
        {
            EXPECT_EQ(t.inPlaneAngle, std::numbers::pi);
            EXPECT_NEAR(t.outOfPlaneAngle, std::numbers::pi - 2.0 * std::fabs(row.ybar), 1e-15);
        }
    }
}

// At an end (within 1e-4 of the half length) no stress can be formed, and the
// output is left as it was.
TEST(StressKernel, RefusesPointsAtAnEnd)
{
    CStressKernel kernel;
    kernel.SetPoissonRatio(kPoisson);
    CStressInfluence s{};
    s.yz = 7.0;
    EXPECT_FALSE(kernel.Evaluate({1.0 - 5e-5, 0.0, 1.0, 1.0, 0.0}, s));
    EXPECT_FALSE(kernel.Evaluate({-1.0, 3e-5, 1.0, 0.6, 0.8}, s));
    EXPECT_EQ(s.yz, 7.0);
}
