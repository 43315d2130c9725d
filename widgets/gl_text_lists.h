#pragma once

#include <array>
#include <string>

#include <QFont>
#include <QSize>

class QOpenGLContext;

// The display lists of a bitmap font with which OpenGL 1.1 draws text: one
// list per character code 0-255, the codes being Windows-1252 (texts are
// UTF-8 inside the program and are encoded on the way). Each list draws its
// glyph with glBitmap at the current raster position and moves the position
// on by the glyph's advance, as the window system's font bitmaps did.
//
// The lists belong to the context that was current when they were made;
// Release them with that context current (a pane does so on teardown).
class CGLTextLists {
 public:
  static constexpr int kListCount = 256;

  CGLTextLists() = default;
  ~CGLTextLists() = default;
  CGLTextLists(const CGLTextLists&) = delete;
  CGLTextLists& operator=(const CGLTextLists&) = delete;

  // Builds the 256 lists of the font in the current context, at names that
  // glGenLists gives; false (base 0) without a current context or when the
  // names or the lists cannot be made. Lists made before are released first.
  bool Create(const QFont& font);
  // Deletes the lists when their context is current; forgets them anyway.
  void Release();

  bool IsValid() const { return m_base != 0; }
  // The first list name; 0 while there are no lists.
  unsigned int GetBase() const { return m_base; }
  // The text's size as the lists draw it: the advances of its characters
  // and the font's line height. Zero while there are no lists.
  QSize Extent(const std::string& utf8) const;
  // How far the font's glyphs rise above the baseline; zero while there
  // are no lists.
  int Ascent() const { return m_ascent; }
  // Draws the text at the current raster position.
  void Call(const std::string& utf8) const;

 private:
  unsigned int m_base = 0;
  QOpenGLContext* m_context = nullptr;
  std::array<int, kListCount> m_advances{};
  int m_height = 0;
  int m_ascent = 0;
};
