/*
 * Keeps a bolt pattern's settings, the 2D bolts generated for it and the rings, the axial
 * positions at which those bolts repeat. Changing the spacing, offset or axial extent rebuilds the
 * rings at once, whereas bolts arrive from the caller through ClearBolts and AddBolt, which keep
 * the bounding box in step. The 3D export crosses bolts with rings and refuses when the product
 * passes the limit. Start and end points are also tied to the section by anchors, which must be
 * told of each vertex inserted or deleted.
 */
#include "model/bolt_pattern.h"

#include <algorithm>
#include <cmath>

#include "drawing/polyline.h"
#include "drawing/segment_clipper.h"
#include "drawing/view_transform.h"
#include "foundation/geometry/polygon_measure.h"
#include "foundation/geometry/tolerance.h"
#include "platform/drawing_surface.h"

namespace
{

struct SOrientationName
{
    int code;
    const char* text;
};

constexpr SOrientationName kOrientationNames[] = {
    {kBoltAngleToLocalX, "angle to local x"},
    {kBoltNormalToBoundary, "normal to boundary"},
    {kBoltRadialFromDrillPoint, "radial from drill point"},
    {kBoltAngleToLocalY, "angle to local y"},
};

constexpr COLORREF kDrillPointGrey = MakeColour(192, 192, 192);
// Half an arm, so the whole cross measures 5 mm on the device.
constexpr double kDrillCrossHalfMillimetres = 2.5;

// Whole spacings that fit between the offset and a bound, never negative.
double WholeSteps(double distance, double spacing)
{
    // Truncation drops the partial step: 7 at a spacing of 2 gives 3. A bound on the wrong side of
    // the offset gives a negative quotient, which becomes 0.
    return std::max(0.0, std::trunc(distance / spacing));
}

} // namespace

CBoltPattern::CBoltPattern()
{
    // Makes the ring list agree with the default settings before any setter has run.
    GenerateOutOfPlanePositions();
}

void CBoltPattern::SetOrientation(int code)
{
    // A code outside this range leaves the orientation unchanged.
    if (code >= kBoltAngleToLocalX && code <= kBoltRadialFromDrillPoint)
        m_orientation = code;
}

bool CBoltPattern::AnchorStartPoint(const CPolyLine& section)
{
    return AnchorPointOnSection(section, m_start_point, m_start);
}

bool CBoltPattern::AnchorEndPoint(const CPolyLine& section)
{
    return AnchorPointOnSection(section, m_end_point, m_end);
}

void CBoltPattern::OnVertexInserted(int index, int last, double split)
{
    m_start.OnVertexInserted(index, last, split);
    m_end.OnVertexInserted(index, last, split);
}

bool CBoltPattern::OnVertexDeleted(int index, int last)
{
    // Works on copies because the first anchor may already have been changed when the second
    // reports true. The pattern's own anchors are replaced only if both return false, so a true
    // result leaves them exactly as they were.
    CPerimeterAnchor start = m_start;
    CPerimeterAnchor end = m_end;
    if (start.OnVertexDeleted(index, last) || end.OnVertexDeleted(index, last))
        return true;
    m_start = start;
    m_end = end;
    return false;
}

// -- Rings

void CBoltPattern::SetOutOfPlaneSpacing(double spacing)
{
    m_out_of_plane_spacing = spacing;
    GenerateOutOfPlanePositions();
}

void CBoltPattern::SetOutOfPlaneOffset(double offset)
{
    m_out_of_plane_offset = offset;
    GenerateOutOfPlanePositions();
}

void CBoltPattern::SetAxialExtent(double lower, double upper, double reference_a, double reference_b)
{
    m_axial_lower = lower;
    m_axial_upper = upper;
    m_axial_reference_a = reference_a;
    m_axial_reference_b = reference_b;
    // Regenerates once, after all the values are in, so no ring list is built from a half-updated
    // extent.
    GenerateOutOfPlanePositions();
}

