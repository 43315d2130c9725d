#pragma once

#include "stress/bem/float_matrix.h"

#include <vector>

// Dense solvers for the boundary-element systems A x = b. The matrix, b and x
// are single precision; every sum of products is formed in double.

enum class ESolverOutcome
{
    solved,
    singular,     // elimination: a pivot below 1e-7
    notConverged, // iteration: no convergence within the iteration limit
    breakdown,    // iteration: the recurrence lost its meaning (zero or non-finite sigma or rho)
    outOfMemory   // a work vector could not be allocated
};

constexpr int kBiConjugateGradientIterations = 300;

// Gaussian elimination (LU with partial pivoting). The matrix holds the LU
// factors afterwards.
ESolverOutcome SolveByElimination(CFloatMatrix& a, const std::vector<float>& b, std::vector<float>& x);

// Factorises in place, recording the row exchanges in `perm`; true when some
// pivot was too small. Always runs over every column.
bool DecomposeLU(CFloatMatrix& a, std::vector<int>& perm);
void ForwardSubstitute(const CFloatMatrix& a, const std::vector<float>& c, std::vector<float>& y);
void BackSubstitute(const CFloatMatrix& a, const std::vector<float>& y, std::vector<float>& x);

// Jacobi-preconditioned bi-conjugate gradient iteration from x = 0. On
// failure x holds the last iterate.
ESolverOutcome SolveByBiConjugateGradient(const CFloatMatrix& a, const std::vector<float>& b, std::vector<float>& x);

// Matrix-vector products with running double sums in index order.
void Multiply(const CFloatMatrix& a, const std::vector<double>& p, std::vector<double>& d);
void MultiplyTransposed(const CFloatMatrix& a, const std::vector<double>& d, std::vector<double>& e);
