#pragma once

#include "stress/bem/float_matrix.h"

#include <functional>
#include <vector>

// Dense solvers for the boundary-element systems A x = b. The matrix, b and x
// are single precision; every sum of products is formed in double.

enum class ESolverOutcome
{
    solved,
    singular,     // elimination: a pivot below 1e-7
    notConverged, // iteration: no convergence within the iteration limit
    breakdown,    // iteration: the recurrence lost its meaning (zero or non-finite sigma or rho)
    outOfMemory,  // a work vector could not be allocated
    cancelled     // the progress callback asked to stop
};

// Told, before each column of an elimination (the work done so far of the
// whole, which shrinks with the cube of the columns left) or each step of an
// iteration (the steps made of the most allowed), how far the solver has come;
// false stops the solver, which then returns ESolverOutcome::cancelled. An
// empty callback is never asked.
using CSolverProgress = std::function<bool(long long done, long long total)>;

constexpr int kBiConjugateGradientIterations = 300;

// Gaussian elimination (LU with partial pivoting). The matrix holds the LU
// factors afterwards.
ESolverOutcome SolveByElimination(CFloatMatrix& a, const std::vector<float>& b, std::vector<float>& x,
                                  const CSolverProgress& progress = {});

// Factorises in place, recording the row exchanges in `perm`: solved, or
// singular when some pivot was too small, after running over every column;
// cancelled, with the factors half made, when `progress` asked to stop.
ESolverOutcome DecomposeLU(CFloatMatrix& a, std::vector<int>& perm, const CSolverProgress& progress = {});
void ForwardSubstitute(const CFloatMatrix& a, const std::vector<float>& c, std::vector<float>& y);
void BackSubstitute(const CFloatMatrix& a, const std::vector<float>& y, std::vector<float>& x);

// Jacobi-preconditioned bi-conjugate gradient iteration from x = 0. On
// failure x holds the last iterate.
ESolverOutcome SolveByBiConjugateGradient(const CFloatMatrix& a, const std::vector<float>& b, std::vector<float>& x,
                                          const CSolverProgress& progress = {});

// Matrix-vector products with running double sums in index order.
void Multiply(const CFloatMatrix& a, const std::vector<double>& p, std::vector<double>& d);
void MultiplyTransposed(const CFloatMatrix& a, const std::vector<double>& d, std::vector<double>& e);