// Every ring lies at the offset plus a whole multiple of the spacing, within
// the bounds; a zero spacing gives the offset ring alone, bounds or not. An
// extent that would hold more rings than a pattern may have bolts leaves the
// list empty, so a tiny spacing can never exhaust memory.
void CBoltPattern::GenerateOutOfPlanePositions()
{
    m_rings.clear();
    m_too_many_rings = false;
    const double s = m_out_of_plane_spacing;
    const double o = m_out_of_plane_offset;
    const double lo = m_axial_lower;
    const double hi = m_axial_upper;
    // Must come before the step counts, which divide by the spacing.
    if (s == 0.0) {
        m_rings.push_back(o);
        return;
    }
    const double down = WholeSteps(o - lo, s);
    const double up = WholeSteps(hi - o, s);
    // Counted in doubles before anything is stored or cast to int, so a huge or infinite count is
    // turned away here. The 1 is the offset ring itself.
    if (!(down + up + 1.0 <= kMaxPatternBolts3D)) {
        m_too_many_rings = true;
        return;
    }
    // The counts alone do not keep a ring in bounds when the offset lies outside them. With offset
    // 5, spacing 4 and bounds 10 to 20, up is 3: 5 and 9 are dropped, 13 and 17 kept.
    auto append_within = [&](double p) {
        if (lo <= p && p <= hi)
            m_rings.push_back(p);
    };
    // Counting k down puts the lowest ring first, so with a positive spacing the list ascends.
    // Offset 1, spacing 2 and bounds -4 to 6 give -3, -1, 1, 3, 5.
    for (int k = static_cast<int>(down); k >= 1; --k)
        append_within(o - k * s);
    append_within(o);
    for (int k = 1; k <= static_cast<int>(up); ++k)
        append_within(o + k * s);
}

// -- Selection and names

void CBoltPattern::SetSelected(int flag)
{
    // The flag is kept as well as passed on, because AddBolt reads it to give later bolts the same
    // state.
    m_selected = flag;
    for (CBolt& bolt : m_bolts)
        bolt.SetSelected(flag != 0);
}

std::string CBoltPattern::GetOrientationName(int code)
{
    for (const SOrientationName& entry : kOrientationNames)
        if (entry.code == code)
            return entry.text;
    // An unknown code gives an empty string.
    return {};
}

int CBoltPattern::ParseOrientation(const std::string& text)
{
    if (text == "angle to local x")
        return kBoltAngleToLocalX;
    if (text == "radial from drill point")
        return kBoltRadialFromDrillPoint;
    // Any text not matched above, empty text included, falls back to this orientation.
    return kBoltNormalToBoundary;
}

// -- Generated bolts

void CBoltPattern::ClearBolts()
{
    m_bolts.clear();
    // With no bolts left this resets the box to its inverted empty state, ready for AddBolt to
    // extend.
    RecalcBounds();
}

void CBoltPattern::AddBolt(const CPoint2D& collar, const CPoint2D& tip)
{
    CBolt bolt;
    bolt.SetKind(kBoltKindPerimeter);
    bolt.SetCollarPoint(collar);
    bolt.SetTipPoint(tip);
    bolt.SetSelected(m_selected != 0);
    m_bolts.push_back(bolt);
    ExtendBounds(collar);
    ExtendBounds(tip);
}

bool CBoltPattern::GetBoltPoints(int i, CPoint2DArray& points) const
{
    // On a bad index the caller's array is left untouched.
    if (i < 0 || i >= GetBoltCount())
        return false;
    points = {m_bolts[static_cast<size_t>(i)].GetCollarPoint(), m_bolts[static_cast<size_t>(i)].GetTipPoint()};
    return true;
}

bool CBoltPattern::IntersectsRect(double top, double left, double bottom, double right) const
{
    CSegmentClipper clipper;
    clipper.SetRect(top, left, bottom, right);
    // Stops at the first bolt that meets the rectangle; a pattern without bolts gives false.
    return std::any_of(m_bolts.begin(), m_bolts.end(), [&](const CBolt& bolt) {
        clipper.SetSegment(bolt.GetCollarPoint(), bolt.GetTipPoint());
        return clipper.Clip();
    });
}

void CBoltPattern::RecalcBounds()
{
    // The box starts inside out, so the first point sets all four sides. While there are no bolts,
    // left stays greater than right and bottom greater than top.
    m_left = DBL_MAX;
    m_bottom = DBL_MAX;
    m_top = -DBL_MAX;
    m_right = -DBL_MAX;
    for (const CBolt& bolt : m_bolts) {
        ExtendBounds(bolt.GetCollarPoint());
        ExtendBounds(bolt.GetTipPoint());
    }
}

