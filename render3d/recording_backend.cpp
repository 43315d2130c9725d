/*
 * Keeps drawing state in memory and turns drawing calls into lists that can be read back. Setters
 * change m_state or a matrix stack; Begin copies the drawing state into m_current, Vertex adds to
 * it and End files it, while Face files a primitive in one call. Calls in the wrong order raise a
 * misuse count instead of throwing. ClearRecords empties the lists but leaves the state as it is.
 */
#include "render3d/recording_backend.h"

namespace {

std::size_t Index(ECapability capability)
{
    return static_cast<std::size_t>(capability);
}

// Raster positions outside the view volume are invalid, as OpenGL clips them.
CRasterPosition ProjectRaster(const CPoint3D& point, const CGLMatrix& modelview, const CGLMatrix& projection,
                              const CGLViewport& viewport)
{
    const std::array<double, 4> clip = projection.Transform(modelview.Transform({point.x, point.y, point.z, 1.0}));
    const double w = clip[3];
    // The test uses the undivided coordinates: with w 2, x may lie from -2 to 2. A w of zero or
    // less fails at once, so a point behind the eye cannot pass as valid through its divided
    // coordinates.
    const bool inside = w > 0.0 && clip[0] >= -w && clip[0] <= w && clip[1] >= -w && clip[1] <= w &&
                        clip[2] >= -w && clip[2] <= w;
    const std::optional<CPoint3D> window = ProjectPoint(point, modelview, projection, viewport);
    if (!inside || !window)
        return {CPoint3D(), false};
    return {*window, true};
}

}  // namespace

CRecordingRenderBackend::CRecordingRenderBackend() = default;

void CRecordingRenderBackend::Call(bool allowed_in_block) const
{
    // Misuse is only counted here; the caller carries on and its change still takes effect. The
    // counters are mutable so that const queries such as IsEnabled can count too.
    ++m_calls;
    if (m_open && !allowed_in_block)
        ++m_misuses;
}

void CRecordingRenderBackend::SetColor(const CRgba& colour)
{
    Call(true);
    m_state.colour = colour;
}

void CRecordingRenderBackend::SetMaterial(const CRgba& front, const CRgba& back)
{
    Call(true);
    m_state.front = front;
    m_state.back = back;
}

CRecordingRenderBackend::Primitive CRecordingRenderBackend::StartPrimitive(EPrimitive kind) const
{
    Primitive p;
    p.kind = kind;
    p.colour = m_state.colour;
    p.front_material = m_state.front;
    p.back_material = m_state.back;
    p.line_width = m_state.line_width;
    p.lighting = m_state.enabled[Index(ECapability::Lighting)];
    p.depth_test = m_state.enabled[Index(ECapability::DepthTest)];
    p.blend = m_state.enabled[Index(ECapability::Blend)];
    if (m_state.enabled[Index(ECapability::LineStipple)])
        p.stipple = m_state.stipple;
    return p;
}

void CRecordingRenderBackend::Begin(EPrimitive kind)
{
    Call();
    // A Begin inside an open block has just been counted as a misuse, and this line drops the
    // earlier block's vertices unrecorded.
    m_current = StartPrimitive(kind);
    m_open = true;
}

void CRecordingRenderBackend::End()
{
    ++m_calls;
    if (!m_open) {
        ++m_misuses;
        return;
    }
    // The material given inside the block is the one the block shows.
    m_current.colour = m_state.colour;
    m_current.front_material = m_state.front;
    m_current.back_material = m_state.back;
    // Line width, stipple and switches stay as Begin took them.
    m_primitives.push_back(m_current);
    m_open = false;
}

void CRecordingRenderBackend::Normal(const CPoint3D& normal)
{
    Call(true);
    m_state.normal = normal;
}

void CRecordingRenderBackend::Vertex(const CPoint3D& point)
{
    ++m_calls;
    if (!m_open) {
        ++m_misuses;
        return;
    }
    m_current.vertices.push_back({point, m_state.normal});
}

void CRecordingRenderBackend::Face(const CPoint3DArray& contour, const CPoint3D& normal)
{
    Call();
    Primitive face = StartPrimitive(EPrimitive::Face);
    for (const CPoint3D& p : contour)
        face.vertices.push_back({p, normal});
    // The face's normal stays current afterwards, so a later Vertex without its own Normal call
    // gets it.
    m_state.normal = normal;
    m_primitives.push_back(face);
}

void CRecordingRenderBackend::SetLineWidth(float width)
{
    Call();
    m_state.line_width = width;
}

void CRecordingRenderBackend::SetLineStipple(const CLineStipple& stipple)
{
    Call();
    m_state.stipple = stipple;
}

void CRecordingRenderBackend::SetPolygonOffset(const CPolygonOffset& offset)
{
    Call();
    // The offset is kept outside m_state, so PushAttrib and PopAttrib never touch it.
    m_polygon_offset = offset;
}

bool CRecordingRenderBackend::IsEnabled(ECapability capability) const
{
    Call();
    return m_state.enabled[Index(capability)];
}

void CRecordingRenderBackend::Enable(ECapability capability)
{
    Call();
    m_state.enabled[Index(capability)] = true;
}

void CRecordingRenderBackend::Disable(ECapability capability)
{
    Call();
    m_state.enabled[Index(capability)] = false;
}

void CRecordingRenderBackend::PushAttrib(unsigned groups)
{
    Call();
    // The whole state is saved whatever the groups; the mask is applied when popping.
    m_attrib_stack.push_back({groups, m_state});
}

