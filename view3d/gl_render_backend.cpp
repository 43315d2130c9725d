/*
 * Carries out drawing calls in fixed-function OpenGL with as few state changes as it can. Colour,
 * line width and material are only noted when set, and ApplyPendingState sends them shortly before
 * they are needed. Undashed strips with a known look are gathered between Begin and End and kept
 * in m_lines. Calls that draw something else or change transforms, capabilities or lights must
 * first run DrawKeptLines, or the kept lines would come out under the wrong state. Where both are
 * needed, DrawKeptLines goes before ApplyPendingState, because the batches leave their own look
 * behind.
 */
#include "view3d/gl_render_backend.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <array>
#include <memory>
#include <vector>

namespace {

GLenum CapabilityOf(ECapability capability)
{
    switch (capability) {
    case ECapability::Lighting: return GL_LIGHTING;
    case ECapability::DepthTest: return GL_DEPTH_TEST;
    case ECapability::Blend: return GL_BLEND;
    case ECapability::LineStipple: return GL_LINE_STIPPLE;
    case ECapability::Normalize: return GL_NORMALIZE;
    case ECapability::Light0: return GL_LIGHT0;
    case ECapability::PolygonOffsetFill: return GL_POLYGON_OFFSET_FILL;
    case ECapability::PolygonOffsetLine: return GL_POLYGON_OFFSET_LINE;
    }
    // Reached only by a value outside the enumeration, since each case above returns.
    return GL_LIGHTING;
}

GLbitfield AttribBitsOf(unsigned groups)
{
    GLbitfield bits = 0;
    if (groups & kAttribCurrent)
        bits |= GL_CURRENT_BIT;
    if (groups & kAttribLighting)
        bits |= GL_LIGHTING_BIT;
    if (groups & kAttribLine)
        bits |= GL_LINE_BIT;
    if (groups & kAttribEnable)
        bits |= GL_ENABLE_BIT;
    if (groups & kAttribTransform)
        bits |= GL_TRANSFORM_BIT;
    if (groups & kAttribViewport)
        bits |= GL_VIEWPORT_BIT;
    return bits;
}

GLenum MatrixModeOf(EMatrixMode mode)
{
    return mode == EMatrixMode::ModelView ? GL_MODELVIEW : GL_PROJECTION;
}

// Runs one step in the matrix mode and leaves the model-view matrix current,
// which is what every drawing call expects.
template <typename Step>
void InMatrixMode(EMatrixMode mode, Step step)
{
    glMatrixMode(MatrixModeOf(mode));
    step();
    glMatrixMode(GL_MODELVIEW);
}

// The OpenGL calls here take pointers to floats. Light positions pass through as well, with r, g,
// b and a standing for x, y, z and w.
std::array<GLfloat, 4> Floats(const CRgba& c)
{
    return {static_cast<GLfloat>(c.r), static_cast<GLfloat>(c.g), static_cast<GLfloat>(c.b),
            static_cast<GLfloat>(c.a)};
}

// The pointer is the one given to gluTessVertex or handed out by TessCombine; both point at three
// doubles.
void TessVertex(void* data)
{
    glVertex3dv(static_cast<const GLdouble*>(data));
}

// Where a contour crosses itself GLU asks for a new vertex; it is kept until
// the face is done.
struct CombineStore {
    std::vector<std::unique_ptr<std::array<GLdouble, 3>>> vertices;
};

// GLU holds on to the pointer and passes it to TessVertex later. Each vertex therefore has an
// allocation of its own: when the vector grows, only the owning pointers move, not the
// coordinates.
void TessCombine(const GLdouble coords[3], void* /*neighbours*/[4], const GLfloat /*weights*/[4], void** out,
                 void* store)
{
    auto& combined = static_cast<CombineStore*>(store)->vertices;
    combined.push_back(std::make_unique<std::array<GLdouble, 3>>(std::array<GLdouble, 3>{coords[0], coords[1], coords[2]}));
    *out = combined.back()->data();
}

using TessCallback = void (*)();

}  // namespace

void CGLRenderBackend::SetTextFunctions(TextExtentFunction extent, TextCallFunction call)
{
    m_text_extent = std::move(extent);
    m_text_call = std::move(call);
}

void CGLRenderBackend::SetColor(const CRgba& c)
{
    m_colour = c;
}

void CGLRenderBackend::SetMaterial(const CRgba& front, const CRgba& back)
{
    m_material = CMaterial{front, back};
}

