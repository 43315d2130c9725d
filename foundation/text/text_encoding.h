#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Older model and input files were written in the Windows-1252 code page;
// the program itself keeps text as UTF-8.

// Well-formed UTF-8: no stray continuation bytes, no overlong forms, no
// surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);
// Each byte as its Windows-1252 character in UTF-8; the five bytes the code
// page leaves undefined become U+FFFD.
std::string Windows1252ToUtf8(std::string_view text);
// The text itself when it is valid UTF-8, otherwise read as Windows-1252,
// the five undefined bytes as the C1 controls of their numbers (0x81 as
// U+0081), so that EncodeTextLine gives every byte back.
std::string DecodeTextLine(std::string_view text);
// The line as DecodeTextLine reads it back: in Windows-1252 when every
// character has its byte there (U+0081, U+008D, U+008F, U+0090 and U+009D
// the undefined bytes of those numbers) and those bytes are not UTF-8 that
// would read as other text ("\xC3\xA9" for the two characters of "Ã©");
// otherwise the text itself (UTF-8).
std::string EncodeTextLine(std::string_view text);
// True when every byte is below 0x80: text EncodeTextLine gives back as it is.
bool IsAsciiText(std::string_view text);
// The first character of the text that has no byte in a model file line's
// Windows-1252 (as UTF-8), empty when they all have one. The table is the one
// EncodeTextLine writes with: U+0081, U+008D, U+008F, U+0090 and U+009D, the
// five undefined bytes read from a file, are those bytes. A byte that is not
// well-formed UTF-8 counts as lacking.
std::string FirstCharacterLackingInWindows1252(std::string_view text);
// The message that refuses a typed text (`what`: "title", "name") holding a
// character the file format's single-byte text lacks, so that a model keeps
// to it; empty when the text holds none. A text read from a file with one of
// the five undefined bytes passes, and is written back with that byte.
std::string RefuseCharacterLackingInWindows1252(std::string_view what, std::string_view text);
// The length of the text as a text edit counts it (UTF-16 units: one per
// character, two for one beyond U+FFFF), and the text cut to at most
// `limit` of them on a character boundary.
std::size_t Utf16Length(std::string_view text);
std::string_view CutToUtf16Length(std::string_view text, std::size_t limit);
// The characters Windows-1252 holds as its bytes (bitmap fonts are built
// for its 256 codes); any other character, and any byte that is not
// well-formed UTF-8, becomes '?', counted in `unmapped`.
std::string Utf8ToWindows1252(std::string_view text, int* unmapped = nullptr);

// The older DOS input files use code page 437 (box lines, the degree sign as
// byte 0xF8, the superscript two as 0xFD).
std::string CodePage437ToUtf8(std::string_view text);
// The characters code page 437 holds as its bytes; any other character (and
// any byte that is not well-formed UTF-8) becomes '?', counted in `unmapped`.
std::string Utf8ToCodePage437(std::string_view text, int* unmapped = nullptr);
// The text itself when it is valid UTF-8, otherwise read as code page 437.
std::string DecodeDosTextLine(std::string_view text);

// The text with every control character written as an escape, so that text
// taken from a file can be quoted on a terminal or in a log without acting
// on it: tab, CR and LF as "\t", "\r", "\n", the other C0 controls and DEL as
// "\x1B", the C1 controls U+0080-U+009F as "\u009B", and bytes that are not
// well-formed UTF-8 as "\xFF". With keepLayout, LF and tab stay as they are.
std::string EscapeControlCharacters(std::string_view text, bool keepLayout = false);
