#include "stress/bem/boundary_element_engine.h"

#include "stress/bem/matrix_solvers.h"
#include "stress/bem/parallel_rows.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <new>

namespace
{
// Sets the vector to n zeros; false when memory runs out.
template <typename T>
bool AllocateZeroed(std::vector<T>& v, std::size_t n)
{
    try
    {
        v.assign(n, T{});
        return true;
    }
    catch (const std::bad_alloc&)
    {
        return false;
    }
}

std::size_t Index(int i) { return static_cast<std::size_t>(i); }

// With a monitor the assembly asks between blocks of this many rows at least
// (a hundred blocks at most) whether to go on; each block is still shared out
// over the cores.
constexpr int kAssemblyRowsPerCheck = 64;
constexpr int kAssemblyChecks = 100;

// Shear traction along an element and normal traction along its left-hand
// normal from a stress (sxx, syy, sxy), for an element with direction (c, s).
double ShearTraction(double sxx, double syy, double sxy, double c, double s)
{
    return (syy - sxx) * s * c + (c * c - s * s) * sxy;
}
double NormalTraction(double sxx, double syy, double sxy, double c, double s)
{
    return s * s * sxx - 2.0 * s * c * sxy + c * c * syy;
}
}

void CBoundaryElementEngine::CheckMaterial()
{
    if (!(m_poissonRatio > 0.0 && m_poissonRatio < 0.5))
        RaiseError("Poisson's ratio must lie between 0 and 0.5 (both excluded) - can not compute stresses");
}

void CBoundaryElementEngine::CheckMemoryBudget()
{
    long double unknowns = 0.0L;
    for (const CBoundaryLine& line : m_lines)
        unknowns += 2.0L * line.elementCount;
    // The in-plane matrix holds (2N)^2 single-precision entries: 16 N^2 bytes
    // (the budget's measure; the antiplane matrix beside it adds 4 N^2).
    if (unknowns * unknowns * sizeof(float) > static_cast<long double>(m_memoryBudget))
        RaiseError("mem alloc error in alloc matrix");
}

void CBoundaryElementEngine::AllocateSolutionVectors()
{
    std::size_t unknowns = 0;
    for (const CBoundaryLine& line : m_lines)
        unknowns += 2 * Index(line.elementCount);
    if (!AllocateZeroed(m_solution, unknowns))
        RaiseError("mem alloc error -> READFILE - CREATION OF SOLUTION VECTOR-1");
    if (!AllocateZeroed(m_load, unknowns))
        RaiseError("mem alloc error -> READFILE - CREATION OF LOAD VECTOR");
}

void CBoundaryElementEngine::AllocateMatrices(int elements)
{
    for (auto [matrix, size] : {std::pair{&m_matrix, 2 * elements}, std::pair{&m_outOfPlaneMatrix, elements}})
    {
        switch (matrix->Allocate(size, size))
        {
        case CFloatMatrix::EAllocation::rowPointersFailed:
            RaiseError("mem alloc error in alloc matrix");
        case CFloatMatrix::EAllocation::rowFailed:
            RaiseError("mem alloc error in alloc_matrix a[i]");
        case CFloatMatrix::EAllocation::ok:
            break;
        }
    }
}

// Row i of both systems: the tractions that unit loads of every element j
// produce at the midpoint of element i, from one evaluation of the kernel per
// pair. Row 2i of the in-plane matrix holds the shear traction along element
// i, row 2i + 1 the normal traction; column 2j belongs to the shear load of
// element j, 2j + 1 to its normal load. The antiplane row holds the
// out-of-plane traction on element i per unit out-of-plane load.
void CBoundaryElementEngine::AssembleMatrices()
{
    m_kernel.SetPoissonRatio(m_poissonRatio);
    ReportProgress("Assembling Matrix\n");
    const int n = GetElementCount();
    const int block = m_monitor != nullptr ? std::max(kAssemblyRowsPerCheck, n / kAssemblyChecks) : n;
    for (int first = 0; first < n; first += block)
    {
        CheckContinue(EStressPhase::assembly, first, n);
        const int end = std::min(n, first + block);
        ForEachRowRange(end - first, n, [&](int from, int to) { AssembleRows(first + from, first + to); });
    }
}

