#include "render3d/gl_draw.h"

#include "render3d/render_capture.h"

namespace {

// The backend to draw into, or null while capturing or without one.
IRenderBackend* Output()
{
    return GLIsCapturing() ? nullptr : CurrentRenderBackend();
}

bool IsAlpha(double alpha)
{
    return alpha >= 0.0 && alpha <= 1.0;
}

CRgba ToRgba(COLORREF colour, double alpha)
{
    return {RedOf(colour) / 255.0, GreenOf(colour) / 255.0, BlueOf(colour) / 255.0, alpha};
}

}  // namespace

void GLSetColor(COLORREF colour, double alpha)
{
    IRenderBackend* out = Output();
    if (out != nullptr && IsAlpha(alpha))
        out->SetColor(ToRgba(colour, alpha));
}

void GLSetMaterialColor(COLORREF colour, double alpha)
{
    IRenderBackend* out = Output();
    if (out == nullptr || !IsAlpha(alpha))
        return;
    const CRgba front = ToRgba(colour, alpha);
    out->SetColor(front);
    out->SetMaterial(front, CRgba{0.0, 0.0, 0.0, alpha});
}

void GLNormal(const CPoint3D& normal)
{
    if (IRenderBackend* out = Output())
        out->Normal(normal);
}

void GLVertex(const CPoint3D& point)
{
    if (IRenderBackend* out = Output())
        out->Vertex(point);
}

void GLDrawLine(const CPoint3D& a, const CPoint3D& b)
{
    IRenderBackend* out = Output();
    if (out == nullptr)
        return;
    out->Begin(EPrimitive::LineStrip);
    out->Vertex(a);
    out->Vertex(b);
    out->End();
}

void GLDrawSegment(const CPoint3D& a, const CPoint3D& b)
{
    GLDrawLine(a, b);
}

void GLDrawLineWithNormal(const CPoint3D& a, const CPoint3D& b, const CPoint3D& normal)
{
    IRenderBackend* out = Output();
    if (out == nullptr)
        return;
    out->Begin(EPrimitive::LineStrip);
    out->Normal(normal);
    out->Vertex(a);
    out->Vertex(b);
    out->End();
}

void GLDrawWireCube(const CPoint3D& centre, double edge_length)
{
    const double h = edge_length / 2.0;
    auto corner = [&](int i) {
        return centre + CPoint3D((i & 1) ? h : -h, (i & 2) ? h : -h, (i & 4) ? h : -h);
    };
    // Corners i and j share an edge when their indices differ in one bit.
    for (int i = 0; i < 8; ++i)
        for (int bit = 1; bit < 8; bit <<= 1)
            if ((i & bit) == 0)
                GLDrawLine(corner(i), corner(i | bit));
}

CGLLineWidth::CGLLineWidth(float width)
{
    IRenderBackend* out = Output();
    if (out == nullptr)
        return;
    m_saved = out->GetLineWidth();
    m_has_saved = true;
    out->SetLineWidth(width);
}

CGLLineWidth::~CGLLineWidth()
{
    IRenderBackend* out = Output();
    if (out != nullptr && m_has_saved)
        out->SetLineWidth(m_saved);
}

CGLPrimitive::CGLPrimitive(EPrimitive kind)
{
    IRenderBackend* out = Output();
    if (out == nullptr)
        return;
    out->Begin(kind);
    m_open = true;
}

CGLPrimitive::~CGLPrimitive()
{
    IRenderBackend* out = Output();
    if (out != nullptr && m_open)
        out->End();
}

CGLLineStrip::CGLLineStrip() : CGLPrimitive(EPrimitive::LineStrip) {}

CGLPolygon::CGLPolygon() : CGLPrimitive(EPrimitive::Polygon) {}