void CRecordingRenderBackend::PopAttrib()
{
    Call();
    if (m_attrib_stack.empty()) {
        ++m_misuses;
        return;
    }
    // This has to be a copy, because pop_back destroys the stack's entry while its fields are
    // still to be read.
    const SavedAttrib saved = m_attrib_stack.back();
    m_attrib_stack.pop_back();
    const State& s = saved.state;
    // The groups are tested one by one: a mask of 0x5 restores colour, normal, raster position and
    // the line state, and leaves the rest as it is now. Where two groups share a switch, both
    // write the same saved value.
    if (saved.groups & kAttribCurrent) {
        m_state.colour = s.colour;
        m_state.normal = s.normal;
        m_state.raster = s.raster;
    }
    if (saved.groups & kAttribLighting) {
        m_state.front = s.front;
        m_state.back = s.back;
        for (ECapability c : {ECapability::Lighting, ECapability::Light0})
            m_state.enabled[Index(c)] = s.enabled[Index(c)];
    }
    if (saved.groups & kAttribLine) {
        m_state.line_width = s.line_width;
        m_state.stipple = s.stipple;
        m_state.enabled[Index(ECapability::LineStipple)] = s.enabled[Index(ECapability::LineStipple)];
    }
    if (saved.groups & kAttribEnable)
        m_state.enabled = s.enabled;
    if (saved.groups & kAttribTransform)
        m_state.enabled[Index(ECapability::Normalize)] = s.enabled[Index(ECapability::Normalize)];
    if (saved.groups & kAttribViewport)
        m_state.viewport = s.viewport;
}

void CRecordingRenderBackend::LoadMatrix(EMatrixMode mode, const CGLMatrix& matrix)
{
    Call();
    Stack(mode).back() = matrix;
}

void CRecordingRenderBackend::MultMatrix(EMatrixMode mode, const CGLMatrix& matrix)
{
    Call();
    // The new matrix goes on the right, so it acts on points before the transforms already there.
    Stack(mode).back() = Stack(mode).back() * matrix;
}

void CRecordingRenderBackend::PushMatrix(EMatrixMode mode)
{
    Call();
    Stack(mode).push_back(Stack(mode).back());
}

void CRecordingRenderBackend::PopMatrix(EMatrixMode mode)
{
    Call();
    // The bottom matrix is never popped, so back() stays valid for every reader of the stack.
    if (Stack(mode).size() <= 1) {
        ++m_misuses;
        return;
    }
    Stack(mode).pop_back();
}

void CRecordingRenderBackend::SetViewport(const CGLViewport& viewport)
{
    Call();
    m_state.viewport = viewport;
}

void CRecordingRenderBackend::RasterPos(const CPoint3D& point)
{
    Call();
    m_state.raster = ProjectRaster(point, m_modelview.back(), m_projection.back(), m_state.viewport);
}

void CRecordingRenderBackend::SetRasterPosition(const CRasterPosition& position)
{
    Call();
    m_state.raster = position;
}

void CRecordingRenderBackend::CallTextLists(int base, const std::string& text)
{
    Call();
    // Recorded before the advance below, so the entry holds where the text starts. At the default
    // width of 8, "abc" moves x on by 24; an invalid position stays put, yet the text is still
    // recorded.
    m_texts.push_back({m_state.raster, base, text, m_state.colour, m_state.enabled[Index(ECapability::Lighting)],
                       m_state.enabled[Index(ECapability::DepthTest)]});
    if (m_state.raster.valid)
        m_state.raster.window.x += m_character_width * static_cast<double>(text.size());
}

CTextExtent CRecordingRenderBackend::GetTextExtent(const std::string& text) const
{
    Call();
    return {m_character_width * static_cast<int>(text.size()), m_line_height};
}

void CRecordingRenderBackend::DrawPixels(int width, int height, const float* rgb)
{
    Call();
    // The pixel data is read only when both sizes are positive, and then just its first three
    // floats, so rgb may be null for an empty block.
    const CRgba first = width > 0 && height > 0 ? CRgba{rgb[0], rgb[1], rgb[2], 1.0} : CRgba{};
    m_pixel_blocks.push_back({m_state.raster, width, height, first});
}

void CRecordingRenderBackend::Clear(const CRgba& colour)
{
    Call();
    m_clears.push_back(colour);
}

void CRecordingRenderBackend::SetSceneDefaults()
{
    Call();
    ++m_scene_defaults;
}

void CRecordingRenderBackend::SetHeadLight(const CRgba& position, const CRgba& ambient, const CRgba& diffuse)
{
    Call();
    m_head_lights.push_back({position, ambient, diffuse, m_modelview.back()});
}

void CRecordingRenderBackend::SetSpotLight(const std::optional<CSpotLight>& spot)
{
    Call();
    m_spot_lights.push_back(spot);
}

void CRecordingRenderBackend::Finish()
{
    Call();
    ++m_finishes;
}

void CRecordingRenderBackend::ClearRecords()
{
    // The misuse count, the matrix and attribute stacks and an open block are left alone, so a
    // misuse counted earlier still shows.
    m_primitives.clear();
    m_texts.clear();
    m_pixel_blocks.clear();
    m_clears.clear();
    m_head_lights.clear();
    m_spot_lights.clear();
    m_calls = 0;
    m_scene_defaults = 0;
    m_finishes = 0;
}

void CRecordingRenderBackend::SetTextMetrics(int character_width, int line_height)
{
    m_character_width = character_width;
    m_line_height = line_height;
}
