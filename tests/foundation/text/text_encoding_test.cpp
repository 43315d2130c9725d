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
        {"1252 undefined byte as its C1 control", "a\x81\x9D", "a\xC2\x81\xC2\x9D"},
        {"overlong UTF-8 slash is not UTF-8", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
        {"UTF-8 surrogate is not UTF-8", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
        {"truncated sequence", "ab\xC3", "ab\xC3\x83"},
    };
    for (const SDecodeCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(DecodeTextLine(row.input), row.expected);
    }
}

// "Tunnel Süd 45° étude" as UTF-8 and as the format's single-byte text.
const std::string kSouthUtf8 = "Tunnel S\xC3\xBC" "d 45\xC2\xB0 \xC3\xA9tude";
const std::string kSouth1252 = "Tunnel S\xFC" "d 45\xB0 \xE9tude";

// A line goes out in Windows-1252 wherever that reads back as the same text,
// and in UTF-8 where it would not: a character the code page lacks, or bytes
// that are UTF-8 of other characters ("Ã©" is C3 A9 in Windows-1252, which
// UTF-8 reads as "é").
TEST(TextEncoding, EncodesALineInWindows1252WhereItReadsBackAndInUtf8Elsewhere)
{
    const SDecodeCase cases[] = {
        {"plain ASCII", "  title: \"A\"", "  title: \"A\""},
        {"accents and the degree sign", kSouthUtf8, kSouth1252},
        {"euro sign and curly quote", "\xE2\x82\xAC \xE2\x80\x99", "\x80 \x92"},
        {"the undefined bytes' C1 controls", "a\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D\xC3\xA9",
         "a\x81\x8D\x8F\x90\x9D\xE9"},
        {"bytes that read back as UTF-8", "\xC3\x83\xC2\xA9", "\xC3\x83\xC2\xA9"},
        {"a Greek letter", "\xCF\x83" "1", "\xCF\x83" "1"},
        {"one Greek letter among accents", "\xC3\xA9 \xCF\x83", "\xC3\xA9 \xCF\x83"},
        {"another C1 control", "\xC3\xA9\xC2\x85", "\xC3\xA9\xC2\x85"},
    };
    for (const SDecodeCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(EncodeTextLine(row.input), row.expected);
        EXPECT_EQ(DecodeTextLine(EncodeTextLine(row.input)), row.input);
    }
}

// A single-byte line read and written again keeps every byte, the five the
// code page leaves undefined among them.
TEST(TextEncoding, EveryWindows1252ByteSurvivesReadingAndWriting)
{
    std::string all;
    for (int byte = 1; byte < 256; ++byte)
        all += static_cast<char>(byte);
    ASSERT_FALSE(IsValidUtf8(all));
    EXPECT_EQ(EncodeTextLine(DecodeTextLine(all)), all);
    EXPECT_EQ(EncodeTextLine(DecodeTextLine(kSouth1252)), kSouth1252);
}

// The check asks what the line writer asks: a character with no byte in the
// file's single-byte text. The five bytes Windows-1252 leaves undefined read
// from a file as the C1 controls of their numbers, which the writer gives
// back as those bytes; a title holding one was refused at every edit,
// naming a character the user never typed.
TEST(TextEncoding, FindsTheFirstCharacterWindows1252Lacks)
{
    const SDecodeCase cases[] = {
        {"all in the code page", kSouthUtf8 + "\xE2\x82\xAC", ""},
        {"a Greek letter", "\xCF\x83" "1 \xE2\x94\x82", "\xCF\x83"},
        {"after others", "ab\xE2\x94\x82", "\xE2\x94\x82"},
        {"the undefined bytes' C1 controls", "a\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D", ""},
        {"a C1 control whose byte is a character", "a\xC2\x85", "\xC2\x85"},
        {"the first C1 control", "a\xC2\x80", "\xC2\x80"},
        {"a byte that is not UTF-8", "a\xE9", "\xE9"},
    };
    for (const SDecodeCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FirstCharacterLackingInWindows1252(row.input), row.expected);
    }
}

