#include "widgets/gl_text_lists.h"

#include <GL/gl.h>

#include <vector>

#include <QFontMetrics>
#include <QImage>
#include <QOpenGLContext>
#include <QPainter>

#include "foundation/text/text_encoding.h"

namespace {

// The character of a Windows-1252 code.
QString CharacterOf(int code) {
  const char byte = static_cast<char>(code);
  return QString::fromStdString(Windows1252ToUtf8(std::string_view(&byte, 1)));
}

// One glyph as glBitmap takes it: rows from the bottom up, each a whole
// number of bytes, the leftmost pixel in the highest bit. A glyph without
// pixels (a blank, a control code) is one unset pixel: Mesa refuses to
// compile an empty bitmap into a list.
struct GlyphBitmap {
  int width = 1;
  int height = 1;
  float x_origin = 0;
  float y_origin = 0;
  std::vector<GLubyte> bits{0};
};

GlyphBitmap RenderGlyph(const QFont& font, const QFontMetrics& metrics, const QString& character) {
  GlyphBitmap glyph;
  const QRect box = metrics.boundingRect(character);
  if (box.isEmpty()) return glyph;
  // A pixel of margin on each side: the bounding box of a few glyphs is a
  // pixel short of what the rasteriser covers.
  const QRect area = box.adjusted(-1, -1, 1, 1);
  QImage image(area.size(), QImage::Format_Grayscale8);
  image.fill(0);
  {
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QPoint(-area.left(), -area.top()), character);
  }
  glyph.width = area.width();
  glyph.height = area.height();
  glyph.x_origin = static_cast<float>(-area.left());
  // The bitmap's lowest row lies area.bottom() pixels below the baseline.
  glyph.y_origin = static_cast<float>(area.bottom() + 1);
  const int row_bytes = (glyph.width + 7) / 8;
  glyph.bits.assign(static_cast<std::size_t>(row_bytes * glyph.height), 0);
  for (int row = 0; row < glyph.height; ++row) {
    const uchar* line = image.constScanLine(glyph.height - 1 - row);
    for (int x = 0; x < glyph.width; ++x) {
      if (line[x] >= 128) glyph.bits[static_cast<std::size_t>(row * row_bytes + x / 8)] |= 0x80 >> (x % 8);
    }
  }
  return glyph;
}

}  // namespace

bool CGLTextLists::Create(const QFont& font) {
  Release();
  QOpenGLContext* context = QOpenGLContext::currentContext();
  if (context == nullptr) return false;
  // Errors of earlier calls are not ours to report (the queue holds a few at most).
  for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
  }
  const GLuint base = glGenLists(kListCount);
  if (base == 0) return false;
  QFont bitmap_font = font;
  // Bitmaps have no grey levels.
  bitmap_font.setStyleStrategy(QFont::NoAntialias);
  const QFontMetrics metrics(bitmap_font);
  GLint alignment = 4;
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (int code = 0; code < kListCount; ++code) {
    const QString character = CharacterOf(code);
    m_advances[static_cast<std::size_t>(code)] = code < 0x20 ? 0 : metrics.horizontalAdvance(character);
    const GlyphBitmap glyph = code < 0x20 ? GlyphBitmap{} : RenderGlyph(bitmap_font, metrics, character);
    glNewList(base + static_cast<GLuint>(code), GL_COMPILE);
    glBitmap(glyph.width, glyph.height, glyph.x_origin, glyph.y_origin,
             static_cast<GLfloat>(m_advances[static_cast<std::size_t>(code)]), 0.0F,
             glyph.bits.data());
    glEndList();
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
  if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
    qWarning("CGLTextLists: OpenGL error 0x%x while building the font lists", error);
    glDeleteLists(base, kListCount);
    return false;
  }
  m_base = base;
  m_context = context;
  m_height = metrics.height();
  m_ascent = metrics.ascent();
  return true;
}

void CGLTextLists::Release() {
  if (m_base != 0 && m_context != nullptr && QOpenGLContext::currentContext() == m_context) {
    glDeleteLists(m_base, kListCount);
  }
  m_base = 0;
  m_context = nullptr;
  m_advances.fill(0);
  m_height = 0;
  m_ascent = 0;
}

QSize CGLTextLists::Extent(const std::string& utf8) const {
  if (m_base == 0) return {};
  int width = 0;
  for (const char byte : Utf8ToWindows1252(utf8)) width += m_advances[static_cast<unsigned char>(byte)];
  return {width, m_height};
}

void CGLTextLists::Call(const std::string& utf8) const {
  if (m_base == 0) return;
  const std::string codes = Utf8ToWindows1252(utf8);
  glPushAttrib(GL_LIST_BIT);
  glListBase(m_base);
  glCallLists(static_cast<GLsizei>(codes.size()), GL_UNSIGNED_BYTE, codes.data());
  glPopAttrib();
}
