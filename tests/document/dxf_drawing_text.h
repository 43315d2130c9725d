#pragma once

#include <string>

#include "foundation/geometry/point2d.h"

// DXF text for the section import tests.

// An LWPOLYLINE entity through the points.
inline std::string Polyline(const std::string& layer, const CPoint2DArray& points, bool closed)
{
    std::string text = "  0\nLWPOLYLINE\n  8\n" + layer + "\n 90\n" + std::to_string(points.size()) +
                       "\n 70\n" + (closed ? "1" : "0") + "\n";
    for (const CPoint2D& p : points)
        text += " 10\n" + std::to_string(p.x) + "\n 20\n" + std::to_string(p.y) + "\n";
    return text;
}

// A drawing of only an ENTITIES section holding the entities.
inline std::string Drawing(const std::string& entities)
{
    return "  0\nSECTION\n  2\nENTITIES\n" + entities + "  0\nENDSEC\n  0\nEOF\n";
}
