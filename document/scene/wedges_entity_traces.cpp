// The wedge traces of the support designers: each shown wedge where it
// meets the section plane, drawn in the 2D designer of its kind, picked for
// data tips, and written to a 2D DXF on the layer "WEDGES".

#include <cfloat>
#include <cmath>

#include "document/scene/wedge_scene_host.h"
#include "document/scene/wedges_entity.h"
#include "drawing/entity_codes.h"
#include "drawing/view_transform.h"
#include "foundation/geometry/triangle2d.h"
#include "foundation/settings/display_options.h"

namespace {

// Has the value of the "Wedge Name and Number" bit. It is added to the filter's bits for a data
// tip, so that the tip names its wedge even when the filter hides the name.
constexpr int kDataTipLabelBit = 0x80;

bool IsDesigner(int view_kind) { return view_kind == kViewPerimeterDesigner || view_kind == kViewEndSupportDesigner; }

// Perimeter wedges belong to the perimeter designer, end wedges to the end
// designer, each in the draw pass of its level.
bool DrawsIn(const CWedgeDisplay& wedge, int view_kind, int level)
{
    if (wedge.IsEndWedge())
        return view_kind == kViewEndSupportDesigner && level == kDrawLevelWedgeTraces;
    return view_kind == kViewPerimeterDesigner && level == kDrawLevelWedges;
}

// The (x, y) projection of the wedge's faces in order holds the point; the
// search stops at the first face that is not a triangle.
bool TraceHolds(const CWedgeDisplay& wedge, const CPoint2D& point)
{
    for (const CWedgeFace& face : wedge.GetFaces(0)) {
        const CPoint3DArray& v = face.GetPoints();
        if (v.size() != 3)
            return false;
        CTriangle2D triangle(v[0].x, v[0].y, v[1].x, v[1].y, v[2].x, v[2].y);
        triangle.SetOrientation(false);
        // A face that stands upright on the plane projects to a line, as (0,0), (1,0), (2,0) does,
        // and is passed over here without ending the search. The absolute value keeps the test
        // independent of the winding.
        if (std::fabs(triangle.GetArea()) > FLT_MIN && triangle.Contains(point, 1))
            return true;
    }
    return false;
}

}  // namespace

void CEnt_Wedges::Draw(CDrawingSurface& dc, const CViewTransform& viewport)
{
    const int view_kind = viewport.GetViewId();
    if (!IsDesigner(view_kind))
        return;
    // The level belongs to the viewport's current pass: each call walks all slots, and DrawsIn
    // lets through just the kind of wedge whose pass it is.
    const int level = viewport.GetCurrentDrawLevel();
    const CDisplayOptions& options = GetDisplayOptions();
    const double scene_size = GetSceneSize(1);
    for (int slot = 0; slot <= GetLastWedgeIndex(); ++slot) {
        const CWedgeDisplay& wedge = *m_wedges[static_cast<std::size_t>(slot)];
        if (WedgeIsShown(slot) && DrawsIn(wedge, view_kind, level))
            wedge.DrawTrace2D(dc, viewport, 0.0, 0.0, options.GetWedgeColour(slot), options,
                              m_host->IsSlotScaled(slot), scene_size);
    }
}

// Where traces overlap, the lowest slot wins. The result points into m_wedges, so it must not be
// kept past a change of the wedges; null means no shown wedge of this designer holds the point.
const CWedgeDisplay* CEnt_Wedges::FindWedgeAtPoint(const CPoint2D& point, int view_kind) const
{
    for (int slot = 0; slot <= GetLastWedgeIndex(); ++slot) {
        const CWedgeDisplay& wedge = *m_wedges[static_cast<std::size_t>(slot)];
        // The same pairing of wedge kind and designer as in DrawsIn but without the level, so a
        // wedge can be picked only in the view that draws it.
        const bool candidate = WedgeIsShown(slot) && (wedge.IsEndWedge() ? view_kind == kViewEndSupportDesigner
                                                                         : view_kind == kViewPerimeterDesigner);
        if (candidate && TraceHolds(wedge, point))
            return &wedge;
    }
    return nullptr;
}

bool CEnt_Wedges::IsPickable(CPixelPoint point, const CViewTransform* viewport, int pick_mode) const
{
    // For data tips the answer is yes wherever the point lies; the test against the traces
    // themselves is made in HitTest.
    return pick_mode == kPickDataTip || CEntity::IsPickable(point, viewport, pick_mode);
}

bool CEnt_Wedges::HitTest(const CViewTransform* viewport, double x, double y, bool /*edge_inside*/) const
{
    return viewport != nullptr && FindWedgeAtPoint({x, y}, viewport->GetViewId()) != nullptr;
}

void CEnt_Wedges::get_data_tip_text(double x, double y, int /*pick_mode*/, const CViewTransform* viewport,
                                    std::string& text) const
{
    if (viewport == nullptr || !IsDesigner(viewport->GetViewId()))
        return;
    // The label is appended, so text already in the tip stays, and without a wedge under the point
    // nothing is added.
    if (const CWedgeDisplay* wedge = FindWedgeAtPoint({x, y}, viewport->GetViewId()))
        text += wedge->GetLabel(GetWedgeDataFilterFlags() | kDataTipLabelBit, Units(), m_host->GetJointSetList(),
                                "\n", GetDisplayOptions());
}

// -- DXF export

void CEnt_Wedges::SetExportWedgeKinds(bool perimeter, bool ends)
{
    m_export_perimeter = perimeter;
    m_export_ends = ends;
}

// Export part numbers are positions in this list, not slots. With slots 0, 3 and 8 shown, 8 being
// an end wedge, part 2 is slot 8; with perimeter wedges switched off, slot 8 becomes part 0. The
// list is built anew on each call, so visibility and export kinds must stay unchanged between
// asking for the count and fetching the parts.
std::vector<int> CEnt_Wedges::ExportSlots() const
{
    std::vector<int> slots;
    for (int slot = 0; slot <= GetLastWedgeIndex(); ++slot) {
        if (!WedgeIsShown(slot))
            continue;
        const bool end = m_wedges[static_cast<std::size_t>(slot)]->IsEndWedge();
        if (end ? m_export_ends : m_export_perimeter)
            slots.push_back(slot);
    }
    return slots;
}

int CEnt_Wedges::GetExportPartCount() const { return static_cast<int>(ExportSlots().size()); }

bool CEnt_Wedges::GetExportPart(int part, CPoint2DArray& points) const
{
    const std::vector<int> slots = ExportSlots();
    if (part < 0 || part >= static_cast<int>(slots.size()))
        return false;
    const CWedgeDisplay& wedge = *m_wedges[static_cast<std::size_t>(slots[static_cast<std::size_t>(part)])];
    const std::array<CPoint2D, 3> trace = wedge.GetTracePoints();
    points.assign(trace.begin(), trace.end());
    // An end wedge's outline is closed by repeating its first corner, which makes four points; a
    // perimeter wedge stays an open line of three.
    if (wedge.IsEndWedge())
        points.push_back(trace[0]);
    return true;
}

COLORREF CEnt_Wedges::GetExportColor(int part) const
{
    const std::vector<int> slots = ExportSlots();
    if (part < 0 || part >= static_cast<int>(slots.size()))
        return 0;
    // The colour goes by slot, not by part, so an exported trace matches the one on screen even
    // when slots before it are left out.
    return GetDisplayOptions().GetWedgeColour(slots[static_cast<std::size_t>(part)]);
}
