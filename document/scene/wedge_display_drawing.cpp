/*
 * Draws one wedge with OpenGL, or sends its faces to a DXF sink while the scene is exported.
 * Draw3D picks the parts: edges, faces, number and sliding line. Faces pass through LookOf, which
 * settles colour and visibility, and then go either to the sink or to DrawFace. The context's
 * frame selects local or global points, and the offset is added to the points as they are drawn,
 * so the stored geometry never moves. Changes of GL state are held by scoped objects, which makes
 * their order and lifetime part of the logic.
 */
#include "document/scene/wedge_display.h"

#include "document/dxf_scene_sink.h"
#include "document/scene/label_placement.h"
#include "document/scene/wedges_entity.h"
#include "drawing/dxf/dxf_colour_table.h"
#include "drawing/view_transform.h"
#include "foundation/geometry/vector_ops.h"
#include "foundation/settings/display_options.h"
#include "model/shotcrete_property.h"
#include "render3d/gl_draw.h"
#include "render3d/gl_project.h"

#include <cmath>
#include <optional>
#include <string>

namespace {

constexpr COLORREF kSelectedFaceColour = 0xFFFF00;
constexpr COLORREF kBlack = 0x000000;
// Lies outside the 0 to 100 percent range, so it cannot clash with a real opacity.
constexpr int kOwnOpacity = -100;
constexpr double kSlidingLineLength = 0.1;

bool IsSet(const CPoint3D& p)
{
    return p.x != DBL_MAX && p.y != DBL_MAX && p.z != DBL_MAX;
}

// Compares the squared length, so only vectors shorter than about 1e-19 count as zero.
bool IsZero(const CPoint3D& v)
{
    return DotProduct3DVec(v, v) < FLT_MIN;
}

// The colour a face of the list is drawn in, whether it is drawn unlit
// and outlined, and whether it is drawn at all.
struct FaceLook {
    COLORREF colour = 0;
    bool drawn = true;
    bool unlit = false;
    bool outline = false;
};

// The rules run from weak to strong and later ones overwrite earlier ones: the caller's colour,
// then colour by joint, then stress, then shotcrete. Changing their order changes which colour
// wins.
FaceLook LookOf(const CWedgeDrawContext& context, const CWedgeFace& face, COLORREF colour)
{
    const CDisplayOptions& options = *context.options;
    FaceLook look{colour, face.IsDrawn()};
    // Wireframe replaces the face's own drawn flag instead of adding to it; the rules further down
    // can only switch a face off.
    if (context.scene->IsWireframeMode())
        look.drawn = face.IsExcavationSurfaceFace();
    if (options.GetColourByJoint()) {
        look.unlit = face.IsJointFace();
        look.colour = face.IsJointFace() ? options.GetJointColour(face.GetOwnerCode()) : options.GetTunnelColour();
    }
    // Under stress contours a joint face without a stress colour is hidden, not shown in its
    // ordinary colour, where it could be mistaken for a contour value.
    if (context.stress && face.IsJointFace()) {
        const std::optional<COLORREF> stress = context.scene->GetFaceStressColour(face);
        if (stress) {
            look.colour = *stress;
            look.unlit = true;
            look.outline = options.m_opengl_stress_show_elements > 0;
        } else {
            look.drawn = false;
        }
    }
    if (face.IsExcavationFacePolygon() && options.m_opengl_excavation_face == 0)
        look.drawn = false;
    const CShotcreteProperty* shotcrete =
        context.scene->GetShotcreteLayerProperty(context.scene->GetShotcreteIndex(face));
    // Comes last, so the shotcrete colour covers even a stress colour; a face without a layer
    // property keeps what it has.
    if (shotcrete != nullptr)
        look.colour = options.MapColour(shotcrete->GetColour());
    return look;
}

// Returns a changed copy, so the layer name of one wedge does not leak into the caller's context.
CWedgeDrawContext WithDxfLayer(const CWedgeDrawContext& context, std::string layer)
{
    CWedgeDrawContext own = context;
    own.dxf_layer = std::move(layer);
    return own;
}

}  // namespace

void CWedgeDisplay::Draw3D(const CWedgeDrawContext& context, const CPoint3D& offset, COLORREF colour,
                           bool scaled_marker) const
{
    if (context.options == nullptr || context.scene == nullptr || !IsFormed())
        return;
    // Shaded mode draws faces only, wireframe edges only, and stress contours both. Edges also
    // need a view, so an export contains faces alone.
    const bool wireframe = context.scene->IsWireframeMode();
    if (context.view != nullptr && (context.stress || wireframe))
        DrawEdges3D(context, colour, offset);
    if (context.stress || !wireframe)
        DrawFaceList(WithDxfLayer(context, "Wedge " + std::to_string(m_number) + " - " + m_location),
                     GetFaces(context.frame), colour, offset, kOwnOpacity);
    // Numbers and sliding lines belong to a view; an export ends here.
    if (context.view == nullptr)
        return;
    if (context.text_lists != -1 && context.options->m_numbers_beside_wedges != 0)
        DrawNumber(context, offset, colour, scaled_marker);
    if (context.options->m_sliding_vector != 0)
        DrawSlidingLine3D(context, offset, context.options->MapColour(context.options->m_colour_displacement_arrows));
}

