#include "stress/bem/boundary_element_engine.h"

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
    for (CFieldPoint& point : m_fieldPoints)
    {
        ClearResults(point);
        if (point.label <= 0)
            continue;
        CStressTensor tension = FarFieldTension(point.x, point.y);
        if (!SumElementEffects(point, tension))
        {
            // Too near an element end for any coefficient: marked, never a valid zero.
            point.label = -point.label;
            continue;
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
}

bool CBoundaryElementEngine::SumElementEffects(const CFieldPoint& point, CStressTensor& tension) const
{
    for (std::size_t k = 0; k < m_elements.size(); ++k)
    {
        const CBoundaryElement& e = m_elements[k];
        const CInfluencePoint local =
            CInfluenceCoefficients::LocalPoint(point.x, point.y, e.mid.x, e.mid.y, e.HalfLength(), e.cosb, e.sinb);
        CInPlaneInfluence inPlane;
        COutOfPlaneInfluence outOfPlane;
        if (!m_influence.ComputeInfluence(local, inPlane, outOfPlane))
            return false;
        const double ps = m_solution[2 * k];
        const double pn = m_solution[2 * k + 1];
        tension.xx += ps * inPlane.shear.sxx + pn * inPlane.normal.sxx;
        tension.yy += ps * inPlane.shear.syy + pn * inPlane.normal.syy;
        tension.xy += ps * inPlane.shear.sxy + pn * inPlane.normal.sxy;

        const double pz = m_outOfPlaneSolution[k];
        tension.xz += pz * outOfPlane.sxz;
        tension.yz += pz * outOfPlane.syz;
    }
    return true;
}
