#pragma once

#include "stress/bem/influence_point.h"

#include <array>
#include <cmath>
#include <numbers>

// The stresses per unit load of an element at a point, tension positive, in
// section axes, by the formulas as first written: ln r1 and ln r2 apart, the
// subtended angle as the difference of two arctangents, the in-plane switch to
// the on-line limit at 1e-4 a and the antiplane one at 1e-8 a. In the order
// of CStressInfluence: shear load xx, yy, xy; normal load xx, yy, xy;
// out-of-plane load xz, yz.
inline std::array<double, 8> PlainStresses(const CInfluencePoint& p, double nu)
{
    const double cs = 1.0 / (25.132741228718345 * (1.0 - nu));
    const double x1 = p.xbar - p.a;
    const double x2 = p.xbar + p.a;
    const double y = p.ybar;
    const double r1sq = x1 * x1 + y * y;
    const double r2sq = x2 * x2 + y * y;
    const double logDiff = 0.5 * std::log(r1sq) - 0.5 * std::log(r2sq);
    const auto angle = [&](double lineSwitch) {
        if (std::fabs(y) > lineSwitch * p.a)
            return std::atan(x1 / y) - std::atan(x2 / y);
        return 0.5 * ((x2 >= 0.0 ? std::numbers::pi : -std::numbers::pi) -
                      (x1 >= 0.0 ? std::numbers::pi : -std::numbers::pi));
    };
    const double theta = angle(1e-4);
    const double m = 2.0 * y * (x1 / r1sq - x2 / r2sq);
    const double tt = 2.0 * y * y * (1.0 / r1sq - 1.0 / r2sq);
    const double c = p.cosb;
    const double s = p.sinb;
    const auto rotated = [&](double sxx, double syy, double sxy) {
        return std::array<double, 3>{c * c * sxx + s * s * syy - 2.0 * s * c * sxy,
                                     s * s * sxx + c * c * syy + 2.0 * s * c * sxy,
                                     s * c * (sxx - syy) + (c * c - s * s) * sxy};
    };
    const auto shear = rotated(cs * ((6.0 - 4.0 * nu) * logDiff + tt), cs * (-(2.0 - 4.0 * nu) * logDiff - tt),
                               cs * ((4.0 - 4.0 * nu) * theta - m));
    const auto normal = rotated(cs * (4.0 * nu * theta - m), cs * ((4.0 - 4.0 * nu) * theta + m),
                                cs * ((2.0 - 4.0 * nu) * logDiff - tt));
    const double a = logDiff * 0.15915494309189535; // 1 / (2 pi)
    const double b = angle(1e-8) * 0.15915494309189535;
    return {shear[0], shear[1], shear[2], normal[0], normal[1], normal[2], c * a - s * b, s * a + c * b};
}

