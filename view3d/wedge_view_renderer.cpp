/*
 * Draws one 3D pane through whichever render backend is current. SetupPane and then Attach prepare
 * the pane, its camera and its overlay transform; RenderScene then runs a pass: state and
 * matrices, a snapshot of them, the scene, the texts, the triad and the north arrow. The scene box
 * chosen in SetupCamera is kept in a member that the model-view matrix and the lights read, so
 * they depend on that step having run. Without a document or an overlay a pass draws nothing.
 */
#include "view3d/wedge_view_renderer.h"

#include "document/scene/wedges_entity.h"
#include "document/teskra_doc.h"
#include "drawing/view_transform.h"
#include "foundation/settings/display_options.h"
#include "render3d/gl_draw.h"

#include <optional>

namespace {

constexpr CRgba kHeadLightAmbient{0.4, 0.4, 0.4, 0.0};
constexpr CRgba kHeadLightDiffuse{0.5, 0.5, 0.5, 0.0};
// The second light of the lighting options: above, right and behind the
// eye, pointing back past it into the scene.
constexpr CRgba kSpotSpecular{0.7, 0.7, 0.7, 0.0};
constexpr CRgba kSpotPosition{10.0, 10.0, 10.0, 1.0};
const CPoint3D kSpotDirection{-10.0, -10.0, -10.0};
// Scales the lighting option's fraction to OpenGL's largest specular exponent: 0.25 becomes 32.
constexpr double kMaxShininess = 128.0;

CRgba Grey(double level)
{
    return {level, level, level, 0.0};
}

// Equal limits pass, so a flat box is still drawn; an unset box, or one with a minimum above its
// maximum on one axis, is refused.
bool IsOrdered(const CCamera3D::CBox& box)
{
    return box.IsSet() && box.minimum.x <= box.maximum.x && box.minimum.y <= box.maximum.y &&
           box.minimum.z <= box.maximum.z;
}

}  // namespace

CWedgeViewRenderer::CWedgeViewRenderer() = default;

CWedgeViewRenderer::~CWedgeViewRenderer() = default;

// The wedge, the end flag and the view kind are stored whatever the projection code is. Call this
// before Attach, which reads them for the starting angles and the overlay's view kind.
void CWedgeViewRenderer::SetupPane(int row, int column, int projection, int wedge, bool end_wedges, int view_kind)
{
    m_wedge = wedge;
    m_end_wedges = end_wedges;
    if (projection >= 101 && projection <= 104) {
        m_camera.SetProjectionCode(projection);
        m_row = row;
        m_column = column;
    }
    m_view_kind = view_kind;
}

COverlayPane CWedgeViewRenderer::GetOverlayPane() const
{
    return {m_camera.GetProjectionCode(), m_wedge, m_end_wedges, m_view_kind};
}

// A null document detaches the pane: the overlay is dropped and RenderScene returns at once. The
// document is stored first because GetDefaultViewAngles reads it, and the provider table, which
// outlives an attachment, is cleared before the new options are registered.
void CWedgeViewRenderer::Attach(CTeskraDoc* document, CViewServices* view, const std::string& title)
{
    m_document = document;
    m_overlay.reset();
    if (document == nullptr)
        return;
    m_overlay = std::make_unique<CViewTransform>();
    ClearOptionProviders(m_providers);
    m_overlay->SetViewSource(view, &document->GetProjectSettings().GetUnitSystem(),
                             &document->GetDisplayOptions().m_decimal_places, &m_providers, title, m_view_kind);
    m_overlay->RegisterOptionProvider(&document->GetDisplayOptions(), 0);
    m_camera.SetZoom(m_camera.GetDefaultZoom());
    m_camera.SetViewAngles(GetDefaultViewAngles());
}

// Later cases override earlier ones: a formed wedge's own angles win over the steep-tunnel angles,
// which win over (20, 20, 0). With m_wedge at -1, or a wedge that did not form, the tunnel's
// angles stand.
std::array<double, 3> CWedgeViewRenderer::GetDefaultViewAngles() const
{
    std::array<double, 3> angles{20.0, 20.0, 0.0};
    if (m_document == nullptr)
        return angles;
    if (m_document->GetProjectSettings().IsSteepTunnel())
        angles = {-90.0, 0.0, 0.0};
    const CEnt_Wedges* wedges = m_document->GetWedges();
    if (wedges != nullptr && m_wedge != -1) {
        const int slot = wedges->FindFormedWedge(m_wedge, m_end_wedges);
        if (slot != -1)
            angles = wedges->GetWedgeViewAngles(slot);
    }
    return angles;
}

// The rotation belongs to the document's wedge scene, not to the pane, so panes on the same
// document turn together.
double CWedgeViewRenderer::SpinOf() const
{
    const CEnt_Wedges* wedges = m_document != nullptr ? m_document->GetWedges() : nullptr;
    return wedges != nullptr ? wedges->GetRotation() : 0.0;
}

bool CWedgeViewRenderer::IsPaneEmpty() const
{
    CEnt_Wedges* wedges = m_document != nullptr ? m_document->GetWedges() : nullptr;
    if (wedges == nullptr || m_view_kind != kViewMultiPerspective)
        return false;
    const CWedgePaneScope scope(*wedges, m_wedge, m_end_wedges, m_view_kind);
    return !scope.IsPaneWedgeFormed();
}

