/*
 * Runs two separate workflows on the entity's state. Creation fills m_new_pattern and its flags
 * from BeginNewPattern until CommitNewPattern passes it to AddPattern. Editing works directly on
 * the stored pattern at m_current, with a copy taken by BeginPatternEdit: FinishPatternEdit keeps
 * the changes, EndPatternEdit puts the copy back. As FinishPatternEdit drops m_current, an
 * EndPatternEdit after it finds nothing to restore.
 */
#include "drawing/polygon.h"
#include "drawing/view_transform.h"
#include "drawing/world_rect.h"
#include "model/bolt_patterns_entity.h"

// Interactive creation of a new pattern and editing of an existing one in
// the perimeter support designer view.

// -- Creation

void CEnt_BoltPatterns::BeginNewPattern(const CBoltPattern& record)
{
    // Clearing first drops the points given to an abandoned creation. The default drill point set
    // below does not count as given, so a radial pattern still waits for SetNewDrillPoint.
    ClearCreationFlags();
    m_creating = true;
    m_new_pattern = record;
    if (m_section)
        m_new_pattern.SetDefaultDrillPoint(*m_section);
}

void CEnt_BoltPatterns::SetNewDrillPoint(const CPoint2D& point)
{
    m_new_pattern.SetDrillPoint(point);
    m_drill_point_given = true;
}

bool CEnt_BoltPatterns::IsNewPatternReady() const
{
    return m_creating && m_start_point_given && m_end_point_given &&
           (m_drill_point_given || m_new_pattern.GetOrientation() != kBoltRadialFromDrillPoint);
}

bool CEnt_BoltPatterns::CommitNewPattern()
{
    // A refused pattern leaves the creation flags set, so the points given so far stay and can be
    // changed.
    if (AddPattern(m_new_pattern) < 0)
        return false;
    ClearCreationFlags();
    return true;
}

void CEnt_BoltPatterns::ClearCreationFlags()
{
    m_creating = false;
    m_drill_point_given = false;
    m_start_point_given = false;
    m_end_point_given = false;
}

// -- Editing

void CEnt_BoltPatterns::BeginPatternEdit(int index)
{
    m_current = index;
    if (const CBoltPattern* current = GetPattern(m_current))
        m_edit_snapshot = *current;
    m_show_handles = true;
}

void CEnt_BoltPatterns::CopyCurrentPattern(CBoltPattern& record) const
{
    if (const CBoltPattern* current = GetPattern(m_current))
        record = *current;
}

bool CEnt_BoltPatterns::SetCurrentPattern(const CBoltPattern& record)
{
    CBoltPattern* current = GetPattern(m_current);
    // False also means that the record brought no change. No bolts are generated here; the record
    // is taken as it is.
    if (!current || current->IsSameAs(record))
        return false;
    *current = record;
    return true;
}

bool CEnt_BoltPatterns::ReanchorCurrentPattern()
{
    // Passing true derives the anchors from the current start and end points, instead of moving
    // the points to the old anchors.
    return HasCurrentPattern() && RegeneratePattern(m_current, true);
}

void CEnt_BoltPatterns::FinishPatternEdit()
{
    if (!HasCurrentPattern())
        return;
    // This has to run before m_current is dropped, since it finds the pattern through that index.
    ReanchorCurrentPattern();
    m_show_handles = false;
    m_current = -1;
}

bool CEnt_BoltPatterns::EndPatternEdit()
{
    bool restored = false;
    if (CBoltPattern* current = GetPattern(m_current); current && !current->IsSameAs(m_edit_snapshot)) {
        *current = m_edit_snapshot;
        restored = true;
    }
    m_show_handles = false;
    m_show_current_only = false;
    m_current = -1;
    m_held_handle = kHandleNone;
    return restored;
}

bool CEnt_BoltPatterns::HitHandle(const CViewTransform& viewport, CPixelPoint point, bool grab)
{
    const CBoltPattern* current = GetPattern(m_current);
    if (!current)
        return false;
    const CWorldRect box = viewport.GetPickBox(point);
    // An unset point is never hit.
    auto hit = [&](const CPoint2D& p) { return !p.IsUnset() && PointInRect(p, {box.left, box.top}, {box.right, box.bottom}); };
    const bool start = hit(current->GetStartPoint());
    const bool end = hit(current->GetEndPoint());
    const bool drill = current->GetOrientation() == kBoltRadialFromDrillPoint && hit(current->GetDrillPoint());
    if (!grab)
        return start || end || drill;
    // When both ends lie in the pick box, repeated grabs alternate: from none held to the start,
    // then the end, then the start again. This keeps either end within reach when they coincide.
    // The drill point comes next and wins over a single end.
    if (start && end)
        m_held_handle = m_held_handle == kHandleStart ? kHandleEnd : kHandleStart;
    else if (drill)
        m_held_handle = kHandleDrillPoint;
    else if (start)
        m_held_handle = kHandleStart;
    else if (end)
        m_held_handle = kHandleEnd;
    else
        m_held_handle = kHandleNone;
    return m_held_handle != kHandleNone;
}

void CEnt_BoltPatterns::MoveDrillPoint(const CPoint2D& point)
{
    CBoltPattern* current = GetPattern(m_current);
    if (!current)
        return;
    // The bolts are rebuilt on every move from the unchanged start and end points. A bolt that
    // would now point into the section is left out, and returns once the drill point allows it.
    current->SetDrillPoint(point);
    GenerateBolts(*current);
}
