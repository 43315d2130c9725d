#include <gtest/gtest.h>

#include "drawing/annotation/ruler_entity.h"
#include "drawing/system_colours.h"
#include "drawing/testing/fake_view_services.h"
#include "foundation/options/option_provider.h"
#include "foundation/options/option_request.h"
#include "foundation/units/unit_system.h"
#include "platform/recording_surface.h"
#include "tests/drawing/square_viewport.h"

namespace {

// World (0, 0)-(100, 100) on 400 x 400 pixels: x -> 4x, y -> 400 - 4y. At 96
// pixels per inch the bands are truncate(96 x 0.19) = 18 pixels; both axes want
// truncate(400 x 1.4 / 96) = 5 labels, and ChooseAxisStep(0, 100, 5) gives
// step 25 from 0 (20 ends at 100, not past it). Label values 0..100 lie at
// pixels 0, 100, 200, 300, 400; only 100..300 are strictly inside the rulers.
class RulerFixture : public ::testing::Test {
 protected:
  void SetUp() override { MapWorldSquare(viewport, 400, 100); }
  void UseUnits(int type) {
    units.SetType(type);
    viewport.SetViewSource(nullptr, &units, nullptr, nullptr, "", 0);
  }

  std::vector<CRecordedCall> LeftTicks(const CRecordingSurface& dc, int x) const {
    std::vector<CRecordedCall> ticks;
    for (const auto& line : dc.CallsOf(SurfaceCallKind::Line)) {
      if (line.points[0].x == x && line.points[0].y == line.points[1].y) ticks.push_back(line);
    }
    return ticks;
  }
  std::vector<CRecordedCall> BottomTicks(const CRecordingSurface& dc, int y) const {
    std::vector<CRecordedCall> ticks;
    for (const auto& line : dc.CallsOf(SurfaceCallKind::Line)) {
      if (line.points[0].y == y && line.points[0].x == line.points[1].x) ticks.push_back(line);
    }
    return ticks;
  }

