/*
 * Makes a throwaway context current on an offscreen surface once and keeps the answer for later
 * calls.
 */
#include "tests/qt_support/gl_required.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>

bool GLContextAvailable() {
  static const bool available = [] {
    QOpenGLContext context;
    if (!context.create()) return false;
    QOffscreenSurface surface;
    surface.create();
    return context.makeCurrent(&surface);
  }();
  return available;
}
