#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "tests/document/model_file_fixtures.h"
#include "tests/model/section_document.h"

namespace {

struct SExample
{
    const char* file;
    int vertices;
    int patterns;
};

std::string ExampleText(const char* name)
{
    std::ifstream in(std::string(TESKRA_SOURCE_DIR) + "/examples/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The models shipped in examples/ load without a repair, and saving one again
// gives the same file, so they stay in the form the program writes.
TEST(ExampleModels, LoadCleanlyAndSaveBackUnchanged)
{
    const SExample examples[] = {
        {"tunnel_square_three_joints.tkx", 4, 0},
        {"tunnel_horseshoe_rock_bolts.tkx", 15, 1},
    };
    for (const SExample& example : examples) {
        SCOPED_TRACE(example.file);
        SectionDocument document;
        CModelFile file;
        file.m_links.opening_section = document.section;
        file.m_links.bolt_patterns = document.patterns;
        ASSERT_TRUE(file.Read(std::string(TESKRA_SOURCE_DIR) + "/examples/" + example.file))
            << file.GetErrorMessage();
        EXPECT_EQ(file.GetWarningMessage(), "");
        EXPECT_EQ(file.m_content.joint_sets.GetSize(), 3);
        EXPECT_EQ(document.section->GetVertexCount(), example.vertices);
        ASSERT_EQ(document.patterns->GetPatternCount(), example.patterns);
        if (example.patterns > 0) {
            EXPECT_GT(document.patterns->GetPattern(0)->GetBoltCount(), 0);
        }
        EXPECT_EQ(file.WriteText("3.009"), ExampleText(example.file));
    }
}

}  // namespace
