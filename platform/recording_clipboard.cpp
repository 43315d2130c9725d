/*
 * Holds either a bitmap, perhaps with its vector form, or a text with its format; setting one
 * clears the other. While refusing, the setters return false and leave contents and count alone.
 */
#include "platform/recording_clipboard.h"

bool CRecordingClipboard::SetBitmap(const CPackedDib& bitmap) {
  if (m_refuse) return false;
  m_bitmap = bitmap;
  m_text.reset();
  m_svg.reset();
  m_format.clear();
  ++m_set_count;
  return true;
}

bool CRecordingClipboard::SetPicture(const CPackedDib& bitmap, const std::string& svg) {
  // SetBitmap clears the vector form, so it has to run before the new one is stored.
  if (!SetBitmap(bitmap)) return false;
  m_svg = svg;
  return true;
}

bool CRecordingClipboard::SetText(const std::string& text, const std::string& format_name) {
  if (m_refuse) return false;
  m_bitmap.reset();
  m_svg.reset();
  m_text = text;
  m_format = format_name;
  ++m_set_count;
  return true;
}

// A text set under a format name is withheld here, though Text() still shows it.
std::optional<std::string> CRecordingClipboard::GetText() const {
  if (!m_text || !m_format.empty()) return std::nullopt;
  return m_text;
}
