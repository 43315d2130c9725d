#include "model/perimeter_anchor.h"

#include <cmath>

#include "drawing/polyline.h"

namespace
{

// Vertex s + 1, wrapping to vertex 0 after the last one.
int SegmentEnd(const CPolyLine& section, int segment)
{
    return segment >= section.GetLastIndex() ? 0 : segment + 1;
}

} // namespace

// A vertex appended after the last one (index = last + 1) splits the closing
// segment `last`, which the rule for index = segment + 1 covers. A vertex
// inserted at index 0 splits the closing segment too: its first part becomes
// the new closing segment last + 1 and its second part segment 0, so an
// anchor there must not simply move up with the others.
void CPerimeterAnchor::OnVertexInserted(int index, int last, double split)
{
    if (IsBeyond(last))
        return;
    if (index == 0 && segment == last) {
        SplitSegment(last + 1, 0, split);
        return;
    }
    if (segment >= index) {
        ++segment;
        return;
    }
    if (index == segment + 1)
        SplitSegment(segment, index, split);
}

void CPerimeterAnchor::SplitSegment(int first_part, int second_part, double split)
{
    if (split > fraction) {
        segment = first_part;
        fraction /= split;
        return;
    }
    // A split at the very end (the new vertex on the far vertex) leaves no
    // second part to measure along: the anchor sits at its start.
    segment = second_part;
    fraction = split < 1.0 ? (fraction - split) / (1.0 - split) : 0.0;
}

bool CPerimeterAnchor::IsOnAnySection() const
{
    return segment >= 0 && segment < CPolyLine::kMaxVertices;
}

bool CPerimeterAnchor::OnVertexDeleted(int index, int last)
{
    if (IsBeyond(last))
        return false;
    if (index == segment || index == segment + 1 || (index == 0 && segment == last))
        return true;
    if (index < segment)
        --segment;
    return false;
}

CPoint2D GetPerimeterPoint(const CPolyLine& section, int segment, double fraction)
{
    if (!section.IsValidIndex(segment))
        return CPoint2D::Unset();
    const CPoint2D a = section.GetVertexPoint(segment);
    const CPoint2D b = section.GetVertexPoint(SegmentEnd(section, segment));
    return {a.x + fraction * (b.x - a.x), a.y + fraction * (b.y - a.y)};
}

int GetSectionInsertIndex(const CPolyLine& section, const CPoint2D& point)
{
    return section.FindInsertIndex(point);
}

bool AnchorPointOnSection(const CPolyLine& section, const CPoint2D& point, CPerimeterAnchor& anchor)
{
    const int segment = GetSectionInsertIndex(section, point) - 1;
    if (segment < 0)
        return false;
    const CPoint2D a = section.GetVertexPoint(segment);
    const CPoint2D b = section.GetVertexPoint(SegmentEnd(section, segment));
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    anchor.segment = segment;
    anchor.fraction = length > 0.0 ? std::hypot(point.x - a.x, point.y - a.y) / length : 0.0;
    return true;
}

double GetSectionSegmentAngle(const CPolyLine& section, int index)
{
    const CPoint2D a = section.GetVertexPoint(index - 1);
    const CPoint2D b = section.GetVertexPoint(SegmentEnd(section, index - 1));
    return std::atan2(b.y - a.y, b.x - a.x);
}
