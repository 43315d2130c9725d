/*
 * Converts fonts to and from the fixed 60-byte settings record. Encoding and decoding walk the
 * fields in the same order, so a change to one needs the same change in the other. Both pass the
 * face name through the same UTF-8 cut.
 */
#include "foundation/fonts/log_font.h"

#include <algorithm>

#include "platform/little_endian.h"

namespace {

// Five 4-byte integers and eight single bytes come before the face name: 20 + 8 = 28.
constexpr std::size_t kFaceOffset = 28;
constexpr std::size_t kFaceNameMaxBytes = kLogFontFaceSize - 1;

bool IsUtf8Continuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// At most maxBytes bytes, dropping a character that the cut would split.
std::string CutUtf8(const std::string& text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text;
    std::size_t end = maxBytes;
    // text[end] is the first byte dropped; if it continues a character, the cut moves back to that
    // character's start. With 30 letters and a two-byte character, end goes from 31 to 30.
    while (end > 0 && IsUtf8Continuation(text[end]))
        --end;
    return text.substr(0, end);
}

} // namespace

CLogFont CLogFont::Make(const std::string& faceName, std::int32_t height, std::int32_t weight)
{
    CLogFont font;
    font.faceName = faceName;
    font.height = height;
    font.weight = weight;
    return font;
}

std::vector<std::uint8_t> EncodeLogFont(const CLogFont& font)
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(kLogFontSize);
    for (std::int32_t value : {font.height, font.width, font.escapement, font.orientation, font.weight})
        AppendInt32LE(bytes, value);
    for (std::uint8_t value : {font.italic, font.underline, font.strikeOut, font.charSet, font.outPrecision,
                               font.clipPrecision, font.quality, font.pitchAndFamily})
        bytes.push_back(value);
    // Decoding stops at the first zero byte, so nothing behind one is stored.
    const std::string face = CutUtf8(font.faceName.substr(0, font.faceName.find('\0')), kFaceNameMaxBytes);
    bytes.insert(bytes.end(), face.begin(), face.end());
    // Fills the rest with zeros; at most 31 name bytes leave room for the terminator.
    bytes.resize(kLogFontSize, 0);
    return bytes;
}

std::optional<CLogFont> DecodeLogFont(const std::vector<std::uint8_t>& bytes)
{
    // The fixed offsets below rely on this size.
    if (bytes.size() != kLogFontSize)
        return std::nullopt;
    CLogFont font;
    std::int32_t* integers[] = {&font.height, &font.width, &font.escapement, &font.orientation, &font.weight};
    for (std::size_t i = 0; i < 5; ++i)
        *integers[i] = ReadInt32LE(bytes, 4 * i);
    std::uint8_t* flags[] = {&font.italic,       &font.underline,     &font.strikeOut, &font.charSet,
                             &font.outPrecision, &font.clipPrecision, &font.quality,   &font.pitchAndFamily};
    for (std::size_t i = 0; i < 8; ++i)
        *flags[i] = bytes[20 + i];
    const auto faceBegin = bytes.begin() + kFaceOffset;
    const auto faceEnd = std::find(faceBegin, bytes.end(), std::uint8_t{0});
    font.faceName = CutUtf8(std::string(faceBegin, faceEnd), kFaceNameMaxBytes);
    return font;
}
