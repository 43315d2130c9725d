/*
 * Draws and picks the outline of the opening section and keeps the supports in step with it. An
 * edit goes to CPolygon first, and only if that succeeds do the followers found through the
 * database hear of it, in the order of kFollowerFilters. Moves send a plain notice, while
 * insertions and deletions pass indices so that followers can renumber their anchors. Two optional
 * callbacks take part in insertion: one can turn an append into an extension of the last segment,
 * the other is told of the new vertex last.
 */
#include "model/opening_section_entity.h"

#include <cmath>

#include "drawing/view_transform.h"
#include "drawing/vtr_database.h"
#include "foundation/settings/display_options.h"
#include "model/section_follower.h"
#include "model/section_snapping.h"

namespace
{

// The order in which the supports hear of a change: shotcrete layers, bolt
// patterns, pressures, then the end bolt pattern.
constexpr int kFollowerFilters[] = {kFilterShotcreteLayers, kFilterBoltPatterns, kFilterSupportPressures,
                                    kFilterEndBoltPattern};

} // namespace

COpeningSectionEntity::COpeningSectionEntity()
{
    m_type_id = kTypeOpeningSection;
    m_draw_level = kDrawLevelSectionBack;
    m_line_color = MakeColour(128, 0, 0);
    m_hilite_color = MakeColour(255, 0, 0);
    m_fill_color = 0;
    m_line_width = 2;
    m_extent_kind = kExtentsAlwaysDrawn;
    m_editable = true;
    m_outline_hidden_when_hilited = true;
    m_filter_index = kFilterOpeningSection;
    m_marker.SetLineColor(MakeColour(255, 0, 0));
}

// The show flags stay as they are, so the marks return once new points are set.
void COpeningSectionEntity::ClearVertexMarks()
{
    m_tracked_point = CPoint2D::Unset();
    m_snap_point = CPoint2D::Unset();
}

void COpeningSectionEntity::SetEditFlags(bool show_tracked_point, bool show_snap_point)
{
    m_show_tracked_point = show_tracked_point;
    m_show_snap_point = show_snap_point;
}

// Gives null without a database, for an empty filter, and when the first entity in the filter is
// not a follower. Callers therefore test the result before each call.
CSectionFollower* COpeningSectionEntity::Follower(int filter) const
{
    return m_database ? dynamic_cast<CSectionFollower*>(m_database->GetFirstInFilter(filter)) : nullptr;
}

// Enough where the vertices keep their indices; an insertion or a deletion needs its own call with
// the index.
void COpeningSectionEntity::UpdateSupports()
{
    for (int filter : kFollowerFilters)
        if (CSectionFollower* follower = Follower(filter))
            follower->OnSectionMoved();
}

bool COpeningSectionEntity::InsertVertex(int i, const CPolyVertex& vertex)
{
    // Taken before the insertion: followers and callbacks receive the last index of the old
    // outline.
    const int last = GetLastIndex();
    // A vertex added after the last one would normally split the closing segment. When the
    // callback answers true, the last segment is extended instead.
    if (i == last + 1 && m_support_past_last && m_support_past_last(last))
        return ExtendLastSegment(vertex);
    if (!CPolygon::InsertVertex(i, vertex))
        return false;
    int previous = 0;
    int next = 0;
    // Asked after the insertion, so the neighbours are in the new numbering, as the points read
    // below require.
    GetNeighbourIndices(i, previous, next);
    const CPoint2D p = GetVertexPoint(previous);
    const CPoint2D q = GetVertexPoint(next);
    const CPoint2D v = GetVertexPoint(i);
    // The share of the new path p-v-q that lies before v: on the segment
    // that is the share of the segment; a vertex typed off it (a row of the
    // Coordinate Table) keeps it within 0 to 1, so an anchor stays between
    // the same vertices.
    const double before = std::hypot(v.x - p.x, v.y - p.y);
    const double length = before + std::hypot(q.x - v.x, q.y - v.y);
    // For p (0,0), q (10,0) and v (4,0), before is 4 and length 10, so split is 0.4. With v at
    // (5,5) both parts are equal and split is 0.5. If all three points coincide, the test avoids
    // dividing by zero and gives 0.
    const double split = length > DBL_MIN ? before / length : 0.0;
    for (int filter : kFollowerFilters)
        if (CSectionFollower* follower = Follower(filter))
            follower->OnSectionVertexInserted(i, last, split);
    if (m_vertex_inserted)
        m_vertex_inserted(i, last, split);
    return true;
}

// Followers hear of an extension here, not of an insertion, and m_vertex_inserted is not called.
bool COpeningSectionEntity::ExtendLastSegment(const CPolyVertex& vertex)
{
    if (!CPolygon::InsertVertex(GetVertexCount(), vertex))
        return false;
    for (int filter : kFollowerFilters)
        if (CSectionFollower* follower = Follower(filter))
            follower->OnLastSegmentExtended();
    return true;
}

