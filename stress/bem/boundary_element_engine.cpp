/*
 * Collects the inputs, runs the analysis as a fixed sequence of steps and hands out the field
 * points. A failing step reports its message and throws, a stopped one only throws, and RunGuarded
 * turns both into false at the edge of Compute and SolveFieldPoints. After a successful Compute
 * the field points can be replaced and solved again without repeating the analysis, because the
 * solution stays in the engine.
 */
#include "stress/bem/boundary_element_engine.h"

#include <cmath>
#include <cstddef>
#include <new>

namespace
{
// Carried by the engine error from the failing step to Compute or SolveFieldPoints.
struct CEngineError
{
    int code = 999;
};

// Carried from the step the monitor stopped to Compute, which reports nothing.
struct CEngineCancel
{
};

// Lets callers pass lists shorter than the number of segments: with 3 segments and counts {4},
// segment 0 gets 4 elements and the other two get the fallback -1.
template <typename T>
T ValueOr(const std::vector<T>& values, std::size_t k, T fallback)
{
    return k < values.size() ? values[k] : fallback;
}
}

// m_reporter may point at a member of this same object, which is one reason the engine must stay
// uncopyable.
CBoundaryElementEngine::CBoundaryElementEngine(IErrorReporter* reporter)
    : m_reporter(reporter != nullptr ? reporter : &m_ownReporter)
{
}

CBoundaryElementEngine::~CBoundaryElementEngine() = default;

void CBoundaryElementEngine::ReportProgress(const std::string&) {}

void CBoundaryElementEngine::SetTargetElementCount(int count) { m_targetElementCount = count; }

void CBoundaryElementEngine::SetBoundary(const CPoint2DArray& points)
{
    SetBoundaryWithValues(points, {}, {}, {});
}

void CBoundaryElementEngine::SetBoundaryWithValues(const CPoint2DArray& points, const std::vector<int>& elementCounts,
                                                   const std::vector<double>& normalPressures,
                                                   const std::vector<double>& shearTractions)
{
    CBoundaryPolyline polyline;
    polyline.points = points;
    // The size is unsigned, so for an empty list a plain size - 1 would wrap to a huge count.
    const std::size_t segments = points.size() > 1 ? points.size() - 1 : 0;
    for (std::size_t k = 0; k < segments; ++k)
    {
        polyline.elementCounts.push_back(ValueOr(elementCounts, k, -1));
        polyline.normalPressures.push_back(ValueOr(normalPressures, k, 0.0));
        polyline.shearTractions.push_back(ValueOr(shearTractions, k, 0.0));
    }
    // Boundaries accumulate over calls. ClearBoundary leaves them alone, so Compute can run again
    // on the same input.
    m_polylines.push_back(std::move(polyline));
}

void CBoundaryElementEngine::SetElasticConstants(double youngsModulus, double poissonRatio)
{
    m_youngsModulus = youngsModulus;
    m_poissonRatio = poissonRatio;
}

void CBoundaryElementEngine::SetSolver(int solver)
{
    // Any value other than kSolverGaussianElimination selects the iterative solver.
    m_solver = solver == kSolverGaussianElimination ? kSolverGaussianElimination : kSolverBiConjugateGradient;
}

bool CBoundaryElementEngine::SetInSituStress(const CInSituStressInput& input)
{
    // The reason is only stored here; Compute raises it later. A refused record also clears an
    // earlier stress, so that Compute can not run on the old one.
    m_stressInputProblem = input.GetProblem();
    const std::optional<CPrincipalFieldStress> stress = input.GetPrincipalStresses();
    if (stress)
        m_farField = *stress;
    else
        m_farField = std::monostate{};
    return stress.has_value();
}

bool CBoundaryElementEngine::SetGravitationalFieldStress(const CGravityStressInput& input)
{
    m_stressInputProblem = input.GetProblem();
    const std::optional<CGravityFieldStress> stress = input.GetFieldStress();
    if (stress)
        m_farField = *stress;
    else
        m_farField = std::monostate{};
    return stress.has_value();
}

void CBoundaryElementEngine::SetMemoryBudget(std::uint64_t bytes) { m_memoryBudget = bytes; }