// Sends a value only if one was set and it differs from what OpenGL is known to hold; an empty
// applied value counts as different. Setting the same colour for ten faces thus costs one
// glColor4d. Must not run between glBegin and glEnd, where glLineWidth is an error.
void CGLRenderBackend::ApplyPendingState()
{
    if (m_colour && m_colour != m_applied_colour) {
        glColor4d(m_colour->r, m_colour->g, m_colour->b, m_colour->a);
        m_applied_colour = m_colour;
    }
    if (m_line_width && m_line_width != m_applied_line_width) {
        glLineWidth(*m_line_width);
        m_applied_line_width = m_line_width;
    }
    if (m_material && m_material != m_applied_material) {
        const auto f = Floats(m_material->front);
        const auto b = Floats(m_material->back);
        glMaterialfv(GL_FRONT, GL_DIFFUSE, f.data());
        glMaterialfv(GL_FRONT, GL_AMBIENT, f.data());
        glMaterialfv(GL_BACK, GL_DIFFUSE, b.data());
        glMaterialfv(GL_BACK, GL_AMBIENT, b.data());
        m_applied_material = m_material;
    }
}

void CGLRenderBackend::DrawKeptLines()
{
    const CGLLineBatches::CLook* last = m_lines.Draw(m_normal);
    if (last == nullptr)
        return;
    // The batches went past ApplyPendingState, so the record is brought up to date here. Otherwise
    // a colour applied before the batches would seem still in force and would not be sent again.
    m_applied_colour = last->colour;
    m_applied_line_width = last->width;
    m_applied_material = CMaterial{last->front, last->back};
}

// Dashed lines are drawn at once: a strip's dashes run on along it.
bool CGLRenderBackend::CanKeepLineBack()
{
    // OpenGL is asked only when the answer is not known, as after ForgetAppliedState; Enable and
    // Disable keep it current from then on.
    if (!m_stippled)
        m_stippled = glIsEnabled(GL_LINE_STIPPLE) == GL_TRUE;
    // A kept strip needs a complete look to find its batch, so all three values must have been
    // set.
    return !*m_stippled && m_colour && m_line_width && m_material;
}

// The wanted values go as well as the applied ones: after PopAttrib the restored state is in
// force, and a colour set before the pop must not override it. Until all three are set again,
// strips are drawn at once.
void CGLRenderBackend::ForgetAppliedState()
{
    m_stippled.reset();
    m_colour.reset();
    m_applied_colour.reset();
    m_line_width.reset();
    m_applied_line_width.reset();
    m_material.reset();
    m_applied_material.reset();
}

void CGLRenderBackend::Begin(EPrimitive kind)
{
    // Nothing reaches OpenGL for a kept strip; m_keeping_strip sends the calls to Vertex, Normal
    // and End to the gathered lists instead.
    if (kind == EPrimitive::LineStrip && CanKeepLineBack()) {
        m_keeping_strip = true;
        m_strip_points.clear();
        m_strip_normals.clear();
        return;
    }
    DrawKeptLines();
    ApplyPendingState();
    glBegin(kind == EPrimitive::LineStrip ? GL_LINE_STRIP : GL_POLYGON);
}

void CGLRenderBackend::End()
{
    if (!m_keeping_strip) {
        glEnd();
        return;
    }
    m_keeping_strip = false;
    // Begin keeps a strip only when all three values are set, so they can be read here. The look
    // is taken at the end of the strip and holds for the whole of it.
    m_lines.AddStrip({*m_colour, *m_line_width, m_material->front, m_material->back}, m_strip_points,
                     m_strip_normals);
}

void CGLRenderBackend::Normal(const CPoint3D& n)
{
    // Remembered in either case: a gathered vertex takes its normal from here, and DrawKeptLines
    // gives it back to OpenGL after the batches have changed the current normal.
    m_normal = n;
    if (!m_keeping_strip)
        glNormal3d(n.x, n.y, n.z);
}

void CGLRenderBackend::Vertex(const CPoint3D& p)
{
    if (!m_keeping_strip) {
        glVertex3d(p.x, p.y, p.z);
        return;
    }
    m_strip_points.push_back(p);
    m_strip_normals.push_back(m_normal);
}

