/*
 * Requests 8 bits for each colour channel and installs the format as the default, which windows
 * and contexts created afterwards use unless given their own.
 */
#include "widgets/gl_surface_format.h"

#include <QSurfaceFormat>

void SetDefaultGLSurfaceFormat() {
  QSurfaceFormat format;
  format.setRenderableType(QSurfaceFormat::OpenGL);
  format.setProfile(QSurfaceFormat::CompatibilityProfile);
  format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
  format.setRedBufferSize(8);
  format.setGreenBufferSize(8);
  format.setBlueBufferSize(8);
  format.setAlphaBufferSize(8);
  format.setDepthBufferSize(24);
  format.setStencilBufferSize(0);
  QSurfaceFormat::setDefaultFormat(format);
}
