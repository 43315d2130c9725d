/*
 * m_current is the pressure being edited and m_hover the one last picked. Edits change the item in
 * place and rebuild the pressure table, which drawing and picking read. BeginTractionEdit keeps a
 * copy; ReleaseCurrent then keeps the changes, while EndTractionEdit puts the copy back, so
 * changes meant to stay need ReleaseCurrent first. Picking builds the same arrows as drawing and
 * tests them against a rectangle.
 */
#include <algorithm>

#include "drawing/view_transform.h"
#include "drawing/world_rect.h"
#include "foundation/geometry/segment_intersection.h"
#include "model/support_pressure_entity.h"

// Editing an existing support pressure, and picking and selecting pressures
// by their arrows in the perimeter support designer.

// -- Editing

void CEnt_SupportPressure::BeginTractionEdit(int index)
{
    m_current = index;
    if (CTraction* traction = ElementAt(m_items, m_current)) {
        // The copy is taken before the selection changes, so it holds the state from before the
        // edit.
        m_edit_copy = *traction;
        // A lone pressure is left unselected, as there is no other to tell it from.
        traction->SetSelected(GetItemCount() > 1);
    }
    RebuildPressureTable();
}

// Without a current pressure both arguments keep their values, so the caller must set them
// beforehand.
void CEnt_SupportPressure::GetCurrentValues(double& pressure, bool& passive) const
{
    if (const CTraction* traction = ElementAt(m_items, m_current)) {
        pressure = traction->GetPressure();
        passive = traction->IsPassive();
    }
}

bool CEnt_SupportPressure::SetCurrentValues(double pressure, bool passive)
{
    CTraction* traction = ElementAt(m_items, m_current);
    // The comparison is exact, and unchanged values return false without rebuilding the table.
    if (!traction || (traction->GetPressure() == pressure && traction->IsPassive() == passive))
        return false;
    traction->SetPressure(pressure);
    traction->SetPassive(passive);
    RebuildPressureTable();
    return true;
}

void CEnt_SupportPressure::SetCurrentSelected(bool selected)
{
    if (CTraction* traction = ElementAt(m_items, m_current))
        traction->SetSelected(selected);
}

bool CEnt_SupportPressure::IsCurrentSelected() const
{
    const CTraction* traction = ElementAt(m_items, m_current);
    return traction && traction->IsSelected();
}

void CEnt_SupportPressure::BeginHandleEdit()
{
    m_handle_edit = true;
    m_handles.Release();
}

void CEnt_SupportPressure::EndHandleEdit()
{
    // Applies the same selection rule as BeginTractionEdit. The pressure stays current, so its
    // edit goes on after the handles are done.
    SetCurrentSelected(GetItemCount() > 1);
    m_handle_edit = false;
}

bool CEnt_SupportPressure::ReleaseCurrent()
{
    CTraction* traction = ElementAt(m_items, m_current);
    // An incomplete pressure is refused and stays current, with its selection and the kept copy
    // untouched.
    if (!traction || !traction->IsComplete())
        return false;
    traction->SetSelected(false);
    m_current = -1;
    RebuildPressureTable();
    return true;
}

bool CEnt_SupportPressure::EndTractionEdit()
{
    bool restored = false;
    if (CTraction* traction = ElementAt(m_items, m_current)) {
        if (!traction->IsSameAs(m_edit_copy)) {
            *traction = m_edit_copy;
            restored = true;
        }
        // This has to follow the restore, because the copy may itself hold a selected state.
        traction->SetSelected(false);
        RebuildPressureTable();
    }
    // The clean-up runs without a current pressure too, so the call also finishes an edit that
    // ReleaseCurrent has already accepted.
    m_handle_edit = false;
    m_current = -1;
    m_message.clear();
    m_handles.Release();
    return restored;
}

// -- Picking by the arrows

