/*
 * Draws the 3D wedge scene in a fixed order: rotation aid, section outlines, limit lines, opening
 * edges, shown wedges, opening surface and finally the bolts. DrawScene builds the opening's faces
 * in the section frame and, with global coordinates on, a second time in the global frame, so that
 * edges can be recognised in one list and drawn from the other. Wedge bodies and footprint
 * outlines take their offsets from the same movement values, which keeps them together. Without an
 * opening surface nothing is drawn, not even bolts. The small queries at the top decide wire-frame
 * mode, shotcrete and stress colour for a face.
 */
#include "document/scene/measure_line_entity.h"
#include "document/scene/wedge_scene_host.h"
#include "document/scene/wedges_entity.h"
#include "drawing/view_transform.h"
#include "engine/point_grid.h"
#include "engine/wedge_analysis.h"
#include "foundation/geometry/vector_ops.h"
#include "foundation/settings/display_options.h"
#include "render3d/gl_draw.h"

#include <cmath>
#include <vector>

namespace {

constexpr COLORREF kRotationAidColour = 0x64FF64;
constexpr int kRotationAidSegments = 50;
constexpr double kRotationAidScale = 1.15;
// Coordinates of a longitudinal edge of the opening agree within this.
constexpr double kEdgeTolerance = 0.0001;

bool Near(double a, double b)
{
    return std::fabs(a - b) <= kEdgeTolerance;
}

}  // namespace

bool CEnt_Wedges::IsWireframeMode() const
{
    const CDisplayOptions& options = GetDisplayOptions();
    return options.m_wireframe_wedges != 0 ||
           (options.m_spot_bolt_drag != 0 && m_host->GetEditMode() == kEditModeMoveSpotBolts);
}

int CEnt_Wedges::GetShotcreteIndex(const CWedgeFace& face) const
{
    const CDisplayOptions& options = GetDisplayOptions();
    const int segment = face.GetSectionSegment();
    // Each option covers its own kind of face, so shotcrete can show on the wedges while the
    // opening stays bare, or the reverse.
    const bool shown = (options.m_opengl_shotcrete_wedges != 0 && face.IsExcavationFacePolygon()) ||
                       (options.m_opengl_shotcrete_tunnel != 0 && face.IsExcavationSurfaceFace());
    // The range check must precede the lookup: a face without a section segment, or with one
    // beyond the shotcrete table, counts as uncoated.
    if (!shown || segment < 0 || segment >= static_cast<int>(m_segment_shotcrete.size()))
        return -1;
    const std::vector<int>& layers = m_segment_shotcrete[static_cast<std::size_t>(segment)];
    return layers.empty() ? -1 : layers.back();
}

const CShotcreteProperty* CEnt_Wedges::GetShotcreteLayerProperty(int layer) const
{
    return layer < 0 ? nullptr : m_host->GetShotcreteLayerProperty(layer);
}

bool CEnt_Wedges::HasFaceStress(const CWedgeFace& face) const
{
    // DBL_MAX marks a joint face without a stress value; it must not reach the colour legend.
    return HasStressContours() && face.IsJointFace() && face.GetContourValue() != DBL_MAX;
}

std::optional<COLORREF> CEnt_Wedges::GetFaceStressColour(const CWedgeFace& face) const
{
    if (!HasFaceStress(face))
        return std::nullopt;
    return GetStressColour(face.GetContourValue());
}

CPoint3D CEnt_Wedges::ToAnalysisFrame(const CPoint3D& point) const
{
    // Unless global coordinates are shown, the point already is in the analysis frame.
    if (m_coordinates != 1)
        return point;
    // Works on a copy, because switching the scene's own frame would change everything drawn after
    // it.
    CFrame3D analysis = m_frame;
    analysis.SetGlobal(0);
    return analysis.MapGlobalPoint(point);
}

CWedgeFlags CEnt_Wedges::OpenFootprints() const
{
    CWedgeFlags flags;
    // With the option off no flag is set here. With it on, a footprint is opened only for a shown
    // wedge, so hiding a wedge closes its hole again.
    if (GetDisplayOptions().m_holes_in_tunnel > 0)
        for (int slot = 0; slot < kSlotCount; ++slot)
            flags.Set(slot, WedgeIsShown(slot));
    return flags;
}

