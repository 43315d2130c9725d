/*
 * Converts text between UTF-8 and two single-byte code pages, Windows-1252 and DOS 437, and makes
 * control characters visible. SequenceLength is the UTF-8 decoder behind validation, escaping,
 * encoding and the search for characters a page lacks; these step through the text by the length
 * it returns. Decoding indexes the code page tables and encoding searches the same tables, so the
 * two directions agree. The line functions choose an encoding per text: valid UTF-8 is kept, other
 * bytes are taken as the code page, and EncodeTextLine writes bytes only where DecodeTextLine
 * would restore the text.
 */
#include "foundation/text/text_encoding.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// Code points of the bytes 0x80-0x9F; 0 marks the five undefined ones.
constexpr std::array<std::uint16_t, 32> kHighControlRow{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Code points of the bytes 0x80-0xFF of the DOS code page 437.
constexpr std::array<std::uint16_t, 128> kCodePage437High{
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

constexpr char32_t kReplacement = 0xFFFD;

// Writes at most three bytes, so the code must lie below 0x10000. The callers keep to that: they
// pass single bytes, 16-bit table entries or the replacement character. For example, 0x20AC
// becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Continuation bytes have the form 10xxxxxx, which no lead byte shares.
bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Length of the well-formed sequence starting at pos, 0 when there is none;
// its code point goes to `decoded` when asked.
std::size_t SequenceLength(std::string_view text, std::size_t pos, char32_t* decoded = nullptr)
{
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        if (decoded)
            *decoded = lead;
        return 1;
    }
    std::size_t length = 0;
    // The smallest code point that needs this length. Overlong forms fall below it: C0 80 decodes
    // to 0, under the 0x80 a two-byte sequence must reach.
    char32_t minimum = 0;
    char32_t code = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, minimum = 0x80, code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, minimum = 0x800, code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, minimum = 0x10000, code = lead & 0x07;
    } else {
        return 0;
    }
    // Checked before the loop, so a sequence cut off at the end of the text is never read beyond
    // it.
    if (pos + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        if (!IsContinuation(byte))
            return 0;
        code = (code << 6) | (byte & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // Surrogates belong to UTF-16 only, and Unicode ends at 0x10FFFF; both are refused although
    // their bit patterns fit.
    if (code < minimum || code > 0x10FFFF || surrogate)
        return 0;
    if (decoded)
        *decoded = code;
    return length;
}

void AppendEscape(std::string& out, const char* prefix, unsigned code, int digits)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += prefix;
    // Highest digit first: code 0x85 with 4 digits starts at shift 12 and gives 0085.
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        out += kHex[(code >> shift) & 0xF];
}

void AppendEscapedAscii(std::string& out, char c, bool keepLayout)
{
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F) {
        out += c;
        return;
    }
    // A carriage return is escaped even when the layout is kept; only line feed and tab pass.
    if (keepLayout && (c == '\n' || c == '\t')) {
        out += c;
        return;
    }
    switch (c) {
    case '\t': out += "\\t"; return;
    case '\r': out += "\\r"; return;
    case '\n': out += "\\n"; return;
    default: AppendEscape(out, "\\x", byte, 2); return;
    }
}

// The text in a single-byte code page: `byte_of` gives a code point's byte,
// or -1 for one the page does not hold; such characters (and bytes that are
// not well-formed UTF-8) become '?', counted in `unmapped`.
template <typename ByteOf>
std::string EncodeSingleByte(std::string_view text, ByteOf byte_of, int* unmapped)
{
    std::string out;
    out.reserve(text.size());
    int missing = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t code = 0;
        const std::size_t length = SequenceLength(text, pos, &code);
        // After a malformed byte the scan moves on by just one, so it picks up again at the next
        // good character, and each such byte yields its own '?'.
        pos += length == 0 ? 1 : length;
        const int byte = length == 0 ? -1 : byte_of(code);
        if (byte >= 0) {
            out += static_cast<char>(byte);
            continue;
        }
        out += '?';
        ++missing;
    }
    if (unmapped)
        *unmapped = missing;
    return out;
}

template <std::size_t N>
int IndexIn(const std::array<std::uint16_t, N>& table, char32_t code)
{
    const auto found = std::find(table.begin(), table.end(), code);
    // Code 0 is refused because 0 marks the undefined slots in the table; a search for it would
    // return the first of those as if it were a match.
    return code == 0 || found == table.end() ? -1 : static_cast<int>(found - table.begin());
}

// The byte of a character in Windows-1252, -1 when the code page lacks it.
int ByteInWindows1252(char32_t code)
{
    // In these two ranges the byte equals the code point; only 0x80-0x9F needs the table. The euro
    // sign, 0x20AC, is its entry 0 and so becomes byte 0x80.
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return static_cast<int>(code);
    const int index = IndexIn(kHighControlRow, code);
    return index < 0 ? -1 : 0x80 + index;
}

// The range test comes first and guards the table index, so any code point may be passed in, not
// just a byte.
bool IsUndefinedInWindows1252(char32_t byte)
{
    return byte >= 0x80 && byte < 0xA0 && kHighControlRow[byte - 0x80] == 0;
}

// As above, with the C1 controls of the five undefined bytes as those bytes:
// what a model file line read as Windows-1252 held there.
int ByteInWindows1252Line(char32_t code)
{
    return IsUndefinedInWindows1252(code) ? static_cast<int>(code) : ByteInWindows1252(code);
}

// The UTF-16 units of the character that a byte starts: none for a
// continuation byte (the text is well-formed UTF-8, as the model reader hands
// it on), two for the lead byte of a four-byte character, else one.
std::size_t Utf16UnitsStartedBy(unsigned char byte)
{
    if (IsContinuation(byte))
        return 0;
    // Lead bytes from 0xF0 start characters above 0xFFFF, which UTF-16 writes as a surrogate pair.
    return byte >= 0xF0 ? 2 : 1;
}