bool CEnt_SupportPressure::FindTractionsInRect(const CViewTransform& viewport, const CPoint2D& corner1,
                                               const CPoint2D& corner2, std::vector<int>& hits) const
{
    hits.clear();
    const CPressureArrowSizes sizes = ArrowSizes(viewport, nullptr);
    const CPoint2D right_top{corner2.x, corner1.y};
    const CPoint2D left_bottom{corner1.x, corner2.y};
    // The first corner is repeated at the end so that side s runs from entry s to entry s + 1 for
    // all four sides.
    const CPoint2D sides[5] = {corner1, right_top, corner2, left_bottom, corner1};
    auto arrow_hit = [&](const CPressureArrow& arrow) {
        if (PointInRect(arrow.perimeter, corner1, corner2) || PointInRect(arrow.outer, corner1, corner2))
            return true;
        // An arrow longer than the rectangle can pass through it with both ends outside, which the
        // end test above misses.
        for (int s = 0; s < 4; ++s)
            if (SegmentsCross2D(arrow.perimeter.x, arrow.perimeter.y, arrow.outer.x, arrow.outer.y, sides[s].x,
                                sides[s].y, sides[s + 1].x, sides[s + 1].y))
                return true;
        return false;
    };
    // Going by pressure first lists an index once, in ascending order, however many of its arrows
    // are hit. The inner loop stops at the first stretch that is hit.
    for (int k = 0; k < GetItemCount(); ++k) {
        bool hit = false;
        for (int j = 0; j + 1 < static_cast<int>(m_table.size()) && !hit; ++j) {
            if (GetStretchTraction(j) != k)
                continue;
            const std::vector<CPressureArrow> arrows = BuildArrowPoints(j, sizes);
            hit = std::any_of(arrows.begin(), arrows.end(), arrow_hit);
        }
        if (hit)
            hits.push_back(k);
    }
    return !hits.empty();
}

bool CEnt_SupportPressure::IntersectsRect(double top, double left, double bottom, double right,
                                          const CViewTransform* viewport, std::int32_t /*owner_id*/) const
{
    std::vector<int> hits;
    if (!viewport || !FindTractionsInRect(*viewport, {left, top}, {right, bottom}, hits))
        return false;
    // Repeated picks at one place cycle through overlapping pressures.
    const auto other = std::find_if(hits.begin(), hits.end(), [this](int k) { return k != m_hover; });
    // With hits 0 and 2 and a hover of 0, this pick moves to 2 and the next one back to 0. If the
    // hovered pressure is the sole hit, it stays.
    if (other != hits.end())
        m_hover = *other;
    return true;
}

// On a miss the selection is left alone, and the result tells whether some pressure is still
// selected. On a hit the result is true, even when the click unselects.
bool CEnt_SupportPressure::SelectAt(const CViewTransform& viewport, const CPoint2D& corner1, const CPoint2D& corner2)
{
    const int selected = FirstSelected();
    std::vector<int> hits;
    if (!FindTractionsInRect(viewport, corner1, corner2, hits)) {
        m_hover = -1;
        return selected != -1;
    }
    const auto other = std::find_if(hits.begin(), hits.end(), [selected](int k) { return k != selected; });
    // With nothing selected, selected is -1 and the first hit differs from it, so next is a valid
    // index in either case.
    const int next = other != hits.end() ? *other : selected;
    if (CTraction* previous = ElementAt(m_items, selected))
        previous->SetSelected(false);
    // A click on the selected pressure alone unselects it.
    if (next == selected) {
        m_hover = -1;
    } else {
        m_items[static_cast<size_t>(next)].SetSelected(true);
        m_hover = next;
    }
    return true;
}

bool CEnt_SupportPressure::ToggleSelectionInRect(const CViewTransform& viewport, const CPoint2D& corner1,
                                                 const CPoint2D& corner2)
{
    std::vector<int> hits;
    if (!FindTractionsInRect(viewport, corner1, corner2, hits))
        return false;
    ToggleSelected(hits);
    return true;
}

// A stretch that belongs to no pressure is reported as -1. A table with fewer than two records has
// no stretches and gives false.
bool CEnt_SupportPressure::HasUncoveredStretch() const
{
    // The closing record repeats vertex 0 and has no stretch of its own.
    for (int j = 0; j + 1 < static_cast<int>(m_table.size()); ++j)
        if (GetStretchTraction(j) == -1)
            return true;
    return false;
}
