/*
 * Pins down the behaviour shared by drawable entities: starting values, change reporting, extents,
 * repaint area, archiving, copying and point arithmetic. A small subclass lets the tests set
 * extents, which then feed the extents collector and the repaint rectangle. Archive tests store an
 * entity, hand the bytes to a loading archive and serialize a second entity from it, so both
 * directions must agree on order and size. The starting values matter to later tests, which use
 * them to recognise fields that loading leaves alone.
 */
#include <gtest/gtest.h>

#include "tests/drawing/square_viewport.h"

#include <cfloat>

#include "drawing/entity.h"
#include "drawing/testing/fake_view_services.h"
#include "drawing/view_transform.h"
#include "platform/recording_surface.h"

namespace {

// An entity whose extents a test can set.
class CBoxEntity : public CEntity {
 public:
  // Top is the larger y, as world y grows upwards: SetBox(1, 4, 3, 2) spans y from 2 to 4.
  void SetBox(double left, double top, double right, double bottom) {
    SetExtents(left, top, right, bottom);
  }
};

TEST(Entity, Defaults) {
  CEntity entity;
  EXPECT_EQ(entity.GetTypeId(), 22);
  EXPECT_EQ(entity.GetGroupId(), 21);
  EXPECT_EQ(entity.GetDrawLevel(0), 20);
  EXPECT_EQ(entity.GetExtentKind(), 50);
  EXPECT_TRUE(entity.IsVisible());
  EXPECT_TRUE(entity.IsEnabled());
  // These three codes are the state flags an entity holds; other codes are covered by the state
  // test.
  for (int code : {24, 25, 26}) EXPECT_FALSE(entity.GetState(code));
  EXPECT_EQ(entity.GetTag(), -1);
  EXPECT_EQ(entity.GetOwnerId(), 0);
  EXPECT_EQ(entity.GetHiliteColor(), 0xFFFFFFu);
  EXPECT_EQ(entity.GetLineColor(), 0u);
  EXPECT_EQ(entity.GetFillColor(), 0u);
  EXPECT_EQ(entity.GetLineWidth(), 1);
  EXPECT_EQ(entity.GetLineStyle(), kPenSolid);
  EXPECT_EQ(entity.GetHiliteStyle(), kPenDashDot);
  EXPECT_FALSE(entity.HasExtents());
  EXPECT_EQ(entity.GetExportLayer(3), "Default Layer");
  std::string tip;
  entity.get_data_tip_text(0, 0, kPickDataTip, nullptr, tip);
  // The base class answers with a reminder text, so an entity that doesn't override the method
  // shows up on screen.
  EXPECT_EQ(tip, "override\nget_data_tip_text\nin your entity");
  CPoint2D p;
  // A plain entity has no vertices to offer, so the result is an unset point rather than the
  // position asked about.
  EXPECT_TRUE(entity.GetNearestVertex(p, 1, 1).IsUnset());
}

// SetState and ClearState return whether the flag changed, so repeating a call gives false.
TEST(Entity, StateProtocol) {
  CEntity entity;
  EXPECT_TRUE(entity.SetState(24));
  EXPECT_FALSE(entity.SetState(24));
  EXPECT_TRUE(entity.ClearState(24));
  EXPECT_FALSE(entity.ClearState(24));
  // Codes outside 24-26: setting "succeeds" and changes nothing.
  EXPECT_TRUE(entity.SetState(30));
  // The true result above isn't proof that a flag is set; for an unknown code only GetState tells.
  EXPECT_FALSE(entity.GetState(30));
  EXPECT_FALSE(entity.ClearState(30));

  // Flag 24 is set first, so the toggling of 25 can be seen to leave it alone.
  entity.SetState(24);
  EXPECT_TRUE(entity.ApplyStateOp(kOpToggle, 25));
  EXPECT_TRUE(entity.GetState(25));
  EXPECT_TRUE(entity.GetState(24));
  EXPECT_TRUE(entity.ApplyStateOp(kOpToggle, 25));
  EXPECT_FALSE(entity.GetState(25));
  // An operation code that isn't known is refused, even with a valid state code.
  EXPECT_FALSE(entity.ApplyStateOp(19, 25));
}

// Setters return true when the stored value changes, which lets a caller skip work after a call
// that did nothing. The false results on a new entity rely on its starting values, such as colour
// 0, draw level 20 and group 21.
TEST(Entity, SettersReportRealChanges) {
  CEntity entity;
  EXPECT_FALSE(entity.SetLineColor(0));
  EXPECT_TRUE(entity.SetLineColor(0x00FF00));
  EXPECT_FALSE(entity.SetDrawLevel(20));
  EXPECT_TRUE(entity.SetDrawLevel(7400));
  EXPECT_TRUE(entity.SetExtentKind(50));  // always stores
  EXPECT_FALSE(entity.Show());
  EXPECT_TRUE(entity.SetVisible(false));
  // SetVisible(false) has already hidden the entity, so Hide finds nothing to change.
  EXPECT_FALSE(entity.Hide());
  EXPECT_TRUE(entity.Disable());
  EXPECT_FALSE(entity.SetGroupId(21));
}

TEST(Entity, ExtentsByKind) {
  CBoxEntity entity;
  entity.SetBox(1, 4, 3, 2);
  CExtentsCollector wrong;
  // A collector carrying another message isn't meant for the entity: the call is refused and its
  // limits stay untouched.
  wrong.message = 500;
  EXPECT_FALSE(entity.AddToExtents(wrong));
  EXPECT_EQ(wrong.min_x, DBL_MAX);

  // A new collector is used for each case, because limits gathered earlier would hide a missing or
  // unwanted update.
  CExtentsCollector y_only;
  entity.SetExtentKind(kExtentsYOnly);
  EXPECT_TRUE(entity.AddToExtents(y_only));
  // Minimums start at DBL_MAX and maximums at -DBL_MAX, so any real value replaces them. Here x
  // must still hold its starting value.
  EXPECT_EQ(y_only.min_x, DBL_MAX);
  EXPECT_EQ(y_only.min_y, 2);
  EXPECT_EQ(y_only.max_y, 4);

  CExtentsCollector none;
  entity.SetExtentKind(kExtentsNone);
  EXPECT_FALSE(entity.AddToExtents(none));

  CExtentsCollector both;
  entity.SetExtentKind(kExtentsAlwaysDrawn);
  EXPECT_TRUE(entity.AddToExtents(both));
  EXPECT_EQ(both.min_x, 1);
  EXPECT_EQ(both.max_x, 3);
  // Unset extents add nothing.
  CEntity unset;
  CExtentsCollector empty;
  // True means that the request was handled, not that the limits moved.
  EXPECT_TRUE(unset.AddToExtents(empty));
  EXPECT_EQ(empty.max_x, -DBL_MAX);
}

TEST(Entity, InvalidRect) {
  CViewTransform viewport;
  MapWorldSquare(viewport, 100, 100);
  CFakeViewServices window({0, 0, 300, 200});
  CBoxEntity entity;
  CPixelRect rect{1, 2, 3, 4};
  entity.GetInvalidRect(rect, viewport, nullptr);
  // Without a window there is no area to fall back on, so the caller's rectangle is left as it
  // was.
  EXPECT_EQ(rect, (CPixelRect{1, 2, 3, 4}));
  entity.GetInvalidRect(rect, viewport, &window);
  // The entity has no extents yet, so its place is unknown and the whole client area has to be
  // repainted.
  EXPECT_EQ(rect, (CPixelRect{0, 0, 300, 200}));
  entity.SetBox(0, 10, 10, 0);  // shown 1:1: pixels (0, 90)-(10, 100)
  entity.GetInvalidRect(rect, viewport, &window);
  // The pixel box grows by 33 on each side: 0 - 33 = -33, 90 - 33 = 57, 10 + 33 = 43 and 100 + 33
  // = 133. It isn't clipped to the window, hence the negative left edge.
  EXPECT_EQ(rect, (CPixelRect{-33, 57, 43, 133}));
}

// Every field survives storing and loading, except the type id and the
// extent kind, which belong to the class that loads.
TEST(Entity, ArchiveRoundTrip) {
  CBoxEntity stored;
  stored.SetBox(-1.5, 2, 3, -4);
  stored.SetName("section");
  stored.SetLineColor(0x00123456);
  stored.SetFillColor(0x00ABCDEF);
  stored.SetHiliteColor(0x00010203);
  stored.SetLineWidth(3);
  stored.SetHiliteWidth(4);
  stored.SetLineStyle(kPenDot);
  stored.SetHiliteStyle(kPenDash);
  stored.SetGroupId(7);
  stored.SetDrawLevel(7400);
  // This and the extent kind are given values other than the defaults; otherwise the last two
  // checks couldn't tell "not loaded" from "loaded".
  stored.SetTypeId(7400);
  stored.SetExtentKind(kExtentsNone);
  stored.SetState(25);
  stored.Hide();
  stored.SetTag(9);
  stored.SetReserved(11);
  CEntityArchive out = CEntityArchive::ForStoring();
  stored.Serialize(out);

  CBoxEntity loaded;
  CEntityArchive in = CEntityArchive::ForLoading(out.Bytes());
  loaded.Serialize(in);
  // Reaching the end exactly shows that loading reads as many bytes as storing wrote. A mismatch
  // would shift whatever follows in the same archive.
  EXPECT_TRUE(in.AtEnd());
  EXPECT_EQ(loaded.GetLeft(), -1.5);
  EXPECT_EQ(loaded.GetBottom(), -4);
  EXPECT_EQ(loaded.GetName(), "section");
  EXPECT_EQ(loaded.GetLineColor(), 0x00123456u);
  EXPECT_EQ(loaded.GetFillColor(), 0x00ABCDEFu);
  EXPECT_EQ(loaded.GetHiliteColor(), 0x00010203u);
  EXPECT_EQ(loaded.GetLineWidth(), 3);
  EXPECT_EQ(loaded.GetHiliteWidth(), 4);
  EXPECT_EQ(loaded.GetLineStyle(), kPenDot);
  EXPECT_EQ(loaded.GetHiliteStyle(), kPenDash);
  EXPECT_EQ(loaded.GetGroupId(), 7);
  EXPECT_EQ(loaded.GetDrawLevel(0), 7400);
  EXPECT_TRUE(loaded.GetState(25));
  EXPECT_FALSE(loaded.IsVisible());
  EXPECT_EQ(loaded.GetTag(), 9);
  EXPECT_EQ(loaded.GetReserved(), 11);
  EXPECT_EQ(loaded.GetTypeId(), 22);
  EXPECT_EQ(loaded.GetExtentKind(), 50);
}

TEST(Entity, ColourIsStoredRedGreenBlue) {
  CEntity entity;
  entity.SetLineColor(0x00123456);
  CEntityArchive out = CEntityArchive::ForStoring();
  entity.Serialize(out);
  // 4 ints, 4 doubles, a 1-byte empty name, 4 ints: the line colour follows.
  const std::size_t at = 16 + 32 + 1 + 16;
  // The offset is 65 and the last byte read is at 67, so this guards the indexing below. ASSERT is
  // used because going on would read out of range.
  ASSERT_GT(out.Bytes().size(), at + 3);
  // COLORREF holds red lowest, so 0x00123456 is red 0x56, green 0x34 and blue 0x12, written in
  // that order.
  EXPECT_EQ(out.Bytes()[at], 0x56);
  EXPECT_EQ(out.Bytes()[at + 1], 0x34);
  EXPECT_EQ(out.Bytes()[at + 2], 0x12);
}

// A damaged archive must neither crash nor read past its end.
TEST(Entity, TruncatedArchiveFailsSafely) {
  CEntity stored;
  stored.SetName(std::string(300, 'x'));  // long form of the length prefix
  CEntityArchive out = CEntityArchive::ForStoring();
  stored.Serialize(out);
  // The cuts leave nothing, stop within the leading integers (16 bytes), stop just after the name
  // begins at 16 + 32 = 48, and drop only the final byte.
  for (std::size_t keep : {std::size_t{0}, std::size_t{10}, std::size_t{50}, out.Bytes().size() - 1}) {
    SCOPED_TRACE(keep);
    std::vector<std::uint8_t> bytes(out.Bytes().begin(), out.Bytes().begin() + keep);
    CEntityArchive in = CEntityArchive::ForLoading(bytes);
    CEntity loaded;
    loaded.Serialize(in);
    EXPECT_TRUE(in.Failed());
  }
  // The uncut bytes must load, which shows that the failures above come from the cutting and not
  // from the long name.
  CEntityArchive whole = CEntityArchive::ForLoading(out.Bytes());
  CEntity loaded;
  loaded.Serialize(whole);
  EXPECT_TRUE(whole.AtEnd());
  EXPECT_EQ(loaded.GetName().size(), 300u);
}

// Copying goes further than archiving: the type id is taken over here, while loading keeps the
// target's own.
TEST(Entity, CopyFromCopiesEveryField) {
  CBoxEntity source;
  source.SetBox(0, 1, 2, -1);
  source.SetName("copy");
  source.SetOwnerId(1234567890);
  source.SetState(24);
  source.Disable();
  source.SetTypeId(7450);
  source.SetHiliteColor(0x0000FF);
  source.SetShowVertexCoords(true);
  CEntity copy;
  copy.CopyFrom(source);
  EXPECT_EQ(copy.GetName(), "copy");
  EXPECT_EQ(copy.GetOwnerId(), 1234567890);
  EXPECT_TRUE(copy.GetState(24));
  EXPECT_FALSE(copy.IsEnabled());
  EXPECT_EQ(copy.GetTypeId(), 7450);
  EXPECT_EQ(copy.GetHiliteColor(), 0x0000FFu);
  EXPECT_TRUE(copy.GetShowVertexCoords());
  EXPECT_EQ(copy.GetTop(), 1);
}

TEST(Entity, PointHelpers) {
  double x = 2, y = 1;
  // A positive angle turns anticlockwise: (2, 1) lies one unit right of the centre and ends one
  // unit above it, at (1, 2).
  CEntity::RotatePointAbout(1, 1, 90, x, y);
  EXPECT_NEAR(x, 1, 1e-12);
  EXPECT_NEAR(y, 2, 1e-12);
  x = 0.1, y = 0.7;
  // Angle zero must return the input bit for bit. Subtracting and adding back a centre of 1e6
  // would lose the last digits of 0.1.
  CEntity::RotatePointAbout(1e6, 1e6, 0, x, y);
  EXPECT_EQ(x, 0.1);
  EXPECT_EQ(y, 0.7);
  x = 3, y = 3;
  // Each axis scales its distance from the centre: 1 + 2 x (3 - 1) = 5 and 1 - 1 x (3 - 1) = -1. A
  // negative factor mirrors.
  CEntity::ScalePointAbout(1, 1, 2, -1, x, y);
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, -1);
}

// Both end pixels of each arm are drawn even though lines leave their last
// pixel out.
TEST(Entity, DrawCrossIncludesEndPixels) {
  CRecordingSurface surface;
  CEntity::DrawCross(surface, 10, 20, 3);
  const auto lines = surface.CallsOf(SurfaceCallKind::Line);
  ASSERT_EQ(lines.size(), 2u);
  const auto horizontal = LinePixels(lines[0].points[0], lines[0].points[1]);
  EXPECT_EQ(horizontal.front(), (CPixelPoint{7, 20}));
  EXPECT_EQ(horizontal.back(), (CPixelPoint{13, 20}));
  const auto vertical = LinePixels(lines[1].points[0], lines[1].points[1]);
  // The vertical arm runs from the larger y to the smaller one, so its first pixel is 20 + 3 and
  // its last 20 - 3.
  EXPECT_EQ(vertical.front(), (CPixelPoint{10, 23}));
  EXPECT_EQ(vertical.back(), (CPixelPoint{10, 17}));
}

}  // namespace
