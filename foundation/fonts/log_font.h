#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A font as the settings keep it: the fields of the 60-byte LOGFONTA record
// that the stored settings hold (five 32-bit integers, eight bytes, a 32-byte
// face name). The face name is UTF-8 of at most 31 bytes.
struct CLogFont {
    std::int32_t height = 0;
    std::int32_t width = 0;
    std::int32_t escapement = 0;
    std::int32_t orientation = 0;
    std::int32_t weight = 0;
    std::uint8_t italic = 0;
    std::uint8_t underline = 0;
    std::uint8_t strikeOut = 0;
    std::uint8_t charSet = 0;
    std::uint8_t outPrecision = 0;
    std::uint8_t clipPrecision = 0;
    std::uint8_t quality = 0;
    std::uint8_t pitchAndFamily = 0;
    std::string faceName;

    // Face name and height, normal weight, everything else zero.
    static CLogFont Make(const std::string& faceName, std::int32_t height, std::int32_t weight);

    friend bool operator==(const CLogFont&, const CLogFont&) = default;
};

inline constexpr std::size_t kLogFontSize = 60;
inline constexpr std::size_t kLogFontFaceSize = 32;

// The 60 little-endian bytes; a face name too long for its 32 bytes with the
// terminator is cut at 31 bytes (never inside a UTF-8 character).
std::vector<std::uint8_t> EncodeLogFont(const CLogFont& font);
// Nullopt unless exactly 60 bytes are given. A face name without terminator
// is cut at 31 bytes.
std::optional<CLogFont> DecodeLogFont(const std::vector<std::uint8_t>& bytes);
