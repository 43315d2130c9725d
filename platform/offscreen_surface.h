#pragma once

#include <memory>

#include "platform/drawing_surface.h"
#include "platform/packed_dib.h"

// A raster surface in memory: the off-screen buffer that views paint into
// before the picture is copied to the window in one go, and the canvas of
// bitmap exports. A raster backend (the Qt one) implements it.
class COffscreenSurface : public CDrawingSurface {
 public:
  // Copies rect of this surface onto the target at the same coordinates
  // (a plain pixel copy). False when the target is not a surface this
  // backend can copy onto.
  virtual bool CopyTo(CDrawingSurface& target, const CPixelRect& rect) const = 0;
  // The pixels as a device-independent bitmap.
  virtual CPackedDib ToDib() const = 0;
};

// Makes off-screen surfaces. The application installs the factory of its
// raster backend; without one, nothing is buffered and views draw straight
// onto their target.
class COffscreenSurfaceFactory {
 public:
  virtual ~COffscreenSurfaceFactory() = default;
  // Whether painting onto the target is worth doing through a buffer: only
  // screens are. Printers and vector surfaces (recordings, metafiles) take
  // the drawing straight, so they keep their resolution and their vectors.
  virtual bool CanBuffer(const CDrawingSurface& target) const = 0;
  // A white surface of width x height pixels with the resolution of the
  // given surface (of the screen without one); none when it cannot be made.
  virtual std::unique_ptr<COffscreenSurface> Create(const CDrawingSurface* compatible_with,
                                                    int width, int height) = 0;
};
