#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// What a file given to File > Open holds, judged from its first lines, so
// that a file that is neither kind is refused with one plain message instead
// of a scan error from the DOS reader.
enum class EInputFileKind
{
    Model,     // the model header, in any letter case, after an optional UTF-8 byte-order mark
    DosInput,  // text whose second data line starts with a whole number (the count of excavation lines)
    Unknown,   // empty, binary, a DXF, a settings file, any other text
};

EInputFileKind ClassifyInputText(std::string_view text);
// Reads no more of the file than its first lines need; a file that cannot be
// read is left to the readers, which say why.
EInputFileKind ClassifyInputFile(const std::filesystem::path& path);

// "<name> is not a Teskra model or DOS input file.", the name escaped.
std::string FormatNotAnInputFileMessage(const std::filesystem::path& path);

// The largest file either reader takes.
std::uintmax_t LargestInputFileSize();
// Why a file larger than either reader takes is not opened: "The file <path>
// is too large to be a Teskra model or DOS input file: it is N bytes (...),
// and such a file holds at most M bytes (...)."; nullopt for a file within
// that size or whose size cannot be taken. Judged by the size alone, so that
// a file of gigabytes is refused before a byte of it is read.
std::optional<std::string> DescribeOversizedInputFile(const std::filesystem::path& path);
