#pragma once

#include "foundation/geometry/point2d.h"

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

// A face of the converted mesh: four corners counter-clockwise, or, when the
// first two are equal, the triangle of the last three.
using QuadFace = std::array<int, 4>;
using IndexTriangle = std::array<int, 3>;
using IndexSegment = std::pair<int, int>;

// Turns a constrained triangle mesh into quadrilaterals, working from the
// constraint loops inward, then cleans up the topology and smooths the
// shapes. A triangle without a partner stays a triangle; no constraint
// segment is ever removed. The mesh is kept as faces with a directed-edge map
// (each directed side used by at most one face), which every operation keeps
// consistent; an operation that would fold or dent a face is not made.
class QuadConverter {
public:
    QuadConverter(const CPoint2DArray& points, const std::vector<IndexTriangle>& triangles,
                  const std::vector<IndexSegment>& segments);
    // From faces that are already partly quadrilaterals.
    QuadConverter(const CPoint2DArray& points, const std::vector<QuadFace>& faces,
                  const std::vector<IndexSegment>& segments);

    // False when the triangles do not form a consistent mesh (a side used
    // twice in one direction, a vertex whose triangles form two fans, an index
    // out of range) or a segment is not one of their sides.
    bool Convert(const std::function<void()>& stepProgress);
    // Only the first step of Convert: builds and checks the structure.
    bool Load();

    // The input points first, at their input indices (interior ones moved by
    // smoothing), then the vertices made by splits. A vertex removed by the
    // clean-up stays in the list but no face uses it.
    const CPoint2DArray& Points() const { return m_points; }
    const std::vector<QuadFace>& Faces() const { return m_faces; }

    // Quality of a quadrilateral: its four corner triangles' qualities sorted,
    // (smallest x second smallest) / (second largest x largest).
    static double QuadQuality(const CPoint2D& a, const CPoint2D& b, const CPoint2D& c, const CPoint2D& d);
    // 2 sqrt3 |cross| / sum of the squared sides: 1 for an equilateral triangle.
    static double TriangleQuality(const CPoint2D& a, const CPoint2D& b, const CPoint2D& c);

    // The clean-up passes, public so that each can be checked on a small mesh:
    // each returns the number of changes it made.
    int RemoveDegreeTwoVertices();
    int CollapseQuadrilaterals();
    int RotateEdges();
    int RemoveDegreeThreePairs();

private:
    using Edge = std::pair<int, int>;

    // Structure.
    bool FansAreSingle() const;
    int AddPoint(const CPoint2D& p);
    int AddFace(const QuadFace& face);
    int PutFace(int index, const QuadFace& face);
    void RemoveFace(int face);
    bool Replace(const std::vector<int>& oldFaces, const std::vector<QuadFace>& newFaces);
    int FaceOf(int a, int b) const;
    bool IsConstraint(int a, int b) const { return m_constraints.count(Key(a, b)) > 0; }
    bool IsLiveTriangle(int face) const;
    int Degree(int v) const { return static_cast<int>(Neighbours(v).size()); }
    std::set<int> Neighbours(int v) const;
    std::vector<int> UnionBoundary(const std::vector<int>& faces) const;
    void Compact();

    // Boundary preparation and merging.
    Edge NextFront(const Edge& e) const;
    void MarkFrontLoops();
    void SplitTriangleAtCentroid(int face);
    void SplitWideBoundaryFans();
    bool SplitFanOnce(int v, const Edge& out);
    void SplitEdge(int a, int b);
    void MergeFromFront(const std::function<void()>& stepProgress);
    bool MergeAcross(const Edge& front, int chosen, int marker);
    Edge WantedSide(const Edge& front) const;
    void PairLeftoverTriangles();
    bool MergePair(int face, int a, int b, bool allowSplit);

    // Clean-up helpers.
    void CleanUp();
    bool CollapseAt(int face, int k);
    std::vector<Edge> InnerSides() const;
    double BoundaryAngle(int v) const;
    bool CornerMayLoseEdge(int v) const;

    // Shapes.
    void SmoothInterior();
    void CutWideBoundaryCorners();
    void SquareInteriorCorners();
    double FaceQuality(const QuadFace& face) const;
    bool FaceIsValid(const QuadFace& face) const;

    static Edge Key(int a, int b) { return a < b ? std::make_pair(a, b) : std::make_pair(b, a); }

    CPoint2DArray m_points;
    std::vector<QuadFace> m_input;
    std::vector<IndexSegment> m_segments;
    std::vector<QuadFace> m_faces;
    std::map<Edge, int> m_edgeFace;
    std::vector<std::vector<int>> m_facesAt;
    std::set<Edge> m_constraints;
    std::vector<bool> m_boundary;
    std::deque<Edge> m_front;
    std::set<Edge> m_inFront;
    std::map<Edge, int> m_marker;
    bool m_nextTurn = true;
};