  CEnt_Ruler ruler;
  CUnitSystem units;
  CViewTransform viewport;
  CRecordingSurface surface;
};

TEST_F(RulerFixture, LabelsAtRoundValuesWithTheUnitOnTheFirst) {
  UseUnits(kUnitsMetricTonnes);
  ruler.Draw(surface, viewport);
  const auto texts = surface.CallsOf(SurfaceCallKind::Text);
  ASSERT_EQ(texts.size(), 6u);
  const std::string unit = " " + units.GetLengthLabel();
  // Left ruler first (rows 300, 200, 100 at x = 0), turned 90 degrees.
  EXPECT_EQ(texts[0].text, "25" + unit);
  EXPECT_EQ(texts[0].points.front(), (CPixelPoint{0, 300}));
  EXPECT_EQ(texts[0].state.font.escapement, 900);
  EXPECT_EQ(texts[0].state.font.pixel_height, 10);  // 8 x 96 / 72
  EXPECT_EQ(texts[2].text, "75");
  EXPECT_EQ(texts[2].points.front(), (CPixelPoint{0, 100}));
  // Bottom ruler: columns 100, 200, 300 on the bottom edge.
  EXPECT_EQ(texts[3].text, "25" + unit);
  EXPECT_EQ(texts[3].points.front(), (CPixelPoint{100, 400}));
  EXPECT_EQ(texts[3].state.text_align, kAlignCenter | kAlignBottom);
  EXPECT_EQ(texts[4].text, "50");
  EXPECT_EQ(texts[0].state.background_mode, kBackgroundTransparent);
}

TEST_F(RulerFixture, TitlesReplaceTheFirstLabels) {
  UseUnits(kUnitsMetricTonnes);
  ruler.SetTitles("East", "North");
  ruler.Draw(surface, viewport);
  const auto texts = surface.CallsOf(SurfaceCallKind::Text);
  ASSERT_EQ(texts.size(), 6u);
  EXPECT_EQ(texts[0].text, "North");
  EXPECT_EQ(texts[1].text, "50");
  EXPECT_EQ(texts[3].text, "East");
}

// A title takes the first label's place and covers no other label: a label
// that would run into the one drawn before it along its ruler is left out.
// The recording surface's characters are (10 + 1) / 2 = 5 pixels wide, so a
// label of n characters spans 5n pixels centred on its tick (ticks 100 px
// apart) and a space is 5 pixels.
TEST_F(RulerFixture, ATitleCoversNoOtherLabel) {
  UseUnits(kUnitsMetricTonnes);
  struct Row {
    const char* name;
    const char* title;
    std::vector<std::string> bottom;
  } rows[] = {
      {"short title", "East", {"East", "50", "75"}},
      // 30 characters: 150 px from 25 to 175, which "50" at 195..205 clears.
      {"long title", "Possible Tunnel Axis Trend deg", {"Possible Tunnel Axis Trend deg", "50", "75"}},
      // 41 characters: 205 px from -2 to 203 runs into "50" at 195..205.
      {"title over the next label", "A title as long as two intervals of ticks", {"A title as long as two intervals of ticks", "75"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    surface.Clear();
    ruler.SetTitles(row.title, "");
    ruler.Draw(surface, viewport);
    std::vector<std::string> bottom;
    for (const CRecordedCall& text : surface.CallsOf(SurfaceCallKind::Text))
      if (text.state.font.escapement == 0) bottom.push_back(text.text);
    EXPECT_EQ(bottom, row.bottom);
  }
}

TEST_F(RulerFixture, MetricRulersHaveTenMinorTicksImperialEight) {
  // Left ticks start at x = 18 - 2 and run left; bottom ticks start at
  // y = 400 - 18 + 2 and run down. Between values 25 and 50 (rows 300..200)
  // a metric ruler has ticks every 10 pixels, an imperial one every 12.5.
  UseUnits(kUnitsMetricTonnes);
  ruler.Draw(surface, viewport);
  auto left = LeftTicks(surface, 16);
  // Intervals 1-3 fully inside (30 ticks) and rows 380..310 of the first.
  EXPECT_EQ(left.size(), 38u);
  EXPECT_EQ(BottomTicks(surface, 384).size(), 38u);
  for (const auto& tick : left) {
    if (tick.points[0].y == 300) {
      EXPECT_EQ(tick.points[1].x, 16 - 5);  // labelled
    }
    if (tick.points[0].y == 250) {
      EXPECT_EQ(tick.points[1].x, 16 - 4);  // half
    }
    if (tick.points[0].y == 270) {
      EXPECT_EQ(tick.points[1].x, 16 - 2);
    }
  }
  surface.Clear();
  UseUnits(kUnitsImperialTons);
  ruler.Draw(surface, viewport);
  left = LeftTicks(surface, 16);
  // Rows 375, 363, 350, 338, 325, 313 of the first interval, then 3 x 8.
  EXPECT_EQ(left.size(), 30u);
  const auto bottom = BottomTicks(surface, 384);
  EXPECT_EQ(bottom.size(), 30u);
  for (const auto& tick : bottom) {
    if (tick.points[0].x == 150) {
      EXPECT_EQ(tick.points[1].y, 384 + 4);  // half
    }
    if (tick.points[0].x == 125) {
      EXPECT_EQ(tick.points[1].y, 384 + 3);  // quarter
    }
  }
}

TEST_F(RulerFixture, ScreenBandsAreRaisedPanels) {
  ruler.Draw(surface, viewport);
  const auto fills = surface.CallsOf(SurfaceCallKind::FillSolidRect);
  ASSERT_EQ(fills.size(), 2u);
  EXPECT_EQ(fills[0].rect, (CPixelRect{0, 0, 18, 400}));
  EXPECT_EQ(fills[1].rect, (CPixelRect{0, 382, 401, 401}));
  EXPECT_EQ(fills[0].colour, kButtonFaceColour);
  const auto lines = surface.CallsOf(SurfaceCallKind::Line);
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0].points, (std::vector<CPixelPoint>{{17, 0}, {17, 383}}));
  EXPECT_EQ(lines[0].state.pen.colour, kButtonShadowColour);
  EXPECT_EQ(lines[3].points, (std::vector<CPixelPoint>{{18, 0}, {18, 382}}));
  EXPECT_EQ(lines[3].state.pen.colour, 0x000000u);

  surface.Clear();
  viewport.SetColorMode(kColourModeGrey);
  ruler.Draw(surface, viewport);
  EXPECT_EQ(surface.CallsOf(SurfaceCallKind::FillSolidRect)[0].colour, 0xFFFFFFu);
}

TEST_F(RulerFixture, PrintedRulerIsWhiteOutlinedAndScalesItsTicks) {
  // 192 pixels per inch: bands of 36 pixels; truncate(400 x 1.4 / 192) = 2
  // labels a side, step 100 (50 ends at 100, not past it). Ticks every 40
  // pixels; the half-interval tick (length 4) becomes truncate(4 x 192 / 87.5)
  // = 8 below and truncate(4 x 192 / 62.5) = 12 on the left.
  CRecordingDevice device;
  device.printing = true;
  device.pixels_per_inch_x = device.pixels_per_inch_y = 192;
  CRecordingSurface printer(device);
  ruler.Draw(printer, viewport);
  const auto fills = printer.CallsOf(SurfaceCallKind::FillSolidRect);
  ASSERT_EQ(fills.size(), 2u);
  EXPECT_EQ(fills[0].colour, 0xFFFFFFu);
  for (const auto& line : printer.CallsOf(SurfaceCallKind::Line)) {
    EXPECT_NE(line.state.pen.colour, kButtonShadowColour);
  }
  const auto lines = printer.CallsOf(SurfaceCallKind::Line);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[2].points, (std::vector<CPixelPoint>{{36, 1}, {1, 1}}));  // the outline
  bool bottom_half = false, left_half = false;
  for (const auto& tick : BottomTicks(printer, 400 - 36 + 2)) {
    if (tick.points[0].x == 200) bottom_half = tick.points[1].y == 366 + 8;
  }
  for (const auto& tick : LeftTicks(printer, 34)) {
    if (tick.points[0].y == 200) left_half = tick.points[1].x == 34 - 12;
  }
  EXPECT_TRUE(bottom_half);
  EXPECT_TRUE(left_half);
}