void CWedgeDisplay::DrawFaceList(const CWedgeDrawContext& context, const CWedgeFaceList& faces, COLORREF colour,
                                 const CPoint3D& offset, int opacity)
{
    if (faces.empty() || context.scene == nullptr || context.options == nullptr)
        return;
    for (const CWedgeFace& face : faces) {
        // Saved for each face and restored at the end of its turn, also on continue, so one face's
        // lighting does not carry over to the next.
        const CGLPushAttrib lighting(kAttribLighting);
        const FaceLook look = LookOf(context, face, colour);
        if (!look.drawn || !context.scene->IsFaceVisible(face))
            continue;
        // The sink takes the unmoved points and the offset separately, and the colour as the
        // nearest DXF number. Lighting, opacity and outline do not apply to it.
        if (CDxfSceneSink* sink = context.scene->GetDxfSink()) {
            const CPoint3DArray& points = face.GetPoints();
            sink->WriteFace(points.data(), static_cast<int>(points.size()), NearestDxfColourNumber(look.colour), offset,
                            context.dxf_layer);
            continue;
        }
        // Held in an optional outside the if, so that lighting stays off until DrawFace has
        // returned.
        std::optional<CGLDisable> unlit;
        if (look.unlit)
            unlit.emplace(ECapability::Lighting);
        DrawFace(face, look.colour, offset, opacity, look.outline);
    }
}

void CWedgeDisplay::DrawFace(const CWedgeFace& face, COLORREF colour, const CPoint3D& offset, int opacity,
                             bool outline)
{
    const CPoint3DArray& v = face.GetPoints();
    if (v.size() < 3)
        return;
    // Percent becomes a fraction: a face with its own opacity of 75 is drawn at 0.75 when
    // kOwnOpacity is passed, while an explicit 40 gives 0.4.
    const int percent = opacity == kOwnOpacity ? face.GetOpacity() : opacity;
    GLSetMaterialColor(face.IsSelected() ? kSelectedFaceColour : colour, percent / 100.0);
    CPoint3D normal;
    // Taken at the second vertex from the first three, which must not lie on one line. A
    // counter-clockwise triangle (0, 0, 0), (1, 0, 0), (0, 1, 0) gives +z. The unmoved points
    // serve, as a shift does not turn the normal.
    CrossProduct3D(v[2] - v[1], v[0] - v[1], normal);
    CPoint3DArray contour;
    contour.reserve(v.size());
    for (const CPoint3D& p : v)
        contour.push_back(p + offset);
    GLDrawFace(contour, normal);
    if (!outline)
        return;
    const CGLPolygonOffset behind(2.0f, 1.0f);
    const CGLDisable unlit(ECapability::Lighting);
    const CGLLineWidth width(2.0f);
    GLSetMaterialColor(kBlack, 1.0);
    // The modulo joins the last corner back to the first.
    for (std::size_t i = 0; i < contour.size(); ++i)
        GLDrawLine(contour[i], contour[(i + 1) % contour.size()]);
}

void CWedgeDisplay::DrawEdges3D(const CWedgeDrawContext& context, COLORREF colour, const CPoint3D& offset) const
{
    const CWedgePointSet& set = m_result.GetPointSet(context.frame == 1);
    GLSetMaterialColor(colour, 1.0);
    const CGLLineWidth width(3.0f);
    // Lines have no face to take a normal from, so one fixed normal serves all edges.
    GLNormal({1, 1, 1});
    const CPoint3D& apex = set.points[CWedgePointSet::kApex];
    if (IsSet(apex))
        for (int i = CWedgePointSet::kFirstReferenceVertex; i < CWedgePointSet::kPointCount; ++i)
            if (IsSet(set.points[static_cast<std::size_t>(i)]))
                GLDrawLine(apex + offset, set.points[static_cast<std::size_t>(i)] + offset);
    // An unmoved wedge still sits in the opening, so its outline takes the tunnel edge colour; a
    // moved one keeps the wedge's colour.
    if (IsZero(offset))
        GLSetMaterialColor(context.options->m_colour_tunnel_edges, 1.0);
    const CPoint3DArray& outline = GetVertices(context.frame);
    if (outline.size() < 2)
        return;
    // A single hidden point drops the whole outline. This is checked before the strip opens, since
    // only vertices are sent while it is open.
    for (const CPoint3D& p : outline)
        if (!context.scene->IsPointVisible(p + offset))
            return;
    // An open strip: the outline closes only if its last vertex repeats the first.
    const CGLLineStrip strip;
    for (const CPoint3D& p : outline)
        GLVertex(p + offset);
}

