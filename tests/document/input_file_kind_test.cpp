/*
 * Checks how the text of a file is sorted into model, DOS input or unknown, and how the refusal of
 * an unknown file is worded. A table pairs each text with its expected kind, and many rows differ
 * from an accepted one in a single detail. The message test covers file names, including one that
 * holds control characters.
 */
#include "document/input_file_kind.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace {

// File > Open used to hand every file without the exact model header to the
// DOS reader: a DXF opened by mistake was answered with a DOS scan error, a
// model with a byte-order mark or a capitalised header was refused as a DOS
// file. The first lines now tell the three kinds apart.
struct SKindCase
{
    const char* name;
    // A std::string and not a char pointer, since some rows hold zero bytes.
    std::string text;
    EInputFileKind kind;
};

TEST(InputFileKind, TheFirstLinesTellTheKind)
{
    // Once the lines starting with * are passed over, the title comes first and the count, here 4,
    // second.
    const std::string dos = "* Job Description\r\nTunnel 7, km 3\r\n* Number of lines forming the excavation\r\n"
                            "4\r\n* |------|\r\n      1   0 0 6 0\r\n";
    // The first two lines are 0 and SECTION, so no number stands where a DOS file has its count.
    const std::string dxf = "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1009\n  0\nENDSEC\n  0\nEOF\n";
    const std::string settings = "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Stravik\\Teskra 3.0]\r\n"
                                 "\"InitialView\"=dword:00000001\r\n";
    // Literals are split after some escapes because the next character would be read as part of
    // them: \x7F followed by E, or \0 followed by 3. The s suffix keeps the text beyond a zero
    // byte; without it the binary row would lose its line with the 3, and its refusal would prove
    // less. Ctrl+Z ends the text: bytes after it change nothing, but a count behind it is not
    // seen, which leaves a title alone.
    const SKindCase cases[] = {
        {"the model header", "teskra model:\r\n  version: 3.009\r\n", EInputFileKind::Model},
        {"the header in capitals", "TESKRA MODEL:\n  version: 3.009\n", EInputFileKind::Model},
        {"a UTF-8 byte-order mark", "\xEF\xBB\xBFteskra model:\r\n  version: 3.009\r\n", EInputFileKind::Model},
        {"the header alone, no line end", "teskra model:", EInputFileKind::Model},
        {"a DOS input file", dos, EInputFileKind::DosInput},
        {"a DOS file with a code-page 437 degree sign", "title\n* |    (\xF8)   |\n3\n", EInputFileKind::DosInput},
        {"a DOS file whose count line is damaged further on", "title\n2 lines\n", EInputFileKind::DosInput},
        {"blanks before the model header", "  teskra model:\r\n  version: 3.009\r\n", EInputFileKind::Unknown},
        {"an empty file", "", EInputFileKind::Unknown},
        {"comments only", "* a\n\n* b\n", EInputFileKind::Unknown},
        {"a title alone", "Tunnel 7\n", EInputFileKind::Unknown},
        {"a DXF drawing", dxf, EInputFileKind::Unknown},
        {"a settings file", settings, EInputFileKind::Unknown},
        {"binary bytes", "\x7F" "ELF\x02\x01\x01\0\0\0\n3\n"s, EInputFileKind::Unknown},
        {"a UTF-16 text", "t\0i\0t\0l\0e\0\n\0" "3\0\n\0"s, EInputFileKind::Unknown},
        {"an escape sequence in the title", "\x1B[2Jtitle\n3\n", EInputFileKind::Unknown},
        {"a DOS file ended by Ctrl+Z", dos + "\x1A", EInputFileKind::DosInput},
        {"a DOS file with bytes after its Ctrl+Z", dos + "\x1A\x7F" "ELF\x02\x01\0\0\x1B[2J"s, EInputFileKind::DosInput},
        {"Ctrl+Z before the count", "title\n\x1A" "3\n", EInputFileKind::Unknown},
    };
    for (const SKindCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ClassifyInputText(row.text), row.kind);
    }
}

TEST(InputFileKind, TheRefusalNamesTheFileEscaped)
{
    // Only the last part of the path is named.
    EXPECT_EQ(FormatNotAnInputFileMessage("/home/user/drawing.dxf"),
              "drawing.dxf is not a Teskra model or DOS input file.");
    // The doubled backslashes expect visible text: the single byte 1B comes out as the four
    // characters \x1B.
    EXPECT_EQ(FormatNotAnInputFileMessage("/tmp/a\x1B]0;title\x07.tkx"),
              "a\\x1B]0;title\\x07.tkx is not a Teskra model or DOS input file.");
}

}  // namespace
