#include "view3d/wedge_view_renderer.h"

#include "document/teskra_doc.h"
#include "drawing/view_transform.h"
#include "foundation/geometry/rotation.h"
#include "foundation/settings/display_options.h"
#include "render3d/gl_draw.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr double kTriadInches = 0.84;
constexpr int kTriadBottom = 5;
constexpr double kTriadAxisLength = 0.7;
constexpr double kNorthArrowInches = 0.75;
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kDarkGreen = 0x008000;
constexpr COLORREF kBlue = 0xFF0000;
constexpr COLORREF kBlack = 0x000000;

// The arrow and the letter N in a unit square, pointing up the square.
// The letter is stored mirrored: both panes map the square's x against the
// screen's.
const std::vector<CPoint2D> kArrow = {{0.5, 0}, {0.5, 0.8}, {0.4, 0.8}, {0.5, 1.0}, {0.6, 0.8}, {0.5, 0.8}};
const std::vector<CPoint2D> kLetterN = {{0.4, 0.6}, {0.4, 0.3}, {0.6, 0.6}, {0.6, 0.3}};

}  // namespace

// The orientation triad in the lower right corner, turned as the scene is,
// its size fixed in inches on whatever device the pass draws on.
void CWedgeViewRenderer::DrawAxesTriad(const CPixelRect& client, const CPaneDevice& device)
{
    IRenderBackend* out = CurrentRenderBackend();
    if (out == nullptr || m_document->GetDisplayOptions().m_opengl_axes == 0)
        return;
    const int tw = static_cast<int>(device.pixels_per_inch_x * kTriadInches);
    const int th = static_cast<int>(device.pixels_per_inch_y * kTriadInches);
    {
        const CGLPushAttrib attrib(kAttribTransform | kAttribEnable);
        out->PushMatrix(EMatrixMode::ModelView);
        out->PushMatrix(EMatrixMode::Projection);
        out->SetViewport({client.Width() - tw, kTriadBottom, tw, th});
        out->LoadMatrix(EMatrixMode::Projection, CGLMatrix::Ortho(-1.8, 1.8, -1.8, 1.8, 0, 5));
        CGLMatrix turn = CGLMatrix::Translation({0, 0, -3});
        switch (m_camera.GetProjectionCode()) {
        case 101: turn = turn * CGLMatrix::Rotation(90, {1, 0, 0}); break;
        case 103: turn = turn * CGLMatrix::Rotation(-90, {0, 1, 0}); break;
        case 104: {
            const std::array<double, 3>& a = m_camera.GetViewAngles();
            turn = turn * CGLMatrix::Rotation(a[0], {1, 0, 0}) * CGLMatrix::Rotation(a[1] + 10.0 * SpinOf(), {0, 1, 0}) *
                   CGLMatrix::Rotation(a[2], {0, 0, 1});
            break;
        }
        default: break;
        }
        out->LoadMatrix(EMatrixMode::ModelView, turn);
        const CGLDisable unlit(ECapability::Lighting);
        DrawTriadAxes(client, device);
        out->PopMatrix(EMatrixMode::Projection);
        out->PopMatrix(EMatrixMode::ModelView);
    }
    out->SetViewport({0, 0, client.right, client.bottom});
}

void CWedgeViewRenderer::DrawTriadAxes(const CPixelRect& client, const CPaneDevice& device)
{
    const bool grey = m_document->GetDisplayOptions().IsGrayscale();
    const int code = m_camera.GetProjectionCode();
    struct Axis {
        const char* label;
        CPoint3D end;
        COLORREF colour;
        int hidden_in;
    };
    const Axis axes[] = {{"X", {1, 0, 0}, kRed, 103}, {"Y", {0, 1, 0}, kDarkGreen, 101}, {"Z", {0, 0, 1}, kBlue, 102}};
    for (const Axis& axis : axes) {
        const COLORREF colour = grey ? kBlack : axis.colour;
        DrawStroke({{0, 0, 0}, axis.end * kTriadAxisLength}, colour, client, device);
        GLSetMaterialColor(colour, 1.0);
        if (code != axis.hidden_in)
            DrawTriadAxisLabel(axis.label, axis.end, device.print_scale);
    }
}

