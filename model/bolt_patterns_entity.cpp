/*
 * Owns the list of patterns and keeps it consistent with the section, the bolt properties and the
 * selection. A pattern enters through AddPattern, which generates its bolts and then anchors its
 * ends to the section. When the section changes, the anchors give new end points and the bolts are
 * generated again, and a pattern that fails this may be deleted. m_current and m_hover are plain
 * indices into the list, with -1 for none, so removing patterns resets both.
 */
#include "model/bolt_patterns_entity.h"

#include <algorithm>

#include "drawing/polygon.h"
#include "model/bolt_property_list.h"
#include "model/checked_index.h"

CEnt_BoltPatterns::CEnt_BoltPatterns()
{
    m_type_id = kTypeBoltPatterns;
    m_draw_level = kDrawLevelBoltPatterns;
    m_editable = true;
    m_handle_marker.SetLineColor(MakeColour(255, 0, 0));
    m_handle_marker.SetMarkerStyle(C2DPoint::kMarkerSquare);
    // With the list still empty this sets the extent kind to kExtentsAlwaysDrawn.
    RecalcExtents();
}

CBoltPattern* CEnt_BoltPatterns::GetPattern(int i)
{
    // Callers pass m_current or m_hover unchecked, -1 included, and test the result for null.
    return ElementAt(m_patterns, i);
}

const CBoltPattern* CEnt_BoltPatterns::GetPattern(int i) const
{
    return ElementAt(m_patterns, i);
}

const CBoltProperty* CEnt_BoltPatterns::GetPatternProperty(const CBoltPattern& pattern) const
{
    // Null stands for a missing property list as well as for an index that names no property;
    // callers treat both alike.
    return m_bolt_properties ? m_bolt_properties->GetProperty(pattern.GetBoltPropertyIndex()) : nullptr;
}

// -- List changes

int CEnt_BoltPatterns::AddPattern(const CBoltPattern& record)
{
    if (!m_section)
        return -1;
    // Working on a copy leaves the caller's record untouched and lets a refused pattern vanish
    // without entering the list.
    CBoltPattern pattern = record;
    if (!GenerateNewPatternBolts(pattern))
        return -1;
    // The anchors are what RegeneratePattern later reads to move the ends with the section, so
    // they must be set before the pattern is stored.
    pattern.AnchorStartPoint(*m_section);
    pattern.AnchorEndPoint(*m_section);
    m_patterns.push_back(pattern);
    return GetPatternCount() - 1;
}

void CEnt_BoltPatterns::ResetIndices()
{
    // After a removal the old indices could name another pattern or none: with pattern 1 of three
    // deleted, the former 2 is now 1. The extents are rebuilt too, because ExtendExtents can only
    // enlarge them.
    m_current = -1;
    m_hover = -1;
    RecalcExtents();
}

void CEnt_BoltPatterns::DeletePattern(int i)
{
    if (!GetPattern(i))
        return;
    m_patterns.erase(m_patterns.begin() + i);
    ResetIndices();
}

void CEnt_BoltPatterns::DeleteSelectedPatterns()
{
    // Going from the back, an erase shifts only patterns already visited. The indices are reset
    // once, after the loop.
    for (int i = GetPatternCount() - 1; i >= 0; --i)
        if (m_patterns[static_cast<size_t>(i)].IsSelected())
            m_patterns.erase(m_patterns.begin() + i);
    ResetIndices();
}

void CEnt_BoltPatterns::DeleteAllPatterns()
{
    m_patterns.clear();
    ResetIndices();
}

void CEnt_BoltPatterns::SetPatterns(const CBoltPatternArray& patterns)
{
    m_patterns = patterns;
    m_current = -1;
    m_hover = -1;
}

void CEnt_BoltPatterns::MarkUsedBoltProperties(PropertyUsedFlags& flags) const
{
    for (const CBoltPattern& pattern : m_patterns)
        MarkPropertyUsed(flags, pattern.GetBoltPropertyIndex());
}

void CEnt_BoltPatterns::RemapBoltProperties(const PropertyIndexTable& old_indices)
{
    // Only the index changes; generating the bolts does not read the property, so they stay as
    // they are.
    for (CBoltPattern& pattern : m_patterns)
        pattern.SetBoltPropertyIndex(RemapPropertyIndex(old_indices, pattern.GetBoltPropertyIndex()));
}

void CEnt_BoltPatterns::SetAxialExtent(double lower, double upper, double reference_a, double reference_b)
{
    // The extent is kept here as well as in the patterns because GenerateBolts passes it to each
    // pattern it works on, including ones added later. The in-plane bolts do not depend on it and
    // are not rebuilt.
    m_axial_extent = {lower, upper, reference_a, reference_b};
    for (CBoltPattern& pattern : m_patterns)
        pattern.SetAxialExtent(lower, upper, reference_a, reference_b);
}