void CBoltPattern::ExtendBounds(const CPoint2D& point)
{
    m_left = std::min(m_left, point.x);
    m_right = std::max(m_right, point.x);
    m_bottom = std::min(m_bottom, point.y);
    m_top = std::max(m_top, point.y);
}

bool CBoltPattern::HoldsTooManyBolts3D() const
{
    // The flag is needed because an overfull extent leaves the ring list empty, and the product
    // alone would then be 0 and look acceptable.
    return m_too_many_rings || m_bolts.size() * m_rings.size() > static_cast<size_t>(kMaxPatternBolts3D);
}

bool CBoltPattern::ExportBolts3D(CPoint3DArray& collars, CPoint3DArray& tips) const
{
    // Cleared before the check, so a refusal also leaves both arrays empty.
    collars.clear();
    tips.clear();
    const size_t rings = m_rings.size();
    if (HoldsTooManyBolts3D())
        return false;
    collars.reserve(m_bolts.size() * rings);
    tips.reserve(m_bolts.size() * rings);
    // Entries run ring by ring within each bolt, and a collar and its tip share an index. With 3
    // rings, index 4 is the second bolt on the second ring.
    for (const CBolt& bolt : m_bolts) {
        for (double z : m_rings) {
            collars.push_back({bolt.GetCollarPoint().x, bolt.GetCollarPoint().y, z});
            tips.push_back({bolt.GetTipPoint().x, bolt.GetTipPoint().y, z});
        }
    }
    return true;
}

// -- Comparison, drill point and drawing

bool CBoltPattern::IsSameAs(const CBoltPattern& other) const
{
    // Compares settings, not results: generated bolts, rings and selection are left out. Numbers
    // must match exactly, while the points go through IsSamePoint2D.
    return m_angle == other.m_angle && m_bolt_length == other.m_bolt_length &&
           m_orientation == other.m_orientation && m_out_of_plane_spacing == other.m_out_of_plane_spacing &&
           m_out_of_plane_offset == other.m_out_of_plane_offset &&
           m_in_plane_spacing == other.m_in_plane_spacing && m_bolt_property == other.m_bolt_property &&
           IsSamePoint2D(m_drill_point, other.m_drill_point) && IsSamePoint2D(m_start_point, other.m_start_point) &&
           IsSamePoint2D(m_end_point, other.m_end_point);
}

void CBoltPattern::SetDefaultDrillPoint(const CPolyLine& section)
{
    // A drill point already set is never overwritten.
    if (!m_drill_point.IsUnset())
        return;
    CPoint2DArray vertices;
    section.GetPoints(vertices);
    CPoint2D centroid;
    if (PolygonCentroidArea2D(vertices, &centroid, nullptr) == kCentroidOk) {
        m_drill_point = centroid;
        return;
    }
    // Without a usable centroid, the middle of the section's bounding box serves instead.
    m_drill_point = {(section.GetLeft() + section.GetRight()) / 2.0,
                     (section.GetTop() + section.GetBottom()) / 2.0};
}

void CBoltPattern::DrawBolts(CDrawingSurface& dc, const CViewTransform& viewport,
                             const CBoltProperty* property) const
{
    for (const CBolt& bolt : m_bolts)
        bolt.Draw(dc, viewport, property);
}

void CBoltPattern::DrawDrillPoint(CDrawingSurface& dc, const CViewTransform& viewport) const
{
    if (m_drill_point.IsUnset())
        return;
    const COLORREF colour = viewport.MapColor(kDrillPointGrey);
    const int width = viewport.ScaleToDevice(&dc, 1);
    const CPixelSize arm =
        viewport.MillimetresToDevicePixels(&dc, kDrillCrossHalfMillimetres, kDrillCrossHalfMillimetres);
    const CPixelPoint centre = viewport.WorldToScreen(m_drill_point);
    {
        // The block ends the solid pen's selection before the dashed pen for the collar lines is
        // selected.
        CPenSelection pen(dc, {kPenSolid, width, colour});
        dc.MoveTo(centre.x - arm.cx, centre.y);
        dc.LineTo(centre.x + arm.cx, centre.y);
        dc.MoveTo(centre.x, centre.y - arm.cy);
        dc.LineTo(centre.x, centre.y + arm.cy);
    }
    CPenSelection pen(dc, {kPenDash, width, colour});
    for (const CBolt& bolt : m_bolts)
        viewport.DrawLineOn(dc, bolt.GetCollarPoint(), m_drill_point);
}
