/*
 * Turns model points into window positions and back with the matrices and viewport of the backend
 * current on the calling thread. The free functions fetch that state through Output on each call
 * and leave the arithmetic to ProjectPoint and UnProjectPoint; the view variants flip y on the
 * way. CGLMatrixSnapshot copies the same state once in Capture, so its later un-projections need
 * no backend.
 */
#include "render3d/gl_project.h"

#include "render3d/render_backend.h"
#include "render3d/render_capture.h"

#include <cmath>

namespace {

constexpr double kCoincidencePixels = 6.0;

IRenderBackend* Output()
{
    // Null stands for both cases, capturing and no backend, so callers need one test before they
    // read matrices.
    return GLIsCapturing() ? nullptr : CurrentRenderBackend();
}

double FlipY(double y, const CPixelRect& client)
{
    // This is its own inverse, so it serves both directions: with a client height of 600, y 100
    // becomes 500 and 500 becomes 100.
    return (client.bottom - client.top) - y;
}

}  // namespace

std::optional<CPoint3D> GLProject(const CPoint3D& point)
{
    const IRenderBackend* out = Output();
    if (out == nullptr)
        return std::nullopt;
    return ProjectPoint(point, out->GetMatrix(EMatrixMode::ModelView), out->GetMatrix(EMatrixMode::Projection),
                        out->GetViewport());
}

std::optional<CPoint3D> GLProjectToView(const CPoint3D& point, const CPixelRect& client)
{
    std::optional<CPoint3D> window = GLProject(point);
    if (window)
        window->y = FlipY(window->y, client);
    return window;
}

std::optional<CPoint3D> GLUnProject(double x, double y, double depth)
{
    const IRenderBackend* out = Output();
    if (out == nullptr)
        return std::nullopt;
    return UnProjectPoint({x, y, depth}, out->GetMatrix(EMatrixMode::ModelView),
                          out->GetMatrix(EMatrixMode::Projection), out->GetViewport());
}

std::optional<CPoint3D> GLUnProjectPixel(int x, int y, double depth, double offset)
{
    return GLUnProject(x + offset, y + offset, depth);
}

std::optional<CPoint3D> GLUnProjectInView(const CPixelPoint& window, const CPixelRect& client, double depth,
                                          double offset)
{
    return GLUnProjectPixel(window.x, client.bottom - client.top - window.y, depth, offset);
}

std::optional<CPickRay> GLGetPickRay(const CPixelPoint& window, const CPixelRect& client)
{
    const std::optional<CPoint3D> near_point = GLUnProjectInView(window, client, 0.0, 0.5);
    const std::optional<CPoint3D> far_point = GLUnProjectInView(window, client, 1.0, 0.5);
    if (!near_point || !far_point)
        return std::nullopt;
    return CPickRay{*near_point, *far_point};
}

bool GLPointsCoincideOnScreen(const CPoint3D& a, const CPoint3D& b, const CPixelRect& client)
{
    const std::optional<CPoint3D> pa = GLProjectToView(a, client);
    const std::optional<CPoint3D> pb = GLProjectToView(b, client);
    // The limits are strict and depth is ignored: points 5 pixels apart in both x and y coincide,
    // points exactly 6 apart in x do not. A point that cannot be projected coincides with nothing.
    return pa && pb && std::fabs(pa->x - pb->x) < kCoincidencePixels && std::fabs(pa->y - pb->y) < kCoincidencePixels;
}

void CGLMatrixSnapshot::Capture()
{
    const IRenderBackend* out = Output();
    // An earlier capture stays in place and valid when there is nothing to read now.
    if (out == nullptr)
        return;
    modelview = out->GetMatrix(EMatrixMode::ModelView);
    projection = out->GetMatrix(EMatrixMode::Projection);
    viewport = out->GetViewport();
    m_valid = true;
}

std::optional<CPoint3D> CGLMatrixSnapshot::UnProject(double x, double y, double depth) const
{
    if (!m_valid)
        return std::nullopt;
    return UnProjectPoint({x + 0.5, y + 0.5, depth}, modelview, projection, viewport);
}

std::optional<CPoint3D> CGLMatrixSnapshot::UnProjectInView(const CPixelPoint& window, const CPixelRect& client,
                                                           double depth) const
{
    return UnProject(window.x, FlipY(window.y, client), depth);
}