bool CEnt_BoltPatterns::ExportBoltsForAnalysis(int i, CInstalledBolt& record)
{
    // Emptying the points before any return keeps a record reused for several patterns from
    // carrying over those of the previous one.
    record.m_collar_points.clear();
    record.m_tip_points.clear();
    const CBoltPattern* pattern = GetPattern(i);
    if (!pattern)
        return false;
    record.m_bolt_property = pattern->GetBoltPropertyIndex();
    record.m_pattern_index = i;
    // A pattern without a property is not exported, and m_message stays as it was; only the bolt
    // limit below sets a text.
    if (!GetPatternProperty(*pattern))
        return false;
    if (!pattern->ExportBolts3D(record.m_collar_points, record.m_tip_points)) {
        m_message = "The bolt pattern holds too many bolts in 3D: make sure that the in plane and out of plane "
                    "spacings are large enough";
        return false;
    }
    return true;
}

// -- Following the section

std::vector<std::pair<int, CBoltPattern>> CEnt_BoltPatterns::UpdatePatternsToSection(bool delete_failing)
{
    std::vector<std::pair<int, CBoltPattern>> removed;
    for (int i = GetPatternCount() - 1; i >= 0; --i) {
        // The regeneration stands first in the condition so that it runs even when nothing may be
        // deleted.
        if (RegeneratePattern(i, false) || !delete_failing)
            continue;
        // The copy is taken before the deletion, and inserting at the front turns the backward
        // walk into ascending order. If patterns 1 and 3 of four fail, 3 goes in first and 1
        // before it, giving 1, 3. Both are indices in the list as it was before the call, since
        // deleting from the back leaves lower ones unmoved.
        removed.insert(removed.begin(), {i, m_patterns[static_cast<size_t>(i)]});
        DeletePattern(i);
    }
    return removed;
}

void CEnt_BoltPatterns::OnSectionVertexInserted(int index, int last, double split)
{
    for (int i = GetPatternCount() - 1; i >= 0; --i) {
        // The anchors have to be adjusted to the new vertex first, because the regeneration takes
        // the start and end points from them.
        m_patterns[static_cast<size_t>(i)].OnVertexInserted(index, last, split);
        if (!RegeneratePattern(i, false))
            DeletePattern(i);
    }
}

bool CEnt_BoltPatterns::OnSectionVertexDeleted(int index, int last)
{
    bool deleted = false;
    for (int i = GetPatternCount() - 1; i >= 0; --i) {
        // A true from OnVertexDeleted removes the pattern at once, without trying to regenerate
        // it. Otherwise its updated anchors must still yield at least one bolt.
        if (m_patterns[static_cast<size_t>(i)].OnVertexDeleted(index, last) || !RegeneratePattern(i, false)) {
            DeletePattern(i);
            deleted = true;
        }
    }
    return deleted;
}

// -- Selection

bool CEnt_BoltPatterns::SelectAt(double top, double left, double bottom, double right)
{
    // The first selected pattern counts as the current one, and the search below passes over it in
    // favour of another pattern under the box. Where patterns 0 and 1 overlap, repeated clicks
    // therefore select 0, then 1, then 0 again.
    const auto selected = std::find_if(m_patterns.begin(), m_patterns.end(),
                                       [](const CBoltPattern& p) { return p.IsSelected(); });
    CBoltPattern* current = selected == m_patterns.end() ? nullptr : &*selected;
    int hit = -1;
    bool current_hit = false;
    for (int i = 0; i < GetPatternCount() && hit < 0; ++i) {
        if (!m_patterns[static_cast<size_t>(i)].IntersectsRect(top, left, bottom, right))
            continue;
        if (&m_patterns[static_cast<size_t>(i)] == current)
            current_hit = true;
        else
            hit = i;
    }
    // Nothing but the current pattern, or nothing at all, was hit. A hit on the current one
    // deselects it, while a miss leaves it selected; either way the result tells whether a pattern
    // was selected on entry.
    if (hit < 0) {
        m_hover = -1;
        if (current_hit)
            current->SetSelected(0);
        return current != nullptr;
    }
    if (current)
        current->SetSelected(0);
    m_patterns[static_cast<size_t>(hit)].SetSelected(1);
    m_hover = hit;
    return true;
}

