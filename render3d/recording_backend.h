#pragma once

#include "render3d/render_backend.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// A backend that keeps what was drawn, for tests. It holds the state OpenGL
// would hold (switches, line state, matrix stacks, viewport, raster position)
// so that projections and saved-and-restored state behave as on screen, and
// records every closed vertex block and face with the state it was drawn in,
// every text, pixel block and clear.
class CRecordingRenderBackend : public IRenderBackend {
public:
    struct Vertex {
        CPoint3D point;
        CPoint3D normal;
    };
    struct Primitive {
        EPrimitive kind = EPrimitive::LineStrip;
        std::vector<Vertex> vertices;
        CRgba colour;
        CRgba front_material;
        CRgba back_material;
        float line_width = 1.0f;
        bool lighting = false;
        bool depth_test = false;
        bool blend = false;
        // Set while stippling was on.
        std::optional<CLineStipple> stipple;
    };
    struct Text {
        CRasterPosition position;
        int base = 0;
        std::string text;
        CRgba colour;
        bool lighting = false;
        // Set while the depth test was on: the scene may hide the text.
        bool depth_test = false;
    };
    struct PixelBlock {
        CRasterPosition position;
        int width = 0;
        int height = 0;
        // The colour of the first pixel.
        CRgba colour;
    };
    struct HeadLight {
        CRgba position;
        CRgba ambient;
        CRgba diffuse;
        CGLMatrix modelview;
    };

    CRecordingRenderBackend();

    // -- IRenderBackend
    void SetColor(const CRgba& colour) override;
    void SetMaterial(const CRgba& front, const CRgba& back) override;
    void Begin(EPrimitive kind) override;
    void End() override;
    void Normal(const CPoint3D& normal) override;
    void Vertex(const CPoint3D& point) override;
    void Face(const CPoint3DArray& contour, const CPoint3D& normal) override;
    float GetLineWidth() const override { return m_state.line_width; }
    void SetLineWidth(float width) override;
    CLineStipple GetLineStipple() const override { return m_state.stipple; }
    void SetLineStipple(const CLineStipple& stipple) override;
    CPolygonOffset GetPolygonOffset() const override { return m_polygon_offset; }
    void SetPolygonOffset(const CPolygonOffset& offset) override;
    bool IsEnabled(ECapability capability) const override;
    void Enable(ECapability capability) override;
    void Disable(ECapability capability) override;
    void PushAttrib(unsigned groups) override;
    void PopAttrib() override;
    CGLMatrix GetMatrix(EMatrixMode mode) const override { return Stack(mode).back(); }
    void LoadMatrix(EMatrixMode mode, const CGLMatrix& matrix) override;
    void MultMatrix(EMatrixMode mode, const CGLMatrix& matrix) override;
    void PushMatrix(EMatrixMode mode) override;
    void PopMatrix(EMatrixMode mode) override;
    int GetMatrixStackDepth(EMatrixMode mode) const override { return static_cast<int>(Stack(mode).size()); }
    CGLViewport GetViewport() const override { return m_state.viewport; }
    void SetViewport(const CGLViewport& viewport) override;
    void RasterPos(const CPoint3D& point) override;
    CRasterPosition GetRasterPosition() const override { return m_state.raster; }
    void SetRasterPosition(const CRasterPosition& position) override;
    void CallTextLists(int base, const std::string& text) override;
    CTextExtent GetTextExtent(const std::string& text) const override;
    void DrawPixels(int width, int height, const float* rgb) override;
    void Clear(const CRgba& colour) override;
    void SetSceneDefaults() override;
    void SetHeadLight(const CRgba& position, const CRgba& ambient, const CRgba& diffuse) override;
    void SetSpotLight(const std::optional<CSpotLight>& spot) override;
    void Finish() override;

    // -- What was recorded
    const std::vector<Primitive>& Primitives() const { return m_primitives; }
    const std::vector<Text>& Texts() const { return m_texts; }
    const std::vector<PixelBlock>& PixelBlocks() const { return m_pixel_blocks; }
    const std::vector<CRgba>& Clears() const { return m_clears; }
    const std::vector<HeadLight>& HeadLights() const { return m_head_lights; }
    // Every spot light set, none for each time light 1 was switched off.
    const std::vector<std::optional<CSpotLight>>& SpotLights() const { return m_spot_lights; }
    int SceneDefaultsCount() const { return m_scene_defaults; }
    int FinishCount() const { return m_finishes; }
    // Every call the backend received, reading ones included.
    int CallCount() const { return m_calls; }
    void ClearRecords();

    // -- State
    const CRgba& CurrentColour() const { return m_state.colour; }
    const CRgba& FrontMaterial() const { return m_state.front; }
    const CRgba& BackMaterial() const { return m_state.back; }
    bool IsBlockOpen() const { return m_open; }
    int AttribStackDepth() const { return static_cast<int>(m_attrib_stack.size()); }
    // Begin inside an open block, End or Vertex outside one, a state change
    // inside one, a pop of an empty stack: each a fault of the drawing code
    // that OpenGL would only flag as an error state.
    int MisuseCount() const { return m_misuses; }
    // Text extents: the width of each character and the line height.
    void SetTextMetrics(int character_width, int line_height);

private:
    struct State {
        CRgba colour{1.0, 1.0, 1.0, 1.0};
        CRgba front{0.8, 0.8, 0.8, 1.0};
        CRgba back{0.2, 0.2, 0.2, 1.0};
        CPoint3D normal{0.0, 0.0, 1.0};
        CRasterPosition raster{CPoint3D(0, 0, 0), true};
        float line_width = 1.0f;
        CLineStipple stipple;
        std::array<bool, kCapabilityCount> enabled{};
        CGLViewport viewport;
    };
    struct SavedAttrib {
        unsigned groups = 0;
        State state;
    };

    std::vector<CGLMatrix>& Stack(EMatrixMode mode) { return mode == EMatrixMode::ModelView ? m_modelview : m_projection; }
    const std::vector<CGLMatrix>& Stack(EMatrixMode mode) const
    {
        return mode == EMatrixMode::ModelView ? m_modelview : m_projection;
    }
    // Counts the call; a state change inside an open block is a misuse.
    void Call(bool allowed_in_block = false) const;
    Primitive StartPrimitive(EPrimitive kind) const;

    State m_state;
    CPolygonOffset m_polygon_offset;
    std::vector<SavedAttrib> m_attrib_stack;
    std::vector<CGLMatrix> m_modelview{CGLMatrix()};
    std::vector<CGLMatrix> m_projection{CGLMatrix()};
    std::vector<Primitive> m_primitives;
    std::vector<Text> m_texts;
    std::vector<PixelBlock> m_pixel_blocks;
    std::vector<CRgba> m_clears;
    std::vector<HeadLight> m_head_lights;
    std::vector<std::optional<CSpotLight>> m_spot_lights;
    Primitive m_current;
    bool m_open = false;
    mutable int m_misuses = 0;
    mutable int m_calls = 0;
    int m_scene_defaults = 0;
    int m_finishes = 0;
    int m_character_width = 8;
    int m_line_height = 16;
};
