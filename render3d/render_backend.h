#pragma once

#include "foundation/geometry/point3d.h"

// A colour as the 3D output takes it: channels and alpha in 0..1.
struct CRgba {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    double a = 1.0;

    friend bool operator==(const CRgba&, const CRgba&) = default;
};

// The kinds of vertex block the drawing code opens.
enum class EPrimitive { LineStrip, Polygon };

// What every 3D drawing of the program finally goes to: the OpenGL backend of
// the 3D view, or the recording backend of the tests. The drawing functions
// of gl_draw.h talk to the backend current on their thread, the way OpenGL
// calls go to the thread's current context; with none, nothing is drawn.
class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;

    virtual void SetColor(const CRgba& colour) = 0;
    // Front ambient and diffuse material, then the back material.
    virtual void SetMaterial(const CRgba& front, const CRgba& back) = 0;
    virtual void Begin(EPrimitive kind) = 0;
    virtual void End() = 0;
    // The normal given to the vertices that follow.
    virtual void Normal(const CPoint3D& normal) = 0;
    virtual void Vertex(const CPoint3D& point) = 0;
    virtual float GetLineWidth() const = 0;
    virtual void SetLineWidth(float width) = 0;
};

void SetRenderBackend(IRenderBackend* backend);
IRenderBackend* CurrentRenderBackend();

// Makes a backend current for one scope and puts the previous one back.
class CRenderBackendScope {
public:
    explicit CRenderBackendScope(IRenderBackend& backend);
    ~CRenderBackendScope();
    CRenderBackendScope(const CRenderBackendScope&) = delete;
    CRenderBackendScope& operator=(const CRenderBackendScope&) = delete;

private:
    IRenderBackend* m_previous;
};
