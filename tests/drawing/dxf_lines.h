#pragma once

#include <string>
#include <vector>

// The lines of a written DXF text, without their line feeds.
inline std::vector<std::string> DxfLinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}
