#include "engine/wedge.h"
#include "engine/wedge_analysis.h"
#include "foundation/geometry/point_on_segment.h"
#include "foundation/geometry/tolerance.h"
#include "foundation/geometry/vector_ops.h"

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
            for (const CWedgeFace& polygon : excavation_face.polygons) {
                if (HasEdge(polygon, segment, engine.GetTolerance())) {
                    segment.has_normal = true;
                    segment.normal = polygon.GetNormal();
                    break;
                }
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
