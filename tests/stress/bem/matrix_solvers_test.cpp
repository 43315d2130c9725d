// The dense solvers of the boundary-element systems.

#include "stress/bem/matrix_solvers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{
CFloatMatrix MatrixOf(const std::vector<std::vector<float>>& rows)
{
    CFloatMatrix m;
    const int n = static_cast<int>(rows.size());
    EXPECT_EQ(m.Allocate(n, n), CFloatMatrix::EAllocation::ok);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            m[i][j] = rows[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
    return m;
}

using Solver = ESolverOutcome (*)(CFloatMatrix&, const std::vector<float>&, std::vector<float>&);

ESolverOutcome Eliminate(CFloatMatrix& a, const std::vector<float>& b, std::vector<float>& x)
{
    return SolveByElimination(a, b, x);
}

ESolverOutcome Iterate(CFloatMatrix& a, const std::vector<float>& b, std::vector<float>& x)
{
    return SolveByBiConjugateGradient(a, b, x);
}
}

// [[4 1 0] [2 5 1] [0 1 3]] x = b with b built from x = (1, -2, 3) by hand:
// b = (4 - 2, 2 - 10 + 3, -2 + 9) = (2, -5, 7).
TEST(MatrixSolvers, BothSolveAHandSystem)
{
    for (Solver solve : {&Eliminate, &Iterate})
    {
        CFloatMatrix a = MatrixOf({{4, 1, 0}, {2, 5, 1}, {0, 1, 3}});
        std::vector<float> x(3, 99.0f);
        ASSERT_EQ(solve(a, {2, -5, 7}, x), ESolverOutcome::solved);
        EXPECT_NEAR(x[0], 1.0, 1e-4);
        EXPECT_NEAR(x[1], -2.0, 1e-4);
        EXPECT_NEAR(x[2], 3.0, 1e-4);
    }
}

// Pivoting: the first column's largest entry is in the last row.
TEST(MatrixSolvers, EliminationPivotsOnTheLargestEntry)
{
    // x = (1, 1, 1): b = row sums.
    CFloatMatrix a = MatrixOf({{1e-3f, 1, 2}, {1, 1, 0}, {5, 0, 1}});
    std::vector<float> x(3);
    ASSERT_EQ(SolveByElimination(a, {3.001f, 2, 6}, x), ESolverOutcome::solved);
    for (float v : x)
        EXPECT_NEAR(v, 1.0, 1e-5);
}

TEST(MatrixSolvers, EqualPivotCandidatesKeepTheUpperRow)
{
    CFloatMatrix a = MatrixOf({{1, 2}, {-1, 3}});
    std::vector<int> perm;
    EXPECT_EQ(DecomposeLU(a, perm), ESolverOutcome::solved);
    EXPECT_EQ(perm, (std::vector<int>{0, 1}));
}

TEST(MatrixSolvers, OneTinyPivotMakesTheEliminationFail)
{
    CFloatMatrix a = MatrixOf({{2, 1, 0}, {4, 2, 0}, {0, 0, 1}});
    std::vector<float> x(3);
    EXPECT_EQ(SolveByElimination(a, {1, 2, 3}, x), ESolverOutcome::singular);
}

TEST(MatrixSolvers, NegligibleLoadGivesTheZeroSolutionAtOnce)
{
    CFloatMatrix a = MatrixOf({{1, 0}, {0, 1}});
    std::vector<float> x(2, 5.0f);
    EXPECT_EQ(SolveByBiConjugateGradient(a, {1e-5f, -1e-5f}, x), ESolverOutcome::solved);
    EXPECT_EQ(x, (std::vector<float>{0.0f, 0.0f}));
}

// With A = [[1 -2.5] [0 1]] and b = (1, 2) the first sigma = r^T A r =
// 1 - 5 + 4 = 0: the recurrence breaks down and must report failure instead of
// dividing by zero. A zero diagonal (no Jacobi scaling) fails the same way.
TEST(MatrixSolvers, IterationBreakdownIsAFailure)
{
    {
        CFloatMatrix a = MatrixOf({{1, -2.5f}, {0, 1}});
        std::vector<float> x(2);
        EXPECT_EQ(SolveByBiConjugateGradient(a, {1, 2}, x), ESolverOutcome::breakdown);
    }
    {
        CFloatMatrix a = MatrixOf({{0, 1}, {1, 0}});
        std::vector<float> x(2);
        EXPECT_EQ(SolveByBiConjugateGradient(a, {1, 2}, x), ESolverOutcome::breakdown);
    }
}

