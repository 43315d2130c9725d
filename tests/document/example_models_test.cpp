#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "tests/document/model_file_fixtures.h"
#include "tests/document/supported_model.h"

namespace {

struct SExample
{
    const char* file;
    int vertices;
    int patterns;
    int shotcreteLayers;
    int pressures;
    std::size_t endBolts;
};

// The models shipped in examples/ load without a repair, and saving one again
// gives the same file, so they stay in the form the program writes.
//
// The horseshoe's end lattice, 1.5 m x 1.5 m through (0, 2): columns at
// x = -1.5, 0, 1.5 and rows at y = 0.5, 2, 3.5, 5. The walls (|x| < 2.5) hold
// all three columns of rows 0.5 and 2. The roof is a 2.5 m half circle about
// (0, 3) drawn as 15-degree chords: at y = 3.5 its chord lies at |x| = 2.43,
// so the row keeps 3 bolts; at y = 5 at |x| = 1.47, so only x = 0 stays.
// 3 + 3 + 3 + 1 = 10 bolts on each end.
TEST(ExampleModels, LoadCleanlyAndSaveBackUnchanged)
{
    const SExample examples[] = {
        {"tunnel_square_three_joints.tkx", 4, 0, 0, 0, 0},
        {"tunnel_horseshoe_rock_bolts.tkx", 15, 1, 1, 1, 10},
    };
    for (const SExample& example : examples) {
        SCOPED_TRACE(example.file);
        SupportedModel model;
        CModelFile file;
        model.Link(file);
        ASSERT_TRUE(file.Read(std::string(TESKRA_SOURCE_DIR) + "/examples/" + example.file))
            << file.GetErrorMessage();
        EXPECT_EQ(file.GetWarningMessage(), "");
        EXPECT_EQ(file.m_content.joint_sets.GetSize(), 3);
        EXPECT_EQ(model.document.section->GetVertexCount(), example.vertices);
        ASSERT_EQ(model.document.patterns->GetPatternCount(), example.patterns);
        if (example.patterns > 0) {
            EXPECT_GT(model.document.patterns->GetPattern(0)->GetBoltCount(), 0);
        }
        EXPECT_EQ(model.layers.GetLayerCount(), example.shotcreteLayers);
        EXPECT_EQ(model.pressures.GetTractionCount(), example.pressures);
        EXPECT_EQ(model.endPattern.GetBoltPoints().size(), example.endBolts);
        EXPECT_EQ(file.WriteText("3.009"), ExampleText(example.file));
    }
}

}  // namespace
