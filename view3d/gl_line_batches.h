#pragma once

#include "foundation/geometry/point3d.h"
#include "render3d/render_backend.h"

#include <vector>

// Line strips kept back and drawn together, one glBegin(GL_LINES) per look
// (colour, width, material), in the order each look first came. The driver
// sends its gathered vertices at every change of state, and a scene of a
// thousand bolts changes colour and width several times per bolt; drawn by
// look, the changes are a handful per frame. Only plain lines wait: the
// backend draws what is kept before anything else reaches OpenGL, so the
// transforms, the enabled states and the depth buffer are those the lines
// were given with.
class CGLLineBatches {
public:
    struct CLook {
        CRgba colour;
        float width = 1.0f;
        CRgba front;
        CRgba back;
        friend bool operator==(const CLook&, const CLook&) = default;
    };

    bool IsEmpty() const { return m_batches.empty(); }
    // The strip's segments join the batch of its look.
    void AddStrip(const CLook& look, const std::vector<CPoint3D>& points, const std::vector<CPoint3D>& normals);
    // Draws every batch and forgets them; the look of the last batch stays
    // in OpenGL, and the current normal is left as it was given.
    const CLook* Draw(const CPoint3D& current_normal);

private:
    struct CBatch {
        CLook look;
        std::vector<CPoint3D> points;
        std::vector<CPoint3D> normals;
    };

    std::vector<CBatch> m_batches;
    CLook m_last_drawn;
};
