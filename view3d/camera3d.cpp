/*
 * Turns a pane's zoom, pan and angles, together with a scene box, into its projection and
 * model-view matrices. The projection code picks the branch in both, and both are built around the
 * centre and size of the box, so one frame needs the same box for the two. ChooseSceneBox settles
 * which box that is before either matrix is asked for.
 */
#include "view3d/camera3d.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

constexpr int kTop = 101;
constexpr int kFront = 102;
constexpr int kSide = 103;
constexpr int kPerspective = 104;
constexpr double kPerspectiveDegreesPerZoom = 25.0;
// Zoom limits compare with this much slack, so that steps of 0.1 adding up
// to 6.8 are not refused for the last bit of rounding.
constexpr double kZoomTolerance = 1e-9;

bool IsSet(const CPoint3D& p)
{
    return p.x != DBL_MAX && p.y != DBL_MAX && p.z != DBL_MAX;
}

// The model extents across and up an orthographic pane, and the model
// coordinates of the box centre in those directions.
struct PaneExtents {
    double across;
    double up;
    double centre_across;
    double centre_up;
};

PaneExtents Extents(int code, const CCamera3D::CBox& box)
{
    const CPoint3D d = box.maximum - box.minimum;
    const CPoint3D c = box.Centre();
    switch (code) {
    case kTop: return {d.x, d.z, c.x, c.z};
    case kFront: return {d.x, d.y, c.x, c.y};
    default: return {d.z, d.y, c.z, c.y};
    }
}

}  // namespace

bool CCamera3D::CBox::IsSet() const
{
    return ::IsSet(minimum) && ::IsSet(maximum);
}

double CCamera3D::CBox::Size() const
{
    const CPoint3D d = maximum - minimum;
    return std::max({d.x, d.y, d.z});
}

CCamera3D::CCamera3D(int projection) : m_projection(projection), m_zoom(0.0)
{
    m_zoom = GetDefaultZoom();
}

double CCamera3D::GetDefaultZoom() const
{
    // The perspective starts at 0.9, a field of view of 22.5 degrees; the orthographic panes start
    // at 1.3, which shows 1.3 times the fitted extent.
    return IsPerspective() ? 1.0 - kZoomStep : 3.0 * kZoomStep + 1.0;
}

void CCamera3D::ZoomExtents()
{
    m_zoom = GetDefaultZoom();
    m_pan = m_left_pan_start = m_middle_pan_start = CPoint3D();
}

bool CCamera3D::TrySetZoom(double zoom)
{
    // The lower limit is half a step, not zero, because repeated subtraction of 0.1 may leave a
    // tiny remainder above zero. From 0.1 a step in is refused and the zoom stays.
    if (zoom <= kZoomStep * 0.5 || (IsPerspective() && zoom > kMaxPerspectiveZoom + kZoomTolerance))
        return false;
    m_zoom = zoom;
    return true;
}

void CCamera3D::ZoomIn()
{
    TrySetZoom(m_zoom - kZoomStep);
}

void CCamera3D::ZoomOut()
{
    TrySetZoom(m_zoom + kZoomStep);
}

CCamera3D::CBox CCamera3D::ChooseSceneBox(const CBox& document_box, bool locked)
{
    if (locked && m_locked_extents.IsSet())
        return m_locked_extents;
    m_locked_extents = document_box;
    return document_box;
}

CGLMatrix CCamera3D::SetProjection(int width, int height, const CBox& box)
{
    const double aspect = height == 0 ? 1.0 : static_cast<double>(width) / height;
    const double size = box.Size();
    // SetModelView puts the box centre three sizes in front of the eye, so planes at 0.3 and 6
    // sizes enclose the box from any angle while there is no pan.
    if (m_projection == kPerspective)
        return CGLMatrix::Perspective(m_zoom * kPerspectiveDegreesPerZoom, aspect, 0.3 * size, 6.0 * size);
    if (m_projection < kTop || m_projection > kSide)
        return CGLMatrix();
    const PaneExtents e = Extents(m_projection, box);
    const double ratio = e.up > FLT_MIN ? e.across / e.up : 1.0;
    // The tighter direction decides. A box 20 across and 5 up has ratio 4; in a pane of aspect 2
    // the half height is 20 * 0.5 / 2 = 5, so the pane spans exactly 20 across.
    double half_height = ratio > aspect ? e.across * 0.5 / aspect : e.up * 0.5;
    // A flat model would leave a window of no height, which shows nothing.
    if (half_height <= FLT_MIN)
        half_height = e.across * 0.5 / aspect;
    const double t = half_height * m_zoom;
    // Kept in model coordinates, hence the centre added back; the matrix below leaves it out
    // because SetModelView moves the centre to the origin.
    m_ortho_window = {e.centre_across - t * aspect, e.centre_up + t, e.centre_across + t * aspect, e.centre_up - t};
    return CGLMatrix::Ortho(-t * aspect, t * aspect, -t, t, -2.0 * size, 2.0 * size);
}

CGLMatrix CCamera3D::SetModelView(int code, const std::array<double, 3>& angles, double spin, const CBox& box) const
{
    const CGLMatrix to_centre = CGLMatrix::Translation(box.Centre() * -1.0);
    const CGLMatrix pan = CGLMatrix::Translation(m_pan);
    switch (code) {
    case kTop: return CGLMatrix::Rotation(90.0, {1, 0, 0}) * to_centre * pan;
    case kFront: return to_centre * pan;
    case kSide: return CGLMatrix::Rotation(-90.0, {0, 1, 0}) * to_centre * pan;
    case kPerspective:
        // The rightmost matrix acts first: the box is centred, turned about z, y and x, pushed
        // back, then panned along the screen. The orthographic cases pan before turning, so there
        // the pan is in model directions.
        return pan * CGLMatrix::Translation({0, 0, -3.0 * box.Size()}) * CGLMatrix::Rotation(angles[0], {1, 0, 0}) *
               CGLMatrix::Rotation(angles[1] + 10.0 * spin, {0, 1, 0}) * CGLMatrix::Rotation(angles[2], {0, 0, 1}) *
               to_centre;
    default: return CGLMatrix();
    }
}

CRgba CCamera3D::HeadLightPosition(const CBox& box)
{
    const double offset = box.Size() / std::sqrt(3.0);
    const CPoint3D c = box.Centre();
    return {c.x + offset, c.y + offset, c.z, 1.0};
}
