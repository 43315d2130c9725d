#pragma once

#include "foundation/geometry/point3d.h"
#include "platform/pixel_geometry.h"
#include "render3d/gl_matrix.h"

#include <optional>

// Projection between model points and window positions with the matrices and
// viewport of the current backend, worked out here rather than asked of
// OpenGL, so picking and labelling run the same with any backend. Window
// positions have their origin at the top left of the view's client area,
// OpenGL's at the bottom left: y_gl = client height - y, x unchanged. Each
// function gives nothing while the output is captured or without a backend.

// OpenGL window x, y and depth of a model point.
std::optional<CPoint3D> GLProject(const CPoint3D& point);
// The same with y as the view's client area counts it.
std::optional<CPoint3D> GLProjectToView(const CPoint3D& point, const CPixelRect& client);
// The model point at OpenGL window coordinates and depth.
std::optional<CPoint3D> GLUnProject(double x, double y, double depth);
// The model point at a pixel plus the offset (0.5: the pixel's centre).
std::optional<CPoint3D> GLUnProjectPixel(int x, int y, double depth, double offset);
// The model point under a window position of the view's client area.
std::optional<CPoint3D> GLUnProjectInView(const CPixelPoint& window, const CPixelRect& client, double depth,
                                          double offset);

// The line of sight through a pixel's centre, from the near to the far plane.
struct CPickRay {
    CPoint3D near_point;
    CPoint3D far_point;
};
std::optional<CPickRay> GLGetPickRay(const CPixelPoint& window, const CPixelRect& client);

// Whether two model points land within 6 pixels of each other in x and in y.
bool GLPointsCoincideOnScreen(const CPoint3D& a, const CPoint3D& b, const CPixelRect& client);

// The matrices and viewport of one drawing pass, kept so that mouse
// positions turn into model points between passes, whatever the output's
// state is by then.
class CGLMatrixSnapshot {
public:
    // Reads the current backend's matrices and viewport; nothing while
    // captured or without a backend.
    void Capture();
    bool IsValid() const { return m_valid; }
    // The model point at the pixel's centre (x + 0.5, y + 0.5) and the depth.
    std::optional<CPoint3D> UnProject(double x, double y, double depth) const;
    std::optional<CPoint3D> UnProjectInView(const CPixelPoint& window, const CPixelRect& client, double depth) const;

    CGLMatrix modelview;
    CGLMatrix projection;
    CGLViewport viewport;

private:
    bool m_valid = false;
};
