/*
 * Converts section outline vertices between text and an array of points, and moves that text to
 * and from files. Reading goes line by line through ReadLine, carrying the delimiter from the
 * first usable line to the later ones; the import and export functions add file access and a
 * result code around the two text functions.
 */
#include "drawing/boundary_coordinates_file.h"

#include <optional>

#include "platform/atomic_file.h"
#include "platform/number_text.h"

namespace {

using teskra::platform::ParseLeadingDouble;

enum class EDelimiter { kUndecided, kComma, kBlank };

std::string_view SkipBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

// One number at the start of `text`, consumed from it.
std::optional<double> TakeNumber(std::string_view& text) {
  const auto number = ParseLeadingDouble(text);
  if (!number) return std::nullopt;
  text.remove_prefix(number->length);
  return number->value;
}

// The line's two numbers with the given delimiter, or nothing.
std::optional<CGraphPoint> ReadLine(std::string_view line, EDelimiter delimiter) {
  const auto x = TakeNumber(line);
  if (!x) return std::nullopt;
  // With kBlank nothing is stripped here: the blanks before the second number reach
  // ParseLeadingDouble as they are.
  if (delimiter == EDelimiter::kComma) {
    line = SkipBlanks(line);
    // Once commas are settled, a line such as "3 4" is skipped, while "3 , 4" still counts.
    if (line.empty() || line.front() != ',') return std::nullopt;
    line.remove_prefix(1);
  }
  const auto y = TakeNumber(line);
  if (!y) return std::nullopt;
  CGraphPoint row;
  row.x = *x;
  row.y = *y;
  return row;
}

}  // namespace

CGraphPointArray ReadBoundaryCoordinates(std::string_view text) {
  CGraphPointArray rows;
  auto delimiter = EDelimiter::kUndecided;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Without a final LF the rest of the text is the last line, and the loop then ends.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    auto used = delimiter;
    if (used == EDelimiter::kUndecided) {
      used = line.find(',') != std::string_view::npos ? EDelimiter::kComma : EDelimiter::kBlank;
    }
    if (const auto row = ReadLine(line, used)) {
      rows.push_back(*row);
      // Fixed only after a line has parsed, so a comma in a heading does not decide for the rows
      // below.
      delimiter = used;
    }
  }
  return rows;
}

std::string WriteBoundaryCoordinates(const CGraphPointArray& rows) {
  using teskra::platform::FloatStyle;
  using teskra::platform::FormatDouble;
  std::string text;
  for (const auto& row : rows) {
    // Six significant digits: 1234.5678 is written as 1234.57.
    text += FormatDouble(row.x, FloatStyle::General, 6);
    text += ',';
    text += FormatDouble(row.y, FloatStyle::General, 6);
    text += "\r\n";
  }
  return text;
}

EBoundaryFileResult ImportBoundaryCoordinates(const std::filesystem::path& path,
                                              CGraphPointArray& rows, std::string* error) {
  const auto read = teskra::platform::ReadWholeFile(path);
  if (read.status != teskra::platform::FileRead::Status::Ok) {
    if (error != nullptr) *error = read.error;
    return EBoundaryFileResult::kCannotOpen;
  }
  // Replaces the caller's rows; a readable file with no usable line gives kOk and an empty array.
  rows = ReadBoundaryCoordinates(read.content);
  return EBoundaryFileResult::kOk;
}

EBoundaryFileResult ExportBoundaryCoordinates(const std::filesystem::path& path,
                                              const CGraphPointArray& rows) {
  return teskra::platform::WriteFileAtomically(path, WriteBoundaryCoordinates(rows))
             ? EBoundaryFileResult::kOk
             : EBoundaryFileResult::kCannotOpen;
}
