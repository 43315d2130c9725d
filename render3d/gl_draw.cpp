/*
 * Passes each drawing call on to the backend that Output finds at that moment. No state is kept
 * here between calls, so the order is up to the caller: colour and normal come before the vertices
 * they apply to, and GLVertex needs a block already open, such as that of a CGLLineStrip. The line
 * functions open and close a block of their own, so they belong outside any open one.
 */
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
    // Both ends are valid; a NaN fails the comparisons and is refused too.
    return alpha >= 0.0 && alpha <= 1.0;
}

CRgba ToRgba(COLORREF colour, double alpha)
{
    // Channels run from 0 to 255, so 51 becomes 0.2.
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
    // The plain colour is set beside the material because drawing with lighting off takes its
    // colour from there.
    out->SetColor(front);
    out->SetMaterial(front, CRgba{0.0, 0.0, 0.0, alpha});
}

void GLClear(COLORREF colour)
{
    if (IRenderBackend* out = Output())
        out->Clear(ToRgba(colour, 1.0));
}

void GLTranslate(const CPoint3D& offset)
{
    // The translation multiplies the current matrix and so adds to earlier ones; it lasts until
    // the matrix is restored, for instance by a CGLPushMatrix around the drawing.
    if (IRenderBackend* out = Output())
        out->MultMatrix(EMatrixMode::ModelView, CGLMatrix::Translation(offset));
}

void GLRotate(double degrees, const CPoint3D& axis)
{
    // An axis of length zero gives the identity matrix, hence no turn.
    if (IRenderBackend* out = Output())
        out->MultMatrix(EMatrixMode::ModelView, CGLMatrix::Rotation(degrees, axis));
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
    // A vertex takes the normal current when it is given, so the normal must come first.
    out->Normal(normal);
    out->Vertex(a);
    out->Vertex(b);
    out->End();
}

void GLDrawFace(const CPoint3DArray& contour, const CPoint3D& normal)
{
    if (IRenderBackend* out = Output())
        out->Face(contour, normal);
}

void GLRasterPos(const CPoint3D& point)
{
    if (IRenderBackend* out = Output())
        out->RasterPos(point);
}

void GLCallTextLists(int base, const std::string& text)
{
    IRenderBackend* out = Output();
    if (out != nullptr && base != 0 && !text.empty())
        out->CallTextLists(base, text);
}

void GLDrawText(const CPoint3D& point, int base, const std::string& text)
{
    // The text starts at the raster position, so that is set first. It moves even when base 0 or
    // an empty text leaves nothing to draw.
    GLRasterPos(point);
    GLCallTextLists(base, text);
}

std::optional<CTextExtent> GLGetTextExtent(const std::string& text)
{
    IRenderBackend* out = Output();
    if (out == nullptr)
        return std::nullopt;
    return out->GetTextExtent(text);
}

void GLDrawColourBlock(const CPoint3D& point, COLORREF colour, std::vector<float>& buffer, int width, int height)
{
    IRenderBackend* out = Output();
    // Sizes are checked before the casts below, where a negative number would turn into a huge
    // one.
    if (out == nullptr || width <= 0 || height <= 0)
        return;
    out->RasterPos(point);
    const CRgba rgb = ToRgba(colour, 1.0);
    // Three floats a pixel: a 4 x 2 block takes 24. A buffer the caller reuses keeps its capacity,
    // which saves allocations.
    buffer.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    for (std::size_t i = 0; i < buffer.size(); i += 3) {
        buffer[i] = static_cast<float>(rgb.r);
        buffer[i + 1] = static_cast<float>(rgb.g);
        buffer[i + 2] = static_cast<float>(rgb.b);
    }
    out->DrawPixels(width, height, buffer.data());
}
