#include <cmath>
#include <string>

#include "drawing/polygon.h"
#include "foundation/geometry/polygon_convexity.h"
#include "foundation/geometry/segment_intersection.h"
#include "foundation/geometry/tolerance.h"
#include "foundation/geometry/vector_ops.h"
#include "foundation/text/printf_text.h"
#include "model/bolt_patterns_entity.h"
#include "model/section_vertices.h"

// Generation of a perimeter pattern's in-plane bolts: the section's outline
// from the start point to the end point becomes a path, and bolts stand on
// it at whole multiples of the in-plane spacing in arc length.

namespace
{

constexpr double kShortestPath = 1e-9;

const char* const kNoDrillPoint = "Could not create new bolt pattern.\nMake sure that drilling point is properly set";
const char* const kBoltsInside = "Bolts are inside the excavation";
const char* const kDrillPointHint = "\nMake sure that drilling point is properly set\nby adjusting the installation points";
const char* const kAngleHint = "\nMake sure that orientation angle is correct";
const char* const kEndsOffSection =
    "Could not create new bolt pattern.\nMake sure that its start and end points lie on the opening section";

double SegmentTolerance(double length)
{
    return std::max(kRelativeTolerance * length, kMinimumTolerance);
}

double PathLength(const CPoint2DArray& path)
{
    double length = 0.0;
    for (int i = 0; i + 1 < static_cast<int>(path.size()); ++i)
        length += CEnt_BoltPatterns::PathSegmentLength(path, i);
    return length;
}

// Appends the point unless it repeats the path's last one: a zero-length
// stretch has no direction to orient a bolt by.
void AppendDistinct(CPoint2DArray& path, const CPoint2D& point)
{
    if (path.empty() || !IsSamePoint2D(path.back(), point))
        path.push_back(point);
}

std::string TooManyBoltsMessage()
{
    return FormatText("Could not create new bolt pattern.\nIt would hold more than %d bolts: make sure that the in "
                      "plane and out of plane spacings are large enough",
                      kMaxPatternBolts3D);
}

bool IsClosedPath(const CPoint2DArray& path)
{
    return path.size() > 2 && IsSamePoint2D(path.front(), path.back());
}

// How many bolts a ring gets along a path of the length: one at the start
// and one at every whole spacing; on a closed loop not the one that would
// land back on the first. A spacing not above zero gives the first alone.
double BoltsPerRing(double length, double spacing, bool closed)
{
    if (!(spacing > 0.0))
        return 1.0;
    double count = std::trunc(length / spacing) + 1.0;
    if (closed && count > 1.0 && (count - 1.0) * spacing >= length - SegmentTolerance(length))
        count -= 1.0;
    return count;
}

} // namespace

double CEnt_BoltPatterns::PathSegmentLength(const CPoint2DArray& path, int i)
{
    if (i < 0 || i + 1 >= static_cast<int>(path.size()))
        return 0.0;
    const CPoint2D& a = path[static_cast<size_t>(i)];
    const CPoint2D& b = path[static_cast<size_t>(i) + 1];
    return std::hypot(b.x - a.x, b.y - a.y);
}

bool CEnt_BoltPatterns::RegeneratePattern(int i, bool from_points)
{
    CBoltPattern* pattern = GetPattern(i);
    if (!pattern || !m_section)
        return false;
    if (from_points) {
        pattern->AnchorStartPoint(*m_section);
        pattern->AnchorEndPoint(*m_section);
    } else {
        pattern->SetStartPoint(GetPerimeterPoint(*m_section, pattern->GetStartAnchor()));
        pattern->SetEndPoint(GetPerimeterPoint(*m_section, pattern->GetEndAnchor()));
    }
    return GenerateBolts(*pattern);
}

bool CEnt_BoltPatterns::GenerateBolts(CBoltPattern& pattern)
{
    pattern.ClearBolts();
    pattern.SetAxialExtent(m_axial_extent[0], m_axial_extent[1], m_axial_extent[2], m_axial_extent[3]);
    CPoint2DArray path;
    BuildBoundaryPath(path, pattern.GetStartPoint(), pattern.GetEndPoint(), false);
    double length = PathLength(path);
    const double spacing = pattern.GetInPlaneSpacing();
    bool single = !(spacing > 0.0);
    if (length < kShortestPath || spacing > length) {
        BuildBoundaryPath(path, pattern.GetStartPoint(), pattern.GetStartPoint(), true);
        length = PathLength(path);
        single = true;
    }
    if (path.size() < 2) {
        m_message = kEndsOffSection;
        return false;
    }
    // A ring of more bolts than a whole pattern may have in 3D could
    // exhaust memory; no pattern, new or stored, gets one.
    const double per_ring = single ? 1.0 : BoltsPerRing(length, spacing, IsClosedPath(path));
    if (!(per_ring <= kMaxPatternBolts3D)) {
        m_message = TooManyBoltsMessage();
        return false;
    }
    return PlaceBoltsAlongPath(path, pattern, single);
}

// A stored pattern keeps its bolts whatever the extent, so that a change of
// the section after an analysis never deletes it; the analysis says when it
// leaves one out. A new pattern is refused instead.
bool CEnt_BoltPatterns::GenerateNewPatternBolts(CBoltPattern& pattern)
{
    if (!GenerateBolts(pattern))
        return false;
    if (!pattern.HoldsTooManyBolts3D())
        return true;
    pattern.ClearBolts();
    m_message = TooManyBoltsMessage();
    return false;
}

