/*
 * Changes backend state in constructors and undoes it in destructors, both through the pointer
 * CGLGuard fetched once. That backend must therefore outlive the guard. Guards have to end in the
 * reverse order of their construction, as nested scopes do, because each puts back the state it
 * found.
 */
#include "render3d/gl_guards.h"

#include "render3d/render_capture.h"

CGLGuard::CGLGuard() : m_out(GLIsCapturing() ? nullptr : CurrentRenderBackend()) {}

CGLLineWidth::CGLLineWidth(float width)
{
    if (Out() == nullptr)
        return;
    m_saved = Out()->GetLineWidth();
    Out()->SetLineWidth(width);
}

CGLLineWidth::~CGLLineWidth()
{
    if (Out() != nullptr)
        Out()->SetLineWidth(m_saved);
}

CGLPrimitive::CGLPrimitive(EPrimitive kind)
{
    if (Out() != nullptr)
        Out()->Begin(kind);
}

CGLPrimitive::~CGLPrimitive()
{
    if (Out() != nullptr)
        Out()->End();
}

CGLLineStrip::CGLLineStrip() : CGLPrimitive(EPrimitive::LineStrip) {}

CGLPolygon::CGLPolygon() : CGLPrimitive(EPrimitive::Polygon) {}

CGLRasterPosSaver::CGLRasterPosSaver()
{
    if (Out() != nullptr)
        m_saved = Out()->GetRasterPosition();
}

CGLRasterPosSaver::~CGLRasterPosSaver()
{
    if (Out() != nullptr)
        Out()->SetRasterPosition(m_saved);
}

CGLCapabilityGuard::CGLCapabilityGuard(ECapability capability, bool on) : m_capability(capability)
{
    if (Out() == nullptr)
        return;
    m_was_enabled = Out()->IsEnabled(capability);
    on ? Out()->Enable(capability) : Out()->Disable(capability);
}

CGLCapabilityGuard::~CGLCapabilityGuard()
{
    if (Out() == nullptr)
        return;
    // Goes by the state found, not by the opposite of the request: a CGLDisable on something
    // already off leaves it off.
    m_was_enabled ? Out()->Enable(m_capability) : Out()->Disable(m_capability);
}

CGLPushMatrix::CGLPushMatrix()
{
    if (Out() == nullptr)
        return;
    // The depth is read before the push, so this guard's own matrix counts as one to pop.
    m_depth = Out()->GetMatrixStackDepth(EMatrixMode::ModelView);
    Out()->PushMatrix(EMatrixMode::ModelView);
}

CGLPushMatrix::~CGLPushMatrix()
{
    if (Out() == nullptr)
        return;
    // Pushes left open inside the scope are popped as well: found at 1, left at 3, it takes two
    // pops. If the scope already popped back to the found depth, nothing more is popped.
    while (Out()->GetMatrixStackDepth(EMatrixMode::ModelView) > m_depth)
        Out()->PopMatrix(EMatrixMode::ModelView);
}

CGLPolygonOffset::CGLPolygonOffset(float factor, float units)
{
    if (Out() == nullptr)
        return;
    m_saved = Out()->GetPolygonOffset();
    Out()->SetPolygonOffset({factor, units});
}

CGLPolygonOffset::~CGLPolygonOffset()
{
    if (Out() != nullptr)
        Out()->SetPolygonOffset(m_saved);
}

CGLLineStipple::CGLLineStipple(unsigned short pattern, int factor)
{
    if (Out() == nullptr)
        return;
    // The state is saved even for pattern 0. Otherwise the destructor would work from default
    // values and switch off stippling that an outer guard had switched on.
    m_was_enabled = Out()->IsEnabled(ECapability::LineStipple);
    m_saved = Out()->GetLineStipple();
    if (pattern == 0)
        return;
    Out()->SetLineStipple({factor, pattern});
    Out()->Enable(ECapability::LineStipple);
}

CGLLineStipple::~CGLLineStipple()
{
    if (Out() == nullptr)
        return;
    if (Out()->GetLineStipple() != m_saved)
        Out()->SetLineStipple(m_saved);
    if (!m_was_enabled)
        Out()->Disable(ECapability::LineStipple);
}

CGLPushAttrib::CGLPushAttrib(unsigned groups)
{
    if (Out() != nullptr)
        Out()->PushAttrib(groups);
}

CGLPushAttrib::~CGLPushAttrib()
{
    // Pops one entry without checking the depth, so pushes and pops within the scope must balance.
    if (Out() != nullptr)
        Out()->PopAttrib();
}
