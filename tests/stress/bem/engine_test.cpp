// The boundary-element engine's interface: discretisation, input checks,
// failures, field-point bookkeeping and unit independence.

#include "tests/stress/bem/bem_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

namespace
{
const CPoint2DArray kUnitSquare = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};

// An engine set up completely on a boundary, reporting to `reporter`.
struct CEngineFixture
{
    CRecordingErrorReporter reporter;
    CBoundaryElementEngine engine{&reporter};

    explicit CEngineFixture(const CPoint2DArray& boundary = RegularPolygon(40, 1.0), int target = 40)
    {
        engine.SetTargetElementCount(target);
        engine.SetElasticConstants(30000.0, 0.25);
        engine.SetBoundary(boundary);
        engine.SetInSituStress(SectionAlignedStress(20.0, 10.0, 15.0));
    }
};

class CProgressRecorder : public CBoundaryElementEngine
{
public:
    using CBoundaryElementEngine::CBoundaryElementEngine;
    void ReportProgress(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};
}

// Square of side 1, target 50: L = 4, a = 0.08, 1 / 0.08 + 0.49999999 = 12.99…
// truncates to 12 elements per side, N = 48, shortest element 1/12.
TEST(BoundaryDiscretisation, SquareWithTheDefaultTarget)
{
    CEngineFixture f(kUnitSquare, 50);
    ASSERT_TRUE(f.engine.Compute());
    EXPECT_EQ(f.engine.GetElementCount(), 48);
    EXPECT_EQ(f.engine.GetBoundaryLineCount(), 4);
    double shortest = 0.0;
    ASSERT_TRUE(f.engine.GetMinimumElementLength(shortest));
    EXPECT_NEAR(shortest, 1.0 / 12.0, 1e-15);
    EXPECT_EQ(f.engine.GetBoundaryPolylines()[0].elementCounts, (std::vector<int>{12, 12, 12, 12}));
}

TEST(BoundaryDiscretisation, ElementsRunAlongEachLineFromItsStart)
{
    CRecordingErrorReporter reporter;
    CBoundaryElementEngine engine(&reporter);
    engine.SetBoundaryWithValues({{0, 0}, {3, 0}, {3, 3}}, {3, 0}, {0, 0}, {0, 0});
    engine.SetInSituStress(SectionAlignedStress(1.0, 1.0, 1.0));
    ASSERT_TRUE(engine.Compute());
    ASSERT_EQ(engine.GetElementCount(), 3);
    for (int j = 0; j < 3; ++j)
    {
        const CBoundaryElement& e = engine.GetElements()[static_cast<std::size_t>(j)];
        EXPECT_EQ(e.start.x, j);
        EXPECT_EQ(e.mid.x, j + 0.5);
        EXPECT_EQ(e.length, 1.0);
        EXPECT_EQ(e.cosb, 1.0);
        EXPECT_EQ(e.sinb, 0.0);
    }
}

