#pragma once

#include <memory>

#include "platform/offscreen_surface.h"

// Buffer states.
constexpr int kBufferNone = 62;     // creation failed: drawing goes straight to the view
constexpr int kBufferInvalid = 63;  // no bitmap yet
constexpr int kBufferValid = 64;

// The off-screen buffer the drawing databases paint through, so that a
// view never shows a half-drawn picture. The application makes one, shared
// by every document; its surface comes from the raster backend's factory.
class CMemoryBuffer {
 public:
  explicit CMemoryBuffer(COffscreenSurfaceFactory* factory = nullptr) : m_factory(factory) {}

  void SetFactory(COffscreenSurfaceFactory* factory);
  COffscreenSurfaceFactory* GetFactory() const { return m_factory; }
  // Drops the surface and waits for the next Create.
  void Reset();
  void Release() { m_surface.reset(); }
  // A surface of width x height pixels for painting onto the target: state
  // 64 when it was made, 62 when not. True on success.
  bool Create(const CDrawingSurface& target, int width, int height);
  bool CanBuffer(const CDrawingSurface& target) const;

  int GetState() const { return m_state; }
  bool HasSurface() const { return m_surface != nullptr; }
  COffscreenSurface* GetSurface() const { return m_surface.get(); }

 private:
  COffscreenSurfaceFactory* m_factory;
  std::unique_ptr<COffscreenSurface> m_surface;
  int m_state = kBufferInvalid;
};
