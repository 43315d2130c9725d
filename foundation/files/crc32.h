#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

// The CRC-32 of IEEE 802.3 (reflected polynomial 0xEDB88320, start value
// 0xFFFFFFFF, final complement): "abc" gives 0x352441C2.
std::uint32_t Crc32(std::string_view bytes);

// The CRC-32 of a text file after its first `lines_to_skip` lines, read as
// text: a CR before an LF is left out, so a file with CR LF line ends has the
// CRC of its copy with LF ends. 0 when the file ends before the lines to
// skip; nullopt when it cannot be opened or read. A line counts at most 554 characters; a longer
// one counts as several, as the program has always counted them.
std::optional<std::uint32_t> Crc32OfTextFile(const std::filesystem::path& path, int lines_to_skip);
