#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "drawing/graph_point.h"

// The boundary coordinates text file: one vertex of a section outline per
// line, x and y separated by a comma or by blanks, in vertex order.

// The rows of the file's text. The first line that yields two numbers decides
// the delimiter for the rest; lines that do not yield two finite numbers with
// it (headings, blank lines, comments) are skipped; text after the second
// number is ignored; a CR before the LF is dropped.
CGraphPointArray ReadBoundaryCoordinates(std::string_view text);

// Each row as "%g,%g" with a CR LF line end, nothing else.
std::string WriteBoundaryCoordinates(const CGraphPointArray& rows);

enum class EBoundaryFileResult { kOk, kCannotOpen };

// The file at `path`, taken exactly as chosen; on failure `rows` is untouched
// and `error` (when given) says why, naming the file (a named pipe or a folder
// is refused without waiting on it).
EBoundaryFileResult ImportBoundaryCoordinates(const std::filesystem::path& path,
                                              CGraphPointArray& rows, std::string* error = nullptr);
// Replaces the file at `path` whole, so a failed write leaves the old file.
EBoundaryFileResult ExportBoundaryCoordinates(const std::filesystem::path& path,
                                              const CGraphPointArray& rows);
