/*
 * Solves dense square systems A x = b by one of two routes. The direct route factorises the matrix
 * in place, puts the load into the pivot order, then substitutes forward and back. The iterative
 * route leaves the matrix unchanged and improves an estimate through products with A and its
 * transpose. Matrix, load and result are stored in float while sums run in double, and how a run
 * ended comes back as an ESolverOutcome. The result vector must already have one entry per row,
 * since neither route resizes it.
 */
#include "stress/bem/matrix_solvers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace
{
// Compared after the row exchange, so a pivot falls below this only when the whole rest of its
// column does.
constexpr double kSmallestPivot = 1e-7;
constexpr double kZeroLoad = 1e-5;
// Relative to the norm of the first preconditioned residual: a starting norm of 2 stops the
// iteration at 2e-4.
constexpr double kBiConjugateGradientTolerance = 1e-4;

std::size_t Index(int i) { return static_cast<std::size_t>(i); }

// The elimination's work after k of n columns is n^3 - (n - k)^3 in these units.
long long Cube(int n) { return static_cast<long long>(n) * n * n; }

// Guards the divisors of the iteration: dividing by zero, infinity or NaN would spoil every later
// iterate.
bool IsUsable(double value) { return value != 0.0 && std::isfinite(value); }

double SumOfSquares(const std::vector<double>& v)
{
    double sum = 0.0;
    for (double value : v)
        sum += value * value;
    return sum;
}

void CopyToFloat(const std::vector<double>& from, std::vector<float>& to)
{
    for (std::size_t i = 0; i < from.size(); ++i)
        to[i] = static_cast<float>(from[i]);
}

// Picks the row with the strictly largest magnitude in column k; of equal
// magnitudes the upper row stays.
int PivotRow(const CFloatMatrix& a, int k)
{
    int best = k;
    double bestMagnitude = std::fabs(a[k][k]);
    for (int i = k + 1; i < a.GetRows(); ++i)
    {
        const double magnitude = std::fabs(a[i][k]);
        if (magnitude > bestMagnitude)
        {
            best = i;
            bestMagnitude = magnitude;
        }
    }
    return best;
}

// Leaves U on and above the diagonal and the multipliers of L below it. With pivot row (4, 2) and
// row (2, 5), m is 0.5 and the row becomes (0.5, 4).
void EliminateColumn(CFloatMatrix& a, int k)
{
    const int n = a.GetRows();
    const float* pivotRow = a[k];
    for (int i = k + 1; i < n; ++i)
    {
        float* row = a[i];
        const double m = static_cast<double>(row[k]) / pivotRow[k];
        for (int j = k + 1; j < n; ++j)
            row[j] = static_cast<float>(row[j] - m * pivotRow[j]);
        row[k] = static_cast<float>(m);
    }
}

// The nine double vectors of the iteration.
struct CIterationVectors
{
    // The vectors start at zero, and the iteration relies on this for its first estimate u.
    explicit CIterationVectors(std::size_t n)
        : u(n), v(n), c(n), r(n), s(n), p(n), q(n), d(n), e(n)
    {
    }
    std::vector<double> u, v, c, r, s, p, q, d, e;
};
}

// On return perm[i] is the original index of the row now at position i, which the caller needs to
// reorder the load.
ESolverOutcome DecomposeLU(CFloatMatrix& a, std::vector<int>& perm, const CSolverProgress& progress)
{
    const int n = a.GetRows();
    perm.resize(Index(n));
    for (int i = 0; i < n; ++i)
        perm[Index(i)] = i;

    bool singular = false;
    for (int k = 0; k < n; ++k)
    {
        // For n = 10 and k = 5 this reports 1000 - 125 = 875 of 1000.
        if (progress && !progress(Cube(n) - Cube(n - k), Cube(n)))
            return ESolverOutcome::cancelled;
        const int r = PivotRow(a, k);
        if (r > k)
        {
            // Multipliers stored in earlier columns belong to their row, so the matrix rows and
            // perm must be exchanged together.
            a.SwapRows(k, r);
            std::swap(perm[Index(k)], perm[Index(r)]);
        }
        if (std::fabs(a[k][k]) < kSmallestPivot)
        {
            // Skipping the column avoids dividing by the tiny pivot; the later columns still run,
            // but the factors must not be used for substitution.
            singular = true;
            continue;
        }
        EliminateColumn(a, k);
    }
    return singular ? ESolverOutcome::singular : ESolverOutcome::solved;
}