CWedgeFaceList CEnt_Wedges::GetSurfaceFaces(const CWedgeFlags& open, int frame) const
{
    CWedgeFaceList faces;
    if (m_surface)
        m_surface->GetFacePolygons(open, frame, faces, ShowsEndWedges());
    return faces;
}

void CEnt_Wedges::DrawOverlay(const CViewTransform& viewport)
{
    DrawScene(&viewport);
}

void CEnt_Wedges::DrawScene(const CViewTransform* viewport)
{
    if (!m_surface)
        return;
    const CDisplayOptions& options = GetDisplayOptions();
    DrawRotationAid();
    if (options.m_opengl_tunnel != 0 || options.m_lines_on_tunnel != 0)
        DrawSectionOutlines();
    // One set of flags serves both face lists below. They have to describe the same faces in the
    // same order, since DrawTunnelEdgeLines pairs them by index.
    const CWedgeFlags open = OpenFootprints();
    DrawLimitLines();
    const CWedgeFaceList local = GetSurfaceFaces(open, kSectionFrame);
    const CWedgeFaceList global = m_coordinates == 1 ? GetSurfaceFaces(open, kGlobalFrame) : CWedgeFaceList();
    const CWedgeFaceList& shown = m_coordinates == 1 ? global : local;
    if (options.m_lines_on_tunnel != 0)
        DrawTunnelEdgeLines(local, shown);

    const CWedgeDrawContext context{this,           viewport,        &options,           m_coordinates,
                                    m_text_lists,   GetSceneSize(1), HasStressContours(), "Tunnel"};
    if (options.m_show_wedges != 0)
        for (int slot = 0; slot <= GetLastWedgeIndex(); ++slot)
            if (WedgeIsShown(slot)) {
                const CWedgeDisplay& wedge = *m_wedges[static_cast<std::size_t>(slot)];
                wedge.Draw3D(context, wedge.GetMovementOffset(m_movement[static_cast<std::size_t>(slot)], m_coordinates),
                             options.GetWedgeColour(slot), m_host->IsSlotScaled(slot));
            }
    if (options.m_opengl_tunnel != 0) {
        // The hook has to run after the wedges and before the blended surface. At 100 percent the
        // surface is opaque and hides numbers like any other face, so the hook is not called.
        if (m_collect_labels && m_before_see_through && options.m_tunnel_alpha_percent < 100)
            m_before_see_through();
        const CGLEnable blend(ECapability::Blend);
        // A wedge's face on the opening lies in the see-through surface drawn
        // over it; at equal depth the two would win alternate pixels and
        // stripe the face. Pushed back by a depth step or two, the surface
        // gives way wherever a wedge face lies in it, and only there.
        const CGLEnable offset_fill(ECapability::PolygonOffsetFill);
        const CGLPolygonOffset behind(1.0f, 2.0f);
        // The opening never moves, hence the zero offset where the wedges pass their movement.
        CWedgeDisplay::DrawFaceList(context, shown, options.GetTunnelColour(), CPoint3D(),
                                    options.m_tunnel_alpha_percent);
    }
    // Drawn after the blended surface, so its tint does not fall on the bolts.
    DrawBolts(viewport);
}

void CEnt_Wedges::DrawRotationAid() const
{
    if (GetDisplayOptions().m_rotate_paths <= 0 || m_section_near_local.empty() || m_section_far_local.empty())
        return;
    // The radius follows the distance between the first points of the two end outlines: 20 apart
    // gives 1.15 * 20 = 23. The emptiness checks above protect both front() calls.
    const double radius = kRotationAidScale * Distance3D(m_section_near_local.front(), m_section_far_local.front());
    GLDrawRotationAxis(m_centre, radius, kRotationAidColour, kRotationAidSegments);
}

// The outline of the section at both ends of the opening, over the faces
// whatever their depth.
void CEnt_Wedges::DrawSectionOutlines() const
{
    const CPoint3DArray& near_end = GetSectionOutline(false, m_coordinates);
    const CPoint3DArray& far_end = GetSectionOutline(true, m_coordinates);
    if (near_end.size() != far_end.size() || near_end.size() < 3)
        return;
    const CGLDisable no_depth(ECapability::DepthTest);
    const CGLDisable unlit(ECapability::Lighting);
    const CGLLineWidth width(2.0f);
    GLNormal({0, 0, 1});
    GLSetMaterialColor(GetDisplayOptions().m_colour_tunnel_edges, 1.0);
    // No closing segment is added, so an outline closes only if its last point repeats its first.
    for (const CPoint3DArray* outline : {&near_end, &far_end})
        for (std::size_t i = 0; i + 1 < outline->size(); ++i) {
            const CPoint3D& a = (*outline)[i];
            const CPoint3D& b = (*outline)[i + 1];
            // A segment with one end hidden is dropped whole, not clipped at the limit.
            if (IsPointVisible(a) && IsPointVisible(b))
                GLDrawSegment(a, b);
        }
}

