/*
 * Derives from an engine result the values the views show repeatedly, so they are computed once
 * per wedge. The constructor copies the result and sets location, view angles and apex angle from
 * its local point set. The fallback direction and the arrow anchor are separate steps because they
 * walk the local face list, which has to be filled through Faces() beforehand. Points that do not
 * exist carry DBL_MAX and are tested before use.
 */
#include "document/scene/wedge_display.h"

#include "document/scene/wedge_location.h"
#include "foundation/geometry/line_intersection3d.h"
#include "foundation/geometry/vector_ops.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;

// One coordinate at DBL_MAX is enough to make the whole point count as absent.
bool IsSet(const CPoint3D& p)
{
    return p.x != DBL_MAX && p.y != DBL_MAX && p.z != DBL_MAX;
}

// The angle in degrees from the dot product. An arm of zero length gives 0 instead of a division
// by zero.
double AngleAt(const CPoint3D& apex, const CPoint3D& p, const CPoint3D& q)
{
    const CPoint3D a = p - apex, b = q - apex;
    const double lengths = Length3D(a) * Length3D(b);
    if (lengths <= 0.0)
        return 0.0;
    // Rounding can push the cosine of parallel arms just past 1, where acos would return NaN.
    const double cosine = std::clamp(DotProduct3DVec(a, b) / lengths, -1.0, 1.0);
    return std::acos(cosine) * kDegreesPerRadian;
}

// A vector too short to normalise comes back unchanged, so callers may receive a zero vector
// rather than a unit one.
CPoint3D NormalisedOr(CPoint3D v)
{
    if (Length3D(v) > FLT_MIN)
        Normalize3DVec(v);
    return v;
}

}  // namespace

CWedgeDisplay::CWedgeDisplay(int number, const CWedgeResult& result, bool end_wedge, bool steep,
                             const CPoint3D& section_centre, double tunnel_trend)
    : m_number(number), m_end_wedge(end_wedge), m_result(result)
{
    // A wedge that did not form has no points to work on: its view angles stay 0 and its apex
    // angle stays DBL_MAX.
    if (!m_result.formed) {
        m_location = "not formed";
        return;
    }
    const CWedgePointSet& points = m_result.GetPointSet(false);
    CWedgeLocation location = ComputeWedgeLocation(number, points.points[CWedgePointSet::kCentroid], section_centre,
                                                   steep, tunnel_trend);
    m_location = std::move(location.name);
    m_view_angles = location.view_angles;
    ComputeApexAngle();
}

// The widest angle at the apex between neighbouring base points. The base
// points that exist are walked as a closed ring, so a triangular base also
// compares its last point with its first.
void CWedgeDisplay::ComputeApexAngle()
{
    const CWedgePointSet& set = m_result.GetPointSet(false);
    std::vector<CPoint3D> base;
    for (int i = 0; i < 4; ++i) {
        const CPoint3D& p = set.points[CWedgePointSet::kFirstReferenceVertex + i];
        if (IsSet(p))
            base.push_back(p);
    }
    m_apex_angle = 0.0;
    const CPoint3D& apex = set.points[CWedgePointSet::kApex];
    // With no apex or fewer than two base points the angle stays 0, unlike the DBL_MAX of a wedge
    // that did not form.
    if (!IsSet(apex) || base.size() < 2)
        return;
    // The modulo closes the ring: three points give the pairs 0-1, 1-2 and 2-0.
    for (std::size_t i = 0; i < base.size(); ++i)
        m_apex_angle = std::max(m_apex_angle, AngleAt(apex, base[i], base[(i + 1) % base.size()]));
}

int CWedgeDisplay::GetSurfaceFaceCount(int frame) const
{
    const CWedgeFaceList& faces = frame == 1 ? m_surface_faces_global : m_surface_faces_local;
    // An empty list gives -1, so a loop over the faces has to run up to and including this value.
    return static_cast<int>(faces.size()) - 1;
}

const CWedgeFace& CWedgeDisplay::GetSurfaceFace(int index, int frame) const
{
    const CWedgeFaceList& faces = frame == 1 ? m_surface_faces_global : m_surface_faces_local;
    // A negative index becomes a huge unsigned one, so the checked access rejects it just like an
    // index past the end.
    return faces.at(static_cast<std::size_t>(index));
}

CPoint3D CWedgeDisplay::GetMovementOffset(double amount, int frame) const
{
    return GetMovementDirection(frame) * amount;
}

// The result has unit length whenever the chosen direction is long enough to normalise, which
// makes the amount in GetMovementOffset a distance.
CPoint3D CWedgeDisplay::GetMovementDirection(int frame) const
{
    CPoint3D direction = m_result.GetPointSet(frame == 1).points[CWedgePointSet::kSlidingDirection];
    if (!IsSet(direction))
        direction = frame == 1 ? m_fallback_direction_global : m_fallback_direction;
    return NormalisedOr(direction);
}

