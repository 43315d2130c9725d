// Speed of the boundary-element engine: the whole solve, and its phases:
// assembly of the in-plane and the antiplane matrix (N^2 kernel evaluations),
// each solver on the in-plane matrix, and the field-point evaluation (points x
// elements), for N = 50, 200 and 1000.

#include "stress/bem/boundary_element_engine.h"
#include "stress/bem/matrix_solvers.h"
#include "tests/stress/bem/bem_test_support.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
// Runs the engine's steps up to an assembled in-plane system.
class CBenchEngine : public CBoundaryElementEngine
{
public:
    explicit CBenchEngine(int n)
    {
        SetTargetElementCount(n);
        SetBoundary(RegularPolygon(n, 1.0));
        SetInSituStress(InclinedFieldStress());
        BuildBoundaryLines();
        AllocateSolutionVectors();
        MakeElements();
        AllocateMatrices(n);
        AssembleMatrices();
        PrepareInPlaneLoads();
    }
    using CBoundaryElementEngine::AssembleMatrices;
    using CBoundaryElementEngine::GetLoad;
    using CBoundaryElementEngine::GetMatrix;
};

CFloatMatrix Copy(const CFloatMatrix& m)
{
    CFloatMatrix copy;
    copy.Allocate(m.GetRows(), m.GetColumns());
    for (int i = 0; i < m.GetRows(); ++i)
        std::copy(m[i], m[i] + m.GetColumns(), copy[i]);
    return copy;
}

void BM_Assembly(benchmark::State& state)
{
    CBenchEngine engine(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        engine.AssembleMatrices();
        benchmark::ClobberMemory();
    }
}

void BM_Elimination(benchmark::State& state)
{
    const CBenchEngine engine(static_cast<int>(state.range(0)));
    std::vector<float> x(engine.GetLoad().size());
    for (auto _ : state)
    {
        state.PauseTiming();
        CFloatMatrix a = Copy(engine.GetMatrix());
        state.ResumeTiming();
        if (SolveByElimination(a, engine.GetLoad(), x) != ESolverOutcome::solved)
            state.SkipWithError("elimination failed");
        benchmark::DoNotOptimize(x.data());
    }
}

void BM_BiConjugateGradient(benchmark::State& state)
{
    const CBenchEngine engine(static_cast<int>(state.range(0)));
    std::vector<float> x(engine.GetLoad().size());
    for (auto _ : state)
    {
        if (SolveByBiConjugateGradient(engine.GetMatrix(), engine.GetLoad(), x) != ESolverOutcome::solved)
            state.SkipWithError("iteration failed");
        benchmark::DoNotOptimize(x.data());
    }
}

// A regular n-gon of n elements under the inclined field, computed.
void Compute(benchmark::State& state, CBoundaryElementEngine& engine, int n)
{
    engine.SetTargetElementCount(n);
    engine.SetBoundary(RegularPolygon(n, 1.0));
    engine.SetInSituStress(InclinedFieldStress());
    if (!engine.Compute())
        state.SkipWithError("compute failed");
}

// Compute as a wedge analysis runs it: both systems assembled and solved by
// the default iteration.
void BM_Compute(benchmark::State& state)
{
    for (auto _ : state)
    {
        CBoundaryElementEngine engine;
        Compute(state, engine, static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(engine.GetOutOfPlaneSolution().data());
    }
}

// 1000 points on rings around the opening, as a wedge's joint faces would ask.
void BM_FieldPoints(benchmark::State& state)
{
    CBoundaryElementEngine engine;
    Compute(state, engine, static_cast<int>(state.range(0)));
    for (int i = 0; i < 1000; ++i)
    {
        const double angle = 2.0 * std::numbers::pi * i / 100.0;
        const double r = 1.2 + 0.1 * (i / 100);
        engine.AddFieldPoint({r * std::cos(angle), r * std::sin(angle)});
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.SolveFieldPoints());
    state.SetItemsProcessed(state.iterations() * 1000);
}
}

BENCHMARK(BM_Compute)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Assembly)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Elimination)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BiConjugateGradient)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FieldPoints)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);
