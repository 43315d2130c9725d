#include "stress/bem/boundary_element_engine.h"

#include "stress/bem/matrix_solvers.h"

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
    // The in-plane matrix holds (2N)^2 single-precision entries: 16 N^2 bytes.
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

void CBoundaryElementEngine::AllocateMatrix(int rows, int columns)
{
    switch (m_matrix.Allocate(rows, columns))
    {
    case CFloatMatrix::EAllocation::rowPointersFailed:
        RaiseError("mem alloc error in alloc matrix");
    case CFloatMatrix::EAllocation::rowFailed:
        RaiseError("mem alloc error in alloc_matrix a[i]");
    case CFloatMatrix::EAllocation::ok:
        break;
    }
}

void CBoundaryElementEngine::AssembleInPlaneMatrix()
{
    m_influence.SetElasticConstants(m_youngsModulus, m_poissonRatio);
    ReportProgress("Assembling Matrix\n");
    const int n = GetElementCount();
    for (int i = 0; i < n; ++i)
    {
        const CBoundaryElement& target = m_elements[Index(i)];
        const double ci = target.cosb;
        const double si = target.sinb;
        float* shearRow = m_matrix[2 * i];
        float* normalRow = m_matrix[2 * i + 1];
        for (int j = 0; j < n; ++j)
        {
            const CBoundaryElement& source = m_elements[Index(j)];
            CInPlaneInfluence inf;
            // At an end of the source element the coefficients stay zero.
            m_influence.ComputeInPlaneInfluence(CInfluenceCoefficients::LocalPoint(
                                                    target.mid.x, target.mid.y, source.mid.x, source.mid.y,
                                                    source.HalfLength(), source.cosb, source.sinb),
                                                inf);
            const CInPlaneResponse& s = inf.shear;
            const CInPlaneResponse& p = inf.normal;
            shearRow[2 * j] = static_cast<float>(ShearTraction(s.sxx, s.syy, s.sxy, ci, si));
            shearRow[2 * j + 1] = static_cast<float>(ShearTraction(p.sxx, p.syy, p.sxy, ci, si));
            normalRow[2 * j] = static_cast<float>(NormalTraction(s.sxx, s.syy, s.sxy, ci, si));
            normalRow[2 * j + 1] = static_cast<float>(NormalTraction(p.sxx, p.syy, p.sxy, ci, si));
        }
    }
}

void CBoundaryElementEngine::RunInPlanePhase()
{
    PrepareInPlaneLoads();
    SolveSystem(m_solution);
}

void CBoundaryElementEngine::PrepareInPlaneLoads()
{
    if (!AllocateZeroed(m_initialTractions, 2 * m_elements.size()))
        RaiseError("mem alloc error -> COMPUTE - CREATION OF SIG0 VECTOR");
    BuildInitialTractions();
    BuildLoadVector();
}

void CBoundaryElementEngine::ReleaseMatrixAndLoad()
{
    m_matrix.Free();
    m_load.clear();
    m_load.shrink_to_fit();
}

void CBoundaryElementEngine::RunOutOfPlanePhase()
{
    const int n = GetElementCount();
    if (!AllocateZeroed(m_outOfPlaneSolution, Index(n)))
        RaiseError("mem alloc error -> READFILE - CREATION OF OOP SOLUTION VECTOR-1");
    AllocateMatrix(n, n);
    if (!AllocateZeroed(m_load, Index(n)))
        RaiseError("mem alloc error -> READFILE - CREATION OF OOP LOAD VECTOR");
    BuildOutOfPlaneLoadVector();
    AssembleOutOfPlaneMatrix();
    SolveSystem(m_outOfPlaneSolution);
    ReleaseMatrixAndLoad();
}

void CBoundaryElementEngine::SolveSystem(std::vector<float>& solution)
{
    std::fill(solution.begin(), solution.end(), 0.0f);
    if (m_solver == kSolverGaussianElimination)
    {
        ReportProgress("Matrix  Solution");
        switch (SolveByElimination(m_matrix, m_load, solution))
        {
        case ESolverOutcome::outOfMemory:
            RaiseError("error allocating memory for vector - aborting");
        case ESolverOutcome::singular:
            RaiseError(" NO SOLUTION  - CHECK BOUNDARY CONDITIONS!");
        default:
            return;
        }
    }
    ReportProgress("Solving Matrix (BI-JCG Iteration)\n");
    switch (SolveByBiConjugateGradient(m_matrix, m_load, solution))
    {
    case ESolverOutcome::outOfMemory:
        RaiseError("memory alloc error in bi_conjugate_gradient_solver[0]");
    case ESolverOutcome::solved:
        return;
    default:
        RaiseError("Error, Non Convergence, Try Gaussian Elimination");
    }
}
