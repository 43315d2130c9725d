#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "document/keyword_file_reader.h"
#include "platform/recording_prompts.h"
#include "tests/platform/temp_folder.h"

namespace {

using teskra::platform::MessageIcon;
using teskra::platform::RecordingPrompts;
using teskra::platform::TempFolder;
using teskra::platform::WriteFileText;

// A reader whose format is the test's own parse step.
class ScriptedReader : public CKeywordFileReader
{
public:
    std::function<void(ScriptedReader&)> parse;
    int error_hook_calls = 0;

    using CKeywordFileReader::Fail;
    using CKeywordFileReader::ParseLongs;
    using CKeywordFileReader::ReadDoubles;
    using CKeywordFileReader::ReadLine;
    using CKeywordFileReader::ReadLongs;
    using CKeywordFileReader::ReadNumbers;

protected:
    bool Parse() override
    {
        parse(*this);
        return true;
    }
    void OnReadError() override { ++error_hook_calls; }
};

struct KeywordReaderTest : ::testing::Test {
    // Writes the text and reads it with the parse step; the result of Read.
    bool ReadText(const std::string& text, std::function<void(ScriptedReader&)> parse)
    {
        path = (folder.path() / "input.dat").string();
        WriteFileText(path, text);
        reader.parse = std::move(parse);
        reader.SetPrompts(&prompts);
        return reader.Read(path, true);
    }

