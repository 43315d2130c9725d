/*
 * Adds one element's displacements and stresses at a point to the caller's totals. The kernel
 * first forms the pair's geometric terms and may refuse the point; only then are stresses and
 * displacements built from those terms, so a refusal leaves the totals untouched.
 * SetElasticConstants has to come first, since the displacement factor starts at zero.
 */
#include "stress/bem/influence_coefficients.h"

#include <cmath>

namespace
{
constexpr double kEightPi = 25.132741228718345;

// Adds a local (element-axis) displacement turned into section axes.
void AddDisplacement(double c, double s, double ux, double uy, CInPlaneResponse& out)
{
    out.ux += c * ux - s * uy;
    out.uy += s * ux + c * uy;
}
}

void CInfluenceCoefficients::SetElasticConstants(double youngsModulus, double poissonRatio)
{
    m_kernel.SetPoissonRatio(poissonRatio);
    m_poisson = poissonRatio;
    // This is 1 / (8 pi G (1 - nu)) with G = E / (2 (1 + nu)) put in; E = 20000 and nu = 0.25 give
    // 2.5 / 376991, about 6.63e-6. The modulus must not be zero, nor Poisson's ratio one.
    m_displacementFactor = 2.0 * (1.0 + poissonRatio) / (kEightPi * (1.0 - poissonRatio) * youngsModulus);
}

bool CInfluenceCoefficients::ComputeInPlaneInfluence(const CInfluencePoint& p, CInPlaneInfluence& out) const
{
    CElementTerms t;
    if (!CStressKernel::Terms(p, t))
        return false;
    AddInPlane(p, t, out);
    return true;
}

bool CInfluenceCoefficients::ComputeOutOfPlaneInfluence(const CInfluencePoint& p, COutOfPlaneInfluence& out) const
{
    CElementTerms t;
    if (!CStressKernel::Terms(p, t))
        return false;
    AddOutOfPlane(p, t, out);
    return true;
}

bool CInfluenceCoefficients::ComputeInfluence(const CInfluencePoint& p, CInPlaneInfluence& inPlane,
                                              COutOfPlaneInfluence& outOfPlane) const
{
    CElementTerms t;
    if (!CStressKernel::Terms(p, t))
        return false;
    AddInPlane(p, t, inPlane);
    AddOutOfPlane(p, t, outOfPlane);
    return true;
}

void CInfluenceCoefficients::AddInPlane(const CInfluencePoint& p, const CElementTerms& t, CInPlaneInfluence& out) const
{
    const CStressInfluence s = m_kernel.Stresses(p, t);
    out.shear.sxx += s.shearXX;
    out.shear.syy += s.shearYY;
    out.shear.sxy += s.shearXY;
    out.normal.sxx += s.normalXX;
    out.normal.syy += s.normalYY;
    out.normal.sxy += s.normalXY;

    // ln r1 and ln r2 on their own: the displacements need them apart.
    const double nu = m_poisson;
    const double kappa = 3.0 - 4.0 * nu;
    const double y = p.ybar;
    // Half the logarithm of the squared distance is ln r, which saves a square root.
    const double l1 = 0.5 * std::log(t.r1sq);
    const double l2 = 0.5 * std::log(t.r2sq);
    const double cu = m_displacementFactor;
    const double theta = t.inPlaneAngle;
    AddDisplacement(p.cosb, p.sinb, cu * (kappa * (l1 * t.x1 - l2 * t.x2) + (4.0 - 4.0 * nu) * (theta * y + 2.0 * p.a)),
                    -cu * y * t.logRatio, out.shear);
    // The local x displacement under the normal load equals the local y displacement under the
    // shear load; both vanish on the element's own line, where y is zero.
    AddDisplacement(p.cosb, p.sinb, -cu * y * t.logRatio,
                    cu * (kappa * ((l1 - 1.0) * t.x1 - (l2 - 1.0) * t.x2) + (2.0 - 4.0 * nu) * y * theta), out.normal);
}

void CInfluenceCoefficients::AddOutOfPlane(const CInfluencePoint& p, const CElementTerms& t,
                                           COutOfPlaneInfluence& out) const
{
    const CStressInfluence s = m_kernel.Stresses(p, t);
    out.sxz += s.xz;
    out.syz += s.yz;
    const double l1 = 0.5 * std::log(t.r1sq);
    const double l2 = 0.5 * std::log(t.r2sq);
    // The factor 4 (1 - nu) cancels the (1 - nu) inside the displacement factor and leaves 1 / (2
    // pi G), so Poisson's ratio acts here only through G.
    out.uz += ((l1 - 1.0) * t.x1 - (l2 - 1.0) * t.x2 + t.outOfPlaneAngle * p.ybar) * (4.0 - 4.0 * m_poisson) *
              m_displacementFactor;
}