// Each of the five undefined bytes, read from a file in a title that is then
// edited: the edit is taken and the line is written with the byte as read.
TEST(TextEncoding, AnEditedTextWithAnUndefinedByteIsTakenAndKeepsTheByte)
{
    for (const char byte : {'\x81', '\x8D', '\x8F', '\x90', '\x9D'}) {
        SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(byte)));
        const std::string read = DecodeTextLine(std::string("North ") + byte + " portal");
        const std::string edited = read + "!";
        EXPECT_EQ(RefuseCharacterLackingInWindows1252("title", edited), "");
        EXPECT_EQ(EncodeTextLine(edited), std::string("North ") + byte + " portal!");
        EXPECT_NE(RefuseCharacterLackingInWindows1252("title", edited + "\xCF\x83"), "");
    }
}

// A text edit counts UTF-16 units: a character beyond U+FFFF takes two, and a
// text is never cut inside a character.
TEST(TextEncoding, CutsToATextEditsLengthOnACharacterBoundary)
{
    struct SCutCase
    {
        const char* name;
        std::string text;
        std::size_t limit;
        std::size_t length;
        std::string kept;
    };
    const std::string emoji = "\xF0\x9F\x98\x80";
    const SCutCase cases[] = {
        {"short enough", "abc", 3, 3, "abc"},
        {"ASCII", "abcdef", 4, 6, "abcd"},
        {"two-byte characters count one", "\xC3\xA9\xC3\xA9\xC3\xA9", 2, 3, "\xC3\xA9\xC3\xA9"},
        {"three-byte characters count one", "\xE2\x82\xAC\xE2\x82\xAC", 1, 2, "\xE2\x82\xAC"},
        {"a four-byte character counts two", "a" + emoji + "b", 3, 4, "a" + emoji},
        {"half a four-byte character is not kept", "a" + emoji, 2, 3, "a"},
        {"nothing", "", 0, 0, ""},
    };
    for (const SCutCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Utf16Length(row.text), row.length);
        EXPECT_EQ(CutToUtf16Length(row.text, row.limit), row.kept);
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

// Code page 437 as published for the DOS code page: 0x82 e acute (U+00E9),
// 0xB3 the light vertical box line (U+2502), 0xE1 sharp s (U+00DF), 0xF8 the
// degree sign (U+00B0), 0xFD superscript two (U+00B2), 0xFF no-break space.
TEST(TextEncoding, CodePage437BothWays)
{
    const std::string dos = "A\x82\xB3\xE1\xF8\xFD\xFF";
    const std::string utf8 = "A\xC3\xA9\xE2\x94\x82\xC3\x9F\xC2\xB0\xC2\xB2\xC2\xA0";
    EXPECT_EQ(CodePage437ToUtf8(dos), utf8);
    int unmapped = -1;
    EXPECT_EQ(Utf8ToCodePage437(utf8, &unmapped), dos);
    EXPECT_EQ(unmapped, 0);
    // Every byte survives the trip through UTF-8.
    std::string all;
    for (int byte = 1; byte < 256; ++byte)
        all += static_cast<char>(byte);
    EXPECT_EQ(Utf8ToCodePage437(CodePage437ToUtf8(all)), all);
    // The euro sign and a CJK character have no byte; a stray byte neither.
    EXPECT_EQ(Utf8ToCodePage437("\xE2\x82\xAC x \xE5\x9D\x91 \x80", &unmapped), "? x ? ?");
    EXPECT_EQ(unmapped, 3);
    EXPECT_EQ(DecodeDosTextLine("\xF8"), "\xC2\xB0");
    EXPECT_EQ(DecodeDosTextLine("\xC2\xB0"), "\xC2\xB0");
}

// Text quoted from a file reaches terminals and logs: an escape sequence in
// a model's line ("\x1B[2J" clears the screen, "\x9B" is the one-byte CSI of
// 8-bit terminals) must arrive as visible text, printable text unchanged.
struct SEscapeCase
{
    const char* name;
    std::string input;
    bool keepLayout;
    std::string expected;
};

TEST(TextEncoding, EscapesEveryControlCharacter)
{
    const SEscapeCase cases[] = {
        {"plain text and punctuation", "gamma rock: 2.6 \\ \"x\"", false, "gamma rock: 2.6 \\ \"x\""},
        {"an ANSI clear-screen sequence", "a\x1B[2Jb", false, "a\\x1B[2Jb"},
        {"NUL, BEL, DEL", std::string("\0\a\x7F", 3), false, "\\x00\\x07\\x7F"},
        {"tab, CR and LF in one line", "a\tb\r\n", false, "a\\tb\\r\\n"},
        {"tab and LF kept for a report", "a\tb\r\nc", true, "a\tb\\r\nc"},
        {"the C1 control CSI in UTF-8", "x\xC2\x9B" "31m", false, "x\\u009B31m"},
        {"a lone CSI byte", "x\x9B" "31m", false, "x\\x9B31m"},
        {"an invalid lead byte and a cut sequence", "\xFF\xE2\x82", false, "\\xFF\\xE2\\x82"},
        {"letters beyond ASCII", "\xC3\xB6stra \xC2\xB0 \xE2\x82\xAC \xF0\x9F\x98\x80", false,
         "\xC3\xB6stra \xC2\xB0 \xE2\x82\xAC \xF0\x9F\x98\x80"},
        {"no-break space, the first character after C1", "\xC2\xA0", false, "\xC2\xA0"},
    };
    for (const SEscapeCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(EscapeControlCharacters(row.input, row.keepLayout), row.expected);
    }
}

// Whatever the input, the result holds no byte a terminal acts on.
TEST(TextEncoding, EscapedTextHoldsNoControlByte)
{
    std::string all;
    for (int byte = 0; byte < 256; ++byte)
        all += static_cast<char>(byte);
    all += "\xC2\x80\xC2\x9F";
    const std::string escaped = EscapeControlCharacters(all);
    for (const char c : escaped) {
        const auto byte = static_cast<unsigned char>(c);
        EXPECT_FALSE(byte < 0x20 || byte == 0x7F) << int(byte);
    }
    EXPECT_TRUE(IsValidUtf8(escaped));
    EXPECT_EQ(escaped.find("\xC2\x80"), std::string::npos);
}

// Windows-1252 as published: 0x80 the euro sign (U+20AC), 0x92 the right
// single quotation mark (U+2019), 0x9F Y with diaeresis (U+0178), 0xB0 the
// degree sign and 0xE9 e acute (the Latin-1 half maps to itself).
TEST(TextEncoding, Windows1252FromUtf8)
{
    const std::string utf8 = "W\xE2\x82\xAC\xE2\x80\x99\xC5\xB8\xC2\xB0\xC3\xA9";
    int unmapped = -1;
    EXPECT_EQ(Utf8ToWindows1252(utf8, &unmapped), "W\x80\x92\x9F\xB0\xE9");
    EXPECT_EQ(unmapped, 0);
    // Every defined byte survives the trip through UTF-8; the five undefined
    // ones (0x81, 0x8D, 0x8F, 0x90, 0x9D) come back as U+FFFD and then '?'.
    std::string all;
    std::string expected;
    for (int byte = 1; byte < 256; ++byte) {
        all += static_cast<char>(byte);
        const bool undefined = byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
        expected += undefined ? '?' : static_cast<char>(byte);
    }
    EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(all), &unmapped), expected);
    EXPECT_EQ(unmapped, 5);
    // A box line, a CJK character, a C1 control (U+0085) and a stray byte have no byte.
    EXPECT_EQ(Utf8ToWindows1252("\xE2\x94\x82\xE5\x9D\x91\xC2\x85\x80", &unmapped), "????");
    EXPECT_EQ(unmapped, 4);
}

}  // namespace