// A face of any shape is cut into triangles by a tessellator of its own.
void CGLRenderBackend::Face(const CPoint3DArray& contour, const CPoint3D& normal)
{
    if (contour.size() < 3)
        return;
    DrawKeptLines();
    ApplyPendingState();
    // GLU keeps pointers to these coordinates until the polygon ends, so the list is filled
    // completely before the first vertex is passed and not touched afterwards.
    std::vector<std::array<GLdouble, 3>> points;
    points.reserve(contour.size());
    for (const CPoint3D& p : contour)
        points.push_back({p.x, p.y, p.z});
    GLUtesselator* tess = gluNewTess();
    if (tess == nullptr)
        return;
    CombineStore store;
    gluTessCallback(tess, GLU_TESS_BEGIN, reinterpret_cast<TessCallback>(&glBegin));
    gluTessCallback(tess, GLU_TESS_VERTEX, reinterpret_cast<TessCallback>(&TessVertex));
    gluTessCallback(tess, GLU_TESS_END, reinterpret_cast<TessCallback>(&glEnd));
    // The DATA form of the callback receives the pointer given to gluTessBeginPolygon, which is
    // how TessCombine gets at the store.
    gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<TessCallback>(&TessCombine));
    // Gives GLU the plane in which to cut the contour; for a zero normal it works one out from the
    // points.
    gluTessNormal(tess, normal.x, normal.y, normal.z);
    m_normal = normal;
    glNormal3d(normal.x, normal.y, normal.z);
    gluTessBeginPolygon(tess, &store);
    gluTessBeginContour(tess);
    for (auto& point : points)
        gluTessVertex(tess, point.data(), point.data());
    gluTessEndContour(tess);
    gluTessEndPolygon(tess);
    gluDeleteTess(tess);
}

float CGLRenderBackend::GetLineWidth() const
{
    // A width that was set may not have reached OpenGL yet, so the noted one goes first. OpenGL is
    // asked only when none is noted.
    if (m_line_width)
        return *m_line_width;
    GLfloat width = 1.0f;
    glGetFloatv(GL_LINE_WIDTH, &width);
    return width;
}

void CGLRenderBackend::SetLineWidth(float width)
{
    m_line_width = width;
}

CLineStipple CGLRenderBackend::GetLineStipple() const
{
    // Stipple is never held back, so OpenGL itself has the current values; the same goes for the
    // polygon offset and the capabilities.
    GLint pattern = 0xFFFF, repeat = 1;
    glGetIntegerv(GL_LINE_STIPPLE_PATTERN, &pattern);
    glGetIntegerv(GL_LINE_STIPPLE_REPEAT, &repeat);
    return {repeat, static_cast<unsigned short>(pattern)};
}

void CGLRenderBackend::SetLineStipple(const CLineStipple& stipple)
{
    DrawKeptLines();
    glLineStipple(stipple.factor, stipple.pattern);
}

CPolygonOffset CGLRenderBackend::GetPolygonOffset() const
{
    CPolygonOffset offset;
    glGetFloatv(GL_POLYGON_OFFSET_FACTOR, &offset.factor);
    glGetFloatv(GL_POLYGON_OFFSET_UNITS, &offset.units);
    return offset;
}

void CGLRenderBackend::SetPolygonOffset(const CPolygonOffset& offset)
{
    DrawKeptLines();
    glPolygonOffset(offset.factor, offset.units);
}

bool CGLRenderBackend::IsEnabled(ECapability capability) const
{
    return glIsEnabled(CapabilityOf(capability)) == GL_TRUE;
}

void CGLRenderBackend::Enable(ECapability capability)
{
    DrawKeptLines();
    if (capability == ECapability::LineStipple)
        m_stippled = true;
    glEnable(CapabilityOf(capability));
}

void CGLRenderBackend::Disable(ECapability capability)
{
    DrawKeptLines();
    if (capability == ECapability::LineStipple)
        m_stippled = false;
    glDisable(CapabilityOf(capability));
}

void CGLRenderBackend::PushAttrib(unsigned groups)
{
    DrawKeptLines();
    // Sent before the push so that the saved state includes it. If red is set, the colour group
    // pushed and blue set, the pop brings back red.
    ApplyPendingState();
    glPushAttrib(AttribBitsOf(groups));
}

void CGLRenderBackend::PopAttrib()
{
    // The kept lines belong to the state about to be dropped, so they are drawn before the pop.
    // What the pop restores is not known here, hence the forgetting.
    DrawKeptLines();
    glPopAttrib();
    ForgetAppliedState();
}

