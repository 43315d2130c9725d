/*
 * Checks how the database finds entities under a cursor or in a window and changes their state
 * through select commands. The fixture maps ten pixels to one world unit, so pixel (50, 50) is
 * world (5, 5), and fills the database with probes whose boxes and hit answers the tests set
 * directly. A pick runs a pass with a small box round the cursor and falls back to a pass at the
 * exact point. Select commands first collect filters, an operation and a window, and the database
 * then applies them to its entities.
 */
#include <gtest/gtest.h>

#include "database_fixtures.h"
#include "drawing/select_command.h"

namespace {

struct PickFixture : ::testing::Test {
  // Ownership moves to the database; the raw pointer stays good for a test's later changes only
  // while the entity remains in it. Top is passed as the larger y, since world y grows upwards.
  CProbeEntity* Add(int tag, double left, double top, double right, double bottom) {
    auto entity = std::make_unique<CProbeEntity>(10, 1, tag);
    entity->SetBox(left, top, right, bottom);
    CProbeEntity* raw = entity.get();
    db.AddEntity(std::move(entity));
    return raw;
  }
  CEntity* PickAt(int x, int y, int mode = kPickSelect, const CViewServices* view = nullptr) {
    CEntity* result = nullptr;
    db.PickAt(x, y, v.viewport, mode, nullptr, &result, view ? view : &v.view);
    return result;
  }
  CTenPixelView v;
  CVTRDatabase db;
  CRecordingOwner owner;
};

TEST_F(PickFixture, LaterOfTwoOverlappingEntitiesIsPicked) {
  Add(1, 0, 10, 6, 0);
  Add(2, 4, 10, 10, 0);
  EXPECT_EQ(PickAt(50, 50)->GetTag(), 2);  // world (5, 5): inside both
  EXPECT_EQ(PickAt(20, 50)->GetTag(), 1);
}

TEST_F(PickFixture, EntityCrossingThePickBoxWinsOverOneHitAtThePoint) {
  Add(1, 0, 10, 10, 0);
  // The point answer is switched off for the second probe, so only the box pass can return it;
  // with the passes swapped, probe 1 would be picked.
  CProbeEntity* crossing = Add(2, 5.3, 6, 6, 5);  // 3 pixels right of the cursor
  crossing->hit_at_point = false;
  crossing->crosses_box = true;
  EXPECT_EQ(PickAt(50, 50)->GetTag(), 2);
}

TEST_F(PickFixture, OwnedEntityIsBoxPickedOnlyInItsOwnView) {
  CProbeEntity* owned = Add(1, 4, 6, 6, 4);
  owned->SetOwnerId(7);
  owned->hit_at_point = false;
  owned->crosses_box = true;
  // The last argument is the view's id, which matches the owner id 7. The viewport is the same in
  // both picks, so the view alone decides the outcome.
  CFakeViewServices seven({0, 0, 100, 100}, 115, 7);
  EXPECT_EQ(PickAt(50, 50), nullptr);  // view 1
  EXPECT_EQ(PickAt(50, 50, kPickSelect, &seven), owned);
  // The point pass looks at neither owner nor group.
  owned->hit_at_point = true;
  owned->crosses_box = false;
  EXPECT_EQ(PickAt(50, 50), owned);
}

TEST_F(PickFixture, NothingPickableNothingPicked) {
  Add(1, 0, 10, 10, 0)->pickable = false;
  Add(2, 0, 10, 10, 0)->Hide();
  CEntity* result = nullptr;
  // A preset text shows that a failed pick leaves the caller's tip untouched.
  std::string tip = "kept";
  EXPECT_FALSE(db.PickAt(50, 50, v.viewport, kPickDataTip, &tip, &result, &v.view));
  EXPECT_EQ(result, nullptr);
  EXPECT_EQ(tip, "kept");
}

TEST_F(PickFixture, DataTipsAskTheEntityUnlessTipsAreOff) {
  Add(3, 0, 10, 10, 0);
  std::string tip;
  CEntity* result = nullptr;
  db.SetDataTipMode(kDataTipNone);
  EXPECT_FALSE(db.PickDataTip(50, 50, v.viewport, tip, &result, &v.view));
  EXPECT_TRUE(tip.empty());
  db.SetDataTipMode(kDataTipMinimum);
  // The viewport starts with a mode unlike the database's, so a pick that left the database's mode
  // behind would show in the last check.
  v.viewport.SetDataTipMode(kDataTipMaximum);
  EXPECT_TRUE(db.PickDataTip(50, 50, v.viewport, tip, &result, &v.view));
  EXPECT_EQ(tip, "probe 3");
  EXPECT_EQ(v.viewport.GetDataTipMode(), kDataTipMaximum);  // restored
}

TEST_F(PickFixture, PickForEditNeedsAViewAndAnEditableEntity) {
  CProbeEntity* entity = Add(1, 0, 10, 10, 0);
  EXPECT_EQ(db.PickForEdit(v.viewport, 50, 50), nullptr);  // not editable
  entity->SetEditable(true);
  EXPECT_EQ(db.PickForEdit(v.viewport, 50, 50), entity);
  EXPECT_EQ(db.GetEditingEntity(), entity);
  EXPECT_TRUE(db.EndEditing());
  EXPECT_FALSE(db.EndEditing());
  EXPECT_EQ(db.GetEditingEntity(), nullptr);
  CViewTransform detached;
  EXPECT_EQ(db.PickForEdit(detached, 50, 50), nullptr);
}

TEST(SelectCommand, SettersKeepTheirRangesAndWindowIsNormalised) {
  CSelectCommand command;
  EXPECT_EQ(command.GetMessage(), kSelectState);
  EXPECT_EQ(command.GetStateCode(), kStateExport);
  EXPECT_EQ(command.GetWindowMode(), kWindowNone);
  EXPECT_EQ(command.GetSegmentFilter(), kSegmentsDrawn);
  // Each of these values is outside what its setter accepts, and a refused value leaves the field
  // as it was rather than being clamped.
  command.SetMessage(62);
  command.SetOperation(19);
  command.SetStateCode(23);
  command.SetWindowMode(15);
  command.SetSegmentFilter(128);
  EXPECT_EQ(command.GetMessage(), kSelectState);
  EXPECT_EQ(command.GetOperation(), kOpSet);
  EXPECT_EQ(command.GetStateCode(), kStateExport);
  EXPECT_EQ(command.GetWindowMode(), kWindowNone);
  EXPECT_EQ(command.GetSegmentFilter(), kSegmentsDrawn);
  // Corners may come in either order: x values 5 and 2 become left 2 and right 5, and y values 1
  // and 7 become top 7 and bottom 1.
  command.SetWindow(5, 1, 2, 7);
  EXPECT_EQ(command.GetLeft(), 2);
  EXPECT_EQ(command.GetTop(), 7);
  EXPECT_EQ(command.GetRight(), 5);
  EXPECT_EQ(command.GetBottom(), 1);
}

TEST_F(PickFixture, StateCommandWindowModes) {
  Add(1, 1, 3, 2, 1);  // inside (0, 0)-(5, 5)
  Add(2, 4, 6, 6, 4);  // crosses its corner
  Add(3, 8, 9, 9, 8)->crosses_box = true;  // outside
  db.GetEntity(1)->SetTypeId(2);
  // Every probe claims to cross, so the crossing row can leave out probe 3 only by its extents,
  // (8, 8) to (9, 9).
  for (int i = 0; i < 3; ++i) static_cast<CProbeEntity*>(db.GetEntity(i))->crosses_box = true;
  struct Row {
    const char* name;
    int window_mode;
    std::vector<int> selected;
  };
  const Row rows[] = {
      {"crossing", kWindowCrossing, {1, 2}},
      {"inside", kWindowInside, {1}},
      {"no window", kWindowNone, {1, 2, 3}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // States outlive the command that set them; without this, the crossing row's probe 2 would
    // still be listed in the inside row.
    db.ClearStateAll(kStateExport);
    CSelectCommand command;
    command.AddFilterRule(20, 22, 21);
    command.SetWindowMode(row.window_mode);
    command.SetWindow(0, 0, 5, 5);
    command.SetViewport(&v.viewport, &v.view);
    EXPECT_TRUE(db.ExecuteSelectCommand(&command));
    std::vector<int> selected;
    for (CEntity* e = db.GetFirstInState(kStateExport); e; e = db.GetNextInState(kStateExport)) {
      selected.push_back(e->GetTag());
    }
    EXPECT_EQ(selected, row.selected);
  }
  CSelectCommand no_rules;
  EXPECT_FALSE(db.ExecuteSelectCommand(&no_rules));
  EXPECT_FALSE(db.ExecuteSelectCommand(nullptr));
  CSelectCommand by_type;
  by_type.AddTypeFilter(2);
  db.ClearStateAll(kStateExport);
  db.ExecuteSelectCommand(&by_type);
  EXPECT_EQ(db.CountInState(kStateExport), 1);
  EXPECT_TRUE(db.GetEntity(1)->GetState(kStateExport));
}

TEST_F(PickFixture, SingleStateCommandLeavesOnlyTheFirstEntitySet) {
  for (int tag = 1; tag <= 3; ++tag) Add(tag, 0, 1, 1, 0);
  CSelectCommand command;
  command.AddFilterRule(20, 22, 21);
  command.SetSingle(true);
  command.SetStateCode(kStateHighlight);
  // Attached after the probes are added, so the hints counted below come from the command alone.
  db.SetOwnerDocument(&owner);
  EXPECT_TRUE(db.ExecuteSelectCommand(&command));
  EXPECT_EQ(db.CountInState(kStateHighlight), 1);
  EXPECT_TRUE(db.GetEntity(0)->GetState(kStateHighlight));
  EXPECT_EQ(owner.hints.size(), 3u);  // each highlight change repaints its entity

  // A single toggle moves the state: the first entity loses it, the second
  // gains it, and the command stops there.
  command.SetOperation(kOpToggle);
  EXPECT_TRUE(db.ExecuteSelectCommand(&command));
  EXPECT_FALSE(db.GetEntity(0)->GetState(kStateHighlight));
  EXPECT_TRUE(db.GetEntity(1)->GetState(kStateHighlight));
  EXPECT_FALSE(db.GetEntity(2)->GetState(kStateHighlight));
}

TEST_F(PickFixture, SelectByWindowKeepsOnlyTheVerticesAtTheNearestPosition) {
  db.AddEntity(MakePolyline({{2, 2}, {8, 8}}, false));
  db.AddEntity(MakePolyline({{2, 2}, {3, 2}, {9, 9}}, false));
  CSelectCommand command;
  command.SetMessage(kSelectVertices);
  command.AddFilterRule(20, 22, 21);
  // Both vertices at (2, 2) and the one at (3, 2) fall in this window. The position nearest to
  // (2.1, 2.1) is (2, 2), so the two vertices there are selected and (3, 2) is not.
  command.SetWindow(1, 1, 4, 3);
  EXPECT_TRUE(db.SelectByWindow({2.1, 2.1}, command));
  auto* first = static_cast<CPolyLine*>(db.GetEntity(0));
  auto* second = static_cast<CPolyLine*>(db.GetEntity(1));
  EXPECT_TRUE(first->IsVertexSelected(0));
  EXPECT_TRUE(second->IsVertexSelected(0));
  EXPECT_FALSE(second->IsVertexSelected(1));  // one unit away
  EXPECT_EQ(db.CountSelectedVertices(20, 22, 21), 2);
  EXPECT_EQ(db.CountSelected(20, 22, 21, kSelectSegments), 0);

  CSelectCommand empty_window = command;
  empty_window.SetWindow(20, 20, 30, 30);
  db.ClearAllVertexSelections();
  EXPECT_FALSE(db.SelectByWindow({2, 2}, empty_window));
}

TEST_F(PickFixture, MovingSelectedVerticesRepaintsOldAndNewPlaceOnly) {
  db.AddEntity(MakePolyline({{2, 2}, {8, 8}}, false));
  db.AddEntity(MakePolyline({{5, 5}, {6, 6}}, false));
  db.SetOwnerDocument(&owner);
  db.MoveSelectedVertices(1, 1);
  EXPECT_TRUE(owner.hints.empty());
  auto* first = static_cast<CPolyLine*>(db.GetEntity(0));
  first->SetVertexSelection(1, true, false);
  db.MoveSelectedVertices(1, 1);
  // One hint covers the old place and one the new; the second polyline has no selected vertex and
  // gets none.
  EXPECT_EQ(owner.hints, (std::vector<const CEntity*>{first, first}));
  EXPECT_EQ(first->GetVertexPoint(1), (CPoint2D{9, 9}));
  owner.hints.clear();
  db.ClearAllVertexSelections();
  EXPECT_EQ(owner.hints, (std::vector<const CEntity*>{first}));
  EXPECT_EQ(db.CountSelectedVertices(20, 22, 21), 0);
}

}  // namespace
