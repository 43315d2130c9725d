#pragma once

#include "foundation/geometry/point2d.h"
#include "stress/bem/boundary_records.h"
#include "stress/bem/computation_monitor.h"
#include "stress/bem/element_blocks.h"
#include "stress/bem/error_reporter.h"
#include "stress/bem/far_field_stress.h"
#include "stress/bem/float_matrix.h"
#include "stress/bem/stress_input.h"
#include "stress/bem/stress_kernel.h"

#include <cfloat>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// Plane boundary-element analysis (fictitious-stress method, constant
// elements) of the stresses that an opening induces in an infinite, isotropic,
// linearly elastic rock mass in plane strain under a three-dimensional far-field
// stress. Coordinates are section coordinates in the model's length unit;
// stresses are compression positive at the interface and tension positive
// inside.
//
// Use: set the boundary, the elastic constants, optionally the solver, and one
// far-field stress; Compute; then any number of field-point passes
// (ClearFieldPoints, AddFieldPoint per point, SolveFieldPoints, GetFieldPoint).
// Every failure is reported once through the error reporter and returned as
// false; a computation its monitor stopped returns false and reports nothing.
class CBoundaryElementEngine
{
public:
    enum EFieldStressType
    {
        kFieldStressUnset = 3,
        kFieldStressPrincipal = 7,
        kFieldStressGravitational = 8
    };
    enum ESolver
    {
        kSolverBiConjugateGradient = 0,
        kSolverGaussianElimination = 1
    };

    static constexpr std::uint64_t kDefaultMemoryBudget = std::uint64_t{2} << 30;

    // Messages go to `reporter` when given, otherwise to the engine's own recorder.
    explicit CBoundaryElementEngine(IErrorReporter* reporter = nullptr);
    virtual ~CBoundaryElementEngine();
    CBoundaryElementEngine(const CBoundaryElementEngine&) = delete;
    CBoundaryElementEngine& operator=(const CBoundaryElementEngine&) = delete;

    // Called at the start of each long phase; does nothing here.
    virtual void ReportProgress(const std::string& text);

    // -- Input
    void SetTargetElementCount(int count);
    // One boundary whose segments are all divided automatically, without
    // pressure or shear traction. An opening's boundary runs counter-clockwise
    // with its last point repeating the first.
    void SetBoundary(const CPoint2DArray& points);
    // A missing per-segment value counts as automatic division and zero traction.
    void SetBoundaryWithValues(const CPoint2DArray& points, const std::vector<int>& elementCounts,
                               const std::vector<double>& normalPressures, const std::vector<double>& shearTractions);
    void SetElasticConstants(double youngsModulus, double poissonRatio);
    void SetSolver(int solver);
    // False (and the later Compute fails with the reason) when the record is
    // incomplete or its two directions are parallel.
    bool SetInSituStress(const CInSituStressInput& input);
    bool SetGravitationalFieldStress(const CGravityStressInput& input);
    // Largest in-plane matrix (16 N^2 bytes) the engine may allocate; the
    // antiplane matrix, assembled with it, adds a quarter of that.
    void SetMemoryBudget(std::uint64_t bytes);
    // Asked between the rows of the assembly, the columns of an elimination
    // and the steps of an iteration whether to go on; null: never asked. The
    // monitor changes no result, only whether there is one.
    void SetMonitor(IComputationMonitor* monitor) { m_monitor = monitor; }

    // -- Analysis
    bool Compute();
    bool IsComputed() const { return m_computed; }
    // The last Compute stopped because its monitor asked it to.
    bool WasCancelled() const { return m_cancelled; }

    // -- Field points
    void ClearFieldPoints();
    // The walk flag is kept for callers of the original interface; points are
    // always appended at the end.
    // False, with the list unchanged, when memory runs out.
    bool AddFieldPoint(const CPoint2D& p, bool walkToEnd = false);
    bool SolveFieldPoints();
    // The results of SolveFieldPoints for points of the caller's own (each
    // label positive), the engine's list left alone, so that several callers
    // may sample one solution at once. False before a successful Compute.
    bool SolveFieldPointsOf(std::vector<CFieldPoint>& points) const;
    // The i-th field point, or null for an index outside 0 .. count - 1.
    const CFieldPoint* GetFieldPoint(int i) const;
    int GetFieldPointCount() const { return static_cast<int>(m_fieldPoints.size()); }
    // Whether results at p may be used: false inside the opening, closer to
    // the boundary than a tenth of the shortest element, or so near an element
    // end that no coefficient can be formed there.
    bool IsValidFieldPoint(const CPoint2D& p) const;
    // The same answer for a point of SolveFieldPointsOf with a positive label
    // before the solution, without a second pass over the elements.
    bool IsValidSolvedFieldPoint(const CFieldPoint& point) const;

