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

    // (x, y) relative to an element with midpoint (xm, ym).
    static CInfluencePoint Local(double x, double y, double xm, double ym, double halfLength, double cosb,
                                 double sinb)
    {
        const double dx = x - xm;
        const double dy = y - ym;
        return {cosb * dx + sinb * dy, cosb * dy - sinb * dx, halfLength, cosb, sinb};
    }

    // True when the point lies so close to an end of the element (within 1e-4
    // of the half length, whatever the length unit) that no coefficient can be
    // formed there.
    bool IsAtElementEnd() const
    {
        const double x1 = xbar - a;
        const double x2 = xbar + a;
        const double ysq = ybar * ybar;
        const double limit = 1e-8 * a * a;
        return x1 * x1 + ysq < limit || x2 * x2 + ysq < limit;
    }
};

// a when b >= 0 (a zero b counts as positive), otherwise -a.
inline double TransferSign(double a, double b) { return b >= 0.0 ? a : -a; }
