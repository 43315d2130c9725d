#include "foundation/text/text_encoding.h"

#include <gtest/gtest.h>

namespace {

// Older files came from Windows in its Western code page; a line that is not
// UTF-8 must still read as the characters the user typed, never as garbage
// bytes passed on into names.
struct SDecodeCase
{
    const char* name;
    std::string input;
    std::string expected;
};

TEST(TextEncoding, DecodesUtf8AsItIsAndOtherLinesAsWindows1252)
{
    const SDecodeCase cases[] = {
        {"plain ASCII", "Joint 1", "Joint 1"},
        {"UTF-8 e acute", "Ros\xC3\xA9", "Ros\xC3\xA9"},
        {"UTF-8 four-byte", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"1252 e acute", "Ros\xE9", "Ros\xC3\xA9"},
        {"1252 euro sign", "\x80 5", "\xE2\x82\xAC 5"},
        {"1252 degree sign", "45\xB0", "45\xC2\xB0"},
        {"1252 undefined byte", "a\x81", "a\xEF\xBF\xBD"},
        {"overlong UTF-8 slash is not UTF-8", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
        {"UTF-8 surrogate is not UTF-8", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
        {"truncated sequence", "ab\xC3", "ab\xC3\x83"},
    };
    for (const SDecodeCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(DecodeTextLine(row.input), row.expected);
    }
}

TEST(TextEncoding, ValidatesUtf8)
{
    EXPECT_TRUE(IsValidUtf8(""));
    EXPECT_TRUE(IsValidUtf8("\xF4\x8F\xBF\xBF"));   // U+10FFFF
    EXPECT_FALSE(IsValidUtf8("\xF4\x90\x80\x80"));  // above U+10FFFF
    EXPECT_FALSE(IsValidUtf8("\x80"));
    EXPECT_FALSE(IsValidUtf8("\xE0\x80\xAF"));      // overlong three-byte form
}

}  // namespace