// The opening's longitudinal edges at the corners of its section, then the
// outlines of the footprints that moved or whose wedge or opening is hidden.
void CEnt_Wedges::DrawTunnelEdgeLines(const CWedgeFaceList& local, const CWedgeFaceList& shown) const
{
    // Needs m_surface, which DrawScene has checked before calling.
    const CDisplayOptions& options = GetDisplayOptions();
    const CGLPolygonOffset offset(1.0f, 1.0f);
    const CGLDisable unlit(ECapability::Lighting);
    const CGLLineWidth width(1.0f);
    GLSetMaterialColor(options.m_colour_tunnel_edges, 1.0);
    // A section of many vertices has as many wall faces: its corners are
    // looked up near each edge, not scanned for every one.
    const CPoint2DArray& corners = m_surface->section;
    const CPointGrid2D corner_grid(corners, kEdgeTolerance);
    std::vector<int> candidates;
    const auto at_corner = [&](const CPoint3D& p) {
        corner_grid.Candidates(p.x, p.y, candidates);
        // The grid only narrows the search; the tolerance test on both coordinates decides.
        for (const int k : candidates)
            if (Near(p.x, corners[k].x) && Near(p.y, corners[k].y))
                return true;
        return false;
    };
    // Edges are tested in the section frame, where the opening runs along z, and drawn from the
    // matching face of the shown frame. An edge from (2, 3, 0) to (2, 3, 10) passes if (2, 3) is a
    // section corner; a diagonal to (2, 5, 10) fails because y changes.
    for (std::size_t f = 0; f < local.size() && f < shown.size(); ++f) {
        const CPoint3DArray& v = local[f].GetPoints();
        const CPoint3DArray& w = shown[f].GetPoints();
        if (v.size() < 3 || w.size() != v.size())
            continue;
        for (std::size_t i = 0; i < v.size(); ++i) {
            // Wraps around to include the closing edge: with four points, i = 3 gives j = 0.
            const std::size_t j = (i + 1) % v.size();
            // Testing v[i] for a corner is enough, as v[j] has the same x and y by then. The test
            // drops lengthwise edges that lie between corners.
            if (!Near(v[i].x, v[j].x) || !Near(v[i].y, v[j].y) || !at_corner(v[i]))
                continue;
            if (IsPointVisible(w[i]) && IsPointVisible(w[j]))
                GLDrawSegment(w[i], w[j]);
        }
    }
    // The colour, line width and disabled lighting set above are still in force, and
    // DrawWedgeOutlines relies on them.
    if (options.m_holes_in_tunnel != 0)
        DrawWedgeOutlines();
}

void CEnt_Wedges::DrawWedgeOutlines() const
{
    const CDisplayOptions& options = GetDisplayOptions();
    const bool hidden = options.m_opengl_tunnel == 0 || options.m_show_wedges == 0;
    for (int slot = 0; slot <= GetLastWedgeIndex(); ++slot) {
        if (!WedgeIsShown(slot))
            continue;
        const CWedgeDisplay& wedge = *m_wedges[static_cast<std::size_t>(slot)];
        const CPoint3D offset = wedge.GetMovementOffset(m_movement[static_cast<std::size_t>(slot)], m_coordinates);
        // Compares the squared offset with almost zero, so any real movement counts: 0.01 gives
        // 0.0001, far above FLT_MIN.
        if (!hidden && DotProduct3DVec(offset, offset) <= FLT_MIN)
            continue;
        const CPoint3DArray& outline = wedge.GetVertices(m_coordinates);
        if (outline.size() < 2)
            continue;
        // Created anew for each wedge, so that one outline is not joined to the next.
        const CGLLineStrip strip;
        for (const CPoint3D& p : outline)
            GLVertex(p);
    }
}
