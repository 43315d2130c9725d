#pragma once

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "foundation/geometry/point2d.h"
#include "foundation/text/printf_text.h"

// `count` points round a ring of radius 6 about (0, 3), counter-clockwise:
// a section that encloses the square and the horseshoe examples' own.
inline std::vector<CPoint2D> Ring(int count)
{
    std::vector<CPoint2D> points;
    for (int i = 0; i < count; ++i) {
        const double angle = 2.0 * std::numbers::pi * i / count;
        points.push_back({6.0 * std::cos(angle), 3.0 + 6.0 * std::sin(angle)});
    }
    return points;
}

// The ring as a CAD drawing gives it: one closed LWPOLYLINE on EXCAVATION.
inline std::string RingDxf(int count)
{
    std::string text = "  0\nSECTION\n  2\nENTITIES\n  0\nLWPOLYLINE\n  8\nEXCAVATION\n 90\n" +
                       std::to_string(count) + "\n 70\n1\n";
    for (const CPoint2D& p : Ring(count))
        text += FormatText(" 10\n%.17g\n 20\n%.17g\n", p.x, p.y);
    return text + "  0\nENDSEC\n  0\nEOF\n";
}