int CBoundaryElementEngine::GetFieldStressType() const
{
    if (std::holds_alternative<CPrincipalFieldStress>(m_farField))
        return kFieldStressPrincipal;
    if (std::holds_alternative<CGravityFieldStress>(m_farField))
        return kFieldStressGravitational;
    return kFieldStressUnset;
}

void CBoundaryElementEngine::RaiseError(const std::string& text)
{
    m_reporter->ReportError(text);
    throw CEngineError{};
}

template <typename Step>
bool CBoundaryElementEngine::RunGuarded(Step step)
{
    // Only the engine's own two types are caught; anything else a step throws passes on to the
    // caller.
    try
    {
        step();
        return true;
    }
    catch (const CEngineError&)
    {
        return false;
    }
    catch (const CEngineCancel&)
    {
        return false;
    }
}

void CBoundaryElementEngine::Cancel()
{
    m_cancelled = true;
    throw CEngineCancel{};
}

void CBoundaryElementEngine::CheckContinue(EStressPhase phase, long long done, long long total)
{
    if (m_monitor != nullptr && !m_monitor->Continue(phase, done, total))
        Cancel();
}

bool CBoundaryElementEngine::Compute()
{
    // A failed run must not leave an earlier success readable over half-made data.
    m_computed = false;
    m_cancelled = false;
    // The order matters: AddBoundaryLine appends and only lowers the minimum length, so the old
    // boundary must be cleared first; AllocateMatrices takes its size from the elements, so they
    // must exist; and the blocks need both solutions. If a foreign exception escapes, m_computed
    // is still false from above.
    m_computed = RunGuarded([this] {
        if (GetFieldStressType() == kFieldStressUnset)
            RaiseError(m_stressInputProblem.empty() ? "No field stress has been set - can not compute stresses"
                                                    : m_stressInputProblem);
        CheckMaterial();
        ClearBoundary();
        BuildBoundaryLines();
        CheckMemoryBudget();
        AllocateSolutionVectors();
        MakeElements();
        AllocateMatrices(GetElementCount());
        AssembleMatrices();
        RunInPlanePhase();
        ReleaseMatrixAndLoad(m_matrix);
        RunOutOfPlanePhase();
        m_blocks.Assign(m_elements, m_solution, m_outOfPlaneSolution);
        // Called directly, since SolveFieldPoints would refuse: m_computed becomes true only after
        // this whole sequence returns.
        ComputeFieldPointStresses();
    });
    return m_computed;
}

void CBoundaryElementEngine::ClearBoundary()
{
    m_lines.clear();
    m_elements.clear();
    // DBL_MAX stands for no element yet, and GetMinimumElementLength tests for it.
    m_minimumElementLength = DBL_MAX;
    m_solution.clear();
    m_outOfPlaneSolution.clear();
    m_initialTractions.clear();
}

bool CBoundaryElementEngine::SolveFieldPoints()
{
    return RunGuarded([this] {
        if (!m_computed)
            RaiseError("The stresses have not been computed - can not solve field points");
        ComputeFieldPointStresses();
    });
}

void CBoundaryElementEngine::ClearFieldPoints() { m_fieldPoints.clear(); }

bool CBoundaryElementEngine::AddFieldPoint(const CPoint2D& p, bool)
{
    CFieldPoint point;
    // Labels start at 1 because a label that is not positive marks a point without usable results.
    point.label = GetFieldPointCount() + 1;
    point.x = p.x;
    point.y = p.y;
    try
    {
        m_fieldPoints.push_back(point);
    }
    catch (const std::bad_alloc&)
    {
        m_reporter->ReportError("mem alloc error -> READFILE - FIELD POINTS");
        return false;
    }
    return true;
}

// The pointer leads into the vector, so adding or clearing field points can invalidate it.
const CFieldPoint* CBoundaryElementEngine::GetFieldPoint(int i) const
{
    if (i < 0 || i >= GetFieldPointCount())
        return nullptr;
    return &m_fieldPoints[static_cast<std::size_t>(i)];
}

bool CBoundaryElementEngine::GetMinimumElementLength(double& length) const
{
    length = m_minimumElementLength;
    return m_minimumElementLength != DBL_MAX;
}
