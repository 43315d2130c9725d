#pragma once

#include "render3d/render_backend.h"

// Scope guards of the 3D drawing layer: construction changes one piece of
// output state, destruction puts back exactly what construction changed, on
// the backend it changed it on. A guard built while the output is captured
// (render_capture.h) or without a backend changes nothing and so restores
// nothing, even when the capture ends inside its scope; one that did change
// something restores it even when a capture began inside its scope.

// Base of the guards: the backend the construction reached, if any.
class CGLGuard {
public:
    CGLGuard(const CGLGuard&) = delete;
    CGLGuard& operator=(const CGLGuard&) = delete;

protected:
    CGLGuard();
    ~CGLGuard() = default;
    IRenderBackend* Out() const { return m_out; }

private:
    IRenderBackend* m_out;
};

class CGLLineWidth : public CGLGuard {
public:
    explicit CGLLineWidth(float width);
    ~CGLLineWidth();

private:
    float m_saved = 0.0f;
};

// Opens a vertex block for one scope.
class CGLPrimitive : public CGLGuard {
protected:
    explicit CGLPrimitive(EPrimitive kind);
    ~CGLPrimitive();
};

class CGLLineStrip : public CGLPrimitive {
public:
    CGLLineStrip();
};

// A filled convex polygon; give a normal with GLNormal before its vertices.
class CGLPolygon : public CGLPrimitive {
public:
    CGLPolygon();
};

// Saves the raster position and puts it back.
class CGLRasterPosSaver : public CGLGuard {
public:
    CGLRasterPosSaver();
    ~CGLRasterPosSaver();

private:
    CRasterPosition m_saved;
};

// Sets a capability on or off for one scope and puts back the state it
// found.
class CGLCapabilityGuard : public CGLGuard {
protected:
    CGLCapabilityGuard(ECapability capability, bool on);
    ~CGLCapabilityGuard();

private:
    ECapability m_capability;
    bool m_was_enabled = false;
};

class CGLEnable : public CGLCapabilityGuard {
public:
    explicit CGLEnable(ECapability capability) : CGLCapabilityGuard(capability, true) {}
};

class CGLDisable : public CGLCapabilityGuard {
public:
    explicit CGLDisable(ECapability capability) : CGLCapabilityGuard(capability, false) {}
};

// Pushes the model-view matrix; pops it while the stack is deeper than it
// was found.
class CGLPushMatrix : public CGLGuard {
public:
    CGLPushMatrix();
    ~CGLPushMatrix();

private:
    int m_depth = 0;
};

// Sets the polygon offset (without switching offsetting on) and puts the
// previous one back.
class CGLPolygonOffset : public CGLGuard {
public:
    CGLPolygonOffset(float factor, float units);
    ~CGLPolygonOffset();

private:
    CPolygonOffset m_saved;
};

// Stipples lines with a pattern other than 0 for one scope. The pattern it
// found is put back, and stippling is switched off again when it was off.
class CGLLineStipple : public CGLGuard {
public:
    CGLLineStipple(unsigned short pattern, int factor);
    ~CGLLineStipple();

private:
    CLineStipple m_saved;
    bool m_was_enabled = false;
};

// Saves state groups (EAttribGroup bits) and puts them back.
class CGLPushAttrib : public CGLGuard {
public:
    explicit CGLPushAttrib(unsigned groups);
    ~CGLPushAttrib();
};