    // -- Results and state
    bool GetMinimumElementLength(double& length) const;
    int GetElementCount() const { return static_cast<int>(m_elements.size()); }
    int GetBoundaryLineCount() const { return static_cast<int>(m_lines.size()); }
    const std::vector<CBoundaryElement>& GetElements() const { return m_elements; }
    const std::vector<CBoundaryPolyline>& GetBoundaryPolylines() const { return m_polylines; }
    int GetFieldStressType() const;
    int GetSolver() const { return m_solver; }
    // Fictitious loads: shear at 2j, normal at 2j + 1; out-of-plane at j.
    const std::vector<float>& GetInPlaneSolution() const { return m_solution; }
    const std::vector<float>& GetOutOfPlaneSolution() const { return m_outOfPlaneSolution; }
    // The messages reported by an engine that was given no reporter.
    const CRecordingErrorReporter& GetOwnMessages() const { return m_ownReporter; }

    // Reports the text and abandons the running Compute or SolveFieldPoints.
    [[noreturn]] void RaiseError(const std::string& text);

protected:
    // -- Boundary discretisation
    void BuildBoundaryLines();
    void AddBoundaryLine(const CPoint2D& start, const CPoint2D& end, int count, double shear, double pressure);
    void MakeElements();

    // -- Linear systems
    void CheckMaterial();
    void CheckMemoryBudget();
    void AllocateSolutionVectors();
    // The in-plane matrix of 2N x 2N and the antiplane matrix of N x N.
    void AllocateMatrices(int elements);
    // Both matrices in one pass over the pairs of elements.
    void AssembleMatrices();
    void AssembleRows(int first, int end);
    void RunInPlanePhase();
    // Far-field tractions and the in-plane load vector.
    void PrepareInPlaneLoads();
    void ReleaseMatrixAndLoad(CFloatMatrix& matrix);
    void RunOutOfPlanePhase();
    void SolveSystem(CFloatMatrix& matrix, std::vector<float>& solution, EStressPhase phase);
    // Abandons the running Compute, as cancelled, when the monitor asks to stop.
    void CheckContinue(EStressPhase phase, long long done, long long total);
    [[noreturn]] void Cancel();

    const CFloatMatrix& GetMatrix() const { return m_matrix; }
    const CFloatMatrix& GetOutOfPlaneMatrix() const { return m_outOfPlaneMatrix; }
    const std::vector<float>& GetLoad() const { return m_load; }

    // -- Loads
    CStressTensor FarFieldTension(double x, double y) const;
    void BuildInitialTractions();
    void BuildLoadVector();
    void BuildOutOfPlaneLoadVector();

    // -- Field points
    void ComputeFieldPointStresses();
    void ComputeStressesAt(std::vector<CFieldPoint>& points) const;
    void ComputeFieldPointStress(CFieldPoint& point) const;
    bool SumElementEffects(const CFieldPoint& point, CStressTensor& tension) const;

private:
    void ClearBoundary();
    // False before elements and boundaries exist, when every point counts as valid.
    bool HasValidityTest(double& shortest) const;
    bool IsClearOfEveryBoundary(const CPoint2D& p, double shortest) const;
    // Runs `step` under the engine error; false when the error was raised.
    template <typename Step>
    bool RunGuarded(Step step);

    CRecordingErrorReporter m_ownReporter;
    IErrorReporter* m_reporter;

    int m_solver = kSolverBiConjugateGradient;
    int m_targetElementCount = 50;
    double m_youngsModulus = 30000.0;
    double m_poissonRatio = 0.2;
    std::uint64_t m_memoryBudget = kDefaultMemoryBudget;
    IComputationMonitor* m_monitor = nullptr;

    std::vector<CBoundaryPolyline> m_polylines;
    std::vector<CBoundaryLine> m_lines;
    std::vector<CBoundaryElement> m_elements;
    double m_minimumElementLength = DBL_MAX;

    std::variant<std::monostate, CPrincipalFieldStress, CGravityFieldStress> m_farField;
    std::string m_stressInputProblem;

    CStressKernel m_kernel;
    CFloatMatrix m_matrix;             // the in-plane system
    CFloatMatrix m_outOfPlaneMatrix;
    std::vector<float> m_solution;
    std::vector<float> m_load;
    std::vector<float> m_outOfPlaneSolution;
    std::vector<double> m_initialTractions; // SIG0: far-field shear, normal traction per element

    // The solved elements as the field points read them, four at a time.
    CElementBlocks m_blocks;
    std::vector<CFieldPoint> m_fieldPoints;
    bool m_computed = false;
    bool m_cancelled = false;
};