// A one-pixel line in the picture would print as a hairline, and a preview
// that shrinks the picture would drop its pixels: on paper the line is
// drawn over the picture instead, where the page gives it its width.
void CWedgeViewRenderer::DrawStroke(const std::vector<CPoint3D>& points, COLORREF colour, const CPixelRect& client,
                                    const CPaneDevice& device)
{
    if (!device.printing) {
        const CGLLineWidth width(1.0f);
        GLSetMaterialColor(colour, 1.0);
        const CGLLineStrip strip;
        for (const CPoint3D& p : points)
            GLVertex(p);
        return;
    }
    CPrintStroke stroke{{}, colour};
    for (const CPoint3D& p : points) {
        const std::optional<CPoint3D> window = GLProjectToView(p, client);
        if (!window)
            return;
        stroke.points.push_back({window->x, window->y});
    }
    m_print_strokes.push_back(std::move(stroke));
}

void CWedgeViewRenderer::DrawTriadAxisLabel(const std::string& label, const CPoint3D& point, double print_scale)
{
    const CGLRasterPosSaver raster;
    std::optional<CPoint3D> window = GLProject(point);
    if (!window)
        return;
    const std::optional<CTextExtent> extent = GLGetTextExtent(label);
    if (print_scale == 1.0 && extent) {
        // Centre the letter on the axis's end.
        window->x -= 0.32 * extent->cx;
        window->y -= 0.24 * extent->cy;
    }
    const std::optional<CPoint3D> position = GLUnProject(window->x, window->y, window->z);
    if (position)
        GLDrawText(*position, m_text_lists, label);
}

// A north arrow in the upper right corner of the pane that looks down on
// the ground: the top pane, or the front pane of a steep tunnel.
void CWedgeViewRenderer::DrawNorthArrow(const CPixelRect& client, const CPaneDevice& device)
{
    const CProjectSettings& project = m_document->GetProjectSettings();
    const bool steep = project.IsSteepTunnel();
    const int code = m_camera.GetProjectionCode();
    const bool top = code == 101 && !steep;
    if (m_document->GetDisplayOptions().m_north_arrow == 0 || !(top || (code == 102 && steep)))
        return;
    const int w = client.Width(), h = client.Height();
    const int inch = static_cast<int>(device.pixels_per_inch_x * kNorthArrowInches);
    const int gap = inch / 8;
    int size = static_cast<int>(0.1 * std::max(w, h));
    if (size >= std::min(w, h) - 2 * gap)
        size = std::min(w, h) - 2 * gap;
    if (size >= inch)
        size = inch;
    const int r = size / 2;
    if (r < 0)
        return;
    const int cx = client.left + w - r - gap, cy = client.top + r + gap;
    const std::optional<CPoint3D> c = GLUnProjectInView({cx, cy}, client, 0.5, 0.5);
    const std::optional<CPoint3D> u = GLUnProjectInView({cx + r, cy - r}, client, 0.5, 0.5);
    const std::optional<CPoint3D> d = GLUnProjectInView({cx + r, cy + r}, client, 0.5, 0.5);
    if (!c || !u || !d)
        return;
    const CGLDisable unlit(ECapability::Lighting);
    const auto map = [&](CPoint2D p) {
        RotatePoint2D(p, -project.GetTrend(), 0.5, 0.5, false);
        const double s = p.x - 0.5, t = p.y - 0.5;
        if (top)
            return CPoint3D(c->x + s * (u->z - d->z), c->y, c->z + t * (u->z - d->z));
        return CPoint3D(c->x + s * (d->y - u->y), c->y + t * (u->y - d->y), c->z);
    };
    for (const auto* shape : {&kArrow, &kLetterN}) {
        std::vector<CPoint3D> points;
        for (const CPoint2D& p : *shape)
            points.push_back(map(p));
        DrawStroke(points, kBlack, client, device);
    }
}