// The number is either drawn at once or, while the scene collects labels and knows its label
// rectangle, handed over to it through AddLabel.
void CWedgeDisplay::DrawNumber(const CWedgeDrawContext& context, const CPoint3D& offset, COLORREF colour,
                               bool scaled_marker) const
{
    const CWedgePointSet& set = m_result.GetPointSet(context.frame == 1);
    const CPoint3D& apex = set.points[CWedgePointSet::kApex];
    const CPoint3D& centroid = set.points[CWedgePointSet::kCentroid];
    if (!IsSet(apex) || !IsSet(centroid))
        return;
    const CPoint3D anchor = apex + offset;
    const CPoint3D direction = apex - centroid;
    if (!context.scene->IsPointVisible(anchor))
        return;
    // Wedge 3 reads "3", or "3s" when it was scaled and the marker is wanted.
    std::string text = std::to_string(m_number);
    if (scaled_marker && IsScaled())
        text += "s";
    const COLORREF label_colour = context.options->IsGrayscale() ? kBlack : colour;
    CEnt_Wedges& scene = *context.scene;
    if (!scene.GetCollectLabels() || !scene.HasLabelRect()) {
        DrawLabel3D(anchor, direction, label_colour, context.text_lists, text);
        return;
    }
    const CPixelRect rect{0, 0, scene.GetLabelWidth(), scene.GetLabelHeight()};
    const std::optional<CPoint3D> p = GLProjectToView(anchor, rect);
    const std::optional<CPoint3D> q = GLProjectToView(anchor + direction, rect);
    if (!p || !q)
        return;
    // Stores the screen angle from the anchor along the direction, and the position as fractions
    // of the rectangle: x = 200 in a width of 800 becomes 0.25. Depth and the 3D anchor are kept
    // as well.
    scene.AddLabel({std::atan2(q->y - p->y, q->x - p->x), p->x / rect.Width(), p->y / rect.Height(), p->z, anchor,
                    direction, label_colour, text});
}

// Projects the anchor to the screen, shifts it there by the text's size and direction, and
// projects back at the same depth. The gap thus stays constant in pixels whatever the zoom; if a
// projection or the text extent fails, nothing is drawn.
void CWedgeDisplay::DrawLabel3D(const CPoint3D& anchor, const CPoint3D& direction, COLORREF colour, int text_lists,
                                const std::string& text)
{
    const CGLRasterPosSaver raster;
    const CGLDisable unlit(ECapability::Lighting);
    GLSetMaterialColor(colour, 1.0);
    const std::optional<CTextExtent> extent = GLGetTextExtent(text);
    const std::optional<CPoint3D> p = GLProject(anchor);
    const std::optional<CPoint3D> q = GLProject(anchor + direction);
    if (!extent || !p || !q)
        return;
    const CPoint2D offset = LabelBaselineOffset(std::atan2(q->y - p->y, q->x - p->x), extent->cx, extent->cy);
    const std::optional<CPoint3D> position = GLUnProject(p->x + offset.x, p->y + offset.y, p->z);
    if (position)
        GLDrawText(*position, text_lists, text);
}

void CWedgeDisplay::DrawSlidingLine3D(const CWedgeDrawContext& context, const CPoint3D& offset,
                                      COLORREF colour) const
{
    const CGLDisable unlit(ECapability::Lighting);
    GLSetMaterialColor(colour, 1.0);
    const CGLLineWidth width(2.0f);
    CPoint3D direction = m_result.GetPointSet(context.frame == 1).points[CWedgePointSet::kSlidingDirection];
    // Draw3D already checks the option; the test here covers direct calls. The zero test must
    // precede the normalising below, which would otherwise divide by zero.
    if (context.options->m_sliding_vector == 0 || !IsSet(direction) || !IsSet(m_arrow_anchor) || IsZero(direction))
        return;
    // The anchor is kept in the analysis frame; the scene's frame carries it
    // into global axes when the scene is shown globally.
    const CPoint3D start = context.scene->GetFrame().MapPoint(m_arrow_anchor) + offset;
    Normalize3DVec(direction);
    GLDrawLine(start, start + direction * (kSlidingLineLength * context.scene_size));
}
