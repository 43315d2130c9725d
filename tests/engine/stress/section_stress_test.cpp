#include <gtest/gtest.h>

#include "engine/wedge_analysis.h"
#include "tests/engine/square_tunnel.h"
#include "tests/engine/stress/field_stress_model.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// The section analysis sets the boundary-element analysis up from the
// field-stress settings and the support pressures: what used to go wrong is a
// stress engine built when none was asked for, pressures applied to the wrong
// segment, or a failure that left a half-made engine behind.
struct SectionCase {
    std::string name;
    std::function<void(CWedgeAnalysis&, CFieldStressSettings&)> set_up;
    bool engine_expected;
    // Pressure on each of the square's four segments, when an engine is expected.
    std::vector<double> segment_pressures = {0.0, 0.0, 0.0, 0.0};
    int solver = CBoundaryElementEngine::kSolverBiConjugateGradient;
};

// The square's segments run (-5,-5)-(5,-5), (5,-5)-(5,5), (5,5)-(-5,5), (-5,5)-(-5,-5).
const CPoint2D kCorner[] = {{-5, -5}, {5, -5}, {5, 5}, {-5, 5}};

TEST(SectionStress, SetUpFromTheSettings)
{
    const std::vector<SectionCase> cases = {
        {"stress type None", [](CWedgeAnalysis&, CFieldStressSettings& s) { s.SetStressType(kStressTypeNone); },
         false},
        {"no boundary elements", [](CWedgeAnalysis&, CFieldStressSettings& s) { s.SetNumElements(0); }, false},
        {"constant field", [](CWedgeAnalysis&, CFieldStressSettings&) {}, true},
        {"gravitational field",
         [](CWedgeAnalysis&, CFieldStressSettings& s) {
             s.SetStressType(kStressTypeGravitational);
             s.SetGroundElevation(100.0);
         },
         true},
        {"Gaussian elimination",
         [](CWedgeAnalysis&, CFieldStressSettings& s) { s.SetSolver(kSolverGaussianElimination); }, true,
         {0, 0, 0, 0}, CBoundaryElementEngine::kSolverGaussianElimination},
        {"pressure on the roof segment",
         [](CWedgeAnalysis& e, CFieldStressSettings&) { e.AddSupportPressure(kCorner[2], kCorner[3], 0.5, false); },
         true, {0, 0, 0.5, 0}},
        {"the later of two pressures on one segment",
         [](CWedgeAnalysis& e, CFieldStressSettings&) {
             e.AddSupportPressure(kCorner[1], kCorner[2], 0.5, true);
             e.AddSupportPressure(kCorner[2], kCorner[1], 0.8, false);
         },
         true, {0, 0.8, 0, 0}},
        {"a pressure on no segment",
         [](CWedgeAnalysis& e, CFieldStressSettings&) {
             e.AddSupportPressure(CPoint2D(-5, -5), CPoint2D(5, 5), 0.5, false);
         },
         true},
        {"pressures not applied as boundary conditions",
         [](CWedgeAnalysis& e, CFieldStressSettings& s) {
             e.AddSupportPressure(kCorner[2], kCorner[3], 0.5, false);
             s.SetApplyPressuresAsBoundaryConditions(false);
         },
         true},
    };
    for (const SectionCase& row : cases) {
        SCOPED_TRACE(row.name);
        auto engine = SquareTunnel{}.Fill();
        CFieldStressSettings settings = SectionAlignedFieldStress(20.0, 10.0, 15.0, 40);
        row.set_up(*engine, settings);
        engine->SetFieldStressSettings(settings);
        engine->ComputeSectionStresses();

        EXPECT_TRUE(engine->GetOwnErrorMessages().GetMessages().empty());
        const CBoundaryElementEngine* stress = engine->GetStressEngine();
        ASSERT_EQ(row.engine_expected, stress != nullptr);
        if (stress == nullptr)
            continue;
        EXPECT_TRUE(stress->IsComputed());
        EXPECT_EQ(row.solver, stress->GetSolver());
        ASSERT_EQ(1u, stress->GetBoundaryPolylines().size());
        EXPECT_EQ(row.segment_pressures, stress->GetBoundaryPolylines()[0].normalPressures);
    }
}

// Three distinct vertices (four points with the closing one) bound an
// opening; two do not.
TEST(SectionStress, NeedsThreeDistinctVertices)
{
    struct Row {
        std::vector<CPoint2D> points;
        bool analysed;
    };
    for (const Row& row : {Row{{{0, 0}, {4, 0}, {0, 3}, {0, 0}}, true}, Row{{{0, 0}, {4, 0}, {0, 0}}, false}}) {
        SCOPED_TRACE(row.points.size());
        CWedgeAnalysis engine;
        for (const CPoint2D& p : row.points)
            engine.AddSectionVertex(p.x, p.y);
        engine.SetFieldStressSettings(HydrostaticFieldStress(10.0, 30));
        engine.ComputeSectionStresses();
        EXPECT_EQ(row.analysed, engine.GetStressEngine() != nullptr);
    }
}

