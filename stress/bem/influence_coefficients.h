#pragma once

#include "stress/bem/influence_point.h"
#include "stress/bem/stress_kernel.h"

// Displacements and stresses, in section axes, that a unit uniform load of an
// element produces at a point (tension positive).
struct CInPlaneResponse
{
    double ux = 0.0;
    double uy = 0.0;
    double sxx = 0.0;
    double syy = 0.0;
    double sxy = 0.0;
};

struct CInPlaneInfluence
{
    CInPlaneResponse shear;  // unit load along the element
    CInPlaneResponse normal; // unit load along the element's left-hand normal
};

struct COutOfPlaneInfluence
{
    double uz = 0.0;
    double sxz = 0.0;
    double syz = 0.0;
};

// The full influence of an element in the fictitious-stress method with
// constant elements in an infinite plane-strain body: the displacements as
// well as the stresses (which come from the stress kernel the engine itself
// uses). The near-element tolerances are taken relative to the element's half
// length, so results do not depend on the length unit.
class CInfluenceCoefficients
{
public:
    // Derives the elastic factors from Young's modulus and Poisson's ratio.
    void SetElasticConstants(double youngsModulus, double poissonRatio);

    // Adds the coefficients to `out`; false, adding nothing, when the point lies
    // at an end of the element.
    bool ComputeInPlaneInfluence(const CInfluencePoint& p, CInPlaneInfluence& out) const;
    bool ComputeOutOfPlaneInfluence(const CInfluencePoint& p, COutOfPlaneInfluence& out) const;
    // Both at once, from one set of terms.
    bool ComputeInfluence(const CInfluencePoint& p, CInPlaneInfluence& inPlane, COutOfPlaneInfluence& outOfPlane) const;

    // a when b >= 0 (a zero b counts as positive), otherwise -a.
    static double TransferSign(double a, double b) { return ::TransferSign(a, b); }

private:
    void AddInPlane(const CInfluencePoint& p, const CElementTerms& t, CInPlaneInfluence& out) const;
    void AddOutOfPlane(const CInfluencePoint& p, const CElementTerms& t, COutOfPlaneInfluence& out) const;

    CStressKernel m_kernel;
    double m_displacementFactor = 0.0; // 1 / (8 pi G (1 - nu))
    double m_poisson = 0.0;
};
