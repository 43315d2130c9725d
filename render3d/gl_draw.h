#pragma once

#include "foundation/geometry/point3d.h"
#include "platform/colour_ref.h"
#include "render3d/render_backend.h"

// The drawing functions every 3D drawing of the program calls. Each one goes
// to the current backend (render_backend.h) and does nothing while the output
// is captured (render_capture.h) or when no backend is current.

// Channels / 255 with the alpha; nothing when the alpha lies outside 0..1.
void GLSetColor(COLORREF colour, double alpha);
// The colour, the front ambient and diffuse material in that colour and a
// black back material, all with the alpha; nothing when the alpha lies
// outside 0..1 (the previous colour stays).
void GLSetMaterialColor(COLORREF colour, double alpha);

void GLNormal(const CPoint3D& normal);
// One vertex of the open block.
void GLVertex(const CPoint3D& point);

// One segment in a line strip of its own.
void GLDrawLine(const CPoint3D& a, const CPoint3D& b);
// The same, under the second name the wedge scene draws its edges with.
void GLDrawSegment(const CPoint3D& a, const CPoint3D& b);
// A line strip of the two points lit with the normal.
void GLDrawLineWithNormal(const CPoint3D& a, const CPoint3D& b, const CPoint3D& normal);
// The twelve edges of the axis-aligned cube of the edge length about the centre.
void GLDrawWireCube(const CPoint3D& centre, double edge_length);

// Sets the line width for one scope and restores the width it found. A guard
// whose construction was captured has nothing to restore.
class CGLLineWidth {
public:
    explicit CGLLineWidth(float width);
    ~CGLLineWidth();
    CGLLineWidth(const CGLLineWidth&) = delete;
    CGLLineWidth& operator=(const CGLLineWidth&) = delete;

private:
    float m_saved = 0.0f;
    bool m_has_saved = false;
};

// Opens a vertex block for one scope. The block is closed only when it was
// opened, so a guard built while capturing never closes a block it did not open.
class CGLPrimitive {
public:
    CGLPrimitive(const CGLPrimitive&) = delete;
    CGLPrimitive& operator=(const CGLPrimitive&) = delete;

protected:
    explicit CGLPrimitive(EPrimitive kind);
    ~CGLPrimitive();

private:
    bool m_open = false;
};

class CGLLineStrip : public CGLPrimitive {
public:
    CGLLineStrip();
};

// A filled polygon; give a normal with GLNormal before its vertices.
class CGLPolygon : public CGLPrimitive {
public:
    CGLPolygon();
};
