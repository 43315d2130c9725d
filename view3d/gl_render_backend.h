#pragma once

#include "render3d/render_backend.h"

#include <functional>
#include <string>

// The 3D drawing layer's output into the current OpenGL context: OpenGL 1.1
// fixed functions, with GLU tessellating the filled faces. Every call needs
// the pane's context to be current.
class CGLRenderBackend : public IRenderBackend {
public:
    // How a text is measured and drawn with the pane's 3D font.
    using TextExtentFunction = std::function<CTextExtent(const std::string& text)>;
    using TextCallFunction = std::function<void(int base, const std::string& text)>;

    void SetTextFunctions(TextExtentFunction extent, TextCallFunction call);

    void SetColor(const CRgba& colour) override;
    void SetMaterial(const CRgba& front, const CRgba& back) override;
    void Begin(EPrimitive kind) override;
    void End() override;
    void Normal(const CPoint3D& normal) override;
    void Vertex(const CPoint3D& point) override;
    void Face(const CPoint3DArray& contour, const CPoint3D& normal) override;
    float GetLineWidth() const override;
    void SetLineWidth(float width) override;
    CLineStipple GetLineStipple() const override;
    void SetLineStipple(const CLineStipple& stipple) override;
    CPolygonOffset GetPolygonOffset() const override;
    void SetPolygonOffset(const CPolygonOffset& offset) override;
    bool IsEnabled(ECapability capability) const override;
    void Enable(ECapability capability) override;
    void Disable(ECapability capability) override;
    void PushAttrib(unsigned groups) override;
    void PopAttrib() override;
    CGLMatrix GetMatrix(EMatrixMode mode) const override;
    void LoadMatrix(EMatrixMode mode, const CGLMatrix& matrix) override;
    void MultMatrix(EMatrixMode mode, const CGLMatrix& matrix) override;
    void PushMatrix(EMatrixMode mode) override;
    void PopMatrix(EMatrixMode mode) override;
    int GetMatrixStackDepth(EMatrixMode mode) const override;
    CGLViewport GetViewport() const override;
    void SetViewport(const CGLViewport& viewport) override;
    void RasterPos(const CPoint3D& point) override;
    CRasterPosition GetRasterPosition() const override;
    void SetRasterPosition(const CRasterPosition& position) override;
    void CallTextLists(int base, const std::string& text) override;
    CTextExtent GetTextExtent(const std::string& text) const override;
    void DrawPixels(int width, int height, const float* rgb) override;
    void Clear(const CRgba& colour) override;
    void SetSceneDefaults() override;
    void SetHeadLight(const CRgba& position, const CRgba& ambient, const CRgba& diffuse) override;
    void Finish() override;

private:
    TextExtentFunction m_text_extent;
    TextCallFunction m_text_call;
};
