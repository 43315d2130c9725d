// The wedge numbers of a printed pane are those the screen shows: a number
// the screen hides behind a wedge (its glyphs fail the depth test wherever
// they fall) is left off the page.

#include "document/scene/wedges_entity.h"
#include "tests/document/document_fixture.h"
#include "view3d/print_label_visibility.h"

#include <numbers>
#include <vector>

namespace {

constexpr int kWidth = 100;
constexpr int kHeight = 50;

// A picture whose depth buffer is 1.0 (nothing drawn) but for a rectangle
// of columns [x0, x1) and rows [y0, y1), counted down from the top, where
// the scene lies at depth 0.3.
std::vector<float> DepthsCovering(int x0, int x1, int y0, int y1)
{
    std::vector<float> depths(kWidth * kHeight, 1.0F);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            depths[static_cast<std::size_t>((kHeight - 1 - y) * kWidth + x)] = 0.3F;
    return depths;
}

class PrintLabelVisibility : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        document = std::make_unique<CTeskraDoc>(host);
        ASSERT_TRUE(document->OnOpenDocument(ExampleModel("tunnel_square_three_joints.tkx")));
    }
    std::unique_ptr<CTeskraDoc> document;
};

// A label "8" anchored at the picture's middle (50, 25) at depth 0.5, in a
// font whose text is 10 x 12 pixels with glyphs 9 pixels above the
// baseline. By the screen's rule, pointing right (angle 0) its glyphs lie
// from x = 50 + 10 (1 - 0.32) = 56.8 to 66.8 and, with the baseline at
// 25 + 12 x 0.24 = 27.88, from y = 18.88 to 27.88: columns 56-66, rows
// 18-27. Pointing left (angle pi) they lie from x = 50 + 10 (-1 - 0.32) =
// 36.8 to 46.8: columns 36-46. With the picture twice the pane's pixels the
// text is 20 wide, from x = 50 + 20 x 0.68 = 63.6 to 83.6: columns 63-83.
TEST_F(PrintLabelVisibility, ANumberIsKeptWhereTheScreenShowsSomeOfIt)
{
    const struct {
        const char* name;
        double angle;
        double x_fraction;
        double scale;
        std::vector<float> depths;
        bool kept;
    } rows[] = {
        {"nothing in front", 0.0, 0.5, 1.0, DepthsCovering(0, 0, 0, 0), true},
        {"a wedge over all of it", 0.0, 0.5, 1.0, DepthsCovering(50, 70, 10, 35), false},
        {"a wedge over all but its last column", 0.0, 0.5, 1.0, DepthsCovering(50, 66, 10, 35), true},
        {"a wedge over the anchor's left side", 0.0, 0.5, 1.0, DepthsCovering(30, 56, 10, 35), true},
        {"pointing left, the wedge over its place", std::numbers::pi, 0.5, 1.0, DepthsCovering(36, 47, 10, 35),
         false},
        {"pointing left, the wedge on its right", std::numbers::pi, 0.5, 1.0, DepthsCovering(47, 70, 10, 35), true},
        {"a picture of twice the pane's pixels", 0.0, 0.5, 2.0, DepthsCovering(50, 76, 10, 40), true},
        {"the same wedge with the pane's pixels", 0.0, 0.5, 1.0, DepthsCovering(50, 76, 10, 40), false},
        {"beyond the picture's right edge", 0.0, 1.2, 1.0, DepthsCovering(0, 0, 0, 0), false},
    };
    CEnt_Wedges& wedges = *document->GetWedges();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        wedges.ClearLabels();
        wedges.AddLabel(CSceneLabel{row.angle, row.x_fraction, 0.5, 0.5, {}, {}, 0x0000FF, "8"});
        const CScreenLabelFont font{[](const std::string&) { return QSize(10, 12); }, 9, row.scale};
        KeepLabelsShownOnScreen(wedges, {kWidth, kHeight, row.depths}, font);
        EXPECT_EQ(wedges.GetLabels().size(), row.kept ? 1u : 0u);
    }
}

}  // namespace
