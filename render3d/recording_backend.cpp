#include "render3d/recording_backend.h"

void CRecordingRenderBackend::SetMaterial(const CRgba& front, const CRgba& back)
{
    m_front = front;
    m_back = back;
}

void CRecordingRenderBackend::Begin(EPrimitive kind)
{
    if (m_open)
        ++m_misuses;
    m_current = Primitive{kind, {}, m_colour, m_front, m_back, m_line_width};
    m_open = true;
}

void CRecordingRenderBackend::End()
{
    if (!m_open) {
        ++m_misuses;
        return;
    }
    m_primitives.push_back(m_current);
    m_open = false;
}

void CRecordingRenderBackend::Vertex(const CPoint3D& point)
{
    if (!m_open) {
        ++m_misuses;
        return;
    }
    m_current.vertices.push_back({point, m_normal});
}
