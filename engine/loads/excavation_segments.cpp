#include "engine/point_grid.h"
#include "engine/wedge.h"
#include "engine/wedge_analysis.h"
#include "foundation/geometry/point_on_segment.h"
#include "foundation/geometry/tolerance.h"
#include "foundation/geometry/vector_ops.h"

#include <algorithm>

namespace {

bool SameCoords(const CPoint3D& a, const CPoint3D& b, double tolerance)
{
    return AreCoordsEqual3D(a.x, a.y, a.z, b.x, b.y, b.z, tolerance);
}

// Whether the polygon has an edge (the last vertex joined to the first)
// whose two ends are the segment's, in either order.
bool HasEdge(const CWedgeFace& polygon, const CExcavationSegment& segment, double tolerance)
{
    const CPoint3DArray& points = polygon.GetPoints();
    for (size_t i = 0; i < points.size(); ++i) {
        const CPoint3D& a = points[i];
        const CPoint3D& b = points[(i + 1) % points.size()];
        if ((SameCoords(a, segment.start, tolerance) && SameCoords(b, segment.end, tolerance)) ||
            (SameCoords(a, segment.end, tolerance) && SameCoords(b, segment.start, tolerance)))
            return true;
    }
    return false;
}

CPoint2D InSection(const CPoint3D& p)
{
    return {p.x, p.y};
}

bool IsDegenerate(const CExcavationSegment& segment)
{
    return IsSamePoint2D(InSection(segment.start), InSection(segment.end));
}

// The first footprint polygon, in list order, with an edge whose ends are a
// segment's. Only polygons with a vertex at the segment's start can have
// one: the point index of the polygons' vertices offers those, and HasEdge
// decides among them in list order, as a scan of every polygon would.
class FirstBorderingPolygon {
public:
    FirstBorderingPolygon(const CWedgeFaceList& polygons, double tolerance)
        : m_polygons(polygons), m_tolerance(tolerance), m_grid(VertexPlaces(polygons), tolerance)
    {
    }

    const CWedgeFace* Find(const CExcavationSegment& segment)
    {
        m_grid.Candidates(segment.start.x, segment.start.y, m_candidates);
        for (int& vertex : m_candidates)
            vertex = m_owner[vertex];
        // Candidates come ascending, so their owners do too.
        m_candidates.erase(std::unique(m_candidates.begin(), m_candidates.end()), m_candidates.end());
        for (int p : m_candidates)
            if (HasEdge(m_polygons[p], segment, m_tolerance))
                return &m_polygons[p];
        return nullptr;
    }

private:
    CPoint2DArray VertexPlaces(const CWedgeFaceList& polygons)
    {
        CPoint2DArray places;
        for (size_t p = 0; p < polygons.size(); ++p)
            for (const CPoint3D& v : polygons[p].GetPoints()) {
                places.emplace_back(v.x, v.y);
                m_owner.push_back(static_cast<int>(p));
            }
        return places;
    }

    const CWedgeFaceList& m_polygons;
    double m_tolerance;
    std::vector<int> m_owner;
    CPointGrid2D m_grid;
    std::vector<int> m_candidates;
};

}  // namespace

// The footprint's outline edges, each with the normal of the footprint
// polygon it borders and, through AssignShotcreteToSegments, the shotcrete
// that lines it. Without shotcrete, or for an outline of three points or
// fewer, there are no segments.
void CWedge::BuildExcavationSegments(const CWedgeAnalysis& engine)
{
    excavation_segments.clear();
    const CPoint3DArray& outline = excavation_face.outline;
    const int n = static_cast<int>(outline.size()) - 1;
    if (n <= 2 || engine.GetShotcreteProperties().GetSize() < 1)
        return;
    const std::vector<int>& endLayers = engine.GetEndShotcreteLayers();
    if (end_wedge) {
        if (endLayers.empty() || excavation_face.polygons.empty())
            return;
    } else if (engine.GetShotcreteLayers().empty()) {
        return;
    }
    FirstBorderingPolygon first_bordering(excavation_face.polygons, engine.GetTolerance());
    for (int i = 0; i < n; ++i) {
        CExcavationSegment segment;
        segment.start = outline[i];
        segment.end = outline[i + 1];
        segment.length = Distance3D(segment.start, segment.end);
        if (end_wedge) {
            segment.has_normal = true;
            segment.normal = excavation_face.polygons.front().GetNormal();
            for (const int property : endLayers)
                segment.layers.push_back({CPoint2D::Unset(), CPoint2D::Unset(), property});
        } else {
            const CWedgeFace* polygon = first_bordering.Find(segment);
            if (polygon != nullptr) {
                segment.has_normal = true;
                segment.normal = polygon->GetNormal();
            }
        }
        excavation_segments.push_back(segment);
    }
    if (!end_wedge)
        AssignShotcreteToSegments(engine);
}

// A perimeter layer lines a segment when the layer's stretch of the section
// holds both its ends. A segment seen end-on (its ends one point in the
// section) takes the layers of a neighbour that meets it.
void CWedge::AssignShotcreteToSegments(const CWedgeAnalysis& engine)
{
    bool anyDegenerate = false;
    for (CExcavationSegment& segment : excavation_segments) {
        if (IsDegenerate(segment)) {
            anyDegenerate = true;
            continue;
        }
        for (const CShotcreteLayerItem& layer : engine.GetShotcreteLayers()) {
            if (IsPointOnSegment(InSection(segment.start), layer.start, layer.end, nullptr, 0.0) &&
                IsPointOnSegment(InSection(segment.end), layer.start, layer.end, nullptr, 0.0))
                segment.layers.push_back(layer);
        }
    }
    if (!anyDegenerate)
        return;
    for (CExcavationSegment& segment : excavation_segments) {
        if (!IsDegenerate(segment))
            continue;
        const CPoint2D point = InSection(segment.start);
        for (const CExcavationSegment& other : excavation_segments) {
            if (&other == &segment || IsDegenerate(other))
                continue;
            if (IsSamePoint2D(InSection(other.start), point) || IsSamePoint2D(InSection(other.end), point)) {
                segment.layers = other.layers;
                break;
            }
        }
    }
}