void CEnt_BoltPatterns::BuildBoundaryPath(CPoint2DArray& path, const CPoint2D& start, const CPoint2D& end,
                                          bool whole_ring) const
{
    path.clear();
    if (!m_section || m_section->GetVertexCount() < 2 || start.IsUnset())
        return;
    const CPoint2D last = whole_ring ? start : end;
    CPolyLine ring;
    for (int i = 0; i < m_section->GetVertexCount(); ++i)
        ring.AppendVertex(CPolyVertex::At(m_section->GetVertexPoint(i).x, m_section->GetVertexPoint(i).y));
    ring.AppendPoint(m_section->GetVertexPoint(0).x, m_section->GetVertexPoint(0).y);
    int first_index = -1;
    int last_index = -1;
    if (!EnsureVerticesAt(ring, start, last, first_index, last_index) || first_index < 0 || last_index < 0)
        return;
    int k = first_index;
    do {
        AppendDistinct(path, ring.GetVertexPoint(k));
        k = k == ring.GetLastIndex() ? 0 : k + 1;
    } while (k != last_index);
    AppendDistinct(path, ring.GetVertexPoint(last_index));
}

bool CEnt_BoltPatterns::PlaceBoltsAlongPath(const CPoint2DArray& path, CBoltPattern& pattern, bool single_bolt)
{
    m_message.clear();
    CPoint2DArray vertices;
    m_section->GetPoints(vertices);
    const bool clip = ClassifyPolygonConvexity(vertices) != kConvexCounterClockwise;
    const int last_segment = static_cast<int>(path.size()) - 2;
    int i = 0;
    double d = 0.0;
    double length = PathSegmentLength(path, 0);
    double tol = SegmentTolerance(length);
    bool placed = PlaceBolt(path, i, d, pattern, clip);
    if (single_bolt)
        return placed;
    const int count = static_cast<int>(BoltsPerRing(PathLength(path), pattern.GetInPlaneSpacing(), IsClosedPath(path)));
    for (int k = 1; k < count; ++k) {
        d += pattern.GetInPlaneSpacing();
        while (d - length > tol) {
            if (i == last_segment) {
                d = length; // past the path's end: held at the end point
                break;
            }
            d -= length;
            ++i;
            length = PathSegmentLength(path, i);
            tol = SegmentTolerance(length);
        }
        placed = PlaceBolt(path, i, d, pattern, clip) || placed;
    }
    return placed;
}

bool CEnt_BoltPatterns::PlaceBolt(const CPoint2DArray& path, int i, double d, CBoltPattern& pattern, bool clip)
{
    CPoint2D collar;
    CPoint2D tip;
    if (!ComputeBoltEnds(path, i, d, pattern, collar, tip))
        return false;
    if (clip) {
        // The tip stops at the first crossing of the outline beyond the collar.
        const int n = m_section->GetVertexCount();
        for (int k = 0; k < n; ++k) {
            const CPoint2D a = m_section->GetVertexPoint(k == 0 ? n - 1 : k - 1);
            const CPoint2D b = m_section->GetVertexPoint(k);
            double x = 0.0;
            double y = 0.0;
            double t1 = 0.0;
            double t2 = 0.0;
            const int meet = IntersectLines2D(collar.x, collar.y, tip.x, tip.y, a.x, a.y, b.x, b.y, x, y, t1, 0.0, &t2);
            if (meet == kSegmentsMeet && t1 > 0.0)
                tip = {x, y};
        }
    }
    pattern.AddBolt(collar, tip);
    ExtendExtents(collar);
    ExtendExtents(tip);
    return true;
}

bool CEnt_BoltPatterns::ComputeBoltEnds(const CPoint2DArray& path, int i, double d, const CBoltPattern& pattern,
                                        CPoint2D& collar, CPoint2D& tip)
{
    const double length = PathSegmentLength(path, i);
    if (!(length > 0.0))
        return false;
    const CPoint2D& a = path[static_cast<size_t>(i)];
    const CPoint2D& b = path[static_cast<size_t>(i) + 1];
    const CPoint2D u = (b - a) * (1.0 / length);
    collar = a + d * u;
    CPoint2D w{1.0, 0.0};
    switch (pattern.GetOrientation()) {
    case kBoltAngleToLocalX:
        w = {std::cos(pattern.GetAngle() * M_PI / 180.0), std::sin(pattern.GetAngle() * M_PI / 180.0)};
        Normalize2D(w.x, w.y);
        break;
    case kBoltNormalToBoundary:
        tip = collar + pattern.GetBoltLength() * CPoint2D{u.y, -u.x};
        return true;
    case kBoltRadialFromDrillPoint:
        if (pattern.GetDrillPoint().IsUnset()) {
            m_message = kNoDrillPoint;
            return false;
        }
        w = collar - pattern.GetDrillPoint();
        Normalize2D(w.x, w.y);
        break;
    default:
        break;
    }
    // Outwards is to the right of the path on a counter-clockwise section.
    if (w.x * u.y - w.y * u.x < 0.0) {
        m_message = kBoltsInside;
        if (pattern.GetOrientation() == kBoltRadialFromDrillPoint)
            m_message += kDrillPointHint;
        else if (pattern.GetOrientation() == kBoltAngleToLocalX)
            m_message += kAngleHint;
        return false;
    }
    tip = collar + pattern.GetBoltLength() * w;
    return true;
}
