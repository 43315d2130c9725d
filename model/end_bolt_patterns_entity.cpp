#include "model/end_bolt_patterns_entity.h"

#include <algorithm>
#include <cmath>

#include "drawing/polygon.h"
#include "drawing/view_transform.h"
#include "drawing/vtr_database.h"
#include "model/bolt_property_list.h"

namespace
{

const char* const kNoBoltsMessage =
    "No bolts installed inside the Opening Section.\nCheck horizontal and/or vertical bolt spacing";
const char* const kBadSpacingMessage = "The horizontal and vertical bolt spacing must be greater than zero.";
const char* const kTooManyBoltsMessage =
    "The bolt spacing is too small: more than 10000 bolts would be installed on each end.";

// Whole grid steps from the centre to an edge, never negative.
double StepsTo(double distance, double spacing)
{
    const double steps = std::trunc(distance / spacing);
    return steps > 0.0 ? steps : 0.0;
}

// Why spacings h and v cannot make a lattice of columns x rows points, or
// null when they can.
const char* SpacingProblem(double h, double v, double columns, double rows)
{
    if (!(h > 0.0) || !(v > 0.0) || !std::isfinite(h) || !std::isfinite(v))
        return kBadSpacingMessage;
    if (!(columns * rows <= kMaxEndBolts))
        return kTooManyBoltsMessage;
    return nullptr;
}

// The fewest grid lines any centre puts across an extent: from a centre
// inside it, the whole steps to either edge add up to at least
// floor(extent / spacing) - 1, and the centre's own line is one more
// (never fewer than that one); a centre outside it adds steps. The steps
// are counted in floating point, where an extent of exactly n spacings may
// give n - 1 on each side of a centre on a grid line: the quotient is taken
// a hair smaller, so that no spacing is refused that some centre places.
double FewestLines(double extent, double spacing)
{
    constexpr double kRoundingAllowance = 1e-9;
    return std::max(1.0, std::floor(extent / spacing * (1.0 - kRoundingAllowance)));
}

} // namespace

CEnt_Ends_BoltPatterns::CEnt_Ends_BoltPatterns()
{
    SetTypeId(kTypeEndBoltPattern);
    SetDrawLevel(kDrawLevelEndBoltPattern);
    SetEditable(true);
    m_marker.SetLineColor(MakeColour(255, 0, 0));
    m_marker.SetMarkerStyle(C2DPoint::kMarkerSquare);
}

const CBoltProperty* CEnt_Ends_BoltPatterns::GetProperty() const
{
    return m_bolt_properties ? m_bolt_properties->GetProperty(m_pattern.GetBoltProperty()) : nullptr;
}

void CEnt_Ends_BoltPatterns::ClearBolts()
{
    m_bolt_points.clear();
    m_bolts.clear();
    m_installed = false;
    m_quick = false;
}

void CEnt_Ends_BoltPatterns::AddBolt(const CPoint2D& point)
{
    m_bolt_points.push_back(point);
    CBolt bolt;
    bolt.SetKind(kBoltKindEndGrid);
    bolt.SetCollarPoint(point);
    m_bolts.push_back(bolt);
}

bool CEnt_Ends_BoltPatterns::CheckSpacings(double columns, double rows)
{
    const char* problem =
        SpacingProblem(m_pattern.GetHorizontalSpacing(), m_pattern.GetVerticalSpacing(), columns, rows);
    if (problem)
        m_message = problem;
    return problem == nullptr;
}

std::string CEnt_Ends_BoltPatterns::GetSpacingRefusal(const CEndBoltPattern& pattern) const
{
    if (!m_section || !m_section->HasExtents())
        return {};
    const double h = pattern.GetHorizontalSpacing();
    const double v = pattern.GetVerticalSpacing();
    const char* problem = SpacingProblem(h, v, FewestLines(m_section->GetRight() - m_section->GetLeft(), h),
                                         FewestLines(m_section->GetTop() - m_section->GetBottom(), v));
    return problem ? problem : std::string();
}