CGLMatrix CGLRenderBackend::GetMatrix(EMatrixMode mode) const
{
    CGLMatrix matrix;
    // The values stay in OpenGL's own order, column by column, so LoadMatrix can take the result
    // back unchanged.
    glGetDoublev(mode == EMatrixMode::ModelView ? GL_MODELVIEW_MATRIX : GL_PROJECTION_MATRIX, matrix.m.data());
    return matrix;
}

void CGLRenderBackend::LoadMatrix(EMatrixMode mode, const CGLMatrix& matrix)
{
    DrawKeptLines();
    InMatrixMode(mode, [&] { glLoadMatrixd(matrix.m.data()); });
}

void CGLRenderBackend::MultMatrix(EMatrixMode mode, const CGLMatrix& matrix)
{
    DrawKeptLines();
    // OpenGL multiplies on the right: the new matrix acts on vertices before those already on the
    // stack.
    InMatrixMode(mode, [&] { glMultMatrixd(matrix.m.data()); });
}

void CGLRenderBackend::PushMatrix(EMatrixMode mode)
{
    DrawKeptLines();
    InMatrixMode(mode, [] { glPushMatrix(); });
}

void CGLRenderBackend::PopMatrix(EMatrixMode mode)
{
    DrawKeptLines();
    InMatrixMode(mode, [] { glPopMatrix(); });
}

int CGLRenderBackend::GetMatrixStackDepth(EMatrixMode mode) const
{
    // OpenGL counts the bottom matrix too, so a stack with nothing pushed has depth 1.
    GLint depth = 0;
    glGetIntegerv(mode == EMatrixMode::ModelView ? GL_MODELVIEW_STACK_DEPTH : GL_PROJECTION_STACK_DEPTH, &depth);
    return depth;
}

CGLViewport CGLRenderBackend::GetViewport() const
{
    GLint v[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, v);
    return {v[0], v[1], v[2], v[3]};
}

void CGLRenderBackend::SetViewport(const CGLViewport& v)
{
    DrawKeptLines();
    glViewport(v.x, v.y, v.width, v.height);
}

void CGLRenderBackend::RasterPos(const CPoint3D& p)
{
    DrawKeptLines();
    // OpenGL stores the current colour along with the raster position, so a colour sent after
    // glRasterPos3d would come too late for what is drawn there.
    ApplyPendingState();
    glRasterPos3d(p.x, p.y, p.z);
}

CRasterPosition CGLRenderBackend::GetRasterPosition() const
{
    GLdouble position[4] = {0, 0, 0, 1};
    GLboolean valid = GL_FALSE;
    // Gives window x, y and depth, and the clip coordinate w, which is dropped.
    glGetDoublev(GL_CURRENT_RASTER_POSITION, position);
    glGetBooleanv(GL_CURRENT_RASTER_POSITION_VALID, &valid);
    return {CPoint3D(position[0], position[1], position[2]), valid == GL_TRUE};
}

// OpenGL 1.1 sets raster positions only through the transforms: with both
// matrices the identity, normalised device coordinates name the window
// position directly.
void CGLRenderBackend::SetRasterPosition(const CRasterPosition& position)
{
    DrawKeptLines();
    const CGLViewport v = GetViewport();
    // An invalid position is not set, and an empty viewport would mean a division by zero below.
    if (!position.valid || v.width <= 0 || v.height <= 0)
        return;
    ApplyPendingState();
    PushMatrix(EMatrixMode::ModelView);
    PushMatrix(EMatrixMode::Projection);
    LoadMatrix(EMatrixMode::ModelView, CGLMatrix());
    LoadMatrix(EMatrixMode::Projection, CGLMatrix());
    // Undoes the viewport mapping: with x from 0 and a width of 200, window x 50 becomes 2 * 50 /
    // 200 - 1 = -0.5, which OpenGL maps back to 50. Depth 0.5 becomes 0 in the same way, for the
    // default depth range of 0 to 1.
    glRasterPos3d(2.0 * (position.window.x - v.x) / v.width - 1.0, 2.0 * (position.window.y - v.y) / v.height - 1.0,
                  2.0 * position.window.z - 1.0);
    PopMatrix(EMatrixMode::Projection);
    PopMatrix(EMatrixMode::ModelView);
}

void CGLRenderBackend::CallTextLists(int base, const std::string& text)
{
    DrawKeptLines();
    // Without a text function nothing is drawn, and GetTextExtent then returns a default extent.
    if (m_text_call)
        m_text_call(base, text);
}