TEST(RulerTest, PixelSizeComesFromTheViewScreen) {
  CEnt_Ruler ruler;
  EXPECT_EQ(ruler.GetPixelSize(nullptr), (CPixelSize{0, 0}));
  CFakeViewServices view;
  view.SetScreenPixelsPerInch(120);
  EXPECT_EQ(ruler.GetPixelSize(&view), (CPixelSize{22, 22}));  // 120 x 0.19 = 22.8
}

class FixedAnswer : public COptionProvider {
 public:
  explicit FixedAnswer(bool visible) : m_visible(visible) {}
  bool GetOption(COptionRequest& request) override {
    if (request.GetRequestId() != kOptionRulersVisible) return false;
    request.AnswerBool(m_visible);
    return true;
  }

 private:
  bool m_visible;
};

TEST(RulerTest, StartsHiddenAndFollowsTheVisibilityOption) {
  CEnt_Ruler ruler;
  EXPECT_FALSE(ruler.IsVisible());
  EXPECT_EQ(ruler.GetExtentKind(), kExtentKindRuler);
  FixedAnswer shown(true), hidden(false);
  COptionProviderTable providers{};
  RegisterOptionProvider(providers, &shown, 0);
  ruler.ApplyOptions(providers);
  EXPECT_TRUE(ruler.IsVisible());
  COptionProviderTable other{};
  RegisterOptionProvider(other, &hidden, 0);
  ruler.ApplyOptions(other);
  EXPECT_FALSE(ruler.IsVisible());
  std::string help = "x\n";
  ruler.GetOptionHelp(help);
  EXPECT_EQ(help, "x\nbool - RFC_OPTION_RULER_VISIBLE - sets the ruler visibility");
}

}  // namespace
