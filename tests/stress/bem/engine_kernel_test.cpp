// The engine's matrices and field-point stresses, built on the stress kernel,
// against the same quantities built from the plain formulas
// (plain_stress_formulas.h) on the engine's own elements and loads: the
// matrices to the last bit of a float, the field-point stresses to within
// 1e-12 of their size. The boundaries are the examples' shapes and a fine
// circle, under a field inclined to the axis so that the antiplane system
// carries load too.

#include "tests/stress/bem/bem_test_support.h"
#include "tests/stress/bem/plain_stress_formulas.h"
#include "stress/bem/batch_math.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace
{
constexpr double kPoisson = 0.25;

// A 5 wide horseshoe: vertical walls 3 high under a half circle.
CPoint2DArray Horseshoe()
{
    CPoint2DArray points{{-2.5, 0.0}, {2.5, 0.0}, {2.5, 3.0}};
    for (int k = 1; k < 12; ++k)
    {
        const double angle = std::numbers::pi * k / 12.0;
        points.push_back({2.5 * std::cos(angle), 3.0 + 2.5 * std::sin(angle)});
    }
    points.push_back({-2.5, 3.0});
    points.push_back({-2.5, 0.0});
    return points;
}

struct Opening
{
    std::string name;
    CPoint2DArray boundary;
    int elements;
};

std::vector<Opening> Openings()
{
    return {{"square", {{-5, -5}, {5, -5}, {5, 5}, {-5, 5}, {-5, -5}}, 50},
            {"horseshoe", Horseshoe(), 50},
            // Enough pairs of elements, and of points and elements, for the
            // engine to share the rows out over the cores.
            {"circle", RegularPolygon(400, 3.0), 400}};
}

// Runs the engine's steps up to both assembled matrices.
class CAssembledEngine : public CBoundaryElementEngine
{
public:
    explicit CAssembledEngine(const Opening& opening)
    {
        SetTargetElementCount(opening.elements);
        SetElasticConstants(30000.0, kPoisson);
        SetBoundary(opening.boundary);
        SetInSituStress(InclinedFieldStress());
        BuildBoundaryLines();
        AllocateSolutionVectors();
        MakeElements();
        AllocateMatrices(GetElementCount());
        AssembleMatrices();
    }
    using CBoundaryElementEngine::GetMatrix;
    using CBoundaryElementEngine::GetOutOfPlaneMatrix;
};

// The plain stresses at element i's midpoint per unit loads of element j;
// zeros where the midpoint lies at an end of j.
std::array<double, 8> PlainAtMidpoint(const CBoundaryElement& target, const CBoundaryElement& source)
{
    const CInfluencePoint p = CInfluencePoint::Local(target.mid.x, target.mid.y, source.mid.x, source.mid.y,
                                                     source.HalfLength(), source.cosb, source.sinb);
    if (p.IsAtElementEnd())
        return {};
    return PlainStresses(p, kPoisson);
}

// Shear traction along element i and normal traction on its left-hand normal.
double Shear(double sxx, double syy, double sxy, double c, double s)
{
    return (syy - sxx) * s * c + (c * c - s * s) * sxy;
}
double Normal(double sxx, double syy, double sxy, double c, double s)
{
    return s * s * sxx - 2.0 * s * c * sxy + c * c * syy;
}

// The opening solved under the field inclined to the axis.
bool ComputeUnderInclinedField(CBoundaryElementEngine& engine, const Opening& opening)
{
    engine.SetTargetElementCount(opening.elements);
    engine.SetElasticConstants(30000.0, kPoisson);
    engine.SetBoundary(opening.boundary);
    engine.SetInSituStress(InclinedFieldStress());
    return engine.Compute();
}

// Points where the kernel's branches part: off every third element along its
// outward normal (a tenth of its length, just beyond, a third, one and three
// lengths), on its line within and beyond its neighbour, and a hair off that
// line below the out-of-plane switch and between the two switches.
std::vector<CPoint2D> PointsNearTheElements(const std::vector<CBoundaryElement>& elements)
{
    std::vector<CPoint2D> points;
    for (std::size_t j = 0; j < elements.size(); j += 3)
    {
        const CBoundaryElement& e = elements[j];
        const CPoint2D along{e.cosb, e.sinb};
        const CPoint2D outward{e.sinb, -e.cosb};
        for (double d : {0.1, 0.1000001, 0.3, 1.0, 3.0})
            points.push_back(e.mid + outward * (d * e.length));
        for (double d : {0.75, 1.5})
            points.push_back(e.mid + along * (d * e.length));
        for (double d : {1e-10, 1e-6})
            points.push_back(e.mid + along * (0.75 * e.length) + outward * (d * e.length));
    }
    return points;
}

// One unit in the last place of the float nearest v.
double FloatStep(double v)
{
    const float f = static_cast<float>(v);
    return std::nextafter(std::fabs(f), INFINITY) - std::fabs(f);
}
}

