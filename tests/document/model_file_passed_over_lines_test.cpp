// A value line the reader passes over is lost at the next save: a line
// moved out of its section, a misspelt key, the first of a key given twice,
// a block past its section's count. The open names each with its line and
// reads the model as before; what the program writes reads without a word,
// with links (File > Open, Undo) and without (the Imports of properties).

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/document/model_file_fixtures.h"
#include "tests/document/supported_model.h"

namespace {

constexpr const char* kHorseshoe = "tunnel_horseshoe_rock_bolts.tkx";
constexpr const char* kHeading = "The model file holds values that could not be used as they stand:";

// A model's text as lines, to be edited as a user edits the file.
class ModelTextLines
{
public:
    explicit ModelTextLines(const std::string& text)
    {
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = text.find("\r\n", start);
            m_lines.push_back(text.substr(start, end - start));
            start = end + 2;
        }
    }
    // The 1-based number of the first line equal to `line` at or after line `from`.
    std::size_t Find(const std::string& line, std::size_t from = 1) const
    {
        for (std::size_t i = from - 1; i < m_lines.size(); ++i) {
            if (m_lines[i] == line)
                return i + 1;
        }
        ADD_FAILURE() << "no line " << line;
        return 0;
    }
    void Insert(std::size_t after, const std::string& line)
    {
        m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(after), line);
    }
    void Replace(const std::string& line, const std::string& by) { m_lines[Find(line) - 1] = by; }
    // Moves the line to just after `after`; its new number.
    std::size_t Move(const std::string& line, const std::string& after)
    {
        m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(Find(line) - 1));
        const std::size_t at = Find(after);
        Insert(at, line);
        return at + 1;
    }
    std::string Text() const
    {
        std::string text;
        for (const std::string& line : m_lines)
            text += line + "\r\n";
        return text;
    }

private:
    std::vector<std::string> m_lines;
};

std::string Note(std::size_t line, const std::string& text)
{
    return "line " + std::to_string(line) + ": " + text;
}

struct SEdited
{
    std::string text;
    std::string note;  // the one note the open gives
};

// The field report: the horseshoe's trend moved just after the stresses'
// end line opened as a trend of 0 without a word.
SEdited TrendBetweenSections()
{
    ModelTextLines lines(ExampleText(kHorseshoe));
    const std::size_t at = lines.Move("  tunnel trend: 120", "end stresses:");
    return {lines.Text(), Note(at, "\"tunnel trend: 120\" was not read: it stands outside every section")};
}

SEdited TrendInAnotherSection()
{
    ModelTextLines lines(ExampleText(kHorseshoe));
    const std::size_t at = lines.Move("  tunnel trend: 120", "  stress type: None");
    return {lines.Text(),
            Note(at, "\"tunnel trend: 120\" was not read: the section \"stresses\" has no such key there")};
}

SEdited MisspeltKey()
{
    ModelTextLines lines(ExampleText(kHorseshoe));
    lines.Replace("    cohesion: 0.1", "    cohesoin: 0.1");
    return {lines.Text(), Note(lines.Find("    cohesoin: 0.1"),
                               "\"cohesoin: 0.1\" was not read: the section \"materials\" has no such key there")};
}

// The later value wins, so the earlier line is the one named.
SEdited KeyGivenTwice()
{
    ModelTextLines lines(ExampleText(kHorseshoe));
    const std::size_t later = lines.Find("    tensile strength: 0") + 1;
    lines.Insert(later - 1, "    friction: 40");
    return {lines.Text(), Note(lines.Find("    friction: 35"), "\"friction: 35\" was not read: the key is given "
                                                                 "again at line " + std::to_string(later))};
}

// A second joint property block under a count of one is named once, by its
// header: none of its own lines is named.
SEdited BlockPastTheCount()
{
    ModelTextLines lines(ExampleText(kHorseshoe));
    const std::size_t at = lines.Find("end materials:") - 1;
    lines.Insert(at, "  material 2:");
    lines.Insert(at + 1, "    name: Second");
    lines.Insert(at + 2, "    cohesion: 0.2");
    lines.Insert(at + 3, "  end material 2:");
    return {lines.Text(),
            Note(at + 1, "\"material 2\" was not read: it lies past the count of the section \"materials\" (1)")};
}

// A bolt type's value moved into another type's block: no set takes it.
SEdited BoltValueInAnotherTypesBlock()
{
    ModelTextLines lines(ExampleText(kHorseshoe));
    const std::size_t at = lines.Find("      anchor capacity: 0.1") + 1;
    lines.Insert(at - 1, "      force: 12");
    return {lines.Text(),
            Note(at, "\"force: 12\" was not read: the section \"bolt properties\" has no such key there")};
}