CTextExtent CGLRenderBackend::GetTextExtent(const std::string& text) const
{
    return m_text_extent ? m_text_extent(text) : CTextExtent{};
}

void CGLRenderBackend::DrawPixels(int width, int height, const float* rgb)
{
    DrawKeptLines();
    // The array holds three floats a pixel, rows from the bottom up, and the image starts at the
    // current raster position.
    glDrawPixels(width, height, GL_RGB, GL_FLOAT, rgb);
}

// The colour buffer's alpha stays 1 after the clear, so that a grab of the
// pane's framebuffer shows what the screen shows.
void CGLRenderBackend::Clear(const CRgba& c)
{
    DrawKeptLines();
    // glClear obeys the colour mask. Alpha writing, off since the previous Clear, has to be on
    // again for the 1 to be written.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(static_cast<GLclampf>(c.r), static_cast<GLclampf>(c.g), static_cast<GLclampf>(c.b), 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
}

void CGLRenderBackend::SetSceneDefaults()
{
    DrawKeptLines();
    // After this the next colour, width and material are sent even if they equal the last ones, so
    // state changed elsewhere in the meantime does no harm.
    ForgetAppliedState();
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glShadeModel(GL_SMOOTH);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void CGLRenderBackend::SetHeadLight(const CRgba& position, const CRgba& ambient, const CRgba& diffuse)
{
    DrawKeptLines();
    const auto p = Floats(position);
    const auto a = Floats(ambient);
    const auto d = Floats(diffuse);
    // OpenGL takes the position through the model-view matrix current at this call, so that matrix
    // must be loaded before. Light 0 itself is switched on through Enable.
    glLightfv(GL_LIGHT0, GL_POSITION, p.data());
    glLightfv(GL_LIGHT0, GL_AMBIENT, a.data());
    glLightfv(GL_LIGHT0, GL_DIFFUSE, d.data());
    // The head light lights and shades; a shine on the faces comes only from
    // the lighting options' spot light. OpenGL's own white specular of light
    // 0 would wash every flat face that faces the eye white at once.
    const std::array<GLfloat, 4> none{0.0f, 0.0f, 0.0f, 1.0f};
    glLightfv(GL_LIGHT0, GL_SPECULAR, none.data());
}

void CGLRenderBackend::SetSpotLight(const std::optional<CSpotLight>& spot)
{
    DrawKeptLines();
    if (!spot) {
        const std::array<GLfloat, 4> black{0.0f, 0.0f, 0.0f, 1.0f};
        glDisable(GL_LIGHT1);
        // ApplyPendingState sends only diffuse and ambient, so the specular colour and shininess
        // set here last until the next call or a PopAttrib that restores the lighting group.
        glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, black.data());
        glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 0.0f);
        return;
    }
    const auto specular = Floats(spot->specular);
    const auto position = Floats(spot->position);
    const std::array<GLfloat, 3> direction{static_cast<GLfloat>(spot->direction.x),
                                           static_cast<GLfloat>(spot->direction.y),
                                           static_cast<GLfloat>(spot->direction.z)};
    const std::array<GLfloat, 4> white{1.0f, 1.0f, 1.0f, 1.0f};
    // Position and direction are taken through the model-view matrix: an
    // identity one leaves them in eye coordinates.
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glLightfv(GL_LIGHT1, GL_SPECULAR, specular.data());
    glLightfv(GL_LIGHT1, GL_POSITION, position.data());
    glLightfv(GL_LIGHT1, GL_SPOT_DIRECTION, direction.data());
    // OpenGL accepts a cut-off of 0 to 90 degrees, or 180 for no cone; any other value is an error
    // and leaves the old one.
    glLightf(GL_LIGHT1, GL_SPOT_CUTOFF, static_cast<GLfloat>(spot->cut_off));
    glLightf(GL_LIGHT1, GL_SPOT_EXPONENT, static_cast<GLfloat>(spot->exponent));
    glPopMatrix();
    // Light 1 has black ambient and diffuse by default and neither is set here, so it adds only a
    // shine.
    glEnable(GL_LIGHT1);
    // White reflects the light's specular colour unchanged, so the spot alone decides the colour
    // of the shine.
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, white.data());
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, static_cast<GLfloat>(spot->shininess));
}

void CGLRenderBackend::Finish()
{
    DrawKeptLines();
    // A look still waiting is sent too, so nothing set so far is outstanding when glFinish waits
    // for OpenGL to complete.
    ApplyPendingState();
    glFinish();
}
