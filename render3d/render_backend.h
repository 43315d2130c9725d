#pragma once

#include "foundation/geometry/point3d.h"
#include "render3d/gl_matrix.h"

#include <optional>
#include <string>

// A colour as the 3D output takes it: channels and alpha in 0..1.
struct CRgba {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    double a = 1.0;

    friend bool operator==(const CRgba&, const CRgba&) = default;
};

// The kinds of vertex block the drawing code opens. A face is no block: it
// reaches the backend whole, as one contour with its normal (see Face).
enum class EPrimitive { LineStrip, Polygon, Face };

// The switches of the output the drawing code turns on and off.
enum class ECapability { Lighting, DepthTest, Blend, LineStipple, Normalize, Light0, PolygonOffsetFill, PolygonOffsetLine };
inline constexpr int kCapabilityCount = 8;

enum class EMatrixMode { ModelView, Projection };

// State groups that PushAttrib saves and PopAttrib puts back.
enum EAttribGroup : unsigned {
    kAttribCurrent = 0x1,    // colour, normal, raster position
    kAttribLighting = 0x2,   // lighting switch, lights and material
    kAttribLine = 0x4,       // line width, stipple and its switch
    kAttribEnable = 0x8,     // every capability switch
    kAttribTransform = 0x10, // normalising switch
    kAttribViewport = 0x20,
};

// The second light the lighting options add to the head light: a spot that
// only puts highlights on the faces, which then shine with white.
struct CSpotLight {
    CRgba specular;
    // Position (w 1) and direction in eye coordinates.
    CRgba position;
    CPoint3D direction;
    double cut_off = 180.0;   // degrees, 0-90
    double exponent = 0.0;    // 0-128
    double shininess = 0.0;   // of the faces, 0-128

    friend bool operator==(const CSpotLight&, const CSpotLight&) = default;
};

// A line stipple as glLineStipple takes it.
struct CLineStipple {
    int factor = 1;
    unsigned short pattern = 0xFFFF;

    friend bool operator==(const CLineStipple&, const CLineStipple&) = default;
};

struct CPolygonOffset {
    float factor = 0.0f;
    float units = 0.0f;

    friend bool operator==(const CPolygonOffset&, const CPolygonOffset&) = default;
};

// The raster position in OpenGL window coordinates (origin lower left) with
// its depth; text and pixel blocks are drawn only while it is valid.
struct CRasterPosition {
    CPoint3D window;
    bool valid = true;

    friend bool operator==(const CRasterPosition&, const CRasterPosition&) = default;
};

// The size in pixels a text takes when drawn with the current text lists.
struct CTextExtent {
    int cx = 0;
    int cy = 0;

    friend bool operator==(const CTextExtent&, const CTextExtent&) = default;
};

// What every 3D drawing of the program finally goes to: the OpenGL backend of
// the 3D view, or the recording backend of the tests. The drawing functions
// of gl_draw.h talk to the backend current on their thread, the way OpenGL
// calls go to the thread's current context; with none, nothing is drawn.
class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;

    // -- Colour and material
    virtual void SetColor(const CRgba& colour) = 0;
    // Front ambient and diffuse material, then the back material.
    virtual void SetMaterial(const CRgba& front, const CRgba& back) = 0;

    // -- Geometry
    virtual void Begin(EPrimitive kind) = 0;
    virtual void End() = 0;
    // The normal given to the vertices that follow.
    virtual void Normal(const CPoint3D& normal) = 0;
    virtual void Vertex(const CPoint3D& point) = 0;
    // A filled planar face of any shape, drawn with the normal: the OpenGL
    // backend tessellates the contour, a recording keeps it whole.
    virtual void Face(const CPoint3DArray& contour, const CPoint3D& normal) = 0;

    // -- Line and polygon state
    virtual float GetLineWidth() const = 0;
    virtual void SetLineWidth(float width) = 0;
    virtual CLineStipple GetLineStipple() const = 0;
    virtual void SetLineStipple(const CLineStipple& stipple) = 0;
    virtual CPolygonOffset GetPolygonOffset() const = 0;
    virtual void SetPolygonOffset(const CPolygonOffset& offset) = 0;

    // -- Switches and saved state groups
    virtual bool IsEnabled(ECapability capability) const = 0;
    virtual void Enable(ECapability capability) = 0;
    virtual void Disable(ECapability capability) = 0;
    virtual void PushAttrib(unsigned groups) = 0;
    virtual void PopAttrib() = 0;

    // -- Transforms
    virtual CGLMatrix GetMatrix(EMatrixMode mode) const = 0;
    virtual void LoadMatrix(EMatrixMode mode, const CGLMatrix& matrix) = 0;
    // The matrix becomes matrix x the given one, as glMultMatrixd.
    virtual void MultMatrix(EMatrixMode mode, const CGLMatrix& matrix) = 0;
    virtual void PushMatrix(EMatrixMode mode) = 0;
    virtual void PopMatrix(EMatrixMode mode) = 0;
    virtual int GetMatrixStackDepth(EMatrixMode mode) const = 0;
    virtual CGLViewport GetViewport() const = 0;
    virtual void SetViewport(const CGLViewport& viewport) = 0;

    // -- Raster position, text and pixels
    // The raster position at a model point, through the current transforms.
    virtual void RasterPos(const CPoint3D& point) = 0;
    virtual CRasterPosition GetRasterPosition() const = 0;
    // Puts back a raster position read before, whatever the transforms are now.
    virtual void SetRasterPosition(const CRasterPosition& position) = 0;
    // Draws the text with the display lists from the base on, at the raster
    // position, which each character moves on by its advance.
    virtual void CallTextLists(int base, const std::string& text) = 0;
    virtual CTextExtent GetTextExtent(const std::string& text) const = 0;
    // Width x height RGB pixels, row by row from the bottom, at the raster position.
    virtual void DrawPixels(int width, int height, const float* rgb) = 0;

    // -- Frame
    // Clears colour and depth to the colour (alpha 1) and the far depth.
    virtual void Clear(const CRgba& colour) = 0;
    // Filled faces on both sides, smooth shading, blending by source alpha.
    virtual void SetSceneDefaults() = 0;
    // Light 0 at the position (x, y, z, w) in the current model coordinates.
    virtual void SetHeadLight(const CRgba& position, const CRgba& ambient, const CRgba& diffuse) = 0;
    // Light 1 on with the spot and the faces' shine; none: light 1 off and
    // the faces without shine.
    virtual void SetSpotLight(const std::optional<CSpotLight>& spot) = 0;
    virtual void Finish() = 0;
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
