/*
 * Feeds CModelTextReader short texts and checks plain line reading, the search for one of several
 * keys and the search for a numbered item. All three move one shared position forward, so each
 * expectation starts where the previous call stopped. When a search returns -1, GetLastStop tells
 * what ended it.
 */
#include "document/model_text_reader.h"

#include <gtest/gtest.h>

namespace {

TEST(ModelTextReader, CrLfAndLfLinesReadAlike)
{
    // Only the second text ends in a line break: a last line without one is still read, and a
    // final one adds no empty line.
    CModelTextReader crlf("a\r\nb: 1\r\n\r\nc");
    CModelTextReader lf("a\nb: 1\n\nc\n");
    for (CModelTextReader* reader : {&crlf, &lf}) {
        EXPECT_EQ(reader->NextLine(), "a");
        EXPECT_EQ(reader->NextLine(), "b: 1");
        EXPECT_EQ(reader->NextLine(), "");
        EXPECT_EQ(reader->NextLine(), "c");
        EXPECT_FALSE(reader->NextLine());
    }
}

TEST(ModelTextReader, ALineThatIsNotUtf8IsReadAsWindows1252)
{
    // The byte order mark is dropped. A lone E9 is invalid UTF-8, so that line alone is converted,
    // giving C3 A9.
    CModelTextReader reader("\xEF\xBB\xBFname: Ros\xC3\xA9\nname: Ros\xE9\n");
    EXPECT_EQ(reader.NextLine(), "name: Ros\xC3\xA9");
    EXPECT_EQ(reader.NextLine(), "name: Ros\xC3\xA9");
}

TEST(ModelTextReader, ScanTrimsBlanksAndTrailingColonsAndIgnoresCase)
{
    CModelTextReader reader("  unknown: 1\n\n  Gamma Rock: 2.6::  \n  gamma water : 1\nend thing:\nafter: 1\n");
    const std::vector<std::string> keys{"gamma water", "gamma rock"};
    std::string line;
    // The result is the index into keys, not a line count.
    EXPECT_EQ(reader.FindSection(keys, line, "end thing"), 1);
    EXPECT_EQ(line, "Gamma Rock: 2.6");
    // "gamma water " ends in a blank before its colon and matches nothing.
    EXPECT_EQ(reader.FindSection(keys, line, "end thing"), -1);
    EXPECT_EQ(reader.GetLastStop(), CModelTextReader::EStop::Terminator);
    EXPECT_EQ(reader.NextLine(), "after: 1");
}

TEST(ModelTextReader, ASectionWithoutItsEndLineStopsAtTheNextSectionHeader)
{
    CModelTextReader reader("  num: 1\nstart joints:\n  num: 3\n");
    reader.SetSectionNames({"start materials", "start joints"});
    std::string line;
    EXPECT_EQ(reader.FindSection({"other"}, line, "end materials"), -1);
    EXPECT_EQ(reader.GetLastStop(), CModelTextReader::EStop::NextSection);
    // Unlike an end line, which is consumed, the next header stays unread for whoever reads that
    // section.
    EXPECT_EQ(reader.NextLine(), "start joints:");
}

TEST(ModelTextReader, NumberedItemsMatchOnlyNumbersUpToTheCount)
{
    CModelTextReader reader("  material 05:\n  material 4:\n  Material 2:\nend materials:\n");
    std::string line;
    // 5 and 4 exceed the count of 3 and are skipped; the item's own number is returned.
    EXPECT_EQ(reader.FindNumberedItem("material", 3, line, "end materials"), 2);
    EXPECT_EQ(reader.FindNumberedItem("material", 3, line, "end materials"), -1);
    EXPECT_EQ(reader.GetLastStop(), CModelTextReader::EStop::Terminator);
}

}  // namespace
