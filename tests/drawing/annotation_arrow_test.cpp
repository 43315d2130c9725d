#include <gtest/gtest.h>

#include <numbers>

#include "drawing/annotation/annotation_arrow.h"
#include "platform/recording_surface.h"
#include "tests/drawing/square_viewport.h"

namespace {

constexpr double kPi = std::numbers::pi;

// World (x, y) lands on pixel (x, 100 - y); the surface has 96 pixels per inch.
class ArrowFixture : public ::testing::Test {
 protected:
  void SetUp() override { MapWorldSquare(viewport, 100, 100); }

  CRecordedCall Shaft() const {
    const auto lines = surface.CallsOf(SurfaceCallKind::Line);
    EXPECT_EQ(lines.size(), 1u);
    return lines.empty() ? CRecordedCall{} : lines.front();
  }
  CRecordedCall Head() const {
    const auto heads = surface.CallsOf(SurfaceCallKind::Polygon);
    EXPECT_EQ(heads.size(), 1u);
    return heads.empty() ? CRecordedCall{} : heads.front();
  }

  CAnnotationArrow arrow;
  CViewTransform viewport;
  CRecordingSurface surface;
};

TEST_F(ArrowFixture, HeadAtStartPointsBackAlongTheShaft) {
  // 2 x 2 inches: 192 pixels a unit. Start pixel (10, 50), direction +x.
  // Shaft end u = 2: x = 10 + 384. Barbs at c = 0.2 cos 10 = 0.19696 (37.8 px),
  // s = 0.2 sin 10 = 0.03473 (6.67 px); inset 0.15 (28.8 px); all truncated.
  const CPixelPoint end = arrow.Draw(surface, 10, 50, 60, 50, viewport, 0x0000FF, 1.0, 2, 2);
  EXPECT_EQ(end, (CPixelPoint{394, 50}));
  EXPECT_EQ(arrow.GetShaftEnd(), end);
  EXPECT_EQ(arrow.GetArrowSize(), (CPixelSize{192, 192}));
  const CRecordedCall shaft = Shaft();
  EXPECT_EQ(shaft.points, (std::vector<CPixelPoint>{{10, 50}, {394, 50}}));
  EXPECT_EQ(shaft.state.pen, (CPenDesc{kPenSolid, 1, 0x0000FF}));
  const CRecordedCall head = Head();
  EXPECT_EQ(head.points, (std::vector<CPixelPoint>{{10, 50}, {47, 56}, {38, 50}, {47, 43}}));
  EXPECT_EQ(head.state.pen, (CPenDesc{kPenSolid, 1, 0x0000FF}));
  EXPECT_EQ(head.state.brush, CBrushDesc::Solid(0x0000FF));
  // The surface is left as it was found.
  EXPECT_EQ(surface.State().pen, CPenDesc{});
}

TEST_F(ArrowFixture, PressureArrowHeadAtTheEndWithWhiteFill) {
  // The support-pressure settings; both sizes -1: a unit is the arrow's own
  // 50-pixel screen length. Start pixel (50, 90), direction +y (up on screen).
  // c = 1 - 0.18 cos 13 = 0.82461 (41.23 px up), s = 0.18 sin 13 = 0.04049
  // (2.02 px across), inset 1 - 0.15 = 0.85 (42.5 px up).
  arrow.SetProportions(0.18, 0.15, 1.0);
  arrow.SetAngle(13);
  arrow.SetHeadAtStart(false);
  arrow.SetWhiteFill(true);
  const CPixelPoint end = arrow.Draw(surface, 50, 10, 50, 60, viewport, 0x00FF00, 1.0, -1, -1);
  EXPECT_EQ(end, (CPixelPoint{50, 40}));
  EXPECT_EQ(arrow.GetArrowSize(), (CPixelSize{50, 50}));
  EXPECT_EQ(Shaft().state.pen.style, kPenDot);
  const CRecordedCall head = Head();
  EXPECT_EQ(head.points, (std::vector<CPixelPoint>{{50, 40}, {52, 48}, {50, 47}, {47, 48}}));
  EXPECT_EQ(head.state.pen, (CPenDesc{kPenSolid, 1, 0x00FF00}));
  EXPECT_EQ(head.state.brush, CBrushDesc::Solid(0xFFFFFF));
}

TEST_F(ArrowFixture, CoincidentEndsPointAlongPlusXAndMissingBarbLiesOnTheAxis) {
  arrow.SetBarbs(false, true);
  const CPixelPoint end = arrow.Draw(surface, 20, 20, 20, 20, viewport, 0, 1.0, 1, 1);
  EXPECT_EQ(end, (CPixelPoint{20 + 192, 80}));
  const CRecordedCall head = Head();
  ASSERT_EQ(head.points.size(), 4u);
  EXPECT_EQ(head.points[3].y, 80);  // the minus barb collapsed onto the shaft
  EXPECT_GT(head.points[1].y, 80);
}

TEST_F(ArrowFixture, HeightMinusOneKeepsTheLastSize) {
  arrow.Draw(surface, 10, 50, 60, 50, viewport, 0, 1.0, 0.5, 0.25);
  EXPECT_EQ(arrow.GetArrowSize(), (CPixelSize{48, 24}));
  arrow.Draw(surface, 10, 50, 90, 50, viewport, 0, 1.0, 3, -1);
  EXPECT_EQ(arrow.GetArrowSize(), (CPixelSize{48, 24}));
  // Symbol scales below 1 shrink the size; above 1 they do not grow it.
  arrow.SetHeadSize(surface, 0.5, 1, 1);
  EXPECT_EQ(arrow.GetArrowSize(), (CPixelSize{48, 48}));
  arrow.SetHeadSize(surface, 3, 1, 1);
  EXPECT_EQ(arrow.GetArrowSize(), (CPixelSize{96, 96}));
}

TEST_F(ArrowFixture, UnsizedArrowWithKeptSizeUsesItsOwnLength) {
  // No size was ever set: rather than a size of INT_MAX pixels the arrow
  // takes its own 40-pixel length.
  arrow.Draw(surface, 10, 50, 50, 50, viewport, 0, 1.0, 1, -1);
  EXPECT_EQ(arrow.GetArrowSize(), (CPixelSize{40, 40}));
  EXPECT_EQ(arrow.GetShaftEnd(), (CPixelPoint{90, 50}));
}

TEST(LabelFontTest, HeightFollowsPointsResolutionAndScale) {
  const CRecordingSurface surface;
  struct Row {
    int points;
    double scale;
    bool hidden;
    int pixels;
  };
  // 96 x 10 / -72 = -13 (integer division), times the scale, truncated;
  // 5 pixels or less hides the text.
  const Row rows[] = {{10, 1.0, false, 13}, {10, 3.0, false, 13}, {10, 0.5, false, 6},
                      {10, 0.45, true, 0},  {10, 0.3, true, 0},   {3, 1.0, true, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.scale);
    CAnnotationArrow arrow;
    arrow.CreateLabelFont(surface, row.points, row.scale, 450, kFontWeightBold, "Arial", true);
    EXPECT_EQ(arrow.IsTextHidden(), row.hidden);
    if (row.hidden) continue;
    EXPECT_EQ(arrow.GetLabelFont().pixel_height, row.pixels);
    EXPECT_EQ(arrow.GetLabelFont().escapement, 450);
    EXPECT_EQ(arrow.GetLabelFont().weight, kFontWeightBold);
    EXPECT_TRUE(arrow.GetLabelFont().italic);
  }
}

TEST(LabelAnchorTest, EightSectorsClosedAtTheirLowerBoundary) {
  const struct {
    double radians;
    int anchor;
  } rows[] = {{0, 272},           {kPi / 8 - 1e-9, 272}, {kPi / 8, 528},      {kPi / 4, 528},
              {kPi / 2, 544},     {3 * kPi / 4, 576},    {kPi, 320},          {5 * kPi / 4, 192},
              {3 * kPi / 2, 160}, {7 * kPi / 4, 144},    {15 * kPi / 8 + 1e-9, 272}, {-kPi / 2, 160},
              {2 * kPi + kPi / 4, 528}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.radians);
    EXPECT_EQ(CAnnotationArrow::GetLabelAnchor(row.radians), row.anchor);
  }
}