TEST(MatrixSolvers, TransposedProductMatchesTheTranspose)
{
    const CFloatMatrix a = MatrixOf({{1, 2}, {3, 4}});
    std::vector<double> d = {1.0, -1.0};
    std::vector<double> e(2, 7.0);
    MultiplyTransposed(a, d, e);
    EXPECT_EQ(e, (std::vector<double>{1.0 - 3.0, 2.0 - 4.0}));
    Multiply(a, d, e);
    EXPECT_EQ(e, (std::vector<double>{-1.0, -1.0}));
}

// The product takes several rows at a time; every entry must still be the
// running double sum in index order that the iteration's convergence (and
// so every stress) was built on, bit for bit, at every size and in the rows
// left over at the end.
TEST(MatrixSolvers, ProductSumsEachRowInIndexOrder)
{
    std::uint32_t state = 12345;
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(static_cast<int>(state >> 8) % 2001 - 1000) / 7.0f;
    };
    for (int n = 1; n <= 11; ++n)
    {
        SCOPED_TRACE(n);
        CFloatMatrix a;
        ASSERT_EQ(a.Allocate(n, n), CFloatMatrix::EAllocation::ok);
        std::vector<double> p(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
        {
            p[static_cast<std::size_t>(i)] = next() * 1e-3 + next();
            for (int j = 0; j < n; ++j)
                a[i][j] = next();
        }
        std::vector<double> d(static_cast<std::size_t>(n));
        Multiply(a, p, d);
        for (int i = 0; i < n; ++i)
        {
            double sum = 0.0;
            for (int j = 0; j < n; ++j)
                sum += a[i][j] * p[static_cast<std::size_t>(j)];
            EXPECT_EQ(d[static_cast<std::size_t>(i)], sum) << "row " << i;
        }
    }
}

// A solution of thousands of elements runs for minutes; the solvers ask
// before every column or step whether to go on, stop at once when told to,
// and never pass a half-made answer for a solution. The elimination measures
// its work by what is left: after k of n columns n^3 - (n - k)^3 of n^3, so a
// 3 x 3 system reports 0, 27 - 8 = 19 and 27 - 1 = 26 of 27 before its columns.
TEST(MatrixSolvers, ProgressIsAskedBeforeEachStepAndCanStopTheSolver)
{
    const std::vector<float> b = {2, -5, 7};
    struct Row
    {
        const char* name;
        bool elimination;
        int stopAtCall; // -1: never
        ESolverOutcome outcome;
    } rows[] = {
        {"elimination to the end", true, -1, ESolverOutcome::solved},
        {"elimination stopped at once", true, 0, ESolverOutcome::cancelled},
        {"elimination stopped at the last column", true, 2, ESolverOutcome::cancelled},
        {"iteration to the end", false, -1, ESolverOutcome::solved},
        {"iteration stopped at once", false, 0, ESolverOutcome::cancelled},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        CFloatMatrix a = MatrixOf({{4, 1, 0}, {2, 5, 1}, {0, 1, 3}});
        std::vector<float> x(3, 99.0f);
        std::vector<std::pair<long long, long long>> calls;
        const CSolverProgress progress = [&](long long done, long long total) {
            calls.emplace_back(done, total);
            return static_cast<int>(calls.size()) - 1 != row.stopAtCall;
        };
        const ESolverOutcome outcome =
            row.elimination ? SolveByElimination(a, b, x, progress) : SolveByBiConjugateGradient(a, b, x, progress);
        EXPECT_EQ(outcome, row.outcome);
        if (row.stopAtCall >= 0)
        {
            EXPECT_EQ(static_cast<int>(calls.size()), row.stopAtCall + 1);
        }
        if (row.elimination && row.stopAtCall < 0)
        {
            EXPECT_EQ(calls, (std::vector<std::pair<long long, long long>>{{0, 27}, {19, 27}, {26, 27}}));
        }
        for (std::size_t k = 0; !row.elimination && k < calls.size(); ++k)
        {
            EXPECT_EQ(calls[k], (std::pair<long long, long long>{static_cast<long long>(k),
                                                                  kBiConjugateGradientIterations}));
        }
        if (outcome == ESolverOutcome::solved)
        {
            EXPECT_NEAR(x[1], -2.0, 1e-4);
        }
    }
}
