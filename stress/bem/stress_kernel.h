#pragma once

#include "stress/bem/influence_point.h"

// What a point sees of one element, in the element's local axes: the offsets
// to its ends x1 = xbar - a and x2 = xbar + a, their squared distances, the
// log term C = ln(r1 / r2) and the angle the element subtends, taken on the
// element's line (within the switch distance) as its limit from the rock
// side. The in-plane and the antiplane stresses switch to that limit at
// different distances, hence two angles; they differ only in the band between.
struct CElementTerms
{
    double x1, x2, r1sq, r2sq;
    double logRatio;
    double inPlaneAngle;
    double outOfPlaneAngle;
};

// Stresses in section axes per unit load of one element, tension positive.
struct CStressInfluence
{
    double shearXX, shearYY, shearXY;    // unit load along the element
    double normalXX, normalYY, normalXY; // unit load along its left-hand normal
    double xz, yz;                       // unit out-of-plane load
};

// The stresses of the fictitious-stress method with constant elements, for
// the matrices and the field points, which need no displacements: one
// logarithm and at most one arctangent per point and element.
class CStressKernel
{
public:
    void SetPoissonRatio(double poissonRatio);

    // False, leaving the terms alone, when the point lies at an end of the
    // element (within 1e-4 of its half length).
    static bool Terms(const CInfluencePoint& p, CElementTerms& t);
    CStressInfluence Stresses(const CInfluencePoint& p, const CElementTerms& t) const;
    // False, leaving `out` alone, when the point lies at an end of the element.
    bool Evaluate(const CInfluencePoint& p, CStressInfluence& out) const
    {
        CElementTerms t;
        if (!Terms(p, t))
            return false;
        out = Stresses(p, t);
        return true;
    }

private:
    double m_poisson = 0.0;
    double m_stressFactor = 0.0; // 1 / (8 pi (1 - nu))
};
