/*
 * Builds RTF text: UTF-8 input is decoded, escaped and appended as paragraphs to one growing
 * string. CReportRtfBuffer needs its calls in the order Begin, AddParagraph for each line, End,
 * TakeText, because Begin discards earlier contents and opens the brace that End closes.
 */
#include "document/rtf_text.h"

#include <cstdint>
#include <string>

namespace {

// Decodes one UTF-8 character at text[i]; a byte that does not start a
// well-formed sequence is taken on its own as Latin-1.
char32_t DecodeUtf8(const std::string& text, std::size_t& i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    int length = 0;
    char32_t code = 0;
    // C0, C1 and F5 upwards never start a valid sequence and keep length 0, as does ASCII, which
    // is returned unchanged. For the bytes C3 A9 the code starts as 3 and ends as (3 << 6) | 0x29
    // = 0xE9.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
    }
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
        ++i;
        return lead;
    }
    for (int k = 1; k < length; ++k) {
        const unsigned char next = byte(i + static_cast<std::size_t>(k));
        if ((next & 0xC0u) != 0x80u) {
            // Only the lead byte is consumed on failure, so the bytes after it are decoded afresh.
            ++i;
            return lead;
        }
        code = (code << 6) | (next & 0x3Fu);
    }
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++i;
        return lead;
    }
    i += static_cast<std::size_t>(length);
    return code;
}

void AppendUnit(std::string& out, unsigned unit)
{
    // RTF parameters are signed 16-bit numbers.
    const int value = unit > 0x7FFF ? static_cast<int>(unit) - 0x10000 : static_cast<int>(unit);
    out += "\\u" + std::to_string(value) + "?";
}

void AppendParagraphStyle(std::string& out, bool bold, bool italic, bool underline, bool on)
{
    if (bold)
        out += on ? "\\b" : "\\b0";
    if (italic)
        out += on ? "\\i" : "\\i0";
    if (underline)
        out += on ? "\\ul" : "\\ul0";
}

const char* const kIndentBlanks = "     ";

}  // namespace

std::string EscapeRtfText(const std::string& utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t code = DecodeUtf8(utf8, i);
        if (code == '\\' || code == '{' || code == '}') {
            out += '\\';
            out += static_cast<char>(code);
        } else if (code == '\t') {
            out += "\\tab ";
        } else if (code == '\n') {
            out += "\\line ";
        } else if (code < 0x20 || code == 0x7F) {
            continue;
        } else if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x10000) {
            AppendUnit(out, static_cast<unsigned>(code));
        } else {
            const char32_t offset = code - 0x10000;
            AppendUnit(out, 0xD800u + static_cast<unsigned>(offset >> 10));
            AppendUnit(out, 0xDC00u + static_cast<unsigned>(offset & 0x3FFu));
        }
    }
    return out;
}

void CReportRtfBuffer::Begin()
{
    m_text = "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\farial Arial;}}\n"
             "{\\colortbl\\red0\\green0\\blue0;}\n"
             "\\deflang1033\\plain\\f3\\fs14     ";
}

void CReportRtfBuffer::AddParagraph(const std::string& text, int points, int indent, bool bold, bool italic,
                                    bool underline)
{
    m_text += "\n\\par\\plain\\f3\\fs14";
    // The blanks are set at 7 points (\fs counts half-points) whatever the text size, so equal
    // indents line up. Indent 0 still gives one group, whose first blank only ends the \fs14
    // control word.
    for (int i = 0; i <= indent; ++i)
        m_text += kIndentBlanks;
    m_text += "\\plain\\f3\\fs" + std::to_string(2 * points);
    AppendParagraphStyle(m_text, bold, italic, underline, true);
    // The leading space ends the last control word; without it a plain text "12" after "\fs20"
    // would read as size 2012.
    m_text += " " + EscapeRtfText(text) + " ";
    AppendParagraphStyle(m_text, bold, italic, underline, false);
}

void CReportRtfBuffer::End()
{
    m_text += "\n\\par }";
}

std::string CReportRtfBuffer::TakeText()
{
    std::string text;
    // Swapping with a fresh string is sure to leave the buffer empty, which a move does not
    // promise.
    text.swap(m_text);
    return text;
}