void CWedgeViewRenderer::RenderScene(const CPixelRect& client, bool with_text, const CPaneDevice& device)
{
    if (m_document == nullptr || m_overlay == nullptr || client.IsEmpty())
        return;
    // Strokes collect during a pass, so those of the last one go first or a printed page would get
    // them twice.
    m_print_strokes.clear();
    m_surface = std::make_unique<CRecordingSurface>(CRecordingDevice{
        {client.Width(), client.Height()}, device.pixels_per_inch_x, device.pixels_per_inch_y, device.printing});
    const CDisplayOptions& options = m_document->GetDisplayOptions();
    if (IsPaneEmpty()) {
        GLClear(device.printing ? options.m_colour_background_opengl : device.button_face);
    } else {
        const bool camera = SetupCamera(client);
        CEnt_Wedges* wedges = m_document->GetWedges();
        // Declared outside the if so that the scope lasts through the overlays, the triad and the
        // north arrow, not just the scene.
        std::optional<CWedgePaneScope> scope;
        if (wedges != nullptr)
            scope.emplace(*wedges, m_wedge, m_end_wedges, m_view_kind);
        // Taken right after the camera is set, before the drawing steps can load matrices of their
        // own. An empty pane never gets here and keeps its earlier snapshot.
        m_pass_snapshot.Capture();
        if (camera) {
            DrawScene();
            if (with_text)
                DrawOverlays(client, options.GetOpenGLBackgroundColour(), device.active);
            DrawAxesTriad(client, device);
            DrawNorthArrow(client, device);
        }
    }
    if (IRenderBackend* out = CurrentRenderBackend())
        out->Finish();
}

// State is set, and the output cleared if asked, before the first check that can fail, so a
// document without an opening section still shows a plain background.
bool CWedgeViewRenderer::SetupCamera(const CPixelRect& client, bool clear)
{
    InitGLState(clear);
    if (m_document == nullptr || !m_document->HasOpeningSection())
        return false;
    const CSceneExtents extents = m_document->GetSceneExtents();
    m_box = m_camera.ChooseSceneBox({extents.minimum, extents.maximum}, m_document->GetWedgeViewLocked());
    if (!IsOrdered(m_box))
        return false;
    IRenderBackend* out = CurrentRenderBackend();
    if (out == nullptr)
        return false;
    out->SetViewport({0, 0, client.Width(), client.Height()});
    out->LoadMatrix(EMatrixMode::Projection, m_camera.SetProjection(client.Width(), client.Height(), m_box));
    // Needs m_box from above and the backend check just made; SetModelView tests neither.
    SetModelView();
    return true;
}

// The fixed state every pass starts from: filled faces, smooth shading,
// alpha blending factors, normalised normals, the head light and the depth
// test on; the buffers cleared to the 3D background.
void CWedgeViewRenderer::InitGLState(bool clear)
{
    IRenderBackend* out = CurrentRenderBackend();
    if (out == nullptr)
        return;
    out->SetSceneDefaults();
    for (ECapability c : {ECapability::Normalize, ECapability::Light0, ECapability::Lighting, ECapability::DepthTest})
        out->Enable(c);
    if (clear && m_document != nullptr)
        GLClear(m_document->GetDisplayOptions().GetOpenGLBackgroundColour());
}

void CWedgeViewRenderer::SetModelView()
{
    IRenderBackend* out = CurrentRenderBackend();
    out->LoadMatrix(EMatrixMode::ModelView, m_camera.SetModelView(m_camera.GetProjectionCode(),
                                                                   m_camera.GetViewAngles(), SpinOf(), m_box));
    SetLights();
}

void CWedgeViewRenderer::SetLights()
{
    IRenderBackend* out = CurrentRenderBackend();
    const CRgba position = CCamera3D::HeadLightPosition(m_box);
    if (!m_lighting_enabled) {
        out->SetHeadLight(position, kHeadLightAmbient, kHeadLightDiffuse);
        // Passed explicitly so that a spot light from an earlier pass does not stay on.
        out->SetSpotLight(std::nullopt);
        return;
    }
    out->SetHeadLight(position, Grey(m_lighting.GetAmbient()), Grey(m_lighting.GetDiffuse()));
    out->SetSpotLight(CSpotLight{kSpotSpecular, kSpotPosition, kSpotDirection, m_lighting.GetSpotCutOff(),
                                 m_lighting.GetSpotExponent(), m_lighting.GetFraction1() * kMaxShininess});
}

void CWedgeViewRenderer::DrawScene()
{
    CEnt_Wedges* wedges = m_document->GetWedges();
    if (wedges == nullptr)
        return;
    m_overlay->SetColorMode(m_document->GetDisplayOptions().IsGrayscale() ? kColourModeGrey : kColourModeColour);
    const CWedgePaneScope scope(*wedges, m_wedge, m_end_wedges, m_view_kind);
    // The font's display lists are lent to the wedges for this draw only; -1 takes them back.
    wedges->SetTextListBase(m_text_lists);
    m_document->GetDatabase().DrawOverlays(*m_surface, *m_overlay);
    wedges->SetTextListBase(-1);
}
