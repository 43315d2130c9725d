#include <gtest/gtest.h>

#include <GL/gl.h>

#include <QFontMetrics>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include "tests/qt_support/gl_required.h"
#include "widgets/gl_text_lists.h"

namespace {

QFont TestFont() {
  QFont font;
  font.setPixelSize(16);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

class GLTextListsTest : public testing::Test {
 protected:
  void SetUp() override {
    TESKRA_REQUIRE_GL();
    ASSERT_TRUE(context.create());
    surface.setFormat(context.format());
    surface.create();
    ASSERT_TRUE(context.makeCurrent(&surface));
  }
  void TearDown() override { context.doneCurrent(); }

  QOffscreenSurface surface;
  QOpenGLContext context;
};

// Two panes of one context each build their font lists: the names must not
// overlap, or one pane's text would be drawn with the other's glyphs.
TEST_F(GLTextListsTest, TwoListSetsInOneContextTakeDisjointNames) {
  CGLTextLists first;
  CGLTextLists second;
  ASSERT_TRUE(first.Create(TestFont()));
  ASSERT_TRUE(second.Create(TestFont()));
  const long a = first.GetBase();
  const long b = second.GetBase();
  EXPECT_NE(a, 0);
  EXPECT_NE(b, 0);
  EXPECT_GE(std::abs(a - b), CGLTextLists::kListCount);
  EXPECT_TRUE(glIsList(static_cast<GLuint>(a + 255)));
  first.Release();
  EXPECT_FALSE(first.IsValid());
  EXPECT_FALSE(glIsList(static_cast<GLuint>(a)));
  EXPECT_TRUE(glIsList(static_cast<GLuint>(b)));
  second.Release();
}

TEST_F(GLTextListsTest, NoListsWithoutACurrentContext) {
  context.doneCurrent();
  CGLTextLists lists;
  EXPECT_FALSE(lists.Create(TestFont()));
  EXPECT_EQ(lists.GetBase(), 0u);
  EXPECT_EQ(lists.Extent("W"), QSize());
  lists.Call("W");  // does nothing, and does not crash
}

// The extent is what the lists advance: the glyph advances of the text's
// Windows-1252 codes and the font's line height.
TEST_F(GLTextListsTest, TheExtentAddsTheAdvancesOfTheCodes) {
  CGLTextLists lists;
  ASSERT_TRUE(lists.Create(TestFont()));
  const QFontMetrics metrics(TestFont());
  const int w = metrics.horizontalAdvance(QChar('W'));
  const int euro = metrics.horizontalAdvance(QString::fromUtf8("\xE2\x82\xAC"));
  EXPECT_EQ(lists.Extent("W"), QSize(w, metrics.height()));
  EXPECT_EQ(lists.Extent("WW"), QSize(2 * w, metrics.height()));
  EXPECT_EQ(lists.Extent("\xE2\x82\xAC" "W"), QSize(euro + w, metrics.height()));
  EXPECT_EQ(lists.Extent(""), QSize(0, metrics.height()));
  lists.Release();
}

// "W" drawn at raster position (10, 10) of a 64 x 32 picture lights pixels,
// and only inside its advance box: from x 10 to 10 + advance, from the
// descent below the baseline to the ascent above it.
TEST_F(GLTextListsTest, AGlyphLightsPixelsOnlyInsideItsAdvanceBox) {
  CGLTextLists lists;
  ASSERT_TRUE(lists.Create(TestFont()));
  QOpenGLFramebufferObject target(64, 32);
  ASSERT_TRUE(target.bind());
  glViewport(0, 0, 64, 32);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, 64, 0, 32, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glColor3f(1, 1, 1);
  glRasterPos2i(10, 10);
  lists.Call("W");
  glFinish();
  const QImage picture = target.toImage();
  target.release();
  lists.Release();
  picture.scaled(512, 256).save("gl_text_lists_W.png");

  const QFontMetrics metrics(TestFont());
  const int advance = metrics.horizontalAdvance(QChar('W'));
  int lit = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (qGray(picture.pixel(x, y)) < 128) continue;
      ++lit;
      const int up = picture.height() - 1 - y;  // OpenGL counts rows from the bottom
      EXPECT_GE(x, 10) << x << "," << up;
      EXPECT_LT(x, 10 + advance) << x << "," << up;
      EXPECT_GE(up, 10 - metrics.descent()) << x << "," << up;
      EXPECT_LT(up, 10 + metrics.ascent()) << x << "," << up;
    }
  }
  EXPECT_GT(lit, 10);
  // The glyph stands on the baseline: its lowest pixels are in row 10.
  bool on_baseline = false;
  for (int x = 10; x < 10 + advance; ++x) on_baseline |= qGray(picture.pixel(x, picture.height() - 1 - 10)) >= 128;
  EXPECT_TRUE(on_baseline);
}

}  // namespace
