#include <gtest/gtest.h>

#include "drawing/contour/contour_legend_entity.h"
#include "drawing/system_colours.h"
#include "drawing/view_transform.h"
#include "platform/recording_surface.h"

namespace {

// The recording surface at 96 pixels per inch: the inner box lies 0.3 inch
// (28 pixels) in from the sides and 0.1 inch (9 pixels) from top and bottom;
// a 9-point font is 12 pixels high with 6-pixel characters.
class LegendFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    CContourLegendData data;
    data.titles = {"Factor of Safety"};
    data.SetMinimum(0);
    data.SetMaximum(10);
    for (const COLORREF colour : {0xFF0000u, 0x00FF00u, 0x0000FFu, 0x00FFFFu, 0xFF00FFu}) {
      CLegendFillEntry entry;
      entry.Set(colour, 2, true);
      data.fills.Add(entry);
    }
    legend.SetData(data);
    legend.SetScreenBox(0, 0, 400, 130);
  }

  std::vector<CRecordedCall> Swatches() const {
    std::vector<CRecordedCall> swatches;
    for (const auto& call : surface.CallsOf(SurfaceCallKind::Rectangle)) {
      if (call.state.pen.style == kPenNull) swatches.push_back(call);
    }
    return swatches;
  }
  std::vector<CRecordedCall> Texts() const { return surface.CallsOf(SurfaceCallKind::Text); }
  // The boundary labels the legend draws with `data` in the box, its title left out.
  std::vector<CRecordedCall> LabelsDrawn(const CContourLegendData& data, const CPixelRect& box) {
    legend.SetData(data);
    legend.SetScreenBox(box.left, box.top, box.right, box.bottom);
    legend.Draw(surface, viewport);
    auto texts = Texts();
    texts.erase(texts.begin());
    return texts;
  }
  // Where a label drawn with the 6-pixel characters ends.
  static int RightOf(const CRecordedCall& text) {
    return text.points.front().x + 6 * static_cast<int>(text.text.size());
  }

  CEnt_ContourLegend legend;
  CViewTransform viewport;
  CRecordingSurface surface;
};

TEST_F(LegendFixture, SwatchesFillTheBoxBelowTitleAndLabelRow) {
  legend.Draw(surface, viewport);
  // Inner box x 28..372 (W = 344); top 9 + title 12 + label row 12 = 33;
  // bottom 130 - 9 = 121. Swatch k starts at 28 + truncate(k / 5 x 344).
  const auto swatches = Swatches();
  ASSERT_EQ(swatches.size(), 5u);
  const int starts[] = {28, 96, 165, 234, 303, 372};
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(swatches[k].rect, (CPixelRect{starts[k], 33, starts[k + 1], 121}));
    EXPECT_EQ(swatches[k].state.brush, CBrushDesc::Solid(legend.GetData().GetEntry(k).colour));
  }
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 7u);  // the title and six boundaries
  EXPECT_EQ(texts[0].text, "Factor of Safety");
  EXPECT_EQ(texts[0].points.front(), (CPixelPoint{28, 9}));
  // " 0 " is 18 pixels wide, centred on x = 28, bottom on y = 33.
  EXPECT_EQ(texts[1].text, " 0 ");
  EXPECT_EQ(texts[1].points.front(), (CPixelPoint{19, 21}));
  EXPECT_EQ(texts[6].text, " 10 ");
}

// A legend of one value (a field equal up to rounding) keys it once: one
// swatch over the whole bar in the colour of the band that value fills the
// plot with (band 2 of 5, the middle one), and one label, the value, centred
// on it; not six labels of the widened range.
TEST_F(LegendFixture, OneValueIsKeyedByOneSwatchAndOneLabel) {
  CContourLegendData data = legend.GetData();
  data.SetMinimum(0.05 - 1e-9);
  data.SetMaximum(0.05 + 1e-9);
  data.SetSingleValue(0.05);
  ASSERT_TRUE(data.SetNumberFormat("%g"));
  const auto texts = LabelsDrawn(data, {0, 0, 400, 130});
  const auto swatches = Swatches();
  ASSERT_EQ(swatches.size(), 1u);
  EXPECT_EQ(swatches[0].rect, (CPixelRect{28, 33, 372, 121}));
  EXPECT_EQ(swatches[0].state.brush, CBrushDesc::Solid(0x0000FFu));
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, " 0.05 ");
  // " 0.05 " is 36 pixels wide, centred on the bar's middle x = 28 + 172.
  EXPECT_EQ(texts[0].points.front(), (CPixelPoint{182, 21}));
}

