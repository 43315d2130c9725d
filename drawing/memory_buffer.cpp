/*
 * Owns at most one surface and keeps a state beside it; a factory change drops the surface, so
 * Create must run again before buffered drawing.
 */
#include "drawing/memory_buffer.h"

void CMemoryBuffer::SetFactory(COffscreenSurfaceFactory* factory) {
  m_factory = factory;
  Reset();
}

void CMemoryBuffer::Reset() {
  Release();
  m_state = kBufferInvalid;
}

bool CMemoryBuffer::Create(const CDrawingSurface& target, int width, int height) {
  // The old surface goes before the new one is made, so a failed attempt leaves none.
  m_surface.reset();
  if (m_factory && width > 0 && height > 0) m_surface = m_factory->Create(&target, width, height);
  m_state = m_surface ? kBufferValid : kBufferNone;
  return m_surface != nullptr;
}

bool CMemoryBuffer::CanBuffer(const CDrawingSurface& target) const {
  return m_factory && m_factory->CanBuffer(target);
}