bool COpeningSectionEntity::DeleteVertex(int i)
{
    // Both i and last refer to the numbering before the deletion, so last has to be read first.
    const int last = GetLastIndex();
    if (!CPolygon::DeleteVertex(i))
        return false;
    for (int filter : kFollowerFilters)
        if (CSectionFollower* follower = Follower(filter))
            follower->OnSectionVertexDeleted(i, last);
    return true;
}

bool COpeningSectionEntity::MoveSelectedVertices(double dx, double dy)
{
    const bool changed = CPolygon::MoveSelectedVertices(dx, dy);
    // Without a change the supports are left alone, which spares them needless work.
    if (changed)
        UpdateSupports();
    return changed;
}

bool COpeningSectionEntity::Translate(double dx, double dy)
{
    const bool changed = CPolygon::Translate(dx, dy);
    if (changed)
        UpdateSupports();
    return changed;
}

void COpeningSectionEntity::CopyFrom(const CEntity& other)
{
    // The base part is copied from any entity; what follows needs another opening section.
    CPolygon::CopyFrom(other);
    const auto* source = dynamic_cast<const COpeningSectionEntity*>(&other);
    if (!source)
        return;
    m_show_tracked_point = source->m_show_tracked_point;
    m_show_snap_point = source->m_show_snap_point;
    // The copy shares the database, so editing it notifies the same followers as editing the
    // source.
    m_database = source->m_database;
    CopyTrackerFrom(*source);
}

int COpeningSectionEntity::GetDrawLevel(int pass) const
{
    // The entity takes part at two levels; Draw decides what appears at each.
    return pass == 1 ? kDrawLevelSectionFront : kDrawLevelSectionBack;
}

void COpeningSectionEntity::DrawMarkerAt(CDrawingSurface& dc, const CViewTransform& viewport, const CPoint2D& point)
{
    // DBL_MAX in either coordinate means that there is no point to mark.
    if (point.x == DBL_MAX || point.y == DBL_MAX)
        return;
    m_marker.SetPosition(point);
    m_marker.Draw(dc, viewport);
}

void COpeningSectionEntity::Draw(CDrawingSurface& dc, const CViewTransform& viewport)
{
    if (!IsSectionViewKind(viewport) || GetVertexCount() == 0)
        return;
    // Colour and coordinate display are refreshed at each drawing. A viewport without these
    // options leaves the previous values in force.
    if (const auto* options = dynamic_cast<const CDisplayOptions*>(viewport.GetOptionProvider(0))) {
        m_line_color = options->MapColour(options->m_colour_db_tunnel);
        m_show_vertex_coords = options->m_coords_show > 0;
    }
    const int level = viewport.GetCurrentDrawLevel();
    const int kind = viewport.GetViewId();
    // The end support designer shows the outline at both levels, the opening section view only in
    // front and the perimeter designer only at the back.
    const bool drawn_here = kind == kViewEndSupportDesigner ||
                            (kind == kViewOpeningSection && level == kDrawLevelSectionFront) ||
                            (kind == kViewPerimeterDesigner && level == kDrawLevelSectionBack);
    if (drawn_here)
        CPolygon::Draw(dc, viewport);
    // The marks belong to the front level in every section view, even where the outline was drawn
    // at the back.
    if (level != kDrawLevelSectionFront)
        return;
    if (m_show_tracked_point)
        DrawMarkerAt(dc, viewport, m_tracked_point);
    if (m_show_snap_point)
        DrawMarkerAt(dc, viewport, m_snap_point);
}

void COpeningSectionEntity::get_data_tip_text(double x, double y, int pick_mode, const CViewTransform* viewport,
                                              std::string& text) const
{
    // The base writes to a separate string because text may already hold other tips, which would
    // hide that the base had nothing to say.
    std::string own;
    CPolygon::get_data_tip_text(x, y, pick_mode, viewport, own);
    text += own.empty() ? "Opening Section" : own;
}

bool COpeningSectionEntity::IsPickable(CPixelPoint point, const CViewTransform* viewport, int pick_mode) const
{
    if (!viewport || !IsSectionViewKind(*viewport) || GetVertexCount() == 0)
        return false;
    const CWorldRect box = viewport->GetPickBox(point);
    // A cheap way out for both modes: a pick box that misses the outline can't hit.
    if (!IntersectsRect(box.top, box.left, box.bottom, box.right, viewport, GetOwnerId()))
        return false;
    if (pick_mode == kPickDataTip) {
        // A data tip needs a vertex inside the pick box; touching a segment is not enough.
        // Editing, below, accepts a hit anywhere on the outline.
        for (int i = 0; i < GetVertexCount(); ++i)
            if (PointInRect(GetVertexPoint(i), {box.left, box.top}, {box.right, box.bottom}))
                return true;
        return false;
    }
    return pick_mode == kPickEdit && m_editable;
}
