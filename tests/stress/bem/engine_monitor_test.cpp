// The boundary-element engine's monitor: a model may ask for thousands of
// elements, whose solution takes minutes, and the user must be able to stop
// it without the stopped solution passing for a result or for a failure.

#include "tests/stress/bem/bem_test_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
struct SMonitorCall
{
    EStressPhase phase;
    long long done;
    long long total;
};

// Records every question and answers no from the given call on (-1: never).
class CRecordingMonitor : public IComputationMonitor
{
public:
    explicit CRecordingMonitor(int stopAtCall = -1) : m_stopAtCall(stopAtCall) {}
    bool Continue(EStressPhase phase, long long done, long long total) override
    {
        calls.push_back({phase, done, total});
        return m_stopAtCall < 0 || static_cast<int>(calls.size()) <= m_stopAtCall;
    }
    std::vector<SMonitorCall> calls;

private:
    int m_stopAtCall;
};

// 200 elements on a circle under a field inclined to the axis, so that both
// systems carry load: the assembly goes in blocks of 64 rows.
void SetUpCircle(CBoundaryElementEngine& engine, int solver)
{
    engine.SetTargetElementCount(200);
    engine.SetElasticConstants(30000.0, 0.25);
    engine.SetSolver(solver);
    engine.SetBoundary(RegularPolygon(200, 1.0));
    engine.SetInSituStress(InclinedFieldStress());
}

int FirstCallOf(const std::vector<SMonitorCall>& calls, EStressPhase phase)
{
    for (std::size_t k = 0; k < calls.size(); ++k)
        if (calls[k].phase == phase)
            return static_cast<int>(k);
    return -1;
}

const int kSolvers[] = {CBoundaryElementEngine::kSolverBiConjugateGradient,
                        CBoundaryElementEngine::kSolverGaussianElimination};
}

// The monitor is asked through every phase in order, never beyond its total,
// and the solution with it is bit for bit the solution without it.
TEST(BoundaryElementMonitor, SeesEveryPhaseAndChangesNoResult)
{
    for (int solver : kSolvers)
    {
        SCOPED_TRACE(solver);
        CRecordingErrorReporter plainMessages;
        CBoundaryElementEngine plain(&plainMessages);
        SetUpCircle(plain, solver);
        ASSERT_TRUE(plain.Compute());

        CRecordingErrorReporter messages;
        CBoundaryElementEngine watched(&messages);
        CRecordingMonitor monitor;
        SetUpCircle(watched, solver);
        watched.SetMonitor(&monitor);
        ASSERT_TRUE(watched.Compute());
        EXPECT_FALSE(watched.WasCancelled());
        EXPECT_TRUE(messages.GetMessages().empty());
        EXPECT_EQ(watched.GetInPlaneSolution(), plain.GetInPlaneSolution());
        EXPECT_EQ(watched.GetOutOfPlaneSolution(), plain.GetOutOfPlaneSolution());

        ASSERT_EQ(watched.GetElementCount(), 200);
        std::vector<long long> assemblyRows;
        int lastPhase = 0;
        long long lastDone = -1;
        for (const SMonitorCall& call : monitor.calls)
        {
            const int phase = static_cast<int>(call.phase);
            ASSERT_GE(phase, lastPhase) << "phases out of order";
            if (phase != lastPhase)
                lastDone = -1;
            EXPECT_GE(call.done, lastDone);
            EXPECT_LT(call.done, call.total);
            lastPhase = phase;
            lastDone = call.done;
            if (call.phase == EStressPhase::assembly)
            {
                assemblyRows.push_back(call.done);
                EXPECT_EQ(call.total, 200);
            }
        }
        EXPECT_EQ(assemblyRows, (std::vector<long long>{0, 64, 128, 192}));
        EXPECT_GE(FirstCallOf(monitor.calls, EStressPhase::inPlaneSolution), 0);
        EXPECT_GE(FirstCallOf(monitor.calls, EStressPhase::outOfPlaneSolution), 0);
    }
}

// Stopped in any phase, with either solver: Compute returns false, says it
// was cancelled, reports nothing (no message box for what the user asked
// for) and has no solution to sample. The same engine then computes again.
TEST(BoundaryElementMonitor, StoppedComputationIsCancelledAndReportsNothing)
{
    for (int solver : kSolvers)
    {
        CRecordingMonitor full;
        {
            CBoundaryElementEngine engine;
            SetUpCircle(engine, solver);
            engine.SetMonitor(&full);
            ASSERT_TRUE(engine.Compute());
        }
        for (EStressPhase phase :
             {EStressPhase::assembly, EStressPhase::inPlaneSolution, EStressPhase::outOfPlaneSolution})
        {
            SCOPED_TRACE(testing::Message() << "solver " << solver << ", phase " << static_cast<int>(phase));
            const int stopAt = FirstCallOf(full.calls, phase);
            ASSERT_GE(stopAt, 0);
            CRecordingErrorReporter messages;
            CBoundaryElementEngine engine(&messages);
            SetUpCircle(engine, solver);
            CRecordingMonitor stopping(stopAt);
            engine.SetMonitor(&stopping);
            EXPECT_FALSE(engine.Compute());
            EXPECT_TRUE(engine.WasCancelled());
            EXPECT_FALSE(engine.IsComputed());
            EXPECT_EQ(static_cast<int>(stopping.calls.size()), stopAt + 1) << "went on after the stop";
            EXPECT_TRUE(messages.GetMessages().empty());

            engine.ClearFieldPoints();
            engine.AddFieldPoint(PolarPoint(2.0, 30.0));
            EXPECT_FALSE(engine.SolveFieldPoints());

            engine.SetMonitor(nullptr);
            EXPECT_TRUE(engine.Compute());
            EXPECT_FALSE(engine.WasCancelled());
        }
    }
}