bool CEnt_Ends_BoltPatterns::GenerateBolts(bool quick)
{
    m_quick = false;
    if (!IsActive())
        return false;
    m_message.clear();
    ClearBolts();
    if (!m_section || !m_section->HasExtents()) {
        m_message = kNoBoltsMessage;
        return false;
    }
    const CPoint2D centre = m_pattern.GetCentre();
    const double h = m_pattern.GetHorizontalSpacing();
    const double v = m_pattern.GetVerticalSpacing();
    const double i_low = StepsTo(centre.x - m_section->GetLeft(), h);
    const double i_high = StepsTo(m_section->GetRight() - centre.x, h);
    const double j_high = StepsTo(m_section->GetTop() - centre.y, v);
    const double j_low = StepsTo(centre.y - m_section->GetBottom(), v);
    if (!CheckSpacings(i_low + i_high + 1.0, j_low + j_high + 1.0))
        return false;
    for (int i = -static_cast<int>(i_low); i <= static_cast<int>(i_high); ++i) {
        for (int j = -static_cast<int>(j_low); j <= static_cast<int>(j_high); ++j) {
            const CPoint2D point{centre.x + i * h, centre.y + j * v};
            if (quick || m_section->HitTest(nullptr, point.x, point.y, true))
                AddBolt(point);
        }
    }
    m_installed = !m_bolt_points.empty();
    m_quick = m_installed && quick;
    if (!m_installed)
        m_message = kNoBoltsMessage;
    return m_installed;
}

void CEnt_Ends_BoltPatterns::RegenerateIfQuick()
{
    if (m_quick)
        GenerateBolts(false);
}

bool CEnt_Ends_BoltPatterns::IsInstalled()
{
    GenerateBolts(false);
    return m_installed;
}

bool CEnt_Ends_BoltPatterns::SetPattern(const CEndBoltPattern& pattern)
{
    if (m_pattern.IsEqual(pattern))
        return false;
    m_pattern = pattern;
    return true;
}

void CEnt_Ends_BoltPatterns::LoadPattern(const CEndBoltPattern& pattern, bool installed)
{
    ClearBolts();
    m_pattern = pattern;
    m_installed = installed;
    // What was read is the model's pattern: no preview or edit of the one
    // it replaces may hide it or come back over it.
    m_preview = false;
    m_pattern_editing = false;
    m_dragging = false;
}

void CEnt_Ends_BoltPatterns::PreviewPattern(const CEndBoltPattern& pattern)
{
    ClearPreview();
    m_before_preview = m_pattern;
    m_preview = true;
    m_pattern = pattern;
    m_installed = false;
}

void CEnt_Ends_BoltPatterns::ClearPreview()
{
    if (m_preview) {
        m_preview = false;
        m_pattern = m_before_preview;
        ClearBolts();
    }
    m_message.clear();
}

bool CEnt_Ends_BoltPatterns::ApplyPreview()
{
    GenerateBolts(false);
    if (m_installed)
        m_preview = false;
    return m_installed;
}

void CEnt_Ends_BoltPatterns::SaveForEdit()
{
    m_saved_pattern = m_pattern;
    m_saved_installed = GetInstalledFlag();
    m_pattern_editing = true;
}

// An Apply generates the lattice even for a pattern the edit found
// uninstalled; the cancel takes that back too, or the pattern would stay
// drawn, analysed and saved without any step recording it.
bool CEnt_Ends_BoltPatterns::CancelEdit()
{
    bool restored = false;
    if (m_pattern_editing && (!m_pattern.IsEqual(m_saved_pattern) || m_installed != m_saved_installed)) {
        m_pattern = m_saved_pattern;
        if (m_saved_installed)
            GenerateBolts(false);
        else
            ClearBolts();
        restored = true;
    }
    m_pattern_editing = false;
    m_dragging = false;
    m_message.clear();
    return restored;
}