TEST(LabelAnchorTest, AdjustMovesToTheTopLeftCorner) {
  // A 20 x 10 text at (100, 100); offsets 4, 4 where switched on.
  const struct {
    int anchor;
    bool offsets;
    CPixelPoint corner;
  } rows[] = {{0, false, {90, 90}},    {1, false, {90, 100}},   {2, false, {102, 95}},
              {3, false, {78, 95}},    {4, false, {90, 95}},    {5, false, {100, 100}},
              {544, false, {90, 90}},  {576, false, {78, 90}},  {272, false, {100, 95}},
              {3, true, {74, 95}},     {0, true, {90, 86}},     {1, true, {90, 104}},
              {2, true, {106, 95}},    {144, true, {104, 104}}, {5, true, {100, 100}}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.anchor);
    CAnnotationArrow arrow;
    arrow.SetLabelOffsets(row.offsets, 4, 4);
    CPixelPoint point{100, 100};
    arrow.AdjustAnchor(point, 20, 10, row.anchor);
    EXPECT_EQ(point, row.corner);
  }
  CAnnotationArrow arrow;
  CPixelPoint point{100, 100};
  arrow.AdjustAnchor(point, 21, 11, 4);  // odd halves truncate
  EXPECT_EQ(point, (CPixelPoint{90, 95}));
}

