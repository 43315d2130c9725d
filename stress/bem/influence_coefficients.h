#pragma once

// Where a point lies relative to a source element: its coordinates in the
// element's local axes (origin at the midpoint, x along the element, y along its
// left-hand normal), the element's half length and its direction cosines.
struct CInfluencePoint
{
    double xbar = 0.0;
    double ybar = 0.0;
    double a = 0.0;
    double cosb = 1.0;
    double sinb = 0.0;
};

struct CElementTerms;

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

// Influence coefficients of the fictitious-stress method with constant
// elements in an infinite plane-strain body. The near-element tolerances are
// taken relative to the element's half length, so results do not depend on
// the length unit.
class CInfluenceCoefficients
{
public:
    // Derives the elastic factors from Young's modulus and Poisson's ratio.
    void SetElasticConstants(double youngsModulus, double poissonRatio);

    // Adds the coefficients to `out`; false, adding nothing, when the point lies
    // at an end of the element.
    bool ComputeInPlaneInfluence(const CInfluencePoint& p, CInPlaneInfluence& out) const;
    bool ComputeOutOfPlaneInfluence(const CInfluencePoint& p, COutOfPlaneInfluence& out) const;
    // Both at once, sharing the logarithms and angles: the field-point path.
    bool ComputeInfluence(const CInfluencePoint& p, CInPlaneInfluence& inPlane, COutOfPlaneInfluence& outOfPlane) const;

    // True when the point lies so close to an end of the element that no
    // coefficient can be formed there.
    static bool IsAtElementEnd(const CInfluencePoint& p);

    // a when b >= 0 (a zero b counts as positive), otherwise -a.
    static double TransferSign(double a, double b) { return b >= 0.0 ? a : -a; }

    // Local coordinates of (x, y) relative to an element with midpoint (xm, ym).
    static CInfluencePoint LocalPoint(double x, double y, double xm, double ym, double halfLength, double cosb,
                                      double sinb);

private:
    void AddInPlane(const CInfluencePoint& p, const CElementTerms& t, double theta, CInPlaneInfluence& out) const;
    void AddOutOfPlane(const CInfluencePoint& p, const CElementTerms& t, double theta, COutOfPlaneInfluence& out) const;

    double m_stressFactor = 0.0;       // 1 / (8 pi (1 - nu))
    double m_displacementFactor = 0.0; // 1 / (8 pi G (1 - nu))
    double m_poisson = 0.0;
};