// A repeated vertex makes a zero-length segment: it is skipped, not turned into
// an element without direction.
TEST(BoundaryDiscretisation, ZeroLengthSegmentsAreSkipped)
{
    CEngineFixture f({{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, 50);
    ASSERT_TRUE(f.engine.Compute());
    EXPECT_EQ(f.engine.GetElementCount(), 48);
    for (const CBoundaryElement& e : f.engine.GetElements())
        EXPECT_TRUE(std::isfinite(e.cosb) && std::isfinite(e.sinb));
}

struct CFailureCase
{
    std::string name;
    std::string message;
    void (*breakIt)(CBoundaryElementEngine&);

    friend void PrintTo(const CFailureCase& c, std::ostream* os) { *os << c.name; }
};

class EngineFailureTest : public ::testing::TestWithParam<CFailureCase>
{
};

// Each failure reports one clear message, returns false and leaves the engine
// uncomputed.
TEST_P(EngineFailureTest, ReportsOnceAndFails)
{
    CRecordingErrorReporter reporter;
    CBoundaryElementEngine engine(&reporter);
    engine.SetTargetElementCount(40);
    engine.SetBoundary(RegularPolygon(40, 1.0));
    engine.SetInSituStress(SectionAlignedStress(20.0, 10.0, 15.0));
    GetParam().breakIt(engine);
    EXPECT_FALSE(engine.Compute());
    EXPECT_FALSE(engine.IsComputed());
    ASSERT_EQ(reporter.GetMessages().size(), 1u);
    EXPECT_NE(reporter.GetMessages()[0].find(GetParam().message), std::string::npos) << reporter.GetMessages()[0];
}

INSTANTIATE_TEST_SUITE_P(
    Engine, EngineFailureTest,
    ::testing::Values(
        CFailureCase{"IncompleteFieldStress", "incomplete",
                     [](CBoundaryElementEngine& e) { EXPECT_FALSE(e.SetInSituStress(CInSituStressInput{})); }},
        CFailureCase{"IncompleteGravity", "incomplete",
                     [](CBoundaryElementEngine& e) {
                         EXPECT_FALSE(e.SetGravitationalFieldStress(CGravityStressInput{}));
                     }},
        CFailureCase{"ParallelDirections", "parallel",
                     [](CBoundaryElementEngine& e) {
                         CInSituStressInput input = SectionAlignedStress(20.0, 10.0, 15.0);
                         input.m_sigma3_plunge = 90.0;
                         EXPECT_FALSE(e.SetInSituStress(input));
                     }},
        CFailureCase{"PoissonZero", "Poisson's ratio", [](CBoundaryElementEngine& e) { e.SetElasticConstants(1e4, 0.0); }},
        CFailureCase{"PoissonHalf", "Poisson's ratio", [](CBoundaryElementEngine& e) { e.SetElasticConstants(1e4, 0.5); }},
        CFailureCase{"PoissonNegative", "Poisson's ratio",
                     [](CBoundaryElementEngine& e) { e.SetElasticConstants(1e4, -0.1); }},
        CFailureCase{"PoissonNotANumber", "Poisson's ratio",
                     [](CBoundaryElementEngine& e) { e.SetElasticConstants(1e4, std::nan("")); }},
        CFailureCase{"NoElementsWanted", "at least 1", [](CBoundaryElementEngine& e) { e.SetTargetElementCount(0); }},
        // 40 elements need (80)^2 x 4 = 25600 bytes.
        CFailureCase{"OverMemoryBudget", "mem alloc error in alloc matrix",
                     [](CBoundaryElementEngine& e) { e.SetMemoryBudget(25599); }}),
    [](const ::testing::TestParamInfo<CFailureCase>& info) { return info.param.name; });

TEST(BoundaryElementEngine, ZeroLengthBoundaryAloneIsRefused)
{
    CEngineFixture f({{2, 2}, {2, 2}, {2, 2}});
    EXPECT_FALSE(f.engine.Compute());
    ASSERT_EQ(f.reporter.GetMessages().size(), 1u);
    EXPECT_NE(f.reporter.GetMessages()[0].find("zero length"), std::string::npos);
}

TEST(BoundaryElementEngine, MemoryBudgetJustLargeEnoughIsAccepted)
{
    CEngineFixture f;
    f.engine.SetMemoryBudget(25600);
    EXPECT_TRUE(f.engine.Compute());
}

TEST(BoundaryElementEngine, SecondComputeStartsFromACleanBoundary)
{
    CEngineFixture f;
    ASSERT_TRUE(f.engine.Compute());
    f.engine.AddFieldPoint({0.0, 1.5});
    ASSERT_TRUE(f.engine.SolveFieldPoints());
    const CFieldPoint first = *f.engine.GetFieldPoint(0);

    ASSERT_TRUE(f.engine.Compute());
    EXPECT_EQ(f.engine.GetElementCount(), 40);
    EXPECT_EQ(f.engine.GetBoundaryLineCount(), 40);
    const CFieldPoint second = *f.engine.GetFieldPoint(0);
    EXPECT_EQ(second.sxx, first.sxx);
    EXPECT_EQ(second.syy, first.syy);
}

TEST(BoundaryElementEngine, FieldPointsBeforeComputeFail)
{
    CEngineFixture f;
    f.engine.AddFieldPoint({0.0, 2.0});
    EXPECT_FALSE(f.engine.SolveFieldPoints());
    EXPECT_EQ(f.reporter.GetMessages().size(), 1u);
}

TEST(BoundaryElementEngine, ComputeWithoutFieldStressFails)
{
    CBoundaryElementEngine engine; // no reporter: the engine keeps its messages
    engine.SetBoundary(kUnitSquare);
    EXPECT_FALSE(engine.Compute());
    ASSERT_EQ(engine.GetOwnMessages().GetMessages().size(), 1u);
    EXPECT_EQ(engine.GetOwnMessages().GetMessages()[0], "No field stress has been set - can not compute stresses");
}

TEST(FieldPoints, IndexesAndOrder)
{
    CEngineFixture f;
    EXPECT_EQ(f.engine.GetFieldPoint(0), nullptr);
    ASSERT_TRUE(f.engine.Compute());
    f.engine.ClearFieldPoints();
    const CPoint2D points[] = {{2, 0}, {0, 2}, {-2, 0}};
    for (const CPoint2D& p : points)
        f.engine.AddFieldPoint(p);
    ASSERT_EQ(f.engine.GetFieldPointCount(), 3);
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_NE(f.engine.GetFieldPoint(i), nullptr);
        EXPECT_EQ(f.engine.GetFieldPoint(i)->x, points[i].x);
        EXPECT_EQ(f.engine.GetFieldPoint(i)->y, points[i].y);
    }
    EXPECT_EQ(f.engine.GetFieldPoint(3), nullptr);
    EXPECT_EQ(f.engine.GetFieldPoint(-1), nullptr);
}

// A point on a vertex lies at the end of two elements: it is marked invalid
// with zero results, never handed out as a valid zero stress.
TEST(FieldPoints, PointAtAnElementEndIsMarkedInvalid)
{
    CEngineFixture f;
    ASSERT_TRUE(f.engine.Compute());
    f.engine.AddFieldPoint({1.0, 0.0});
    f.engine.AddFieldPoint({2.0, 0.0});
    ASSERT_TRUE(f.engine.SolveFieldPoints());
    const CFieldPoint& atVertex = *f.engine.GetFieldPoint(0);
    EXPECT_FALSE(atVertex.IsValid());
    EXPECT_EQ(atVertex.sxx, 0.0);
    EXPECT_EQ(atVertex.sigma1, 0.0);
    EXPECT_TRUE(f.engine.GetFieldPoint(1)->IsValid());

    // Solving again leaves it invalid.
    ASSERT_TRUE(f.engine.SolveFieldPoints());
    EXPECT_FALSE(f.engine.GetFieldPoint(0)->IsValid());
}

TEST(FieldPoints, ProgressIsReportedForMoreThanTwoPoints)
{
    CProgressRecorder engine;
    engine.SetTargetElementCount(20);
    engine.SetBoundary(RegularPolygon(20, 1.0));
    engine.SetInSituStress(SectionAlignedStress(20.0, 10.0, 15.0));
    ASSERT_TRUE(engine.Compute());
    EXPECT_EQ(engine.texts, (std::vector<std::string>{"Assembling Matrix\n", "Solving Matrix (BI-JCG Iteration)\n",
                                                      "Assembling Matrix", "Solving Matrix (BI-JCG Iteration)\n"}));
    engine.texts.clear();
    engine.AddFieldPoint({0, 2});
    engine.AddFieldPoint({0, 3});
    ASSERT_TRUE(engine.SolveFieldPoints());
    EXPECT_TRUE(engine.texts.empty());
    engine.AddFieldPoint({0, 4});
    ASSERT_TRUE(engine.SolveFieldPoints());
    EXPECT_EQ(engine.texts, (std::vector<std::string>{"Solving Field Points"}));
}

// Far from the opening the induced stresses die away as 1/r^2: at r = 50
// the stresses are the far field to within 2 x 20 x (1/50)^2 (the largest
// Kirsch perturbation term, 3Q or 2P times R^2/r^2, is below 2 x 20 R^2/r^2).
TEST(FieldPoints, FarFromTheOpeningTheFieldStressRemains)
{
    CEngineFixture f;
    ASSERT_TRUE(f.engine.Compute());
    f.engine.AddFieldPoint({50.0, 0.0});
    ASSERT_TRUE(f.engine.SolveFieldPoints());
    const CFieldPoint& p = *f.engine.GetFieldPoint(0);
    const double bound = 2.0 * 20.0 / 2500.0;
    EXPECT_NEAR(p.sxx, 10.0, bound);
    EXPECT_NEAR(p.syy, 20.0, bound);
    EXPECT_NEAR(p.szz, 15.0, bound);
    EXPECT_NEAR(p.sigma1, 20.0, bound);
    EXPECT_NEAR(p.sigma3, 10.0, bound);
}

// The same model in another length unit: a circle of radius 10 or 0.01 with
// the points scaled alike must give the same stresses, since elasticity
// without body forces has no length scale.
TEST(BoundaryElementEngine, ResultsDoNotDependOnTheLengthUnit)
{
    CInSituStressInput field = SectionAlignedStress(20.0, 10.0, 15.0);
    field.m_sigma1_trend = 60.0; // an inclined field, so every component is non-zero
    field.m_sigma1_plunge = 50.0;
    field.m_sigma3_trend = 150.0;
    field.m_sigma3_plunge = 0.0;
    const CPoint2D points[] = {{1.2, 0.0}, {0.9, 0.9}, {0.0, 2.0}, {-1.02, 0.1}};

    auto solve = [&](double scale, int solver) {
        CBoundaryElementEngine engine;
        engine.SetTargetElementCount(60);
        engine.SetSolver(solver);
        engine.SetBoundary(RegularPolygon(60, scale));
        engine.SetInSituStress(field);
        EXPECT_TRUE(engine.Compute());
        for (const CPoint2D& p : points)
            engine.AddFieldPoint(p * scale);
        EXPECT_TRUE(engine.SolveFieldPoints());
        std::vector<CFieldPoint> results;
        for (int i = 0; i < engine.GetFieldPointCount(); ++i)
            results.push_back(*engine.GetFieldPoint(i));
        return results;
    };
    for (int solver : {0, 1})
    {
        const std::vector<CFieldPoint> reference = solve(1.0, solver);
        for (double scale : {10.0, 0.01})
        {
            SCOPED_TRACE(scale);
            const std::vector<CFieldPoint> scaled = solve(scale, solver);
            for (std::size_t i = 0; i < reference.size(); ++i)
            {
                EXPECT_TRUE(scaled[i].IsValid());
                EXPECT_LE(LargestDifference(ResultTensor(scaled[i]), ResultTensor(reference[i])), 1e-6 * 20.0);
                EXPECT_NEAR(scaled[i].sigma1, reference[i].sigma1, 1e-6 * 20.0);
            }
        }
    }
}

// A gravitational field deep below the surface is nearly uniform over the
// opening: 1000 units deep with unit weight 0.02 gives a vertical 20 at the
// centre, and theta = 0 (horizontal trend opposite the axis trend) makes
// sxx = 0.5 x 20 = 10 and szz = 0.75 x 20 = 15. Kirsch for that uniform field
// then holds to within the variation of the field over the points (0.02 per
// unit of height, r <= 2) plus the discretisation error.
TEST(BoundaryElementEngine, DeepGravitationalFieldFollowsKirsch)
{
    CGravityStressInput gravity;
    gravity.m_axis_trend = 0.0;
    gravity.m_surface_elevation = 1000.0;
    gravity.m_unit_weight = 0.02;
    gravity.m_horizontal_trend = 180.0;
    gravity.m_ratio_along = 0.75;
    gravity.m_ratio_across = 0.5;

    CBoundaryElementEngine reference;
    reference.SetTargetElementCount(100);
    reference.SetBoundary(RegularPolygon(100, 1.0));
    reference.SetInSituStress(SectionAlignedStress(20.0, 10.0, 15.0));
    CBoundaryElementEngine engine;
    engine.SetTargetElementCount(100);
    engine.SetBoundary(RegularPolygon(100, 1.0));
    ASSERT_TRUE(engine.SetGravitationalFieldStress(gravity));
    ASSERT_TRUE(engine.Compute());
    ASSERT_TRUE(reference.Compute());
    for (const CPoint2D& p : {CPoint2D{1.5, 0.0}, CPoint2D{0.0, 2.0}, CPoint2D{0.0, -2.0}, CPoint2D{1.0, 1.0}})
    {
        engine.AddFieldPoint(p);
        reference.AddFieldPoint(p);
    }
    ASSERT_TRUE(engine.SolveFieldPoints());
    ASSERT_TRUE(reference.SolveFieldPoints());
    for (int i = 0; i < engine.GetFieldPointCount(); ++i)
    {
        const CFieldPoint& g = *engine.GetFieldPoint(i);
        const CFieldPoint& u = *reference.GetFieldPoint(i);
        EXPECT_NEAR(g.syy, u.syy, 0.02 * 2.0 * 1.5);
        EXPECT_NEAR(g.sxx, u.sxx, 0.02 * 2.0 * 1.5);
        EXPECT_NEAR(g.szz, u.szz, 0.02 * 2.0 * 1.5);
    }
}

// The 40-gon on radius 1 has elements 2 sin(pi/40) = 0.15692 long: points
// closer than 0.015692 to the boundary are refused, as are points inside.
TEST(FieldPoints, ValidityNearAndInsideTheOpening)
{
    CEngineFixture f;
    EXPECT_TRUE(f.engine.IsValidFieldPoint({0.0, 0.0})); // nothing computed yet
    ASSERT_TRUE(f.engine.Compute());
    const double half = std::numbers::pi / 40.0;
    const CPoint2D midpoint{std::cos(half) * std::cos(half), std::cos(half) * std::sin(half)};
    const CPoint2D outward{std::cos(half), std::sin(half)};

    EXPECT_FALSE(f.engine.IsValidFieldPoint({0.0, 0.0}));
    EXPECT_FALSE(f.engine.IsValidFieldPoint({1.0, 0.0}));
    EXPECT_FALSE(f.engine.IsValidFieldPoint(midpoint + outward * 0.015));
    EXPECT_TRUE(f.engine.IsValidFieldPoint(midpoint + outward * 0.0160));
    EXPECT_TRUE(f.engine.IsValidFieldPoint({3.0, 4.0}));
}

// One element 10000 long beside elements 1 long: 0.3 beyond the long element's
// end is clear of a tenth of the shortest element, but within 1e-4 of the long
// element's half length (0.5) of its end, where no coefficient can be formed.
TEST(FieldPoints, PointTooNearALongElementsEndIsNeverValid)
{
    CRecordingErrorReporter reporter;
    CBoundaryElementEngine engine(&reporter);
    engine.SetBoundaryWithValues({{0, 0}, {10000, 0}, {10000, 1}, {0, 1}, {0, 0}}, {1, 1, 1, 1}, {}, {});
    engine.SetInSituStress(SectionAlignedStress(20.0, 10.0, 15.0));
    ASSERT_TRUE(engine.Compute());
    engine.AddFieldPoint({10000.3, 0.0});
    ASSERT_TRUE(engine.SolveFieldPoints());
    EXPECT_FALSE(engine.GetFieldPoint(0)->IsValid());
    EXPECT_FALSE(engine.IsValidFieldPoint({10000.3, 0.0}));
    EXPECT_TRUE(engine.IsValidFieldPoint({10003.0, 0.0}));
}

// The joint faces' samples ask whether a solved point is valid from its
// label instead of forming every element's offsets again; the answer must be
// the plain test's at every kind of point: inside, too near the boundary,
// just clear of it, at a vertex, beside the long element's end, far away.
TEST(FieldPoints, SolvedPointValidityEqualsThePlainTest)
{
    CRecordingErrorReporter reporter;
    CBoundaryElementEngine engine(&reporter);
    engine.SetBoundaryWithValues({{0, 0}, {10000, 0}, {10000, 1}, {0, 1}, {0, 0}}, {1, 1, 1, 1}, {}, {});
    engine.SetInSituStress(SectionAlignedStress(20.0, 10.0, 15.0));
    ASSERT_TRUE(engine.Compute());
    const CPoint2D points[] = {{5000.0, 0.5}, {5000.0, -0.05}, {5000.0, -0.1}, {5000.0, -0.2}, {0.0, 0.0},
                               {10000.3, 0.0}, {10003.0, 0.0}, {-3.0, 7.0}, {10000.0, 1.0}, {-0.1, 0.5}};
    std::vector<CFieldPoint> solved;
    for (const CPoint2D& p : points)
    {
        CFieldPoint& point = solved.emplace_back();
        point.label = static_cast<int>(solved.size());
        point.x = p.x;
        point.y = p.y;
    }
    ASSERT_TRUE(engine.SolveFieldPointsOf(solved));
    int valid = 0;
    for (std::size_t k = 0; k < solved.size(); ++k)
    {
        SCOPED_TRACE(k);
        const bool plain = engine.IsValidFieldPoint(points[k]);
        EXPECT_EQ(engine.IsValidSolvedFieldPoint(solved[k]), plain);
        valid += plain ? 1 : 0;
    }
    EXPECT_GE(valid, 3);
    EXPECT_LE(valid, 7);
}

// The same boundary given twice puts two elements on top of each other: their
// traction rows are equal and the elimination finds no pivot. The failure
// shows its message once and skips the rest of the computation.
TEST(BoundaryElementEngine, SingularSystemFailsWithTheEliminationMessage)
{
    CEngineFixture f;
    f.engine.SetBoundary(RegularPolygon(40, 1.0));
    f.engine.SetSolver(CBoundaryElementEngine::kSolverGaussianElimination);
    f.engine.AddFieldPoint({0.0, 2.0});
    EXPECT_FALSE(f.engine.Compute());
    EXPECT_FALSE(f.engine.IsComputed());
    EXPECT_EQ(f.reporter.GetMessages(), (std::vector<std::string>{" NO SOLUTION  - CHECK BOUNDARY CONDITIONS!"}));
    EXPECT_EQ(f.engine.GetFieldPoint(0)->sxx, 0.0);
}

TEST(BoundaryElementEngine, AnySolverCodeButOneSelectsTheIteration)
{
    CBoundaryElementEngine engine;
    for (int code : {0, 2, -1, 7})
    {
        engine.SetSolver(code);
        EXPECT_EQ(engine.GetSolver(), CBoundaryElementEngine::kSolverBiConjugateGradient) << code;
    }
    engine.SetSolver(1);
    EXPECT_EQ(engine.GetSolver(), CBoundaryElementEngine::kSolverGaussianElimination);
}

// Points of the caller's own get, bit for bit, what the engine's list gets
// for the same points (a point on a vertex marked invalid with zero results
// there too), and the engine's list is left as it was; before a successful
// Compute there is no solution to sample.
TEST(FieldPoints, PointsOfTheCallersOwnTakeTheListsResults)
{
    CEngineFixture f;
    std::vector<CFieldPoint> own(3);
    const CPoint2D places[] = {{1.0, 0.0}, {2.0, 0.5}, {-0.3, 1.7}};
    for (std::size_t k = 0; k < own.size(); ++k)
    {
        own[k].label = static_cast<int>(k) + 1;
        own[k].x = places[k].x;
        own[k].y = places[k].y;
    }
    EXPECT_FALSE(f.engine.SolveFieldPointsOf(own));
    ASSERT_TRUE(f.engine.Compute());

    f.engine.AddFieldPoint({5.0, 5.0});
    ASSERT_TRUE(f.engine.SolveFieldPoints());
    const CFieldPoint listed = *f.engine.GetFieldPoint(0);
    ASSERT_TRUE(f.engine.SolveFieldPointsOf(own));
    ASSERT_EQ(f.engine.GetFieldPointCount(), 1);
    EXPECT_EQ(f.engine.GetFieldPoint(0)->sxx, listed.sxx);

    f.engine.ClearFieldPoints();
    for (const CPoint2D& p : places)
        f.engine.AddFieldPoint(p);
    ASSERT_TRUE(f.engine.SolveFieldPoints());
    for (std::size_t k = 0; k < own.size(); ++k)
    {
        SCOPED_TRACE(k);
        const CFieldPoint& expected = *f.engine.GetFieldPoint(static_cast<int>(k));
        EXPECT_EQ(own[k].label, expected.label);
        const double got[] = {own[k].sxx, own[k].syy, own[k].szz, own[k].sxy,
                              own[k].sxz, own[k].syz, own[k].sigma1, own[k].sigma3};
        const double want[] = {expected.sxx, expected.syy, expected.szz, expected.sxy,
                               expected.sxz, expected.syz, expected.sigma1, expected.sigma3};
        for (int q = 0; q < 8; ++q)
            EXPECT_EQ(got[q], want[q]) << "result " << q;
    }
    EXPECT_FALSE(own[0].IsValid()) << "a point on a vertex";
    EXPECT_TRUE(own[1].IsValid());
}
