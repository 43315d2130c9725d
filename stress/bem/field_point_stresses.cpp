#include "stress/bem/boundary_element_engine.h"

#include "stress/bem/batch_math.h"
#include "stress/bem/parallel_rows.h"
#include "stress/bem/stress_invariants.h"

#include <cstddef>
#include <vector>

namespace
{
void ClearResults(CFieldPoint& point)
{
    point.sxx = point.syy = point.szz = point.sxy = point.sxz = point.syz = 0.0;
    point.sigma1 = point.sigma3 = 0.0;
}

// One field point's pairs with every element, kept per thread for the next
// point: the logarithms and arctangents of all pairs are taken together.
struct CPairBatch
{
    std::vector<CInfluencePoint> points;
    std::vector<CElementTerms> terms;
    std::vector<double> ratios;   // r1^2 / r2^2, then their logarithms
    std::vector<double> tangents; // the subtended angles' tangents, then their arctangents

    void Resize(std::size_t n)
    {
        points.resize(n);
        terms.resize(n);
        ratios.resize(n);
        tangents.resize(n);
    }
};

thread_local CPairBatch t_pairs;
}

void CBoundaryElementEngine::ComputeFieldPointStresses()
{
    if (m_fieldPoints.size() > 2)
        ReportProgress("Solving Field Points");
    ComputeStressesAt(m_fieldPoints);
}

bool CBoundaryElementEngine::SolveFieldPointsOf(std::vector<CFieldPoint>& points) const
{
    if (!m_computed)
        return false;
    ComputeStressesAt(points);
    return true;
}

// Each point on its own, so the points may be shared out over the cores.
void CBoundaryElementEngine::ComputeStressesAt(std::vector<CFieldPoint>& points) const
{
    ForEachRowRange(static_cast<int>(points.size()), GetElementCount(), [this, &points](int first, int end) {
        for (int i = first; i < end; ++i)
            ComputeFieldPointStress(points[static_cast<std::size_t>(i)]);
    });
}

void CBoundaryElementEngine::ComputeFieldPointStress(CFieldPoint& point) const
{
    ClearResults(point);
    if (point.label <= 0)
        return;
    CStressTensor tension = FarFieldTension(point.x, point.y);
    if (!SumElementEffects(point, tension))
    {
        // Too near an element end for any coefficient: marked, never a valid zero.
        point.label = -point.label;
        return;
    }
    const CStressTensor farField = -FarFieldTension(point.x, point.y);
    CStressTensor s = -tension;
    // Plane strain: the axial stress follows the in-plane change through Poisson's ratio.
    s.zz = farField.zz + m_poissonRatio * ((s.xx - farField.xx) + (s.yy - farField.yy));
    const CPrincipalStresses principal = PrincipalStressesOf(s);
    point.sxx = s.xx;
    point.syy = s.yy;
    point.szz = s.zz;
    point.sxy = s.xy;
    point.sxz = s.xz;
    point.syz = s.yz;
    point.sigma1 = principal.major;
    point.sigma3 = principal.minor;
}

// Four elements at a time where the processor has AVX2; otherwise the pairs'
// offsets first, their logarithms and arctangents in two batches, then their
// stresses summed in element order.
bool CBoundaryElementEngine::SumElementEffects(const CFieldPoint& point, CStressTensor& tension) const
{
    if (BatchMathIsVectorised())
        return SumElementBlocks(m_blocks, m_kernel.GetPoissonRatio(), m_kernel.GetStressFactor(), point.x, point.y,
                                tension);
    const std::size_t n = m_elements.size();
    CPairBatch& pairs = t_pairs;
    pairs.Resize(n);
    for (std::size_t k = 0; k < n; ++k)
    {
        const CBoundaryElement& e = m_elements[k];
        pairs.points[k] = CInfluencePoint::Local(point.x, point.y, e.mid.x, e.mid.y, e.HalfLength(), e.cosb, e.sinb);
        CStressKernel::CArguments arguments;
        if (!CStressKernel::BeginTerms(pairs.points[k], pairs.terms[k], arguments))
            return false;
        pairs.ratios[k] = arguments.ratio;
        pairs.tangents[k] = arguments.tangent;
    }
    BatchLog(pairs.ratios.data(), pairs.ratios.data(), n);
    BatchArctangent(pairs.tangents.data(), pairs.tangents.data(), n);
    for (std::size_t k = 0; k < n; ++k)
    {
        const CInfluencePoint& p = pairs.points[k];
        CElementTerms& t = pairs.terms[k];
        CStressKernel::FinishTerms(p, t, pairs.ratios[k], pairs.tangents[k]);
        const CStressInfluence s = m_kernel.Stresses(p, t);
        const double ps = m_solution[2 * k];
        const double pn = m_solution[2 * k + 1];
        tension.xx += ps * s.shearXX + pn * s.normalXX;
        tension.yy += ps * s.shearYY + pn * s.normalYY;
        tension.xy += ps * s.shearXY + pn * s.normalXY;

        const double pz = m_outOfPlaneSolution[k];
        tension.xz += pz * s.xz;
        tension.yz += pz * s.yz;
    }
    return true;
}