TEST(ModelFilePassedOverLines, EachValueLineNoReadTakesIsNamedWithItsLineAndTheModelOpensAsBefore)
{
    const struct {
        const char* name;
        SEdited edited;
    } cases[] = {
        {"a line moved between two sections", TrendBetweenSections()},
        {"a line moved into another section", TrendInAnotherSection()},
        {"a misspelt key", MisspeltKey()},
        {"a key given twice in one block", KeyGivenTwice()},
        {"a block past its section's count", BlockPastTheCount()},
        {"a bolt value in another type's block", BoltValueInAnotherTypesBlock()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SupportedModel model;
        CModelFile file;
        model.Link(file);
        ASSERT_TRUE(file.ReadText(c.edited.text)) << file.GetErrorMessage();
        EXPECT_EQ(file.GetWarningMessage(), std::string(kHeading) + "\n- " + c.edited.note);
        EXPECT_EQ(model.document.section->GetVertexCount(), 15) << "the rest reads as before";
        EXPECT_EQ(file.m_content.joint_properties.GetSize(), 1);
    }
}

// What the passed-over lines held is not read: the trend keeps its
// default, the second friction wins, the block past the count adds nothing.
TEST(ModelFilePassedOverLines, ThePassedOverValuesAreNotTaken)
{
    CModelFile between;
    ASSERT_TRUE(between.ReadText(TrendBetweenSections().text));
    EXPECT_EQ(between.m_content.project_settings.GetTrend(), 0.0);
    CModelFile twice;
    ASSERT_TRUE(twice.ReadText(KeyGivenTwice().text));
    EXPECT_EQ(twice.m_content.joint_properties.GetProperty(0)->GetFrictionAngle(), 40.0);
    CModelFile past;
    ASSERT_TRUE(past.ReadText(BlockPastTheCount().text));
    EXPECT_EQ(past.m_content.joint_properties.GetProperty(0)->GetCohesion(), 0.1);
}

// Keys of earlier versions that the reader knows and ignores, a block
// header of no section and its end line say nothing.
std::string OlderKeysAndBareHeaders()
{
    ModelTextLines lines(ExampleText(kHorseshoe));
    lines.Insert(lines.Find("  tunnel length: 15"), "  custom tunnel length: yes");
    lines.Insert(lines.Find("  tunnel length: 15"), "  compute end wedges: yes");
    lines.Insert(lines.Find("  range type: Range of Trend and Plunge"), "  wedge selection: All Wedges");
    const std::size_t stresses = lines.Find("end stresses:");
    lines.Insert(stresses, "");
    lines.Insert(stresses + 1, "remarks:");
    lines.Insert(stresses + 2, "end remarks:");
    return lines.Text();
}

TEST(ModelFilePassedOverLines, WhatTheProgramWritesReadsWithoutAWordWithAndWithoutLinks)
{
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"the square example", ExampleText("tunnel_square_three_joints.tkx")},
        {"the horseshoe example", ExampleText(kHorseshoe)},
        {"a saved model", WriteFullModel(false)},
        {"a snapshot holding every section", WriteFullModel(true)},
        {"older keys and bare block headers", OlderKeysAndBareHeaders()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool linked : {true, false}) {
            SCOPED_TRACE(linked ? "with links" : "without links");
            SupportedModel model;
            CModelFile file;
            if (linked)
                model.Link(file);
            ASSERT_TRUE(file.ReadText(c.text)) << file.GetErrorMessage();
            EXPECT_EQ(file.GetWarningMessage(), "");
        }
    }
}

// A read without links (an Import) passes over the sections it does not
// take without a word, whatever they hold; the sections it takes are read
// as File > Open reads them.
TEST(ModelFilePassedOverLines, AReadWithoutLinksNamesNothingOfTheSectionsItDoesNotTake)
{
    ModelTextLines lines(ExampleText(kHorseshoe));
    lines.Insert(lines.Find("start installed bolt patterns:"), "  misspelt: 1");
    lines.Insert(lines.Find("geometry:"), "  numvert: 2");
    lines.Replace("    cohesion: 0.1", "    cohesoin: 0.1");
    CModelFile file;
    ASSERT_TRUE(file.ReadText(lines.Text()));
    EXPECT_EQ(file.GetWarningMessage(),
              std::string(kHeading) + "\n- " +
                  Note(lines.Find("    cohesoin: 0.1"),
                       "\"cohesoin: 0.1\" was not read: the section \"materials\" has no such key there"));
}

// A file of a hundred thousand unknown lines opens with the first twenty
// named and the rest counted.
TEST(ModelFilePassedOverLines, ManyPassedOverLinesAreCounted)
{
    std::string text = kModelHeader;
    for (int i = 0; i < 100000; ++i)
        text += "  unknown key: " + std::to_string(i) + "\r\n";
    CModelFile file;
    ASSERT_TRUE(file.ReadText(text));
    const std::string warning = file.GetWarningMessage();
    EXPECT_EQ(warning.rfind("\n- and 99980 more"), warning.size() - std::string("\n- and 99980 more").size());
    EXPECT_NE(warning.find("- line 22: \"unknown key: 19\" was not read: it stands outside every section\n"),
              std::string::npos)
        << warning;
}

}  // namespace
