/*
 * Loading swaps in a whole file and resets the position, reading moves that position line by line,
 * and saving writes all the text wherever reading stands.
 */
#include "drawing/dxf/dxf_text_stream.h"

#include "platform/atomic_file.h"

bool CDxfTextStream::LoadFile(const std::filesystem::path& path, std::string* error) {
  auto read = teskra::platform::ReadWholeFile(path);
  if (read.status != teskra::platform::FileRead::Status::Ok) {
    if (error) *error = read.error.empty() ? "The file does not exist." : read.error;
    return false;
  }
  m_text = std::move(read.content);
  Rewind();
  return true;
}

bool CDxfTextStream::ReadLine(std::string& line) {
  if (m_position >= m_text.size()) return false;
  std::size_t end = m_text.find('\n', m_position);
  if (end == std::string::npos) end = m_text.size();
  std::size_t length = end - m_position;
  if (length > 0 && m_text[m_position + length - 1] == '\r') --length;
  line.assign(m_text, m_position, length);
  // For "0\nLINE" the position goes 0, 2, 7: one past the size of 6 still ends reading, and a
  // closing line feed adds no empty line.
  m_position = end + 1;
  ++m_line_number;
  return true;
}

void CDxfTextStream::Rewind() {
  m_position = 0;
  m_line_number = 0;
}

bool CDxfTextStream::SaveTo(const std::filesystem::path& path, std::string* error) const {
  return teskra::platform::WriteFileAtomically(path, m_text, error);
}
