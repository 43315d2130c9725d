#include <gtest/gtest.h>

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>

#include "tests/qt_support/gl_required.h"

namespace {

// A pane that records what its context turned out to be.
class CFormatProbe : public QOpenGLWidget {
 public:
  int initialisations = 0;
  QSurfaceFormat actual;

 protected:
  void initializeGL() override {
    ++initialisations;
    actual = context()->format();
  }
};

// The 3D view draws with fixed-function OpenGL and display lists: a core
// profile context would draw nothing, and a missing depth buffer would draw
// hidden faces over visible ones.
TEST(GLSurfaceFormat, PanesGetACompatibilityContextWithDepthAndDoubleBuffer) {
  TESKRA_REQUIRE_GL();
  CFormatProbe pane;
  pane.resize(64, 32);
  pane.show();
  const QImage frame = pane.grabFramebuffer();  // makes the context
  ASSERT_FALSE(frame.isNull());
  EXPECT_EQ(pane.initialisations, 1);
  EXPECT_GE(pane.actual.depthBufferSize(), 24);
  EXPECT_EQ(pane.actual.swapBehavior(), QSurfaceFormat::DoubleBuffer);
  EXPECT_NE(pane.actual.profile(), QSurfaceFormat::CoreProfile);
  EXPECT_EQ(pane.actual.renderableType(), QSurfaceFormat::OpenGL);
}

}  // namespace