bool CEnt_BoltPatterns::ToggleSelectionInRect(double top, double left, double bottom, double right)
{
    bool any = false;
    for (CBoltPattern& pattern : m_patterns) {
        if (!pattern.IntersectsRect(top, left, bottom, right))
            continue;
        // Each pattern flips on its own, so a box over a mixed group swaps its selected and
        // unselected members.
        pattern.SetSelected(pattern.IsSelected() ? 0 : 1);
        any = true;
    }
    return any;
}

int CEnt_BoltPatterns::CountSelected() const
{
    return static_cast<int>(
        std::count_if(m_patterns.begin(), m_patterns.end(), [](const CBoltPattern& p) { return p.IsSelected(); }));
}

void CEnt_BoltPatterns::ClearSelection()
{
    m_hover = -1;
    for (CBoltPattern& pattern : m_patterns)
        pattern.SetSelected(0);
}

bool CEnt_BoltPatterns::IntersectsRect(double top, double left, double bottom, double right,
                                       const CViewTransform* /*viewport*/, std::int32_t /*owner_id*/) const
{
    // Though const, the hit test records its result: the first pattern hit, in list order, becomes
    // m_hover, which the data tip and the highlight states then use. A miss clears it.
    m_hover = -1;
    for (int i = 0; i < GetPatternCount(); ++i) {
        if (m_patterns[static_cast<size_t>(i)].IntersectsRect(top, left, bottom, right)) {
            m_hover = i;
            return true;
        }
    }
    return false;
}

bool CEnt_BoltPatterns::SetState(int code)
{
    // Highlighting the entity marks just the hovered pattern as selected. The base class handles
    // the state in every case, with or without a hovered pattern.
    if (code == kStateHighlight)
        if (CBoltPattern* hover = GetPattern(m_hover))
            hover->SetSelected(1);
    return CEntity::SetState(code);
}

bool CEnt_BoltPatterns::ClearState(int code)
{
    if (code == kStateHighlight)
        if (CBoltPattern* hover = GetPattern(m_hover))
            hover->SetSelected(0);
    return CEntity::ClearState(code);
}

// -- Extents and copy

void CEnt_BoltPatterns::ExtendExtents(const CPoint2D& point)
{
    // The first point opens a box of zero size, and later ones widen it. Top is the larger y and
    // bottom the smaller, hence max for the one and min for the other.
    if (!HasExtents())
        SetExtents(point.x, point.y, point.x, point.y);
    else
        SetExtents(std::min(m_left, point.x), std::max(m_top, point.y), std::max(m_right, point.x),
                   std::min(m_bottom, point.y));
    m_extent_kind = kExtentsXY;
}

void CEnt_BoltPatterns::RecalcExtents()
{
    // The starting values are the reverse of any real box, so the first pattern replaces them. A
    // value still in place at the end means that no extent was found, as with an empty list.
    double left = DBL_MAX;
    double bottom = DBL_MAX;
    double top = -DBL_MAX;
    double right = -DBL_MAX;
    for (const CBoltPattern& pattern : m_patterns) {
        left = std::min(left, pattern.GetLeft());
        bottom = std::min(bottom, pattern.GetBottom());
        top = std::max(top, pattern.GetTop());
        right = std::max(right, pattern.GetRight());
    }
    const bool none = left == DBL_MAX || bottom == DBL_MAX || top == -DBL_MAX || right == -DBL_MAX;
    if (none)
        ResetExtents();
    else
        SetExtents(left, top, right, bottom);
    m_extent_kind = none ? kExtentsAlwaysDrawn : kExtentsXY;
}

void CEnt_BoltPatterns::CopyFrom(const CEntity& other)
{
    CEntity::CopyFrom(other);
    // An entity of another type passes on only its base part. Otherwise the copy takes the list
    // together with m_current and m_hover, so the indices still fit, and it refers to the same
    // section and property list as the source.
    const auto* source = dynamic_cast<const CEnt_BoltPatterns*>(&other);
    if (!source)
        return;
    m_show_handles = source->m_show_handles;
    m_show_current_only = source->m_show_current_only;
    m_edit_snapshot = source->m_edit_snapshot;
    m_new_pattern = source->m_new_pattern;
    m_creating = source->m_creating;
    m_drill_point_given = source->m_drill_point_given;
    m_start_point_given = source->m_start_point_given;
    m_end_point_given = source->m_end_point_given;
    m_handle_marker.CopyFrom(source->m_handle_marker);
    m_held_handle = source->m_held_handle;
    m_bolt_properties = source->m_bolt_properties;
    m_patterns = source->m_patterns;
    m_database = source->m_database;
    m_section = source->m_section;
    m_axial_extent = source->m_axial_extent;
    m_current = source->m_current;
    m_hover = source->m_hover;
    m_message = source->m_message;
}
