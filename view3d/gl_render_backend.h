#pragma once

#include "render3d/render_backend.h"
#include "view3d/gl_line_batches.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The 3D drawing layer's output into the current OpenGL context: OpenGL 1.1
// fixed functions, with GLU tessellating the filled faces. Every call needs
// the pane's context to be current.
//
// Colour, line width and material reach OpenGL only when a primitive or a
// raster position is drawn, and only when they differ from what it has: each
// change makes the driver send the vertices it gathered so far, and a bolt's
// drawing sets and restores them several times per line. Plain line strips
// wait in batches by their look until anything else is drawn or changed.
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
    void SetSpotLight(const std::optional<CSpotLight>& spot) override;
    void Finish() override;

private:
    struct CMaterial {
        CRgba front;
        CRgba back;
        friend bool operator==(const CMaterial&, const CMaterial&) = default;
    };

    void ApplyPendingState();
    // Draws the lines kept back; every call that reaches OpenGL comes after.
    void DrawKeptLines();
    bool CanKeepLineBack();
    // What OpenGL has may have changed behind the backend's back.
    void ForgetAppliedState();

    CGLLineBatches m_lines;
    bool m_keeping_strip = false;
    std::vector<CPoint3D> m_strip_points;
    std::vector<CPoint3D> m_strip_normals;
    CPoint3D m_normal{0.0, 0.0, 1.0};
    std::optional<bool> m_stippled;
    std::optional<CRgba> m_colour;
    std::optional<CRgba> m_applied_colour;
    std::optional<float> m_line_width;
    std::optional<float> m_applied_line_width;
    std::optional<CMaterial> m_material;
    std::optional<CMaterial> m_applied_material;
    TextExtentFunction m_text_extent;
    TextCallFunction m_text_call;
};
