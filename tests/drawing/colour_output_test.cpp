/*
 * Checks how a viewport turns a requested colour into the drawn one by colour mode, how colours
 * are blended, lightened and taken to HSL and back, and how world rectangle tests treat their
 * edges. Colours are COLORREF values with red in the lowest byte, so 0x0000FF is red and 0xFF0000
 * is blue.
 */
#include <gtest/gtest.h>

#include "drawing/colour_arithmetic.h"
#include "drawing/view_transform.h"
#include "drawing/world_rect.h"
#include "foundation/colour/to_grey.h"

namespace {

struct MapRow {
  const char* name;
  int mode;
  COLORREF colour;
  // True for the colour of a filled area: in black and white the same red gives white as a fill
  // and black otherwise.
  bool fill;
  COLORREF drawn;
};

// Red 0x0000FF: grey 0.30 x 255 = 76.5, truncated to 76 (0x4C).
// Faded: red has lightness 0.5; raised to 0.85 with saturation 1 gives
// v = 0.85 + 1 - 0.85 = 1, m = 0.7: channels 255, 178.5 -> 178 (0xB2).
TEST(ColourOutput, MapColorByMode) {
  const MapRow rows[] = {
      {"colour keeps red", kColourModeColour, 0x0000FF, false, 0x0000FF},
      {"palette flag dropped", kColourModeColour, 0x020000FF, false, 0x0000FF},
      {"b/w red is black", kColourModeBlackWhite, 0x0000FF, false, 0x000000},
      {"b/w white stays white", kColourModeBlackWhite, 0xFFFFFF, false, 0xFFFFFF},
      {"b/w palette white stays white", kColourModeBlackWhite, 0x02FFFFFF, false, 0xFFFFFF},
      {"b/w fill is white", kColourModeBlackWhite, 0x0000FF, true, 0xFFFFFF},
      {"grey red", kColourModeGrey, 0x0000FF, false, 0x4C4C4C},
      {"faded red", kColourModeFaded, 0x0000FF, false, 0xB2B2FF},
      {"faded black", kColourModeFaded, 0x000000, false, 0xD8D8D8},
  };
  for (const MapRow& row : rows) {
    SCOPED_TRACE(row.name);
    CViewTransform viewport;
    viewport.SetColorMode(row.mode);
    EXPECT_EQ(viewport.MapColor(row.colour, row.fill), row.drawn);
  }
}

TEST(ColourOutput, GreyModeUsesTheOneGreyMapping) {
  CViewTransform viewport;
  viewport.SetColorMode(kColourModeGrey);
  for (COLORREF colour : {0x123456u, 0x00FF00u, 0xFF0000u, 0xFFFFFFu}) {
    EXPECT_EQ(viewport.MapColor(colour), ToGrey(colour));
  }
}

// The percentage is the share of the second colour. The amount moved is truncated, not the result:
// at 33% the exact value 255 - 84.15 = 170.85 would truncate to 170, while 171 is expected.
TEST(ColourArithmetic, BlendTruncatesPerChannel) {
  EXPECT_EQ(BlendColors(0x000000, 0xFFFFFF, 50), 0x7F7F7Fu);  // 255 * 50 / 100 = 127
  EXPECT_EQ(BlendColors(0x0000FF, 0xFF0000, 0), 0x0000FFu);
  EXPECT_EQ(BlendColors(0x0000FF, 0xFF0000, 100), 0xFF0000u);
  // Red channel 255 -> 0 at 33%: 255 - 255 * 33 / 100 = 255 - 84 = 171.
  EXPECT_EQ(RedOf(BlendColors(0x0000FF, 0xFF0000, 33)), 171);
}

TEST(ColourArithmetic, LightenLeavesLightColoursAlone) {
  // Lightness of 0xF0F0F0 is 240/255 = 0.94 > 0.85: the round trip gives it
  // back up to the truncation of 0.941 x 255.
  const COLORREF light = LightenColour(0xF0F0F0, 0.85);
  EXPECT_NEAR(RedOf(light), 0xF0, 1);
  // Black is raised to the asked lightness: 0.85 x 255 = 216.75, truncated to 216 (0xD8).
  EXPECT_EQ(LightenColour(0x000000, 0.85), 0xD8D8D8u);
}

TEST(ColourArithmetic, HslOfPrimaries) {
  // Green: v = 1, m = 0, L = 0.5, S = 1; g = v and b = m: h = 1 + r2 = 2, H = 1/3.
  const CHsl green = RgbToHsl(0x00FF00);
  EXPECT_NEAR(green.hue, 1.0 / 3.0, 1e-12);
  EXPECT_DOUBLE_EQ(green.saturation, 1.0);
  EXPECT_DOUBLE_EQ(green.lightness, 0.5);
  EXPECT_EQ(HslToRgb(green), 0x00FF00u);
  // Equal channels have no spread between largest and smallest, which makes the saturation zero.
  const CHsl grey = RgbToHsl(0x808080);
  EXPECT_DOUBLE_EQ(grey.saturation, 0.0);
  EXPECT_EQ(HslToRgb({1.0, 1.0, 0.5}), 0x0000FFu);  // hue 1 is hue 0: red
  EXPECT_EQ(HslToRgb({0.0, 0.0, 0.0}), 0u);
}

TEST(WorldRect, PointAndCornerTestsIncludeEdges) {
  // World y grows upwards, so the left top corner has the larger y.
  const CPoint2D lt{0, 10}, rb{10, 0};
  EXPECT_TRUE(PointInRect({0, 0}, lt, rb));
  EXPECT_TRUE(PointInRect({10, 10}, lt, rb));
  EXPECT_FALSE(PointInRect({10.001, 5}, lt, rb));
  EXPECT_TRUE(CornersInRect({0, 10}, {10, 0}, lt, rb));
  // Both corners must lie inside: (5, 0) on the edge does, x = -1 does not.
  EXPECT_FALSE(CornersInRect({-1, 5}, {5, 0}, lt, rb));
}

}  // namespace