void CWedgeDisplay::ComputeFallbackDirection(const CPoint3D& centre, const CFrame3D& axes)
{
    const CPoint3D* nearest = nullptr;
    double best = DBL_MAX;
    for (const CWedgeFace& face : m_faces_local)
        for (const CPoint3D& v : face.GetPoints()) {
            const double dx = centre.x - v.x, dy = centre.y - v.y;
            // Only x and y count, and squared distances are enough for comparing: a vertex at (3,
            // 4) from a centre at the origin scores 25.
            const double squared = dx * dx + dy * dy;
            if (squared < best) {
                best = squared;
                nearest = &v;
            }
        }
    // Points from the vertex to the centre within the section plane: centre (0, 0) and vertex (3,
    // 4) give (-0.6, -0.8, 0). Without any vertex a fixed direction stands in.
    m_fallback_direction = nearest != nullptr ? NormalisedOr(CPoint3D(centre.x - nearest->x, centre.y - nearest->y, 0.0))
                                              : NormalisedOr(CPoint3D(0.1, 1.0, 0.1));
    // Works on a copy, so switching to global mapping leaves the caller's frame as it was.
    CFrame3D global = axes;
    global.SetGlobal(1);
    m_fallback_direction_global = global.MapPoint(m_fallback_direction);
}

// Where the line from the apex through the centroid leaves the wedge on the
// opening surface; failing that, the middle of the surface face nearest to
// that line.
void CWedgeDisplay::ComputeArrowAnchor()
{
    // Cleared first, so that each early return leaves an unset anchor, which DrawSlidingLine3D
    // takes as nothing to draw.
    m_arrow_anchor = CPoint3D::Unset();
    const CWedgePointSet& set = m_result.GetPointSet(false);
    const CPoint3D& apex = set.points[CWedgePointSet::kApex];
    const CPoint3D& centroid = set.points[CWedgePointSet::kCentroid];
    if (!IsSet(apex) || !IsSet(centroid))
        return;
    const CPoint3D axis = centroid - apex;
    for (const CWedgeFace& face : m_faces_local) {
        if (face.IsJointFace())
            continue;
        const CPoint3DArray& v = face.GetPoints();
        if (v.size() != 3)
            return;
        double t = 0.0;
        if (IntersectRayTriangle3D(apex, axis, v[0], v[1], v[2], &t, 0.0)) {
            // t counts in lengths of the axis: 0 is the apex, 1 the centroid, 2 as far again
            // beyond it.
            m_arrow_anchor = apex + axis * t;
            return;
        }
    }

    const CWedgeFace* nearest = nullptr;
    double best = DBL_MAX;
    for (const CWedgeFace& face : m_faces_local) {
        if (face.IsJointFace())
            continue;
        for (const CPoint3D& v : face.GetPoints()) {
            // Stays at DBL_MAX if no distance is delivered, so such a vertex cannot win.
            double distance = DBL_MAX;
            ProjectPointOnSegment3D(apex, centroid, v, nullptr, &distance);
            if (distance < best) {
                best = distance;
                nearest = &face;
            }
        }
    }
    if (nearest == nullptr || nearest->GetPoints().size() < 2)
        return;
    CPoint3D sum;
    for (const CPoint3D& v : nearest->GetPoints())
        sum += v;
    // The mean of the corners: (0, 0, 0), (3, 0, 0) and (0, 3, 0) give (1, 1, 0).
    m_arrow_anchor = sum * (1.0 / static_cast<double>(nearest->GetPoints().size()));
}

// Holds each of the 24 item bits once; kWedgeInfoLongCaptions is absent because it is no item. A
// new item needs a place here and a larger array size, in the header as well.
const std::array<int, 24>& WedgeReportOrder()
{
    static const std::array<int, 24> order = {
        kWedgeInfoName,           kWedgeInfoSafetyFactor,  kWedgeInfoVolume,         kWedgeInfoWeight,
        kWedgeInfoZLength,        kWedgeInfoFaceArea,      kWedgeInfoSupportPressure, kWedgeInfoResistingForce,
        kWedgeInfoDrivingForce,   kWedgeInfoShearForce,    kWedgeInfoApexHeight,     kWedgeInfoApexAngle,
        kWedgeInfoScaling,        kWedgeInfoScaledBy,      kWedgeInfoSlidingMode,    kWedgeInfoSlidingJoints,
        kWedgeInfoDirectionENU,   kWedgeInfoTrendPlunge,   kWedgeInfoJointCodes,     kWedgeInfoJointAreas,
        kWedgeInfoPersistence,    kWedgeInfoTraceLengths,  kWedgeInfoNormalForces,   kWedgeInfoShearStrengths,
    };
    return order;
}