TEST(EngineKernel, MatricesEqualThePlainAssembly)
{
    for (const Opening& opening : Openings())
    {
        SCOPED_TRACE(opening.name);
        const CAssembledEngine engine(opening);
        const std::vector<CBoundaryElement>& e = engine.GetElements();
        const int n = engine.GetElementCount();
        long long entries = 0, equal = 0;
        for (int i = 0; i < n; ++i)
        {
            const double c = e[i].cosb;
            const double s = e[i].sinb;
            for (int j = 0; j < n; ++j)
            {
                const std::array<double, 8> k = PlainAtMidpoint(e[i], e[j]);
                double scale = 0.0;
                for (double v : k)
                    scale = std::max(scale, std::fabs(v));
                const double plain[5] = {Shear(k[0], k[1], k[2], c, s), Shear(k[3], k[4], k[5], c, s),
                                         Normal(k[0], k[1], k[2], c, s), Normal(k[3], k[4], k[5], c, s),
                                         c * k[7] - s * k[6]};
                const float assembled[5] = {engine.GetMatrix()[2 * i][2 * j], engine.GetMatrix()[2 * i][2 * j + 1],
                                            engine.GetMatrix()[2 * i + 1][2 * j],
                                            engine.GetMatrix()[2 * i + 1][2 * j + 1],
                                            engine.GetOutOfPlaneMatrix()[i][j]};
                for (int q = 0; q < 5; ++q)
                {
                    if (std::fabs(plain[q]) > 1e-6 * scale)
                    {
                        ++entries;
                        equal += assembled[q] == static_cast<float>(plain[q]);
                    }
                    ASSERT_LE(std::fabs(assembled[q] - plain[q]), std::max(FloatStep(plain[q]), 1e-12 * scale))
                        << "row " << i << " column " << j << " entry " << q;
                }
            }
        }
        // An entry of some size within 1e-12 rounds to another float only
        // when it lies that close to the midpoint between two floats: next to
        // never.
        EXPECT_GE(equal, entries - entries / 10000);
        EXPECT_GT(entries, n * n);
    }
}

