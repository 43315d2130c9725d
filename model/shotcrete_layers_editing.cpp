/*
 * Carries a layer through placement, editing and selection. Each new or dragged end is snapped,
 * stored, anchored to the section and followed by a table rebuild, because drawing and picking
 * read their bands from that table. An edit starts with BeginLayerEdit, which saves a copy, and
 * finishes with LeaveEditMode to keep the changes or EndLayerEdit to put the copy back. Picking
 * tests the same stacked bands that are drawn and passes its result on in m_hover.
 */
#include <algorithm>
#include <cfloat>

#include "drawing/polygon.h"
#include "drawing/view_transform.h"
#include "drawing/vtr_database.h"
#include "drawing/world_rect.h"
#include "foundation/geometry/point_in_polygon.h"
#include "foundation/geometry/segment_intersection.h"
#include "foundation/geometry/tolerance.h"
#include "model/section_snapping.h"
#include "model/shotcrete_layers_entity.h"

// Placing, editing, picking and selecting perimeter shotcrete layers in the
// perimeter support designer. Layers may overlap, so nothing is refused.

namespace
{

// Asks the polygon test for the tolerance of the band's own coordinates.
constexpr double kBandTolerance = -1.0;

double SquaredDistance(const CPoint2D& a, const CPoint2D& b)
{
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

} // namespace

// -- Snapping and placement

CPoint2D CEnt_ShotcreteLayers::SnapLayerPoint(int n, bool is_end, const CPoint2D& point, CVTRDatabase& database,
                                              const CViewTransform& viewport) const
{
    if (!m_section)
        return point;
    CPoint2D q = SnapToSectionOutline(database, viewport, *m_section, point);
    if (!database.GetOption(kOptionSnap))
        return q;
    CPoint2D vertex;
    m_section->GetNearestVertex(vertex, q.x, q.y);
    // The nearest vertex sets the distance to beat. If q lies 0.3 from it, best is 0.09: a layer
    // end 0.2 from q (0.04) wins, one 0.4 away (0.16) does not. If q already is a vertex, best is
    // 0 and no layer end can replace it.
    double best = vertex.IsUnset() ? DBL_MAX : SquaredDistance(q, vertex);
    auto consider = [&](const CPoint2D& candidate) {
        // Two different origins: closeness on screen is measured from the cursor, the distance
        // from the outline point.
        if (!candidate.IsUnset() && viewport.IsNearScreen(candidate, point) && SquaredDistance(q, candidate) < best) {
            best = SquaredDistance(q, candidate);
            q = candidate;
        }
    };
    for (int i = 0; i < GetLayerCount(); ++i) {
        const CShotcreteLayer& layer = m_items[static_cast<size_t>(i)];
        if (i == n) {
            // The moving end itself is no target, or it would stick where it
            // is; the layer's other end is (closing a whole loop), except the
            // end a new layer has not been given yet.
            if (is_end)
                consider(layer.GetStartPoint());
            else if (!m_placing)
                consider(layer.GetEndPoint());
            continue;
        }
        consider(layer.GetStartPoint());
        consider(layer.GetEndPoint());
    }
    return q;
}

void CEnt_ShotcreteLayers::SetNewLayerStart(CVTRDatabase& database, const CViewTransform& viewport, CPoint2D& point)
{
    // Without a placement under way the last item would be a finished layer, which must not be
    // moved.
    if (!m_placing || m_items.empty() || !m_section)
        return;
    // BeginNewLayer appends the layer, so the one being placed is the last.
    point = SnapLayerPoint(GetLayerCount() - 1, false, point, database, viewport);
    CShotcreteLayer& layer = m_items.back();
    layer.SetStartPoint(point);
    // The anchor is derived from the point just stored, so the point has to be set first; the
    // table is built from anchors and must follow both.
    layer.AnchorStartPoint(*m_section);
    m_handles.show_start = true;
    RebuildThicknessTable();
}

void CEnt_ShotcreteLayers::SetNewLayerEnd(CVTRDatabase& database, const CViewTransform& viewport, CPoint2D& point)
{
    if (!m_placing || m_items.empty() || !m_section)
        return;
    point = SnapLayerPoint(GetLayerCount() - 1, true, point, database, viewport);
    CShotcreteLayer& layer = m_items.back();
    // A layer is created invisible and gets its first band here, once both ends are known.
    // RebuildItemTable takes up visible layers only, so the flag has to be set before the rebuild.
    layer.SetVisible(true);
    layer.SetEndPoint(point);
    layer.AnchorEndPoint(*m_section);
    m_handles.show_end = true;
    RebuildThicknessTable();
}

// -- Editing

void CEnt_ShotcreteLayers::BeginLayerEdit(int index)
{
    m_current = index;
    if (CShotcreteLayer* layer = ElementAt(m_items, m_current)) {
        // Copied before the selection is cleared, so a restored layer gets its selected state back
        // too.
        m_edit_copy = *layer;
        layer->SetSelected(false);
    }
    // An index that fits no layer hides all of them, as none equals m_current.
    ShowOnlyCurrent(true);
}

bool CEnt_ShotcreteLayers::SetCurrentProperty(int index)
{
    CShotcreteLayer* layer = ElementAt(m_items, m_current);
    if (!layer || layer->GetPropertyIndex() == index)
        return false;
    // No rebuild is needed: the table stores layer indexes, and the property is looked up when it
    // is used.
    layer->SetPropertyIndex(index);
    return true;
}

void CEnt_ShotcreteLayers::BeginHandleEdit()
{
    m_handle_edit = true;
    // Lets go of a handle still held, so that DragHandle moves nothing until one is taken again.
    m_handles.Release();
    ShowOnlyCurrent(true);
}

void CEnt_ShotcreteLayers::EndHandleEdit()
{
    if (CShotcreteLayer* layer = ElementAt(m_items, m_current))
        layer->SetSelected(false);
    m_handle_edit = false;
    ShowOnlyCurrent(true);
}

void CEnt_ShotcreteLayers::DragHandle(CVTRDatabase& database, const CViewTransform& viewport, CPoint2D& point)
{
    // If both handles are marked as held, the start wins.
    if (m_handles.start_held)
        MoveCurrentStart(database, viewport, point);
    else if (m_handles.end_held)
        MoveCurrentEnd(database, viewport, point);
}

void CEnt_ShotcreteLayers::MoveCurrentStart(CVTRDatabase& database, const CViewTransform& viewport, CPoint2D& point)
{
    CShotcreteLayer* layer = ElementAt(m_items, m_current);
    if (!layer || !m_section)
        return;
    // Passing m_current leaves out the end being dragged, which would otherwise attract itself;
    // false says that it is the start.
    point = SnapLayerPoint(m_current, false, point, database, viewport);
    layer->SetStartPoint(point);
    layer->AnchorStartPoint(*m_section);
    RebuildThicknessTable();
}

void CEnt_ShotcreteLayers::MoveCurrentEnd(CVTRDatabase& database, const CViewTransform& viewport, CPoint2D& point)
{
    CShotcreteLayer* layer = ElementAt(m_items, m_current);
    if (!layer || !m_section)
        return;
    point = SnapLayerPoint(m_current, true, point, database, viewport);
    layer->SetEndPoint(point);
    layer->AnchorEndPoint(*m_section);
    RebuildThicknessTable();
    layer->SetSelected(false);
}

void CEnt_ShotcreteLayers::LeaveEditMode()
{
    // Keeps the layer as edited. The saved copy is not consulted, and all layers become visible
    // again.
    ShowOnlyCurrent(false);
    m_current = -1;
}

bool CEnt_ShotcreteLayers::EndLayerEdit()
{
    bool restored = false;
    if (CShotcreteLayer* layer = ElementAt(m_items, m_current)) {
        // Compares the property and the ends only; a change of selection or visibility alone does
        // not count as an edit.
        if (!layer->IsSameAs(m_edit_copy)) {
            *layer = m_edit_copy;
            RebuildThicknessTable();
            restored = true;
        }
        // Also repairs the visibility, since the copy may carry an older flag.
        ShowOnlyCurrent(false);
    }
    // Reset even when no current layer was found, so the edit state ends in either case.
    m_show_only_current = false;
    m_handle_edit = false;
    m_current = -1;
    m_handles.Release();
    return restored;
}

// -- Picking by the bands

bool CEnt_ShotcreteLayers::CanPick() const
{
    // Bands need the section, the properties and a filled vertex table; without one of them there
    // is nothing to draw or pick.
    return m_section && m_properties && !m_vertices.empty();
}

bool CEnt_ShotcreteLayers::HitTest(const CViewTransform* viewport, double x, double y, bool edge_inside) const
{
    // Cleared first, so that a miss or an early return leaves no old hover index for the data tip
    // or BeginLayerEdit.
    m_hover = -1;
    if (!viewport || !CanPick())
        return false;
    const int on_edge = edge_inside ? kOnEdgeInside : kOnEdgeOutside;
    ForEachBand(BandWidth(*viewport, nullptr), [&](int layer, const std::vector<CPoint2D>& band) {
        if (!PointInPolygon2D(x, y, band, on_edge, kBandTolerance))
            return false;
        m_hover = layer;
        // The first band that contains the point ends the walk, so each hit test reports one
        // layer.
        return true;
    });
    return m_hover != -1;
}

bool CEnt_ShotcreteLayers::SelectAt(const CViewTransform& viewport, const CPoint2D& point)
{
    const int selected = FirstSelected();
    // HitTest overwrites m_hover, which is read only after a hit.
    const int hit = HitTest(&viewport, point.x, point.y, false) ? m_hover : -1;
    if (hit == -1)
        return selected != -1;
    if (CShotcreteLayer* previous = ElementAt(m_items, selected))
        previous->SetSelected(false);
    // A click on the selected layer unselects it.
    if (hit != selected)
        m_items[static_cast<size_t>(hit)].SetSelected(true);
    return true;
}

bool CEnt_ShotcreteLayers::ToggleSelectionAt(const CViewTransform& viewport, const CPoint2D& point)
{
    if (!HitTest(&viewport, point.x, point.y, false))
        return false;
    ToggleSelected({m_hover});
    return true;
}

bool CEnt_ShotcreteLayers::ToggleSelectionInRect(const CViewTransform& viewport, const CPoint2D& corner1,
                                                 const CPoint2D& corner2)
{
    if (!CanPick())
        return false;
    // Listed around the rectangle from (left, top), so each corner and the next one, modulo 4,
    // form a side.
    const CPoint2DArray window{corner1, {corner2.x, corner1.y}, corner2, {corner1.x, corner2.y}};
    auto strictly_inside = [&](const CPoint2D& p) {
        // World y grows upwards, so the top corner has the larger y. With corners (0, 10) and (20,
        // 0), the point (5, 5) is inside, while (0, 5) on the border is not.
        return p.x > corner1.x && p.x < corner2.x && p.y > corner2.y && p.y < corner1.y;
    };
    // Three cases make a hit: the band lies wholly inside the window, their sides cross, or a
    // window corner lies in the band. The last one catches a window drawn entirely within a band,
    // where no sides cross.
    auto band_hit = [&](const std::vector<CPoint2D>& band) {
        if (std::all_of(band.begin(), band.end(), strictly_inside))
            return true;
        for (size_t a = 0; a < 4; ++a)
            for (size_t b = 0; b < 4; ++b) {
                const CPoint2D& p = window[a];
                const CPoint2D& q = window[(a + 1) % 4];
                const CPoint2D& r = band[b];
                const CPoint2D& s = band[(b + 1) % 4];
                if (SegmentsCross2D(p.x, p.y, q.x, q.y, r.x, r.y, s.x, s.y))
                    return true;
            }
        return std::any_of(window.begin(), window.end(), [&band](const CPoint2D& corner) {
            return PointInPolygon2D(corner.x, corner.y, band, kOnEdgeByCrossing, kBandTolerance);
        });
    };
    std::vector<int> hits;
    ForEachBand(BandWidth(viewport, nullptr), [&](int layer, const std::vector<CPoint2D>& band) {
        // A layer has one band per stretch it covers. Listing it once keeps it from being toggled
        // again for a second band.
        if (std::find(hits.begin(), hits.end(), layer) == hits.end() && band_hit(band))
            hits.push_back(layer);
        return false;
    });
    // Hits arrive in stretch order; sorting puts them in layer order.
    std::sort(hits.begin(), hits.end());
    ToggleSelected(hits);
    return !hits.empty();
}
