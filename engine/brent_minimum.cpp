/*
 * Narrows a bracket around a minimum, evaluating the objective once per pass. Each pass tests for
 * convergence, picks a parabolic or golden section step, then updates the bracket a to b and the
 * three remembered points: x is the best, w and v are earlier ones that shape the parabola. The
 * objective must not be negative, as a negative value stops the search, and the result is written
 * only on convergence.
 */
#include "engine/brent_minimum.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kGoldenFraction = 0.381966;
constexpr double kAbsoluteTolerance = 1e-10;

double WithSignOf(double magnitude, double sign)
{
    // Zero counts as positive, so the result is a full step even when the sign argument is 0.
    return sign >= 0.0 ? std::fabs(magnitude) : -std::fabs(magnitude);
}

} // namespace

bool FindBrentMinimum(const std::function<double(double)>& objective, double first, double second, double third,
                      double tolerance, int max_iterations, double& minimum)
{
    double a = std::min(first, third);
    double b = std::max(first, third);
    double x = std::clamp(second, a, b);
    double w = x, v = x;
    double fx = objective(x);
    if (fx < 0.0)
        return false;
    double fw = fx, fv = fx;
    double d = 0.0, e = 0.0;
    for (int iteration = 0; iteration < max_iterations; ++iteration) {
        const double middle = 0.5 * (a + b);
        const double tol1 = tolerance * std::fabs(x) + kAbsoluteTolerance;
        const double tol2 = 2.0 * tol1;
        // Equivalent to asking that neither end of the bracket lies further than tol2 from x.
        if (std::fabs(x - middle) <= tol2 - 0.5 * (b - a)) {
            minimum = x;
            return true;
        }
        bool golden = true;
        // e starts at 0, so the first pass always takes a golden section step.
        if (std::fabs(e) > tol1) {
            // A parabola through x, w and v; taken only when its step is
            // smaller than half the step before last and stays inside.
            const double r = (x - w) * (fx - fv);
            double q = (x - v) * (fx - fw);
            double p = (x - v) * q - (x - w) * r;
            q = 2.0 * (q - r);
            // Moving the sign into p keeps q non-negative, so the bounds below can be multiplied
            // by q without reversing. When q is 0 the size test fails, which prevents a division
            // by zero.
            if (q > 0.0)
                p = -p;
            q = std::fabs(q);
            const double previous = e;
            e = d;
            if (std::fabs(p) < std::fabs(0.5 * q * previous) && p > q * (a - x) && p < q * (b - x)) {
                d = p / q;
                const double u = x + d;
                if (u - a < tol2 || b - u < tol2)
                    d = WithSignOf(tol1, middle - x);
                golden = false;
            }
        }
        if (golden) {
            // Steps into the larger part: from x = 0.2 in 0 to 1, e is 0.8 and d about 0.306.
            e = x >= middle ? a - x : b - x;
            d = kGoldenFraction * e;
        }
        // Moves by at least tol1, since closer points would add only rounding noise.
        const double u = std::fabs(d) >= tol1 ? x + d : x + WithSignOf(tol1, d);
        const double fu = objective(u);
        if (fu < 0.0)
            return false;
        if (fu <= fx) {
            (u >= x ? a : b) = x;
            v = w;
            fv = fw;
            w = x;
            fw = fx;
            x = u;
            fx = fu;
        } else {
            (u < x ? a : b) = u;
            // While w or v still coincides with another point it is replaced even by a worse
            // value, to give the parabola distinct points.
            if (fu <= fw || w == x) {
                v = w;
                fv = fw;
                w = u;
                fw = fu;
            } else if (fu <= fv || v == x || v == w) {
                v = u;
                fv = fu;
            }
        }
    }
    return false;
}