bool CEnt_Ends_BoltPatterns::HitTestCentre(const CViewTransform& viewport, CPixelPoint point, bool start)
{
    if (start) {
        m_dragging = true;
        return true;
    }
    const CWorldRect box = viewport.GetPickBox(point);
    const CPoint2D centre = m_pattern.GetCentre();
    return PointInRect(centre, {box.left, box.top}, {box.right, box.bottom});
}

void CEnt_Ends_BoltPatterns::DragCentre(CVTRDatabase& database, const CViewTransform& viewport,
                                        const CPoint2D& point)
{
    CPoint2D centre = point;
    if (m_section && database.GetOption(kOptionSnap)) {
        const CPoint2D snapped = SnapToSectionOutline(database, viewport, *m_section, point);
        if (!snapped.IsUnset() && viewport.IsNearScreen(snapped, point))
            centre = snapped;
    }
    m_pattern.SetCentre(centre);
    GenerateBolts(true);
}

void CEnt_Ends_BoltPatterns::ContinueDrag(CVTRDatabase& database, const CViewTransform& viewport,
                                          const CPoint2D& point)
{
    if (m_dragging)
        DragCentre(database, viewport, point);
}

void CEnt_Ends_BoltPatterns::ExportBoltsForAnalysis(CInstalledBolt& record)
{
    RegenerateIfQuick();
    const int n = static_cast<int>(m_bolt_points.size());
    record.SetBoltCount(2 * n);
    const CEndBoltPattern::CEndPositions far_end = m_pattern.GetFarEnd();
    const CEndBoltPattern::CEndPositions near_end = m_pattern.GetNearEnd();
    for (int i = 0; i < n; ++i) {
        const CPoint2D& p = m_bolt_points[static_cast<size_t>(i)];
        const auto far_slot = static_cast<size_t>(i);
        const auto near_slot = static_cast<size_t>(n + i);
        record.m_collar_points[far_slot] = CPoint3D{p.x, p.y, far_end.face};
        record.m_tip_points[far_slot] = CPoint3D{p.x, p.y, far_end.tip};
        record.m_collar_points[near_slot] = CPoint3D{p.x, p.y, near_end.face};
        record.m_tip_points[near_slot] = CPoint3D{p.x, p.y, near_end.tip};
    }
    record.m_bolt_property = GetProperty() ? m_pattern.GetBoltProperty() : -1;
    record.m_pattern_index = -1;
}

void CEnt_Ends_BoltPatterns::MarkUsedBoltProperties(PropertyUsedFlags& flags) const
{
    if (GetInstalledFlag())
        MarkPropertyUsed(flags, m_pattern.GetBoltProperty());
}

// The copies a preview or an edit may give back follow the renumbering
// too, or a cancel would bring back an index that now names another
// property.
void CEnt_Ends_BoltPatterns::RemapBoltProperties(const PropertyIndexTable& table)
{
    for (CEndBoltPattern* pattern : {&m_pattern, &m_saved_pattern, &m_before_preview})
        pattern->SetBoltProperty(RemapPropertyIndex(table, pattern->GetBoltProperty()));
}

void CEnt_Ends_BoltPatterns::CopyFrom(const CEntity& other)
{
    CEntity::CopyFrom(other);
    const auto* source = dynamic_cast<const CEnt_Ends_BoltPatterns*>(&other);
    if (!source)
        return;
    m_section = source->m_section;
    m_bolt_properties = source->m_bolt_properties;
    m_bolt_points = source->m_bolt_points;
    m_bolts = source->m_bolts;
    m_installed = source->m_installed;
    m_pattern = source->m_pattern;
    m_saved_pattern = source->m_saved_pattern;
    m_saved_installed = source->m_saved_installed;
    m_before_preview = source->m_before_preview;
    m_quick = source->m_quick;
    m_preview = source->m_preview;
    m_pattern_editing = source->m_pattern_editing;
    m_dragging = source->m_dragging;
    m_marker.CopyFrom(source->m_marker);
    m_message = source->m_message;
}