// A failed boundary-element analysis leaves no engine; its own reason is
// the one message the caller's reporter gets.
TEST(SectionStress, FailedAnalysisIsReportedAndLeavesNoEngine)
{
    CRecordingErrorReporter reporter;
    auto engine = SquareTunnel{}.Fill();
    engine->SetErrorReporter(&reporter);
    CFieldStressSettings settings = HydrostaticFieldStress(10.0, 40);
    settings.SetPoissonRatio(0.5);
    engine->SetFieldStressSettings(settings);
    engine->Compute();

    EXPECT_EQ(nullptr, engine->GetStressEngine());
    const std::vector<std::string> expected = {
        "Poisson's ratio must lie between 0 and 0.5 (both excluded) - can not compute stresses"};
    EXPECT_EQ(expected, reporter.GetMessages());
    EXPECT_TRUE(engine->GetOwnErrorMessages().GetMessages().empty());
}

// A second section analysis replaces the first engine; one with the stress
// switched off leaves none.
TEST(SectionStress, ASecondAnalysisReplacesTheEngine)
{
    auto engine = SquareTunnel{}.Fill();
    engine->SetFieldStressSettings(HydrostaticFieldStress(10.0, 40));
    engine->ComputeSectionStresses();
    ASSERT_NE(nullptr, engine->GetStressEngine());
    engine->SetFieldStressSettings(HydrostaticFieldStress(10.0, 80));
    engine->ComputeSectionStresses();
    ASSERT_NE(nullptr, engine->GetStressEngine());
    EXPECT_GE(engine->GetStressEngine()->GetElementCount(), 80);
    engine->SetFieldStressSettings(CFieldStressSettings());
    engine->ComputeSectionStresses();
    EXPECT_EQ(nullptr, engine->GetStressEngine());
}

}  // namespace

namespace {

// Answers yes to the first `yes` questions, no afterwards (never when negative).
class CCountingMonitor : public IComputationMonitor {
public:
    explicit CCountingMonitor(int yes) : m_yes(yes) {}
    bool Continue(EStressPhase, long long, long long) override
    {
        ++calls;
        return m_yes < 0 || calls <= m_yes;
    }
    int calls = 0;

private:
    int m_yes;
};

} // namespace

// A solution the user stopped ends the whole analysis as cancelled: no stress
// engine, no message (the user asked for it), and no wedge whose factor of
// safety a pass without the stress would have made to look like a result. A monitor that lets
// the solution run changes no result.
TEST(SectionStress, StoppedSolutionCancelsTheAnalysis)
{
    const auto run = [](IComputationMonitor* monitor) {
        auto engine = SquareTunnel{}.Fill();
        engine->SetFieldStressSettings(SectionAlignedFieldStress(20.0, 10.0, 15.0, 40));
        engine->SetComputationMonitor(monitor);
        engine->Compute();
        return engine;
    };
    const auto plain = run(nullptr);
    CCountingMonitor patient(-1);
    const auto watched = run(&patient);
    EXPECT_FALSE(watched->WasCancelled());
    EXPECT_GT(patient.calls, 0);
    int formed = 0;
    for (int slot = 0; slot < CWedgeAnalysis::kSlotCount; ++slot) {
        SCOPED_TRACE(slot);
        CWedgeResult a, b;
        plain->GetWedgeResult(slot, a);
        watched->GetWedgeResult(slot, b);
        EXPECT_EQ(a.factor_of_safety, b.factor_of_safety);
        formed += plain->GetSlot(slot)->formed ? 1 : 0;
    }
    ASSERT_GT(formed, 0);

    for (int yes : {0, 1}) {
        SCOPED_TRACE(yes);
        CCountingMonitor stopping(yes);
        const auto cancelled = run(&stopping);
        EXPECT_TRUE(cancelled->WasCancelled());
        EXPECT_EQ(stopping.calls, yes + 1);
        EXPECT_EQ(nullptr, cancelled->GetStressEngine());
        EXPECT_TRUE(cancelled->GetOwnErrorMessages().GetMessages().empty());
        for (int slot = 0; slot < CWedgeAnalysis::kSlotCount; ++slot)
            EXPECT_FALSE(cancelled->GetSlot(slot)->formed) << slot;
    }
}
