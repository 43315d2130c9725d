/*
 * Draws a database through a view of ten pixels per unit onto a recording surface and checks what
 * was painted and in which order. Draw fills two records: the list shared by the probes tells
 * which entity was drawn at which level, and the surface's call list tells how fills, lines and
 * text follow each other. Entities and their levels have to be set up before Draw. Two further
 * tests try to copy text and a picture to a recording clipboard.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "database_fixtures.h"
#include "drawing/clipboard_text.h"
#include "platform/recording_clipboard.h"
#include "platform/recording_surface.h"

namespace {

// Each probe notes the level it was drawn at and paints one black
// FillSolidRect; the grid draws lines.
struct DrawFixture : ::testing::Test {
  // A new probe has a list of its own; giving it the fixture's puts all draws into one sequence
  // whose order can be compared. The box fills the 10 x 10 world, so a probe is in view until a
  // test moves it. The database owns the entity; the returned pointer is only borrowed.
  CProbeEntity* Add(int level, int tag) {
    auto entity = std::make_unique<CProbeEntity>(level, 1, tag);
    entity->SetBox(0, 10, 10, 0);
    entity->drawn_levels = drawn;
    CProbeEntity* raw = entity.get();
    db.AddEntity(std::move(entity));
    return raw;
  }
  std::shared_ptr<std::vector<CProbeEntity::Drawn>> drawn =
      std::make_shared<std::vector<CProbeEntity::Drawn>>();
  CTenPixelView v;
  CVTRDatabase db;
  CRecordingSurface dc;
};

TEST_F(DrawFixture, GridSlotsInAtItsLevelAmongTheEntities) {
  db.SetKeepSorted(true);
  db.SetGridLevel(9300);
  Add(7200, 1);
  Add(9400, 2);
  Add(9500, 3);
  db.Draw(dc, v.viewport);
  EXPECT_EQ(*drawn, (std::vector<CProbeEntity::Drawn>{{1, 7200}, {2, 9400}, {3, 9500}}));
  // Probes paint black; what matters is that grid lines come after the
  // first probe and before the second.
  const auto calls = dc.DrawingCalls();
  const auto first_line = std::find_if(calls.begin(), calls.end(), [](const CRecordedCall& c) {
    return c.kind == SurfaceCallKind::Line;
  });
  ASSERT_NE(first_line, calls.end());
  // The white background is a FillSolidRect too, so the colour has to be tested: without it two
  // fills, not one, would stand before the first line.
  const auto probes_before = std::count_if(calls.begin(), first_line, [](const CRecordedCall& c) {
    return c.kind == SurfaceCallKind::FillSolidRect && c.colour == 0;
  });
  const auto probes_after = std::count_if(first_line, calls.end(), [](const CRecordedCall& c) {
    return c.kind == SurfaceCallKind::FillSolidRect && c.colour == 0;
  });
  EXPECT_EQ(probes_before, 1);
  EXPECT_EQ(probes_after, 2);
  EXPECT_EQ(calls.front().kind, SurfaceCallKind::FillSolidRect);  // the background first
  EXPECT_EQ(calls.front().colour, 0xFFFFFFu);
}

TEST_F(DrawFixture, EmptyDrawingGivesBackgroundGridGuidesAndMarker) {
  db.SetGridSnapAvailable(true);
  db.SetShowSnapGuides(true);
  db.GetSnapTracker().AddPoint(5, 5);
  db.SetSnapPoint(2, 2, &v.view, kSnapGrid);
  db.Draw(dc, v.viewport);
  const auto calls = dc.DrawingCalls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front().kind, SurfaceCallKind::FillSolidRect);
  EXPECT_EQ(calls.back().kind, SurfaceCallKind::Ellipse);  // the marker comes last
  // The one tracker point should give two dotted guides. Grid lines are Line calls as well, so the
  // pen style is what tells them apart.
  const auto dotted = std::count_if(calls.begin(), calls.end(), [](const CRecordedCall& c) {
    return c.kind == SurfaceCallKind::Line && c.state.pen.style == kPenDot;
  });
  EXPECT_EQ(dotted, 2);
}

TEST_F(DrawFixture, FurtherLevelDrawsBeforeTheFirstEntityAboveIt) {
  db.SetKeepSorted(true);
  db.SetGridMode(kGridHidden, false);
  CProbeEntity* multi = Add(9500, 9);
  // When Add ran, the probe reported level 9500 alone, so the level list is rebuilt after this
  // change. The probe is then drawn twice, ordered by level and not by pass: 7000 falls between
  // 6000 and 8000, and 9500 comes last.
  multi->SetLevels({9500, 7000});
  db.RebuildLevelList();
  Add(6000, 1);
  Add(8000, 2);
  db.Draw(dc, v.viewport);
  EXPECT_EQ(*drawn, (std::vector<CProbeEntity::Drawn>{{1, 6000}, {9, 7000}, {2, 8000}, {9, 9500}}));
}

TEST_F(DrawFixture, EntitiesOutsideTheWindowAreCulled) {
  db.SetGridMode(kGridHidden, false);
  CProbeEntity* far = Add(10, 1);
  far->SetBox(50, 60, 60, 50);  // 33-pixel margin is 3.3 units
  // The view ends at x = 10 and the margin carries it to 13.3, so a box from 12 to 13 is off the
  // screen yet drawn, while one from 50 to 60 needs kExtentsAlwaysDrawn to appear.
  CProbeEntity* near = Add(10, 2);
  near->SetBox(12, 5, 13, 4);   // within the margin
  CProbeEntity* always = Add(10, 3);
  always->SetBox(50, 60, 60, 50);
  always->SetExtentKind(kExtentsAlwaysDrawn);
  db.Draw(dc, v.viewport);
  EXPECT_EQ(*drawn, (std::vector<CProbeEntity::Drawn>{{2, 10}, {3, 10}}));
}

TEST_F(DrawFixture, NotReadyViewportDrawsNothing) {
  CViewTransform unset;
  Add(10, 1);
  db.Draw(dc, unset);
  EXPECT_TRUE(dc.Calls().empty());
}

// Printers take the drawing straight: no background fill over the paper.
TEST_F(DrawFixture, PrinterGetsNoBackgroundFill) {
  CRecordingSurface printer({{800, 600}, 600, 600, true});
  db.SetGridMode(kGridHidden, false);
  Add(10, 1);
  db.Draw(printer, v.viewport);
  const auto fills = printer.CallsOf(SurfaceCallKind::FillSolidRect);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].colour, 0u);  // the probe's own
  EXPECT_EQ(db.GetBuffer()->GetState(), kBufferInvalid);
}

// The points are font points, not vertices: this polyline has two vertices and still gets two
// labels. Font size 8 times symbol scale 0.3 is 2.4 points, below 3, so there is no text; times
// 0.4 it is 3.2 points, recorded as 32 tenths. Numbering starts at 0.
TEST_F(DrawFixture, LabelsNeedAtLeastThreePoints) {
  db.SetGridMode(kGridHidden, false);
  auto polyline = MakePolyline({{2, 2}, {5, 5}}, false);
  polyline->SetShowVertexNumbers(true);
  db.AddEntity(std::move(polyline));
  v.viewport.SetShowVertexLabels(true);
  v.viewport.ApplyLabelStyle([] {
    CLabelStyle style;
    style.font_size = 8;
    return style;
  }(), false, true);
  struct Row {
    double symbol_scale;
    std::size_t texts;
  };
  for (const Row& row : {Row{0.3, 0}, Row{0.4, 2}}) {
    SCOPED_TRACE(row.symbol_scale);
    v.viewport.SetSymbolScale(row.symbol_scale);
    dc.Clear();
    db.Draw(dc, v.viewport);
    const auto texts = dc.CallsOf(SurfaceCallKind::Text);
    ASSERT_EQ(texts.size(), row.texts);
    if (!texts.empty()) {
      EXPECT_EQ(texts[0].text, "0");
      EXPECT_EQ(texts[0].state.font.point_tenths, 32);
    }
  }
}

TEST(DatabaseClipboard, TextGoesAsPlainOrUnderTheRegisteredName) {
  CRecordingClipboard clipboard;
  EXPECT_TRUE(CopyTextToClipboard(clipboard, "1.5\t2"));
  EXPECT_EQ(clipboard.Text(), "1.5\t2");
  EXPECT_EQ(clipboard.TextFormat(), "");
  EXPECT_TRUE(CopyTextToClipboard(clipboard, "", kDxfClipboardFormat));
  EXPECT_EQ(clipboard.Text(), "");
  EXPECT_EQ(clipboard.TextFormat(), "Stravik DXF Exchange");
  clipboard.SetRefuse(true);
  EXPECT_FALSE(CopyTextToClipboard(clipboard, "lost"));
  EXPECT_EQ(clipboard.Text(), "");
}

TEST(DatabaseClipboard, NoRasterBackendNoBitmap) {
  CTenPixelView v;
  CVTRDatabase db;
  CRecordingClipboard clipboard;
  // The call has to give up before it touches the clipboard: with SetCount at 0, whatever was
  // there before would survive.
  EXPECT_FALSE(db.CopyToClipboard(clipboard, v.viewport));
  EXPECT_EQ(clipboard.SetCount(), 0);
}

}  // namespace
