#include "stress/bem/boundary_element_engine.h"

#include "stress/bem/parallel_rows.h"
#include "stress/bem/stress_invariants.h"

#include <cstddef>

namespace
{
void ClearResults(CFieldPoint& point)
{
    point.sxx = point.syy = point.szz = point.sxy = point.sxz = point.syz = 0.0;
    point.sigma1 = point.sigma3 = 0.0;
}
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

bool CBoundaryElementEngine::SumElementEffects(const CFieldPoint& point, CStressTensor& tension) const
{
    for (std::size_t k = 0; k < m_elements.size(); ++k)
    {
        const CBoundaryElement& e = m_elements[k];
        CStressInfluence s;
        if (!m_kernel.Evaluate(
                CInfluencePoint::Local(point.x, point.y, e.mid.x, e.mid.y, e.HalfLength(), e.cosb, e.sinb), s))
            return false;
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
