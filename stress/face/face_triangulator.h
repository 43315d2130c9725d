#pragma once

#include "foundation/geometry/point2d.h"
#include "foundation/geometry/point3d.h"

#include <memory>
#include <vector>

class BCMesh;

// One triangle of a face with its unit normal and area.
struct CFaceTriangulatorTriangle {
    CPoint3D vertices[3];
    CPoint3D normal;
    double area = 0.0;

    void Set(const CPoint3D& p0, const CPoint3D& p1, const CPoint3D& p2);
};

// Splits one planar polygon in space into triangles: by ear clipping (mode -1),
// where the triangles only have to cover the face, or (any other mode) through
// a mesh of about the wanted number of evenly sized triangles, whose centroids
// sample the face.
class CFaceTriangulator {
public:
    static constexpr int kEarClipping = -1;
    static constexpr int kSampled = 1;

    CFaceTriangulator();
    virtual ~CFaceTriangulator();
    CFaceTriangulator(const CFaceTriangulator&) = delete;
    CFaceTriangulator& operator=(const CFaceTriangulator&) = delete;

    void SetMode(int mode) { m_mode = mode; }
    void SetSampleCount(int count) { m_sampleCount = count; }
    // A closed polygon repeats its first point at the end.
    void SetPolygon(const CPoint3DArray& polygon) { m_polygon = polygon; }

    // Builds the triangles. False for a polygon without area, with a first
    // edge of no length, or when memory runs out (then no triangle is kept).
    bool Triangulate();
    // Replaces the caller's array by the triangles; returns their number.
    int GetTriangles(std::vector<CFaceTriangulatorTriangle>& triangles) const;

    // Maps the polygon into its own plane: P0 to the origin, the first edge along U.
    bool Project(const CPoint3DArray& polygon, CPoint2DArray& projected);
    // Maps every triangle back into space and recomputes its normal and area.
    void Unproject();
    // Adds points along each segment so that none is much longer than the spacing.
    // False when the spacing would ask for an unreasonable number of points.
    static bool SubdivideBoundary(const CPoint2DArray& polygon, double spacing, CPoint2DArray& out);

    const CPoint3D& U() const { return m_u; }
    const CPoint3D& V() const { return m_v; }
    const CPoint3D& N() const { return m_n; }

protected:
    // The mesh of the sampled mode; a derived triangulator may supply its own.
    virtual std::unique_ptr<BCMesh> CreateMesh() const;

private:
    bool TriangulateByEars();
    bool TriangulateSampled();
    bool HasAreaAndFirstEdge() const;

    int m_sampleCount = 0;
    int m_mode = kSampled;
    std::unique_ptr<BCMesh> m_mesh;
    std::vector<CFaceTriangulatorTriangle> m_triangles;
    CPoint3DArray m_polygon;
    CPoint3D m_u;
    CPoint3D m_v;
    CPoint3D m_n;
};