// Solves L y = c, with c already in pivot order. There is no division because the diagonal of L is
// one and is not stored. For the factors (4, 2), (0.5, 4) and c = (10, 13), y is (10, 8).
void ForwardSubstitute(const CFloatMatrix& a, const std::vector<float>& c, std::vector<float>& y)
{
    const int n = a.GetRows();
    for (int i = 0; i < n; ++i)
    {
        const float* row = a[i];
        double sum = c[Index(i)];
        for (int j = 0; j < i; ++j)
            sum -= static_cast<double>(row[j]) * y[Index(j)];
        y[Index(i)] = static_cast<float>(sum);
    }
}

// Solves U x = y from the last row up, as each row needs the unknowns after it. It divides by the
// pivots, so the factorisation must have returned solved. With y = (10, 8) and U rows (4, 2), (0,
// 4), x is (1.5, 2).
void BackSubstitute(const CFloatMatrix& a, const std::vector<float>& y, std::vector<float>& x)
{
    const int n = a.GetRows();
    for (int i = n - 1; i >= 0; --i)
    {
        const float* row = a[i];
        double sum = y[Index(i)];
        for (int j = i + 1; j < n; ++j)
            sum -= static_cast<double>(row[j]) * x[Index(j)];
        x[Index(i)] = static_cast<float>(sum / row[i]);
    }
}

ESolverOutcome SolveByElimination(CFloatMatrix& a, const std::vector<float>& b, std::vector<float>& x,
                                  const CSolverProgress& progress)
{
    const std::size_t n = Index(a.GetRows());
    std::vector<int> perm;
    std::vector<float> y;
    std::vector<float> c;
    try
    {
        // Reserved here so that the resize in DecomposeLU needs no new memory outside this try
        // block.
        perm.reserve(n);
        y.resize(n);
        c.resize(n);
    }
    catch (const std::bad_alloc&)
    {
        return ESolverOutcome::outOfMemory;
    }
    if (const ESolverOutcome factors = DecomposeLU(a, perm, progress); factors != ESolverOutcome::solved)
        return factors;
    for (std::size_t i = 0; i < n; ++i)
        c[i] = b[Index(perm[i])];
    ForwardSubstitute(a, c, y);
    BackSubstitute(a, y, x);
    return ESolverOutcome::solved;
}

// Four rows at a time: each row's sum still runs in index order, so the
// result is the same, but four sums in flight keep the adder busy.
void Multiply(const CFloatMatrix& a, const std::vector<double>& p, std::vector<double>& d)
{
    const int n = a.GetRows();
    int i = 0;
    // With n = 10 the blocks start at rows 0 and 4, and rows 8 and 9 go to the loop below.
    for (; i + 4 <= n; i += 4)
    {
        const float* r0 = a[i];
        const float* r1 = a[i + 1];
        const float* r2 = a[i + 2];
        const float* r3 = a[i + 3];
        double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
        for (int j = 0; j < n; ++j)
        {
            const double pj = p[Index(j)];
            s0 += r0[j] * pj;
            s1 += r1[j] * pj;
            s2 += r2[j] * pj;
            s3 += r3[j] * pj;
        }
        d[Index(i)] = s0;
        d[Index(i + 1)] = s1;
        d[Index(i + 2)] = s2;
        d[Index(i + 3)] = s3;
    }
    for (; i < n; ++i)
    {
        const float* row = a[i];
        double sum = 0.0;
        for (int j = 0; j < n; ++j)
            sum += row[j] * p[Index(j)];
        d[Index(i)] = sum;
    }
}

// Adds d[i] times row i to e, so the matrix is read along its rows although the sums belong to
// columns. The two vectors must be distinct, because e is zeroed before d is read.
void MultiplyTransposed(const CFloatMatrix& a, const std::vector<double>& d, std::vector<double>& e)
{
    const int n = a.GetRows();
    std::fill(e.begin(), e.end(), 0.0);
    for (int i = 0; i < n; ++i)
    {
        const float* row = a[i];
        const double di = d[Index(i)];
        for (int j = 0; j < n; ++j)
            e[Index(j)] += row[j] * di;
    }
}