// Each row depends on its own element alone, so rows may be made in any
// order and on any thread.
void CBoundaryElementEngine::AssembleRows(int first, int end)
{
    const int n = GetElementCount();
    for (int i = first; i < end; ++i)
    {
        const CBoundaryElement& target = m_elements[Index(i)];
        const double ci = target.cosb;
        const double si = target.sinb;
        float* shearRow = m_matrix[2 * i];
        float* normalRow = m_matrix[2 * i + 1];
        float* antiplaneRow = m_outOfPlaneMatrix[i];
        for (int j = 0; j < n; ++j)
        {
            const CBoundaryElement& source = m_elements[Index(j)];
            // At an end of the source element the coefficients stay zero.
            CStressInfluence k{};
            m_kernel.Evaluate(CInfluencePoint::Local(target.mid.x, target.mid.y, source.mid.x, source.mid.y,
                                                     source.HalfLength(), source.cosb, source.sinb),
                              k);
            shearRow[2 * j] = static_cast<float>(ShearTraction(k.shearXX, k.shearYY, k.shearXY, ci, si));
            shearRow[2 * j + 1] = static_cast<float>(ShearTraction(k.normalXX, k.normalYY, k.normalXY, ci, si));
            normalRow[2 * j] = static_cast<float>(NormalTraction(k.shearXX, k.shearYY, k.shearXY, ci, si));
            normalRow[2 * j + 1] = static_cast<float>(NormalTraction(k.normalXX, k.normalYY, k.normalXY, ci, si));
            antiplaneRow[j] = static_cast<float>(ci * k.yz - si * k.xz);
        }
    }
}

void CBoundaryElementEngine::RunInPlanePhase()
{
    PrepareInPlaneLoads();
    SolveSystem(m_matrix, m_solution, EStressPhase::inPlaneSolution);
}

void CBoundaryElementEngine::PrepareInPlaneLoads()
{
    if (!AllocateZeroed(m_initialTractions, 2 * m_elements.size()))
        RaiseError("mem alloc error -> COMPUTE - CREATION OF SIG0 VECTOR");
    BuildInitialTractions();
    BuildLoadVector();
}

void CBoundaryElementEngine::ReleaseMatrixAndLoad(CFloatMatrix& matrix)
{
    matrix.Free();
    m_load.clear();
    m_load.shrink_to_fit();
}

// The antiplane matrix was assembled with the in-plane one; the phase still
// reports its assembly where it used to take place.
void CBoundaryElementEngine::RunOutOfPlanePhase()
{
    const int n = GetElementCount();
    if (!AllocateZeroed(m_outOfPlaneSolution, Index(n)))
        RaiseError("mem alloc error -> READFILE - CREATION OF OOP SOLUTION VECTOR-1");
    if (!AllocateZeroed(m_load, Index(n)))
        RaiseError("mem alloc error -> READFILE - CREATION OF OOP LOAD VECTOR");
    BuildOutOfPlaneLoadVector();
    ReportProgress("Assembling Matrix");
    SolveSystem(m_outOfPlaneMatrix, m_outOfPlaneSolution, EStressPhase::outOfPlaneSolution);
    ReleaseMatrixAndLoad(m_outOfPlaneMatrix);
}

void CBoundaryElementEngine::SolveSystem(CFloatMatrix& matrix, std::vector<float>& solution, EStressPhase phase)
{
    std::fill(solution.begin(), solution.end(), 0.0f);
    CSolverProgress progress;
    if (m_monitor != nullptr)
        progress = [this, phase](long long done, long long total) { return m_monitor->Continue(phase, done, total); };
    if (m_solver == kSolverGaussianElimination)
    {
        ReportProgress("Matrix  Solution");
        switch (SolveByElimination(matrix, m_load, solution, progress))
        {
        case ESolverOutcome::cancelled:
            Cancel();
        case ESolverOutcome::outOfMemory:
            RaiseError("error allocating memory for vector - aborting");
        case ESolverOutcome::singular:
            RaiseError(" NO SOLUTION  - CHECK BOUNDARY CONDITIONS!");
        default:
            return;
        }
    }
    ReportProgress("Solving Matrix (BI-JCG Iteration)\n");
    switch (SolveByBiConjugateGradient(matrix, m_load, solution, progress))
    {
    case ESolverOutcome::cancelled:
        Cancel();
    case ESolverOutcome::outOfMemory:
        RaiseError("memory alloc error in bi_conjugate_gradient_solver[0]");
    case ESolverOutcome::solved:
        return;
    default:
        RaiseError("Error, Non Convergence, Try Gaussian Elimination");
    }
}
