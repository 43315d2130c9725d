/*
 * Draws the force diagram as coloured segments along the bolt or as a band beside it, and the
 * joint crossing as a diamond. Shapes are worked out in the bolt's own coordinates, and the frame
 * maps each point last, so sizes and offsets are in those coordinates too. Without display options
 * nothing is drawn.
 */
#include "engine/bolts/bolt_model.h"
#include "foundation/geometry/vector_ops.h"
#include "foundation/settings/display_options.h"
#include "render3d/frame3d.h"
#include "render3d/gl_draw.h"

namespace {

constexpr float kFailureSegmentWidth = 2.0f;

// The unit side vector of a bolt: the reference vector crossed with the
// bolt, left as it is when it has no length.
CPoint3D SideVector(const CPoint3D& reference, const CPoint3D& bolt)
{
    CPoint3D side;
    CrossProduct3D(reference, bolt, side);
    Normalize3DVec(side);
    return side;
}

}  // namespace

void CBoltModel::DrawFailureModeSegments(const CFrame3D& frame, const CDisplayOptions* options)
{
    if (options == nullptr)
        return;
    BuildForceDiagram();
    const CGLLineWidth width(kFailureSegmentWidth);
    // Segment i joins entries i - 1 and i and takes the mode of entry i, as GetInfoText does for a
    // location.
    for (size_t i = 1; i < m_diagram_points.size(); ++i) {
        GLSetMaterialColor(options->GetBoltFailureColour(m_diagram_modes[i]), 1.0);
        GLDrawLine(frame.MapPoint(m_diagram_points[i - 1]), frame.MapPoint(m_diagram_points[i]));
    }
}

void CBoltModel::DrawCrossingMarker(const CFrame3D& frame, const CDisplayOptions* options, const CPoint3D& reference,
                                    double halfSize, int colour) const
{
    if (options == nullptr)
        return;
    GLSetMaterialColor(options->MapColour(static_cast<COLORREF>(colour)), 1.0);
    CPoint3D up = reference;
    Normalize3DVec(up);
    const CPoint3D side = SideVector(reference, m_toe - m_collar);
    const CPoint3D& centre = m_crossing_point;
    const CGLPolygon polygon;
    // The corners go round the outline, up, side, down, other side; with halfSize 0.5 each
    // diagonal is 1 long. Another order would make the outline cross itself.
    for (const CPoint3D& corner : {centre + halfSize * up, centre + halfSize * side, centre - halfSize * up,
                                   centre - halfSize * side})
        GLVertex(frame.MapPoint(corner));
}

void CBoltModel::DrawForceDiagram(const CFrame3D& frame, const CDisplayOptions* options, const CPoint3D& reference,
                                  double offset, double height)
{
    if (options == nullptr)
        return;
    BuildForceDiagram();
    // Guards the division in band: without a positive force there is no scale.
    if (m_largest_diagram_force < FLT_MIN)
        return;
    const CPoint3D side = SideVector(reference, m_toe - m_collar);
    const CPoint3D shift = offset * side;
    // The largest force reaches the full height: with height 2 and a largest force of 100, a force
    // of 25 gives a band 0.5 wide.
    const auto band = [&](size_t k) { return height * (m_diagram_forces[k] / m_largest_diagram_force) * side; };
    for (size_t i = 1; i < m_diagram_points.size(); ++i) {
        GLSetMaterialColor(options->GetBoltFailureColour(m_diagram_modes[i]), 1.0);
        const CPoint3D& a = m_diagram_points[i - 1];
        const CPoint3D& b = m_diagram_points[i];
        const CGLPolygon polygon;
        // Out from the base line at a, across to b and back to the base, so differing forces give
        // a sloping edge.
        for (const CPoint3D& corner : {a + shift, a + shift + band(i - 1), b + shift + band(i), b + shift})
            GLVertex(frame.MapPoint(corner));
    }
}
