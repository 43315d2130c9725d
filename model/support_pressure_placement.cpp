/*
 * Turns a clicked or dragged point into an allowed end of a pressure. The free stretches are
 * collected from the perimeter table, cut down to the part this end may use, and the point is then
 * snapped onto what is left. An accepted point is stored, anchored on the section and followed by
 * a table rebuild, so that the next snap sees the new state. A new pressure goes through
 * BeginNewTraction, its start, its end and FinishNewTraction in that order, and stays the last
 * item of the list meanwhile. A refusal leaves its reason in m_message.
 */
#include <cfloat>
#include <cmath>

#include "drawing/point_segment_projection.h"
#include "drawing/polygon.h"
#include "drawing/view_transform.h"
#include "drawing/vtr_database.h"
#include "foundation/geometry/tolerance.h"
#include "model/support_pressure_entity.h"

// Placing a new support pressure and moving the ends of an existing one.
// Pressures never overlap: an end may only land on the stretches of the
// perimeter that no other pressure covers, and the start may not sit on
// another pressure's start.

namespace
{

constexpr char kStartOverExisting[] = "Pressure cannot be installed over existing one";
constexpr char kNewEndRefused[] =
    "Could not set end point for this pressure.\nNote: You cannot install new pressure over previously installed ones.";
constexpr char kStartMoveRefused[] = "Cannot set start point of the pressure";
constexpr char kEndMoveRefused[] = "Could not set end point for this pressure";

double Distance(const CPoint2D& a, const CPoint2D& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

// -- Which stretches a pressure may take

bool CEnt_SupportPressure::IsFreeFor(int j, int n) const
{
    // An index outside the table also gives -1 and so counts as free; callers have to keep j
    // within the stretches.
    const int t = GetStretchTraction(j);
    return t == -1 || t == n;
}

bool CEnt_SupportPressure::IsCoveredByOther(int j, int n) const
{
    return !IsFreeFor(j, n);
}

// Pressure n itself is left out, since its own start would otherwise match whenever the point has
// not moved. Points are compared within the geometric tolerance, not exactly.
bool CEnt_SupportPressure::OtherStartsAt(int n, const CPoint2D& point) const
{
    for (int i = 0; i < GetItemCount(); ++i)
        if (i != n && IsSamePoint2D(m_items[static_cast<size_t>(i)].GetStartPoint(), point))
            return true;
    return false;
}

bool CEnt_SupportPressure::OtherEndsAt(int n, const CPoint2D& point) const
{
    for (int i = 0; i < GetItemCount(); ++i)
        if (i != n && IsSamePoint2D(m_items[static_cast<size_t>(i)].GetEndPoint(), point))
            return true;
    return false;
}

void CEnt_SupportPressure::CollectFreeStretches(int n, CPerimeterStretchList& list, bool run_with_start_only) const
{
    const int size = static_cast<int>(m_table.size());
    const int closing = size - 1;
    auto stretch = [this](int k) {
        return CPerimeterStretch{m_table[static_cast<size_t>(k)].point, m_table[static_cast<size_t>(k + 1)].point};
    };
    // A single pressure has no neighbour to avoid, so the whole perimeter is open to it.
    if (GetItemCount() == 1) {
        for (int k = 0; k < closing; ++k)
            list.push_back(stretch(k));
        return;
    }
    const CTraction* traction = ElementAt(m_items, n);
    if (!traction || size < 2)
        return;
    const CPoint2D& start = traction->GetStartPoint();
    // A run begins after a stretch another pressure covers and goes on up to
    // the next such stretch, across vertex 0. The closing record stands for
    // stretch 0 here: it has no stretch of its own.
    for (int j = 1; j < size; ++j) {
        // With 6 records the stretches are 0 to 4. If another pressure covers 1 and 2, the run
        // begins at j = 3 and collects 3, 4 and 0, stopping at 1. If it covers 4 instead, j = 5
        // finds the run that begins at stretch 0.
        const int first = j == closing ? 0 : j;
        if (!IsCoveredByOther(j - 1, n) || !IsFreeFor(first, n))
            continue;
        // Dropping the previous run leaves one run at most in the list. When no run holds the
        // start, the last one found remains.
        if (run_with_start_only)
            list.clear();
        bool holds_start = false;
        for (int k = first, steps = 0; steps < closing && IsFreeFor(k, n); ++steps) {
            const CPerimeterStretch s = stretch(k);
            list.push_back(s);
            // Both points are tested because the start may sit at the far end of the run, where no
            // further stretch of it begins.
            holds_start = holds_start || IsSamePoint2D(start, s.first) || IsSamePoint2D(start, s.second);
            k = k + 1 == closing ? 0 : k + 1;
        }
        // Returning at once keeps the next run from clearing the one that holds the start.
        if (run_with_start_only && holds_start)
            return;
    }
}

// Cuts a run at one of the pressure's own ends so that the other end cannot pass it. For stretches
// AB, BC and CD, a start at B leaves BC and CD, while an end at C leaves AB and BC. This relies on
// the list being in perimeter order, as CollectFreeStretches builds it.
void CEnt_SupportPressure::TrimFreeRun(int n, CPerimeterStretchList& list, bool from_start) const
{
    const CTraction* traction = ElementAt(m_items, n);
    if (!traction)
        return;
    if (from_start) {
        for (size_t i = 0; i < list.size(); ++i) {
            if (IsSamePoint2D(list[i].first, traction->GetStartPoint())) {
                list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
        return;
    }
    // An end at the last point of the run begins no stretch in the list, so nothing is removed and
    // the whole run stays open to the start.
    for (size_t i = list.size(); i-- > 0;) {
        if (IsSamePoint2D(list[i].first, traction->GetEndPoint())) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i), list.end());
            return;
        }
    }
}

CPoint2D CEnt_SupportPressure::SnapToFreeStretches(const CPoint2D& point, const CPerimeterStretchList& list,
                                                   bool snap_on, const CViewTransform& viewport, int n, bool is_end,
                                                   bool editing) const
{
    const CTraction* traction = ElementAt(m_items, n);
    // With nothing to snap to, the point goes back unchanged.
    if (list.empty() || !traction)
        return point;
    const CPoint2D& start = traction->GetStartPoint();
    const CPoint2D& end = traction->GetEndPoint();
    const double start_fraction = traction->GetStartAnchor().fraction;
    const double end_fraction = traction->GetEndAnchor().fraction;
    const bool alone = GetItemCount() == 1;
    // An end may not stick to a point that exists only because of this
    // pressure's own other end, unless that point is a vertex or another
    // pressure's end holds it there too.
    const bool keep_end =
        (editing && !is_end && alone) || end_fraction == 0.0 || OtherStartsAt(n, end);
    // A fraction of 0.0 means the anchor lies on a vertex, which is there with or without this
    // pressure and may always be snapped to.
    const bool keep_start = (is_end && alone) || start_fraction == 0.0 || OtherEndsAt(n, start) ||
                            (!editing && OtherStartsAt(n, start));
    const bool same = IsSamePoint2D(start, end);

    size_t nearest = 0;
    double nearest_distance = DBL_MAX;
    CPoint2D result = point;
    for (size_t i = 0; i < list.size(); ++i) {
        double distance = 0.0;
        CPoint2D foot;
        CPointSegmentProjection::Project(list[i].first.x, list[i].first.y, list[i].second.x, list[i].second.y,
                                         point.x, point.y, distance, foot.x, foot.y);
        // The strict comparison lets the earlier stretch win a tie, as when the point is equally
        // far from two stretches that meet at a vertex.
        if (distance < nearest_distance) {
            nearest_distance = distance;
            nearest = i;
            result = foot;
        }
    }
    // Even without snapping the result lies on a free stretch; the option only governs the pull
    // towards stretch ends.
    if (!snap_on)
        return result;
    const CPoint2D foot = result;
    double best = DBL_MAX;
    for (const CPoint2D& candidate : {list[nearest].first, list[nearest].second}) {
        if (!keep_end && !same && end_fraction > 0.0 && IsSamePoint2D(candidate, end))
            continue;
        if (!keep_start && start_fraction > 0.0 && IsSamePoint2D(candidate, start))
            continue;
        // Nearness is judged on the screen from the foot on the perimeter, so the pull depends on
        // the zoom. Between two candidates within reach, the one closer to the original point
        // wins.
        if (viewport.IsNearScreen(candidate, foot) && Distance(point, candidate) < best) {
            best = Distance(point, candidate);
            result = candidate;
        }
    }
    return result;
}

bool CEnt_SupportPressure::SnapNewEnd(int n, bool is_end, const CPoint2D& point, CVTRDatabase& database,
                                      const CViewTransform& viewport, CPoint2D& out) const
{
    const CTraction* traction = ElementAt(m_items, n);
    if (!traction)
        return false;
    CPerimeterStretchList list;
    // The start may go to any free run, but the end has to stay in the run that holds the start,
    // or the pressure would cross another one.
    CollectFreeStretches(n, list, is_end);
    if (is_end && GetItemCount() > 1)
        TrimFreeRun(n, list, true);
    // With no free stretch left there is nowhere to put either end.
    if (list.empty()) {
        out = is_end ? traction->GetEndPoint() : traction->GetStartPoint();
        return false;
    }
    out = SnapToFreeStretches(point, list, database.GetOption(kOptionSnap), viewport, n, is_end, false);
    // The end may touch another pressure's start, since the two then only meet there. A start at
    // that point would have the other pressure directly ahead of it.
    return is_end || !OtherStartsAt(n, out);
}

bool CEnt_SupportPressure::SnapEditedEnd(int n, bool is_end, const CPoint2D& point, CVTRDatabase& database,
                                         const CViewTransform& viewport, CPoint2D& out) const
{
    const CTraction* traction = ElementAt(m_items, n);
    if (!traction)
        return false;
    CPerimeterStretchList list;
    // Both ends stay within the pressure's own run, so an edit cannot carry one of them across a
    // neighbour.
    CollectFreeStretches(n, list, true);
    // The end may move only after the start, the start only before the end.
    if (GetItemCount() > 1)
        TrimFreeRun(n, list, is_end);
    if (list.empty()) {
        out = is_end ? traction->GetEndPoint() : traction->GetStartPoint();
        return false;
    }
    out = SnapToFreeStretches(point, list, database.GetOption(kOptionSnap), viewport, n, is_end, true);
    if (GetItemCount() == 1)
        return true;
    // Among several pressures, ends that meet would leave one of no length, which covers nothing.
    // Alone it would cover the whole perimeter, which is why the single pressure is accepted
    // above.
    return !IsSamePoint2D(out, is_end ? traction->GetStartPoint() : traction->GetEndPoint());
}

// -- Placement

void CEnt_SupportPressure::BeginNewTraction(double pressure, bool passive)
{
    CancelNewTraction();
    m_placing = true;
    CTraction traction;
    traction.SetPressure(pressure);
    traction.SetPassive(passive);
    traction.SetStartAnchor({0, 0.0});
    traction.SetEndAnchor({0, 0.0});
    if (m_section)
        traction.UpdatePointsFromAnchors(*m_section);
    // The later steps reach the new pressure through the back of the list. It is not complete yet,
    // so it covers no stretch until its end is accepted.
    m_items.push_back(traction);
}

bool CEnt_SupportPressure::SetNewTractionStart(CVTRDatabase& database, const CViewTransform& viewport,
                                               CPoint2D& point)
{
    if (!m_placing || m_items.empty() || !m_section)
        return false;
    const int n = GetItemCount() - 1;
    CTraction& traction = m_items.back();
    CPoint2D snapped;
    const bool accepted = SnapNewEnd(n, false, point, database, viewport, snapped);
    if (accepted) {
        // The point is set before anchoring, because AnchorStartPoint works out the anchor from
        // the stored point.
        traction.SetStartPoint(snapped);
        traction.AnchorStartPoint(*m_section);
        m_handles.show_start = true;
        RebuildPressureTable();
    } else {
        m_message = kStartOverExisting;
    }
    // After a refusal the caller gets back the start that was stored before.
    point = traction.GetStartPoint();
    return accepted;
}

bool CEnt_SupportPressure::SetNewTractionEnd(CVTRDatabase& database, const CViewTransform& viewport, CPoint2D& point)
{
    if (!m_placing || m_items.empty() || !m_section)
        return false;
    const int n = GetItemCount() - 1;
    CTraction& traction = m_items.back();
    CPoint2D snapped;
    const bool accepted = SnapNewEnd(n, true, point, database, viewport, snapped);
    // Set before the table is rebuilt, since RebuildItemTable leaves out incomplete pressures.
    traction.SetComplete(accepted);
    // A refused end falls back onto the start. The placement stays open, so another end can be
    // tried, but FinishNewTraction returns false until one is accepted.
    traction.SetEndPoint(accepted ? snapped : traction.GetStartPoint());
    traction.AnchorEndPoint(*m_section);
    if (!accepted)
        m_message = kNewEndRefused;
    m_handles.show_end = true;
    RebuildPressureTable();
    point = traction.GetEndPoint();
    return accepted;
}

bool CEnt_SupportPressure::FinishNewTraction()
{
    if (!m_placing || m_items.empty() || !m_items.back().IsComplete())
        return false;
    // The pressure is already in the list and in the table, so finishing only closes the placement
    // state.
    m_placing = false;
    m_handles.show_start = false;
    m_handles.show_end = false;
    m_message.clear();
    return true;
}

void CEnt_SupportPressure::CancelNewTraction()
{
    CancelPlacement();
    m_message.clear();
}

// -- Moving the ends of the current pressure

bool CEnt_SupportPressure::MoveCurrentStart(CVTRDatabase& database, const CViewTransform& viewport, CPoint2D& point)
{
    CTraction* traction = ElementAt(m_items, m_current);
    if (!traction || !m_section)
        return false;
    CPoint2D snapped;
    const bool accepted = SnapEditedEnd(m_current, false, point, database, viewport, snapped);
    if (accepted) {
        traction->SetStartPoint(snapped);
        traction->AnchorStartPoint(*m_section);
        // Moving an end changes where the perimeter is split and which stretches are covered, so
        // the next drag step needs the new table.
        RebuildPressureTable();
    } else {
        m_message = kStartMoveRefused;
    }
    point = traction->GetStartPoint();
    return accepted;
}

bool CEnt_SupportPressure::MoveCurrentEnd(CVTRDatabase& database, const CViewTransform& viewport, CPoint2D& point)
{
    CTraction* traction = ElementAt(m_items, m_current);
    if (!traction || !m_section)
        return false;
    CPoint2D snapped;
    if (!SnapEditedEnd(m_current, true, point, database, viewport, snapped)) {
        m_message = kEndMoveRefused;
        return false;
    }
    traction->SetEndPoint(snapped);
    traction->AnchorEndPoint(*m_section);
    RebuildPressureTable();
    point = traction->GetEndPoint();
    return true;
}

void CEnt_SupportPressure::DragHandle(CVTRDatabase& database, const CViewTransform& viewport, CPoint2D& point)
{
    // One handle moves at a time, and the start takes precedence if both are held. The result is
    // not passed on; a refusal shows only in m_message.
    if (m_handles.start_held)
        MoveCurrentStart(database, viewport, point);
    else if (m_handles.end_held)
        MoveCurrentEnd(database, viewport, point);
}
