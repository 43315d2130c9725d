#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

// The line source and sink of the DXF reader and writers: the text of one
// file held in memory. Reading takes lines from the start, with CR LF and LF
// line ends alike; writing appends, and SaveTo puts the written text on disk
// in one piece (a temporary file renamed over the target), so a failed export
// never leaves half a drawing behind.
class CDxfTextStream {
 public:
  CDxfTextStream() = default;
  explicit CDxfTextStream(std::string text) : m_text(std::move(text)) {}

  // Replaces the text by the file's; false with `error` set when it cannot be read.
  bool LoadFile(const std::filesystem::path& path, std::string* error = nullptr);

  // -- Reading
  // The next line without its line end; false at the end of the text.
  bool ReadLine(std::string& line);
  void Rewind();
  // Lines read since the last rewind: the number of the line just read.
  int LineNumber() const { return m_line_number; }

  // -- Writing
  void WriteString(std::string_view text) { m_text.append(text); }
  const std::string& Text() const { return m_text; }
  bool SaveTo(const std::filesystem::path& path, std::string* error = nullptr) const;

 private:
  std::string m_text;
  std::size_t m_position = 0;
  int m_line_number = 0;
};