// Each byte as its Windows-1252 character; an undefined byte as `undefined`,
// or as the C1 control of its number when that is 0.
std::string DecodeWindows1252(std::string_view text, char32_t undefined)
{
    std::string out;
    out.reserve(text.size() * 2);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        char32_t code = byte;
        if (IsUndefinedInWindows1252(byte))
            code = undefined != 0 ? undefined : byte;
        else if (byte >= 0x80 && byte < 0xA0)
            code = kHighControlRow[byte - 0x80];
        AppendUtf8(out, code);
    }
    return out;
}

}  // namespace

std::string EscapeControlCharacters(std::string_view text, bool keepLayout)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t code = 0;
        const std::size_t length = SequenceLength(text, pos, &code);
        if (length == 0)
            AppendEscape(out, "\\x", static_cast<unsigned char>(text[pos]), 2);
        else if (length == 1)
            AppendEscapedAscii(out, text[pos], keepLayout);
        else if (code < 0xA0)
            AppendEscape(out, "\\u", static_cast<unsigned>(code), 4);
        else
            out.append(text.substr(pos, length));
        pos += length == 0 ? 1 : length;
    }
    return out;
}

bool IsValidUtf8(std::string_view text)
{
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = SequenceLength(text, pos);
        if (length == 0)
            return false;
        pos += length;
    }
    return true;
}

std::string Windows1252ToUtf8(std::string_view text)
{
    // Undefined bytes turn into the replacement character, so which byte stood there is lost;
    // DecodeTextLine keeps it.
    return DecodeWindows1252(text, kReplacement);
}

std::string DecodeTextLine(std::string_view text)
{
    // UTF-8 is tried first because its check is strict: a lone byte E9 fails it and is then read
    // as "é".
    if (IsValidUtf8(text))
        return std::string(text);
    // The 0 keeps undefined bytes as control characters of the same number, which EncodeTextLine
    // can turn back into those bytes.
    return DecodeWindows1252(text, 0);
}

std::string EncodeTextLine(std::string_view text)
{
    // ASCII has the same bytes in both encodings, so there is nothing to convert.
    if (IsAsciiText(text))
        return std::string(text);
    int unmapped = 0;
    std::string bytes = EncodeSingleByte(text, ByteInWindows1252Line, &unmapped);
    // Bytes that are UTF-8 would be read as that, not as Windows-1252.
    if (unmapped > 0 || IsValidUtf8(bytes))
        return std::string(text);
    return bytes;
}

bool IsAsciiText(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; });
}

// Returns the whole character, or the single byte where the text is malformed; an empty result
// means the text fits. It uses the line mapping, so the controls of the five undefined bytes are
// accepted.
std::string FirstCharacterLackingInWindows1252(std::string_view text)
{
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t code = 0;
        const std::size_t length = SequenceLength(text, pos, &code);
        if (length == 0)
            return std::string(text.substr(pos, 1));
        if (ByteInWindows1252Line(code) < 0)
            return std::string(text.substr(pos, length));
        pos += length;
    }
    return {};
}

std::string RefuseCharacterLackingInWindows1252(std::string_view what, std::string_view text)
{
    const std::string lacking = FirstCharacterLackingInWindows1252(text);
    if (lacking.empty())
        return {};
    // Escaped, because the character may be a control or a malformed byte that the message could
    // not show.
    return "The " + std::string(what) + " holds the character \"" + EscapeControlCharacters(lacking) +
           "\", which the single-byte text of model files (Windows-1252) lacks.\nPlease type another character.";
}

std::size_t Utf16Length(std::string_view text)
{
    std::size_t units = 0;
    for (const char c : text)
        units += Utf16UnitsStartedBy(static_cast<unsigned char>(c));
    return units;
}

std::string_view CutToUtf16Length(std::string_view text, std::size_t limit)
{
    std::size_t units = 0;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        units += Utf16UnitsStartedBy(static_cast<unsigned char>(text[pos]));
        // The limit is tested on the byte that starts a character, so the cut never splits one:
        // "A" plus a four-byte character with limit 2 counts 1, then 3, and returns "A". The
        // result is a view into the caller's text and must not outlive it.
        if (units > limit)
            return text.substr(0, pos);
    }
    return text;
}

std::string CodePage437ToUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size() * 2);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // The table starts at byte 0x80; lower bytes, control codes included, are taken as ASCII.
        AppendUtf8(out, byte < 0x80 ? char32_t{byte} : char32_t{kCodePage437High[byte - 0x80]});
    }
    return out;
}

std::string Utf8ToCodePage437(std::string_view text, int* unmapped)
{
    const auto byte_of = [](char32_t code) {
        if (code < 0x80)
            return static_cast<int>(code);
        // The reverse of the decoder's lookup: the position in the table plus 0x80 is the byte.
        const int index = IndexIn(kCodePage437High, code);
        return index < 0 ? -1 : 0x80 + index;
    };
    return EncodeSingleByte(text, byte_of, unmapped);
}

std::string Utf8ToWindows1252(std::string_view text, int* unmapped)
{
    // Uses the strict mapping, unlike EncodeTextLine: the controls of the undefined bytes count as
    // unmapped and become '?'.
    return EncodeSingleByte(text, ByteInWindows1252, unmapped);
}

std::string DecodeDosTextLine(std::string_view text)
{
    // The same order as in DecodeTextLine, with code page 437 as the fallback for bytes that are
    // not UTF-8.
    if (IsValidUtf8(text))
        return std::string(text);
    return CodePage437ToUtf8(text);
}