// End labels wider than the 28-pixel margin beside the swatches used to
// stick out of the frame, where the ruler's band, drawn over the legend,
// covered the first one. " -123456.000 " is 13 x 6 = 78 pixels wide: centred
// on x = 28 it would start at -11; inside the frame it starts at 2, and the
// last one, centred on x = 772 of an 800-pixel box, ends at 798.
TEST_F(LegendFixture, WideEndLabelsStayInsideTheFrame) {
  CContourLegendData data = legend.GetData();
  data.SetMinimum(-123456);
  data.SetMaximum(123456);
  ASSERT_TRUE(data.SetNumberFormat("%.3f"));
  const auto texts = LabelsDrawn(data, {0, 0, 800, 130});
  ASSERT_EQ(texts.size(), 6u);
  EXPECT_EQ(texts.front().text, " -123456.000 ");
  EXPECT_EQ(texts.front().points.front().x, 2);
  EXPECT_EQ(texts.back().text, " 123456.000 ");
  EXPECT_EQ(RightOf(texts.back()), 798);
  for (const auto& text : texts) {
    SCOPED_TRACE(text.text);
    EXPECT_GE(text.points.front().x, 2);
    EXPECT_LE(RightOf(text), 798);
  }
}

TEST_F(LegendFixture, StackedLegendPutsLabelsRightOfTheColumn) {
  CContourLegendData data = legend.GetData();
  data.horizontal = false;
  legend.SetData(data);
  legend.SetScreenBox(0, 0, 200, 250);
  legend.Draw(surface, viewport);
  // Inner box x 28..172, y 33..241 (H = 208): swatch k from 33 + truncate(k / 5 x 208).
  const auto swatches = Swatches();
  ASSERT_EQ(swatches.size(), 5u);
  EXPECT_EQ(swatches[1].rect, (CPixelRect{28, 74, 172, 116}));
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 7u);
  // "2" is 6 pixels wide and 12 high, centred on y = 74 at x = 172.
  EXPECT_EQ(texts[2].text, "2");
  EXPECT_EQ(texts[2].points.front(), (CPixelPoint{172, 68}));
}

TEST_F(LegendFixture, CrowdedLabelsAreSkippedWithoutOverlap) {
  CContourLegendData data = legend.GetData();
  ASSERT_TRUE(data.SetIntervalCount(20));
  data.SetMaximum(2000);
  const auto texts = LabelsDrawn(data, {0, 0, 200, 80});
  ASSERT_GE(texts.size(), 2u);
  EXPECT_LT(texts.size(), 21u);
  int last_right = 0;
  for (const auto& text : texts) {
    const int left = text.points.front().x;
    EXPECT_GT(left, last_right) << text.text;
    last_right = RightOf(text);
  }
}

TEST_F(LegendFixture, FrameOnScreenIsRaisedAndOnPaperWhite) {
  legend.Draw(surface, viewport);
  const auto frame = surface.CallsOf(SurfaceCallKind::Rectangle).front();
  EXPECT_EQ(frame.rect, (CPixelRect{0, 0, 400, 130}));
  EXPECT_EQ(frame.state.brush.colour, kButtonFaceColour);
  const auto has_highlight = [](const CRecordingSurface& s) {
    for (const auto& line : s.CallsOf(SurfaceCallKind::Line)) {
      if (line.state.pen.colour == kButtonHighlightColour) return true;
    }
    return false;
  };
  EXPECT_TRUE(has_highlight(surface));

  CRecordingDevice printer;
  printer.printing = true;
  CRecordingSurface paper(printer);
  legend.Draw(paper, viewport);
  EXPECT_EQ(paper.CallsOf(SurfaceCallKind::Rectangle).front().state.brush.colour, 0xFFFFFFu);
  EXPECT_FALSE(has_highlight(paper));
}

TEST_F(LegendFixture, DrawnOnlyInTheViewThatOwnsIt) {
  legend.SetOwnerId(42);  // a view other than the viewport's (none: id 0)
  legend.Draw(surface, viewport);
  EXPECT_TRUE(surface.DrawingCalls().empty());
}

TEST_F(LegendFixture, SurfaceStateIsRestored) {
  const CSurfaceState before = surface.State();
  legend.Draw(surface, viewport);
  EXPECT_EQ(surface.State(), before);
}

}  // namespace
