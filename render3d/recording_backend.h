#pragma once

#include "render3d/render_backend.h"

#include <vector>

// A backend that keeps what was drawn, for tests: every closed vertex block
// with the colour, material and line width it was drawn with, and each vertex
// with the normal current at the time.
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
    };

    void SetColor(const CRgba& colour) override { m_colour = colour; }
    void SetMaterial(const CRgba& front, const CRgba& back) override;
    void Begin(EPrimitive kind) override;
    void End() override;
    void Normal(const CPoint3D& normal) override { m_normal = normal; }
    void Vertex(const CPoint3D& point) override;
    float GetLineWidth() const override { return m_line_width; }
    void SetLineWidth(float width) override { m_line_width = width; }

    const std::vector<Primitive>& Primitives() const { return m_primitives; }
    const CRgba& CurrentColour() const { return m_colour; }
    const CRgba& FrontMaterial() const { return m_front; }
    const CRgba& BackMaterial() const { return m_back; }
    bool IsBlockOpen() const { return m_open; }
    // Begin inside an open block, End or Vertex outside one: each a fault of
    // the drawing code that OpenGL would only flag as an error state.
    int MisuseCount() const { return m_misuses; }

private:
    std::vector<Primitive> m_primitives;
    Primitive m_current;
    bool m_open = false;
    int m_misuses = 0;
    CRgba m_colour{1.0, 1.0, 1.0, 1.0};
    CRgba m_front{0.8, 0.8, 0.8, 1.0};
    CRgba m_back{0.2, 0.2, 0.2, 1.0};
    CPoint3D m_normal{0.0, 0.0, 1.0};
    float m_line_width = 1.0f;
};