TEST_F(ArrowFixture, LabelIsPlacedByItsAnchorInTheLabelFont) {
  // 13-pixel font: "AB" is 14 x 13; above and centred on pixel (30, 40).
  arrow.CreateLabelFont(surface, 10, 1.0, 0, kFontWeightNormal, "Arial", false);
  arrow.DrawLabelAt(surface, viewport, 30, 60, "AB", 0, 0x123456, kBackgroundTransparent);
  const auto texts = surface.CallsOf(SurfaceCallKind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "AB");
  EXPECT_EQ(texts[0].points.front(), (CPixelPoint{23, 27}));
  EXPECT_EQ(texts[0].state.font.pixel_height, 13);
  EXPECT_EQ(texts[0].state.text_colour, 0x123456u);
  EXPECT_EQ(texts[0].state.background_mode, kBackgroundTransparent);
  EXPECT_FALSE(texts[0].text_clip.has_value());
  EXPECT_EQ(surface.State().font, CSurfaceState{}.font);
}

TEST_F(ArrowFixture, HiddenTextDrawsNothing) {
  arrow.CreateLabelFont(surface, 10, 0.3, 0, kFontWeightNormal, "Arial", false);
  arrow.DrawLabel(surface, {50, 50}, "AB", 4, 0, kBackgroundOpaque);
  arrow.DrawMultilineText(surface, {50, 50}, 0, "AB\nCD", 4, 0, kBackgroundOpaque);
  EXPECT_TRUE(surface.DrawingCalls().empty());
}

TEST_F(ArrowFixture, MultilineTextStepsEachLineAlongTheEscapement) {
  arrow.CreateLabelFont(surface, 10, 1.0, 0, kFontWeightNormal, "Arial", false);
  // Line height 13: at escapement 0 the lines go down, at 900 to the right.
  arrow.DrawMultilineText(surface, {50, 50}, 0, "ab\ncd\nef", kAnchorTopLeft, 0, kBackgroundOpaque);
  auto texts = surface.CallsOf(SurfaceCallKind::Text);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[1].text, "cd");
  EXPECT_EQ(texts[1].points.front(), (CPixelPoint{50, 63}));
  EXPECT_EQ(texts[2].points.front(), (CPixelPoint{50, 76}));
  surface.Clear();
  arrow.DrawMultilineText(surface, {50, 50}, 900, "ab\ncd", kAnchorTopLeft, 0, kBackgroundOpaque);
  texts = surface.CallsOf(SurfaceCallKind::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1].points.front(), (CPixelPoint{63, 50}));
}

}  // namespace
