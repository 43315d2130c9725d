#pragma once

#include <cstdint>

#include "foundation/geometry/point2d.h"

class CPolyLine;

// A position on the opening section's outline: segment s runs from vertex s
// to vertex s + 1 (the last one closes the ring back to vertex 0), and the
// fraction is the distance from vertex s over the segment's length.
// Perimeter supports keep their ends as anchors, so that they follow the
// section when its vertices move, and re-anchor when vertices come or go.
struct CPerimeterAnchor
{
    std::int32_t segment = -1;
    double fraction = 0.0;

    friend bool operator==(const CPerimeterAnchor&, const CPerimeterAnchor&) = default;

    // On a segment past the section's last one (`last` its last vertex): a
    // model file whose section lost vertex lines anchors support there. Such
    // an anchor keeps its segment through every insertion and deletion, so
    // that giving the lost vertices back makes it fit where the file had it.
    bool IsBeyond(int last) const { return segment > last; }
    // On one of the segments of a section of `vertex_count` vertices.
    bool IsOnSection(int vertex_count) const { return segment >= 0 && segment < vertex_count; }
    // On a segment that a section of the most vertices a section holds has.
    bool IsOnAnySection() const;

    // Keeps the anchor on the same spot of the outline after a vertex was
    // inserted at `index` (`last` the last index before, `split` the new
    // vertex's share of the segment it split).
    void OnVertexInserted(int index, int last, double split);
    // After vertex `index` was deleted (`last` the last index before): true
    // when the anchor lay on a segment the vertex bounded, which no longer
    // exists; otherwise the anchor follows its segment down.
    bool OnVertexDeleted(int index, int last);

private:
    // The segment holding the anchor was split at `split`: the anchor goes to
    // the part it lies on, measured along that part.
    void SplitSegment(int first_part, int second_part, double split);
};

// Whether both ends of an item (a bolt pattern, a shotcrete layer, a
// support pressure) lie on a section of `vertex_count` vertices.
template <class Item>
bool LiesOnSection(const Item& item, int vertex_count)
{
    return item.GetStartAnchor().IsOnSection(vertex_count) && item.GetEndAnchor().IsOnSection(vertex_count);
}

// Whether an item off that section lies past its last segment, where a
// section that gets its lost vertices back can carry it.
template <class Item>
bool ReachesPastSection(const Item& item, int vertex_count)
{
    return item.GetStartAnchor().IsOnAnySection() && item.GetEndAnchor().IsOnAnySection() &&
           !LiesOnSection(item, vertex_count);
}

// The point of the anchor on the section; the unset point when the segment
// is not one of the section's.
CPoint2D GetPerimeterPoint(const CPolyLine& section, int segment, double fraction);
inline CPoint2D GetPerimeterPoint(const CPolyLine& section, const CPerimeterAnchor& anchor)
{
    return GetPerimeterPoint(section, anchor.segment, anchor.fraction);
}

// The anchor of a point on the outline; false, with the anchor untouched,
// when the point lies on no vertex and no segment of the section.
bool AnchorPointOnSection(const CPolyLine& section, const CPoint2D& point, CPerimeterAnchor& anchor);

// One past the vertex the point equals, or past the start vertex of the
// segment it lies on; -1 when on neither.
int GetSectionInsertIndex(const CPolyLine& section, const CPoint2D& point);
// The direction (radians) of the segment that ends at vertex `index`.
double GetSectionSegmentAngle(const CPolyLine& section, int index);