// The engine's stress at a point is the far field less the induced stress
// summed over its elements' loads: adding the plain sum over the same loads
// must give back the far field.
TEST(EngineKernel, FieldPointsEqualThePlainSums)
{
    const CStressTensor farField = *InclinedFieldStress().GetSectionStress();
    for (const Opening& opening : Openings())
    {
        SCOPED_TRACE(opening.name);
        CBoundaryElementEngine engine;
        ASSERT_TRUE(ComputeUnderInclinedField(engine, opening));
        for (int ring = 0; ring < 5; ++ring)
            for (int k = 0; k < 72; ++k)
                engine.AddFieldPoint(PolarPoint(5.3 + 1.5 * ring * ring, 5.0 * k + 3.0));
        for (const CPoint2D& p : PointsNearTheElements(engine.GetElements()))
            engine.AddFieldPoint(p);
        ASSERT_TRUE(engine.SolveFieldPoints());

        const std::vector<CBoundaryElement>& elements = engine.GetElements();
        int compared = 0;
        for (int i = 0; i < engine.GetFieldPointCount(); ++i)
        {
            const CFieldPoint& point = *engine.GetFieldPoint(i);
            if (!point.IsValid())
                continue;
            double induced[5] = {};
            double size = 0.0;
            for (std::size_t j = 0; j < elements.size(); ++j)
            {
                const CBoundaryElement& e = elements[j];
                const std::array<double, 8> k = PlainStresses(
                    CInfluencePoint::Local(point.x, point.y, e.mid.x, e.mid.y, e.HalfLength(), e.cosb, e.sinb),
                    kPoisson);
                const double ps = engine.GetInPlaneSolution()[2 * j];
                const double pn = engine.GetInPlaneSolution()[2 * j + 1];
                const double pz = engine.GetOutOfPlaneSolution()[j];
                const double terms[5] = {ps * k[0] + pn * k[3], ps * k[1] + pn * k[4], ps * k[2] + pn * k[5],
                                         pz * k[6], pz * k[7]};
                for (int q = 0; q < 5; ++q)
                {
                    induced[q] += terms[q];
                    size = std::max(size, std::fabs(terms[q]));
                }
            }
            const double got[5] = {point.sxx + induced[0], point.syy + induced[1], point.sxy + induced[2],
                                   point.sxz + induced[3], point.syz + induced[4]};
            const double want[5] = {farField.xx, farField.yy, farField.xy, farField.xz, farField.yz};
            for (int q = 0; q < 5; ++q)
                EXPECT_NEAR(got[q], want[q], 1e-12 * std::max(size, 20.0)) << "point " << i << " component " << q;
            ++compared;
        }
        EXPECT_GE(compared, 300);
    }
}

// Where the processor has AVX2 the field points sum four elements at a time
// through the library's vector logarithm and arctangent; elsewhere they take
// std::log and std::atan pair by pair, the kernel's own arithmetic. Both must
// mark the same points as lying at an element end and agree within 1e-12 of
// the stresses' size everywhere, near the elements and on their lines too.
TEST(EngineKernel, VectorAndScalarFieldPointsAgree)
{
    if (!BatchMathIsVectorised())
        GTEST_SKIP() << "no AVX2: the field points take the scalar sums alone";
    for (const Opening& opening : Openings())
    {
        SCOPED_TRACE(opening.name);
        CBoundaryElementEngine engine;
        ASSERT_TRUE(ComputeUnderInclinedField(engine, opening));
        std::vector<CFieldPoint> points;
        std::vector<CPoint2D> places = PointsNearTheElements(engine.GetElements());
        for (const CBoundaryElement& e : engine.GetElements())
            places.push_back(e.start);
        for (const CPoint2D& p : places)
        {
            CFieldPoint& point = points.emplace_back();
            point.label = static_cast<int>(points.size());
            point.x = p.x;
            point.y = p.y;
        }
        std::vector<CFieldPoint> vector = points;
        ASSERT_TRUE(engine.SolveFieldPointsOf(vector));
        AllowVectorBatchMath(false);
        std::vector<CFieldPoint> scalar = points;
        const bool solved = engine.SolveFieldPointsOf(scalar);
        AllowVectorBatchMath(true);
        ASSERT_TRUE(solved);
        int ends = 0;
        for (std::size_t i = 0; i < points.size(); ++i)
        {
            SCOPED_TRACE(i);
            ASSERT_EQ(vector[i].label, scalar[i].label);
            ends += scalar[i].IsValid() ? 0 : 1;
            const double got[] = {vector[i].sxx, vector[i].syy, vector[i].szz, vector[i].sxy,
                                  vector[i].sxz, vector[i].syz, vector[i].sigma1, vector[i].sigma3};
            const double want[] = {scalar[i].sxx, scalar[i].syy, scalar[i].szz, scalar[i].sxy,
                                   scalar[i].sxz, scalar[i].syz, scalar[i].sigma1, scalar[i].sigma3};
            double size = 20.0;
            for (double v : want)
                size = std::max(size, std::fabs(v));
            for (int q = 0; q < 8; ++q)
                EXPECT_NEAR(got[q], want[q], 1e-12 * size) << "component " << q;
        }
        // Every element's start is an end, and so is a point a length and a half along an element of equal ones.
        EXPECT_GE(ends, static_cast<int>(engine.GetElements().size()));
        EXPECT_LT(ends, static_cast<int>(points.size()) / 2);
    }
}