    TempFolder folder;
    std::string path;
    RecordingPrompts prompts;
    ScriptedReader reader;
};

TEST_F(KeywordReaderTest, ReportsAScanErrorWithItsLineTextCodeAndFile)
{
    // Six lines of comments and blanks, then a line with two numbers where
    // three are wanted: the failure is on physical line 7.
    const std::string text = "* head\n\n* more\n*\n\n* last\n1.5 2.5\n";
    double a = 0, b = 0, c = 0;
    EXPECT_FALSE(ReadText(text, [&](ScriptedReader& r) { r.ReadDoubles({&a, &b, &c}); }));
    const std::string expected = "\nFile could not be read.\nLine with problem was: 7\n1.5 2.5\n"
                                 "Error Code: 1 ( ERROR_SCAN )\nFile: " + path;
    EXPECT_EQ(reader.GetErrorMessage(), expected);
    ASSERT_EQ(prompts.records().size(), 1u);
    EXPECT_EQ(prompts.records()[0].message.text, expected);
    EXPECT_EQ(prompts.records()[0].message.icon, MessageIcon::Warning);
    EXPECT_EQ(reader.error_hook_calls, 1);
}

// The message quotes the line that failed; a line holding a terminal
// escape sequence (here one that clears the screen) must reach the message
// box, a terminal or a log as visible text.
TEST_F(KeywordReaderTest, TheQuotedLineHasItsControlCharactersEscaped)
{
    double a = 0, b = 0;
    EXPECT_FALSE(ReadText("\x1B[2J\x1B[H 7\x07\n", [&](ScriptedReader& r) { r.ReadDoubles({&a, &b}); }));
    const std::string expected = "\nFile could not be read.\nLine with problem was: 1\n\\x1B[2J\\x1B[H 7\\x07\n"
                                 "Error Code: 1 ( ERROR_SCAN )\nFile: " + path;
    EXPECT_EQ(reader.GetErrorMessage(), expected);
}

TEST_F(KeywordReaderTest, CountsEveryPhysicalLineInTheLineNumber)
{
    // Data on the fifth line, after comments and an empty line, CR LF ends.
    const std::string text = "* a\r\n\r\n* b\r\n* c\r\n42 7\r\n";
    long first = 0, second = 0;
    int line = 0;
    EXPECT_TRUE(ReadText(text, [&](ScriptedReader& r) {
        r.ReadLongs({&first, &second});
        line = r.GetLineNumber();
    }));
    EXPECT_EQ(line, 5);
    EXPECT_EQ(first, 42);
    EXPECT_EQ(second, 7);
    EXPECT_TRUE(reader.GetErrorMessage().empty());
}

TEST_F(KeywordReaderTest, EndOfFileIsAReadErrorOneLinePastTheLast)
{
    // Three lines, none of them data: the reader has counted all three and
    // stands on line 4 when the file ends.
    EXPECT_FALSE(ReadText("* only\n\n* comments\n", [](ScriptedReader& r) { r.ReadLine(); }));
    EXPECT_NE(reader.GetErrorMessage().find("Line with problem was: 4\n\nError Code: 0 ( ERROR_READ )\n"),
              std::string::npos)
        << reader.GetErrorMessage();
}

struct ScanCase {
    const char* name;
    const char* line;
    bool accepted;
};

// Numbers are whole blank-separated words; anything glued to a number, a
// comma decimal, a missing field or a value that is not finite is refused
// rather than half read.
TEST_F(KeywordReaderTest, ScansOnlyWholeFiniteNumbersAndIgnoresWhatFollows)
{
    const ScanCase cases[] = {
        {"number then word", "12 abc", false},
        {"third number ignored", "1 2 3", true},
        {"trailing words ignored", "1e2 -0.5 metres", true},
        {"tabs separate", "\t1\t2", true},
        {"one field only", "7", false},
        {"comma decimal", "1,5 2", false},
        {"unit glued to a number", "5m 2", false},
        {"infinity", "inf 2", false},
        {"not a number", "nan 2", false},
        {"overflow", "1e999 2", false},
    };
    for (const ScanCase& row : cases) {
        SCOPED_TRACE(row.name);
        double a = 0, b = 0;
        ScriptedReader local;
        local.parse = [&](ScriptedReader& r) { r.ReadDoubles({&a, &b}); };
        const std::string file = (folder.path() / "scan.dat").string();
        WriteFileText(file, std::string(row.line) + "\n");
        EXPECT_EQ(local.Read(file, false), row.accepted);
        if (!row.accepted) {
            EXPECT_NE(local.GetErrorMessage().find("( ERROR_SCAN )"), std::string::npos);
        }
    }
}

TEST_F(KeywordReaderTest, LongFieldsRefuseFractions)
{
    long count = 0;
    double x = 0;
    EXPECT_FALSE(ReadText("3.5 1\n", [&](ScriptedReader& r) { r.ReadNumbers(&count, {&x}); }));
    EXPECT_NE(reader.GetErrorMessage().find("( ERROR_SCAN )"), std::string::npos);
}

TEST_F(KeywordReaderTest, NotesKeywordsOnlyInCommentLines)
{
    bool in_comment = false;
    bool in_data = false;
    bool unregistered = true;
    EXPECT_TRUE(ReadText("1 Metric\n* | Metric|(Tonne/m3)|\n2\n", [&](ScriptedReader& r) {
        r.AddKeyword("Metric");
        r.AddKeyword("Imperial");
        long value = 0;
        r.ReadLongs({&value});
        in_data = r.IsKeywordFound("Metric");
        r.ReadLongs({&value});
        in_comment = r.IsKeywordFound("Metric");
        unregistered = r.IsKeywordFound("English");
    }));
    EXPECT_FALSE(in_data);
    EXPECT_TRUE(in_comment);
    EXPECT_FALSE(unregistered);
}

TEST_F(KeywordReaderTest, NamesCodesItDoesNotKnowAsUnknown)
{
    EXPECT_FALSE(ReadText("data\n", [](ScriptedReader& r) {
        r.ReadLine();
        ScriptedReader::Fail(7);
    }));
    EXPECT_NE(reader.GetErrorMessage().find("Error Code: 7 - Unknown\nFile: "), std::string::npos);
}

TEST_F(KeywordReaderTest, MissingFileFailsSilentlyWhenNotReporting)
{
    reader.SetPrompts(&prompts);
    reader.parse = [](ScriptedReader&) {};
    EXPECT_FALSE(reader.Read((folder.path() / "absent.dat").string(), false));
    EXPECT_TRUE(prompts.records().empty());
    EXPECT_FALSE(reader.GetErrorMessage().empty());
    EXPECT_TRUE(reader.Read((folder.path() / "absent.dat").string(), true) == false);
    EXPECT_EQ(prompts.records().size(), 1u);
}

}  // namespace