// Runs two linked recurrences: residual r with direction p for C A, and s with q for its
// transpose, where C holds the reciprocal diagonal. The vectors d and e are scratch space, reused
// within each step.
ESolverOutcome SolveByBiConjugateGradient(const CFloatMatrix& a, const std::vector<float>& b, std::vector<float>& x,
                                          const CSolverProgress& progress)
{
    const std::size_t n = Index(a.GetRows());
    std::unique_ptr<CIterationVectors> work;
    try
    {
        work = std::make_unique<CIterationVectors>(n);
    }
    catch (const std::bad_alloc&)
    {
        return ESolverOutcome::outOfMemory;
    }
    CIterationVectors& w = *work;
    std::fill(x.begin(), x.end(), 0.0f);

    // Starting from u = 0, the first residual is the preconditioned load C b.
    bool zeroLoad = true;
    double loadNorm = 0.0;
    for (std::size_t i = 0; i < n; ++i)
    {
        // A zero diagonal entry makes rho non-finite, which ends the first step as a breakdown
        // unless the load counts as zero.
        w.c[i] = 1.0 / static_cast<double>(a[static_cast<int>(i)][static_cast<int>(i)]);
        w.r[i] = w.c[i] * b[i];
        loadNorm += w.r[i] * w.r[i];
        zeroLoad = zeroLoad && std::fabs(b[i]) <= kZeroLoad;
    }
    // x is already zero here; going on with an all-zero load would give rho = 0 and end as a
    // breakdown.
    if (zeroLoad)
        return ESolverOutcome::solved;

    // rho is the product of s and r, which equals the squared norm while both are the same vector.
    double rho = loadNorm;
    const double tolerance = kBiConjugateGradientTolerance * std::sqrt(loadNorm);
    w.s = w.r;
    w.p = w.r;
    w.q = w.r;
    for (int iteration = 1; iteration <= kBiConjugateGradientIterations; ++iteration)
    {
        if (progress && !progress(iteration - 1, kBiConjugateGradientIterations))
        {
            CopyToFloat(w.u, x);
            return ESolverOutcome::cancelled;
        }
        Multiply(a, w.p, w.d);
        double sigma = 0.0;
        for (std::size_t i = 0; i < n; ++i)
        {
            w.e[i] = w.c[i] * w.d[i];
            sigma += w.e[i] * w.q[i];
        }
        if (!IsUsable(sigma) || !IsUsable(rho))
        {
            CopyToFloat(w.u, x);
            return ESolverOutcome::breakdown;
        }
        const double alpha = rho / sigma;
        for (std::size_t i = 0; i < n; ++i)
        {
            w.u[i] += alpha * w.p[i];
            w.r[i] -= alpha * w.e[i];
        }
        // Tested before the transposed product, so the last step does without it.
        if (std::sqrt(SumOfSquares(w.r)) <= tolerance)
        {
            CopyToFloat(w.u, x);
            return ESolverOutcome::solved;
        }
        // The transpose of C A is A^T C, so the scaling comes before the product here, whereas it
        // follows the product for p.
        for (std::size_t i = 0; i < n; ++i)
            w.d[i] = w.c[i] * w.q[i];
        MultiplyTransposed(a, w.d, w.e);
        double rhoNext = 0.0;
        for (std::size_t i = 0; i < n; ++i)
        {
            w.s[i] -= alpha * w.e[i];
            rhoNext += w.s[i] * w.r[i];
        }
        if (!IsUsable(rhoNext))
        {
            CopyToFloat(w.u, x);
            return ESolverOutcome::breakdown;
        }
        // The old rho is still needed here, so it is replaced only at the end of the step.
        const double beta = rhoNext / rho;
        for (std::size_t i = 0; i < n; ++i)
        {
            w.p[i] = w.r[i] + beta * w.p[i];
            w.q[i] = w.s[i] + beta * w.q[i];
        }
        rho = rhoNext;
    }
    CopyToFloat(w.u, x);
    return ESolverOutcome::notConverged;
}
