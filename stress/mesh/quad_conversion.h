#pragma once

#include "foundation/geometry/point2d.h"

#include <array>
#include <functional>
#include <map>
#include <utility>
#include <vector>

// A face of the converted mesh: four corners counter-clockwise, or, when the
// first two are equal, the triangle of the last three.
using QuadFace = std::array<int, 4>;
using IndexTriangle = std::array<int, 3>;
using IndexSegment = std::pair<int, int>;

// Pairs the triangles of a constrained triangle mesh into convex
// quadrilaterals, working from the boundary inward; a triangle without a
// partner stays a triangle. No constraint segment is ever removed.
class QuadConverter {
public:
    QuadConverter(const CPoint2DArray& points, const std::vector<IndexTriangle>& triangles,
                  const std::vector<IndexSegment>& segments);

    // False when the triangles do not form a consistent mesh (a side used
    // twice in one direction or by three triangles, an index out of range) or
    // a segment is not one of their sides.
    bool Convert(const std::function<void()>& stepProgress);

    const CPoint2DArray& Points() const { return m_points; }
    const std::vector<QuadFace>& Faces() const { return m_faces; }

    // Quality of a quadrilateral: its four corner triangles' qualities sorted,
    // (smallest x second smallest) / (second largest x largest).
    static double QuadQuality(const CPoint2D& a, const CPoint2D& b, const CPoint2D& c, const CPoint2D& d);
    // 2 sqrt3 |cross| / sum of the squared sides: 1 for an equilateral triangle.
    static double TriangleQuality(const CPoint2D& a, const CPoint2D& b, const CPoint2D& c);

private:
    struct Side {
        std::array<int, 2> triangles{-1, -1};
        bool constraint = false;
    };

    bool BuildSides();
    void MarkBoundaryVertices();
    std::vector<int> FrontOrder() const;
    int Partner(int triangle, const std::vector<int>& partner) const;
    bool Merged(int t, int u, QuadFace& face) const;
    void PairTriangles(const std::function<void()>& stepProgress);
    void SmoothInterior();
    void CutWideBoundaryCorners();
    void SquareInteriorCorners();
    double FaceQuality(const QuadFace& face) const;
    std::vector<std::vector<int>> FacesAround() const;
    bool FaceIsValid(const QuadFace& face) const;

    static std::pair<int, int> Key(int a, int b) { return a < b ? std::make_pair(a, b) : std::make_pair(b, a); }

    CPoint2DArray m_points;
    std::vector<IndexTriangle> m_triangles;
    std::vector<IndexSegment> m_segments;
    std::map<std::pair<int, int>, Side> m_sides;
    std::vector<bool> m_boundary;
    std::vector<QuadFace> m_faces;
};
