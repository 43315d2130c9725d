#include <gtest/gtest.h>

#include "tests/document/model_file_fixtures.h"
#include "tests/document/supported_model.h"

namespace {

std::string HorseshoeText()
{
    return ExampleText("tunnel_horseshoe_rock_bolts.tkx");
}

// The text up to (not including) the line that starts with `line`.
std::string CutBefore(const std::string& text, const std::string& line)
{
    const std::size_t at = text.find("\r\n" + line);
    EXPECT_NE(at, std::string::npos) << line;
    return text.substr(0, at + 2);
}

std::size_t LineCount(const std::string& text)
{
    std::size_t lines = 0;
    for (const char c : text)
        lines += c == '\n' ? 1 : 0;
    return lines;
}

// A file cut short used to open as a model without the sections it lost:
// cut before its geometry, the horseshoe opened with no opening section and
// no word of why. Every save writes all the sections its links hold, so a
// file that stops before one of them, or inside a section, ends early.
struct SCutCase
{
    const char* name;
    std::string text;
    bool linked;           // read the way the document reads (every link set)
    const char* expected;  // the message after "The file ends early, after line N"; empty: the file is whole
};

TEST(ModelFileEndsEarly, TheWarningNamesWhereTheFileEndsAndWhatIsMissing)
{
    const std::string whole = HorseshoeText();
    const std::string insideGeometry = CutBefore(whole, "    1.7677669529663689, 4.767766952966369");
    const std::string insideMaterials = CutBefore(whole, "    jrc: 10");
    const std::string withEndOfFile = CutBefore(whole, "stresses:") + "end of file\r\n";
    const SCutCase cases[] = {
        {"the whole file", whole, true, ""},
        {"cut before the geometry", CutBefore(whole, "geometry:"), true,
         ". The section \"geometry\" is missing."},
        {"cut before the end support",
         CutBefore(whole, "installed shotcrete at ends:"), true,
         ". The sections \"installed shotcrete at ends\", \"installed pressure at ends\" and \"geometry\" are "
         "missing."},
        {"cut inside the vertex list", insideGeometry, true, ", inside the section \"geometry\"."},
        {"cut inside a material", insideMaterials, true,
         ", inside the section \"materials\". The sections \"joints\", \"joint combinations\", \"scale wedge "
         "info\", \"optimization settings\", \"seismic forces\", \"bolt properties\", \"user bfd\", \"shotcrete "
         "properties\", \"installed shotcrete\", \"installed tractions\", \"installed bolt patterns\", \"bolt "
         "pattern at ends\", \"installed shotcrete at ends\", \"installed pressure at ends\" and \"geometry\" are "
         "missing."},
        {"the header alone, without links", kModelHeader, false,
         ". The sections \"project settings\", \"stresses\", \"materials\", \"joints\", \"joint combinations\", "
         "\"optimization settings\", \"seismic forces\", \"bolt properties\", \"user bfd\" and \"shotcrete "
         "properties\" are missing."},
        // Without links a save writes nothing after the shotcrete properties.
        {"the value sections alone, without links", CutBefore(whole, "start installed shotcrete:"), false, ""},
        // A line "end of file" ends a file on purpose.
        {"an end-of-file line after the project settings", withEndOfFile, true, ""},
    };
    for (const SCutCase& row : cases) {
        SCOPED_TRACE(row.name);
        SupportedModel model;
        CModelFile file;
        if (row.linked)
            model.Link(file);
        ASSERT_TRUE(file.ReadText(row.text)) << file.GetErrorMessage();
        const bool endsEarly = *row.expected != '\0';
        EXPECT_EQ(file.EndsEarly(), endsEarly);
        if (!endsEarly) {
            EXPECT_EQ(file.GetEndsEarlyMessage(), "");
            continue;
        }
        EXPECT_EQ(file.GetEndsEarlyMessage(),
                  "The file ends early, after line " + std::to_string(LineCount(row.text)) + row.expected +
                      "\nWhat the file holds was read; every value it lacks keeps its default.");
    }
}

// What a file cut short holds is read all the same: the horseshoe cut inside
// its vertex list keeps the five vertices before the cut.
TEST(ModelFileEndsEarly, WhatTheFileHoldsIsRead)
{
    SupportedModel model;
    CModelFile file;
    model.Link(file);
    ASSERT_TRUE(file.ReadText(CutBefore(HorseshoeText(), "    1.7677669529663689, 4.767766952966369")));
    EXPECT_TRUE(file.EndsEarly());
    EXPECT_EQ(model.document.section->GetVertexCount(), 5);
    EXPECT_EQ(file.m_content.project_settings.GetTrend(), 120.0);
    EXPECT_NE(file.GetWarningMessage().find("geometry: 15 items announced but only 5 lines follow"),
              std::string::npos);
}

}  // namespace
