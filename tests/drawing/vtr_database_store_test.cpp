/*
 * Tests CVTRDatabase, which holds a drawing's entities together with filters, state cursors,
 * options, grid settings and extents. Tests fill it through Add, keep the raw pointer to change an
 * entity later, and read the order back with Tags. Repaints are seen through a CRecordingOwner,
 * whose hints hold the entity to repaint, or null for the whole view. Saved options pass between
 * databases through a shared MemoryRegistryStore, and the archive test passes bytes from one
 * database to another.
 */
#include <gtest/gtest.h>

#include "database_fixtures.h"
#include "foundation/registry/registry_key.h"
#include "platform/memory_registry_store.h"

namespace {

using teskra::platform::MemoryRegistryStore;

std::vector<int> Tags(const CVTRDatabase& db) {
  std::vector<int> tags;
  for (int i = 0; i < db.GetEntityCount(); ++i) tags.push_back(db.GetEntity(i)->GetTag());
  return tags;
}

// The pointer is taken before the move, since the unique_ptr is empty afterwards. The database
// owns the entity, so the result must not be deleted by the caller.
CProbeEntity* Add(CVTRDatabase& db, int level, int type_id, int tag) {
  auto entity = std::make_unique<CProbeEntity>(level, type_id, tag);
  CProbeEntity* raw = entity.get();
  db.AddEntity(std::move(entity));
  return raw;
}

// Drawing order decides what lies on top and which of two overlapping
// entities a click picks, so equal entities must keep their insertion order.
TEST(DrawingDatabaseOrder, KeptSortedByLevelThenTypeAndStableForEqualEntities) {
  CVTRDatabase db;
  db.SetKeepSorted(true);
  Add(db, 20, 5, 1);
  Add(db, 10, 7, 2);
  Add(db, 10, 3, 3);
  Add(db, 10, 7, 4);
  // Tag 3 has level 10 and type 3, tags 2 and 4 share level 10 and type 7 and keep their order,
  // and level 20 puts tag 1 last.
  EXPECT_EQ(Tags(db), (std::vector<int>{3, 2, 4, 1}));
}

TEST(DrawingDatabaseOrder, InsertionOrderWhenNotKeptSorted) {
  CVTRDatabase db;
  Add(db, 20, 5, 1);
  Add(db, 10, 7, 2);
  EXPECT_EQ(Tags(db), (std::vector<int>{1, 2}));
  // An explicit sort works once on demand, without the keep-sorted switch.
  db.SortEntities();
  EXPECT_EQ(Tags(db), (std::vector<int>{2, 1}));
}

TEST(DrawingDatabaseOrder, NullEntityIsIgnored) {
  CVTRDatabase db;
  db.AddEntity(nullptr, true);
  EXPECT_EQ(db.GetEntityCount(), 0);
}

// An entity's own draw level gets no entry: 9500 and 9000 are missing from the list. The first
// entity gives 7000 and 8000, the second 7000, and at the shared level 7000 the one added first
// comes first.
TEST(DrawingDatabaseOrder, LevelListHoldsFurtherLevelsSortedStably) {
  CVTRDatabase db;
  auto first = std::make_unique<CProbeEntity>(9500, 1, 1);
  first->SetLevels({9500, 7000, 8000});
  auto second = std::make_unique<CProbeEntity>(9000, 1, 2);
  second->SetLevels({9000, 7000});
  CEntity* a = first.get();
  CEntity* b = second.get();
  db.AddEntity(std::move(first));
  db.AddEntity(std::move(second));
  const auto& list = db.GetLevelList();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].entity, a);
  EXPECT_EQ(list[0].level, 7000);
  EXPECT_EQ(list[1].entity, b);
  EXPECT_EQ(list[1].level, 7000);
  EXPECT_EQ(list[2].entity, a);
  EXPECT_EQ(list[2].level, 8000);
}

// A type rule also picks up entities already in the database. Tags 1 and 2 match type 7400 despite
// different levels and groups, and tag 2 leads because level 7200 sorts before 7400.
TEST(DrawingDatabaseFilters, TypeRuleMatchesAnyLevelAndGroupAndLocks) {
  CVTRDatabase db;
  db.SetKeepSorted(true);
  Add(db, 7400, 7400, 1);
  auto grouped = std::make_unique<CProbeEntity>(7200, 7400, 2);
  grouped->SetGroupId(9);
  db.AddEntity(std::move(grouped));
  Add(db, 7400, 7415, 3);
  db.AddTypeToFilter(1, 7400);
  db.AddTypeToFilter(1, 7415);  // locked: changes nothing
  EXPECT_EQ(db.GetFilterCount(1), 2);
  // The result list follows the drawing order.
  EXPECT_EQ(db.GetFirstInFilter(1)->GetTag(), 2);
  EXPECT_EQ(db.GetNextInFilter(1)->GetTag(), 1);
  EXPECT_EQ(db.GetNextInFilter(1), nullptr);
  // A cursor that has run out stays at the end; only GetFirstInFilter starts it again.
  EXPECT_EQ(db.GetNextInFilter(1), nullptr);
  EXPECT_EQ(db.GetFirstInFilter(1)->GetTag(), 2);
}

TEST(DrawingDatabaseFilters, EntitiesAddedLaterAreFiledAndRemoveAllEmptiesThem) {
  CVTRDatabase db;
  db.AddRuleToFilter(3, 20, 22, 4, false);  // group 4 at any level and type
  db.AddRuleToFilter(3, 55, 22, 21, true);  // or anything at level 55
  auto grouped = std::make_unique<CProbeEntity>(10, 1, 1);
  grouped->SetGroupId(4);
  db.AddEntity(std::move(grouped));
  CProbeEntity* late = Add(db, 55, 1, 2);
  Add(db, 10, 1, 3);
  // Matching one rule is enough: tag 1 comes in by its group, tag 2 by its level, and tag 3 meets
  // neither rule.
  EXPECT_EQ(db.GetFilterCount(3), 2);
  // A filter matches as things stand when the entity is filed; a later
  // change of level does not refile it.
  late->SetDrawLevel(60);
  EXPECT_EQ(db.GetFilterCount(3), 2);
  db.RemoveAll();
  EXPECT_EQ(db.GetFilterCount(3), 0);
  EXPECT_EQ(db.GetFirstInFilter(3), nullptr);
  // A filter without rules and a filter number out of range both answer null, so callers need no
  // check of their own.
  EXPECT_EQ(db.GetFirstInFilter(0), nullptr);
  EXPECT_EQ(db.GetFirstInFilter(50), nullptr);
}

TEST(DrawingDatabaseStates, CursorsWalkTheEntitiesInAState) {
  CVTRDatabase db;
  Add(db, 10, 1, 1);
  Add(db, 10, 1, 2)->SetState(kStateExport);
  Add(db, 10, 1, 3);
  Add(db, 10, 1, 4)->SetState(kStateExport);
  EXPECT_EQ(db.GetNextInState(kStateExport), nullptr);  // no GetFirst yet
  EXPECT_EQ(db.GetFirstInState(kStateExport)->GetTag(), 2);
  EXPECT_EQ(db.GetNextInState(kStateExport)->GetTag(), 4);
  EXPECT_EQ(db.GetNextInState(kStateExport), nullptr);
  EXPECT_EQ(db.CountInState(kStateExport), 2);
  EXPECT_EQ(db.CountInState(kStateHighlight), 0);
  // A state number the database does not know counts as zero and finds nothing.
  EXPECT_EQ(db.CountInState(27), 0);
  EXPECT_EQ(db.GetFirstInState(27), nullptr);
}

TEST(DrawingDatabaseStates, ClearingHighlightsRepaintsOnlyTheChangedEntities) {
  CVTRDatabase db;
  CRecordingOwner owner;
  db.SetOwnerDocument(&owner);
  CProbeEntity* lit = Add(db, 10, 1, 1);
  lit->SetState(kStateHighlight);
  Add(db, 10, 1, 2);
  db.ClearStateAll(kStateHighlight);
  // Exactly one hint also shows that adding entities and calling SetState on them directly sends
  // no repaint.
  EXPECT_EQ(owner.hints, (std::vector<const CEntity*>{lit}));
  EXPECT_EQ(db.CountInState(kStateHighlight), 0);
}

TEST(DrawingDatabaseNotify, WholeViewForNoExtentsAndNothingForDisabledOrUnowned) {
  CVTRDatabase db;
  CProbeEntity* plain = Add(db, 10, 1, 1);
  db.NotifyViews(plain);  // no owner yet: nothing happens
  CRecordingOwner owner;
  db.SetOwnerDocument(&owner);
  CProbeEntity* unbounded = Add(db, 10, 1, 2);
  unbounded->SetExtentKind(kExtentsNone);
  CProbeEntity* disabled = Add(db, 10, 1, 3);
  disabled->Disable();
  db.NotifyViews(plain);
  db.NotifyViews(unbounded);
  db.NotifyViews(disabled);
  db.NotifyViews(nullptr);
  // Four calls give three hints: the plain entity itself, null for the one without extents,
  // nothing for the disabled one, and null for a null entity. The call made before there was an
  // owner left no trace.
  EXPECT_EQ(owner.hints, (std::vector<const CEntity*>{plain, nullptr, nullptr}));
}

// Two toggles lead back to the starting state, which is off. The last argument of SetOption asks
// for saving; false changes only this database.
TEST(DrawingDatabaseOptions, FlagsFollowOnOffToggleAndOutOfRangeSwitchesOff) {
  CVTRDatabase db;
  db.SetOption(kOptionOrtho, kOptionToggle, false);
  db.SetOption(kOptionOrtho, kOptionToggle, false);
  EXPECT_FALSE(db.GetOption(kOptionOrtho));
  db.SetOption(kOptionOrtho, kOptionOn, false);
  EXPECT_TRUE(db.GetOption(kOptionOrtho));
  db.SetOption(kOptionOrtho, 999, false);
  // An unknown value does not leave the option alone: it was on and is now off.
  EXPECT_FALSE(db.GetOption(kOptionOrtho));
  EXPECT_FALSE(db.GetOption(150));
  EXPECT_EQ(CVTRDatabase::BoolToOnOff(true), kOptionOn);
  EXPECT_EQ(CVTRDatabase::BoolToOnOff(false), kOptionOff);
}

TEST(DrawingDatabaseOptions, ObjectSnapOffForgetsAcquiredPointsAndRepaints) {
  CVTRDatabase db;
  CRecordingOwner owner;
  db.SetOwnerDocument(&owner);
  db.SetOption(kOptionObjectSnap, kOptionOn, false);
  db.GetSnapTracker().AddPoint(1, 2);
  db.SetSnapPoint(1, 2, nullptr, kSnapVertex);
  db.SetOption(kOptionObjectSnap, kOptionOff, false);
  EXPECT_TRUE(db.GetSnapTracker().AcquiredPoints().empty());
  EXPECT_EQ(db.GetSnapPointKind(), kSnapNone);
  // The single null hint comes from switching off. Switching on and setting the snap point asked
  // for no repaint.
  EXPECT_EQ(owner.hints, (std::vector<const CEntity*>{nullptr}));
}

// The options are written under the profile key for other tools to see;
// the database never reads them back.
TEST(DrawingDatabaseOptions, SavedAsBooleansUnderTheProfileKeyOnly) {
  MemoryRegistryStore store;
  CVTRDatabase db;
  db.SetRegistryStore(&store);
  db.SetOption(kOptionOrtho, kOptionOn, true);  // no profile key: nothing written
  const std::string key = "Software\\Stravik\\Teskra 3.0dbState";
  CRegistryKey reader(&store);
  // The key cannot be opened, which shows that the save without a profile key wrote nothing.
  EXPECT_FALSE(reader.OpenKey(key, false));

  db.SetProfileKey(key);
  db.SetGridSnapAvailable(true);
  db.SetOption(kOptionSnap, kOptionOn, true);
  db.SetOption(kOptionOrtho, kOptionOn, true);
  db.SetOption(kOptionObjectSnap, kOptionOff, true);
  db.SetGridMode(kGridHidden, true);
  ASSERT_TRUE(reader.OpenKey(key, false));
  // The default of -1 tells a value that is missing from one saved as 0.
  EXPECT_EQ(reader.ReadBool("db_Snap", -1), 1);
  EXPECT_EQ(reader.ReadBool("db_Ortho", -1), 1);
  EXPECT_EQ(reader.ReadBool("db_OSnap", -1), 0);
  EXPECT_EQ(reader.ReadBool("db_Grid", -1), 0);

  // Values written by someone else do not come back into a database.
  CRegistryKey writer(&store);
  ASSERT_TRUE(writer.OpenKey(key, false));
  writer.WriteBool("db_Ortho", 0);
  CVTRDatabase fresh;
  fresh.SetRegistryStore(&store);
  fresh.SetProfileKey(key);
  EXPECT_FALSE(fresh.GetOption(kOptionOrtho));
  // The store holds db_Grid as 0, yet the new database shows its default of on, so setting the
  // profile key does not load anything.
  EXPECT_TRUE(fresh.GetOption(kOptionGrid));
}

// Asked for, a database takes the saved switches, and only those saved.
TEST(DrawingDatabaseOptions, LoadSavedOptionsTakesWhatWasSaved) {
  MemoryRegistryStore store;
  const std::string key = "Software\\Stravik\\Teskra 3.0dbState";
  CVTRDatabase saving;
  saving.SetRegistryStore(&store);
  saving.SetProfileKey(key);
  saving.SetOption(kOptionObjectSnap, kOptionOn, true);
  saving.SetOption(kOptionOrtho, kOptionOn, true);

  CVTRDatabase keyless;
  keyless.SetRegistryStore(&store);
  keyless.LoadSavedOptions();
  EXPECT_FALSE(keyless.GetOption(kOptionObjectSnap)) << "no profile key, nothing read";

  CVTRDatabase loading;
  loading.SetRegistryStore(&store);
  loading.SetProfileKey(key);
  // Changed without saving, so the store has no value for it; loading must keep the current one
  // and not reset it.
  loading.SetOption(kOptionSnap, kOptionOn, false);
  loading.LoadSavedOptions();
  EXPECT_TRUE(loading.GetOption(kOptionObjectSnap));
  EXPECT_TRUE(loading.GetOption(kOptionOrtho));
  EXPECT_TRUE(loading.GetOption(kOptionSnap)) << "never saved, so kept";
  EXPECT_TRUE(loading.GetOption(kOptionGrid)) << "never saved, so kept";
}

// With grid snap a step switches between off and on. Without it the steps run off, second, third
// and back to off. A mode outside the cycle in use stays where it is.
TEST(DrawingDatabaseOptions, SnapModeStepsByGridSnapAvailability) {
  struct Row {
    const char* name;
    bool grid_snap;
    int from;
    int expected;
  };
  const Row rows[] = {
      {"grid snap: off to on", true, kSnapModeOff, kSnapModeOn},
      {"grid snap: on to off", true, kSnapModeOn, kSnapModeOff},
      {"grid snap: second stays", true, kSnapModeSecond, kSnapModeSecond},
      {"no grid snap: off to second", false, kSnapModeOff, kSnapModeSecond},
      {"no grid snap: second to third", false, kSnapModeSecond, kSnapModeThird},
      {"no grid snap: third to off", false, kSnapModeThird, kSnapModeOff},
      {"no grid snap: on stays", false, kSnapModeOn, kSnapModeOn},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CVTRDatabase db;
    db.SetGridSnapAvailable(row.grid_snap);
    // A mode set directly is not checked against grid snap: the last row sets on without it, and
    // on is still there after the step.
    db.SetSnapMode(row.from);
    db.SetSnapMode(kSnapModeStep);
    EXPECT_EQ(db.GetSnapMode(), row.expected);
  }
}

TEST(DrawingDatabaseOptions, LeavingSnapModeOnClearsTheMarker) {
  CVTRDatabase db;
  db.SetSnapMode(kSnapModeOn);
  db.SetSnapPoint(1, 1, nullptr, kSnapGrid);
  // An unknown mode is ignored, so the snap mode stays on and the marker survives.
  db.SetSnapMode(99);
  EXPECT_EQ(db.GetSnapPointKind(), kSnapGrid);
  db.SetSnapMode(kSnapModeOff);
  EXPECT_EQ(db.GetSnapPointKind(), kSnapNone);
  EXPECT_TRUE(db.GetSnapPoint().IsUnset());
}

// The defaults are a shown grid, spacing 1 by 1, colour 0 and dots. Setting any of these again
// must cost no repaint, and each real change costs one.
TEST(DrawingDatabaseGrid, ChangesRepaintOnlyWhenSomethingChanged) {
  CVTRDatabase db;
  CRecordingOwner owner;
  db.SetOwnerDocument(&owner);
  db.SetGridMode(kGridShown, false);  // already shown
  EXPECT_TRUE(owner.hints.empty());
  db.SetGridMode(kGridToggle, false);
  db.SetGridMode(kGridToggle, false);
  EXPECT_EQ(owner.hints.size(), 2u);
  EXPECT_EQ(db.GetGridMode(), kGridShown);
  // Not a grid mode, so it is ignored without a repaint.
  db.SetGridMode(76, false);
  EXPECT_EQ(owner.hints.size(), 2u);

  owner.hints.clear();
  db.SetGridSpacing(1, 1);
  db.SetGridColor(0);
  db.SetGridStyle(kGridDots);
  EXPECT_TRUE(owner.hints.empty());
  // A change on one axis is enough for a repaint.
  db.SetGridSpacing(2, 1);
  db.SetGridColor(0x808080);
  db.SetGridStyle(kGridLines);
  EXPECT_EQ(owner.hints.size(), 3u);
}

// A spacing of zero would never step the grid on; a negative one would walk
// away from the window.
TEST(DrawingDatabaseGrid, SpacingNotGreaterThanZeroIsRefused) {
  CVTRDatabase db;
  CRecordingOwner owner;
  db.SetOwnerDocument(&owner);
  // NaN fails every comparison, so a check written as "refuse if <= 0" would let it in. Infinity
  // is greater than zero and has to be refused separately.
  const double bad[][2] = {{0, 1}, {1, 0}, {-1, 1}, {1, std::numeric_limits<double>::quiet_NaN()},
                           {std::numeric_limits<double>::infinity(), 1}};
  for (const auto& spacing : bad) {
    EXPECT_FALSE(db.SetGridSpacing(spacing[0], spacing[1]));
  }
  double x = 0, y = 0;
  db.GetGridSpacing(x, y);
  EXPECT_EQ(x, 1.0);
  EXPECT_EQ(y, 1.0);
  EXPECT_TRUE(owner.hints.empty());
}

TEST(DrawingDatabaseDataTips, CycleSkipsTheDisabledMode) {
  CVTRDatabase db;
  db.SetDisabledDataTipMode(kDataTipFourth);
  db.SetDataTipMode(kDataTipMaximum);
  // SetDataTipMode returns the mode that was in force before the call, here the maximum, while the
  // new mode is none.
  EXPECT_EQ(db.SetDataTipMode(kDataTipCycle), kDataTipMaximum);
  EXPECT_EQ(db.GetDataTipMode(), kDataTipNone);
  db.SetDataTipMode(kDataTipCycle);
  EXPECT_EQ(db.GetDataTipMode(), kDataTipMinimum);
  // Asking directly for the disabled mode, or for a number out of range, leaves the current mode.
  db.SetDataTipMode(kDataTipFourth);  // disabled
  EXPECT_EQ(db.GetDataTipMode(), kDataTipMinimum);
  db.SetDataTipMode(200);
  EXPECT_EQ(db.GetDataTipMode(), kDataTipMinimum);
}

TEST(DrawingDatabaseExtents, CoverTheEnabledVisibleEntities) {
  CVTRDatabase db;
  CPoint2D left_top, right_bottom;
  // An empty database still gives a usable box, 20 by 20 from the origin, so a view has something
  // to fit to.
  db.GetExtents(nullptr, left_top, right_bottom);
  EXPECT_EQ(left_top, (CPoint2D{0, 20}));
  EXPECT_EQ(right_bottom, (CPoint2D{20, 0}));

  Add(db, 10, 1, 1)->SetBox(5, 4, 7, -3);
  Add(db, 10, 1, 2)->SetBox(6, 1, 9, 0);
  CProbeEntity* hidden = Add(db, 10, 1, 3);
  hidden->SetBox(-50, 50, 50, -50);
  hidden->Hide();
  CProbeEntity* disabled = Add(db, 10, 1, 4);
  disabled->SetBox(-60, 60, 60, -60);
  disabled->Disable();
  db.GetExtents(nullptr, left_top, right_bottom);
  // The boxes are joined side by side: left min(5, 6), top max(4, 1), right max(7, 9), bottom
  // min(-3, 0). The y axis points up, so the top is the larger value.
  EXPECT_EQ(left_top, (CPoint2D{5, 4}));
  EXPECT_EQ(right_bottom, (CPoint2D{9, -3}));
  db.ComputeExtents(true, nullptr);
  db.GetExtents(nullptr, left_top, right_bottom);  // recomputes without hidden ones
  // With the hidden entity counted in, the left side would be -50.
  EXPECT_EQ(left_top.x, 5);
}

// An entity of a class the archive does not know is dropped without spoiling the rest, so only the
// polyline comes back.
TEST(DrawingDatabaseArchive, RoundTripGivesBackOwnedEntitiesAndSettings) {
  CVTRDatabase db;
  db.SetGridSpacing(2.5, 0.5);
  db.SetGridColor(MakeColour(1, 2, 3));
  db.SetSnapMode(kSnapModeOn);
  db.AddEntity(MakePolyline({{0, 0}, {3, 0}, {3, 4}}, true));
  db.AddEntity(std::make_unique<CProbeEntity>(10, 1));  // a class the archive does not know
  CEntityArchive out = CEntityArchive::ForStoring();
  db.Serialize(out);

  CVTRDatabase loaded;
  CEntityArchive in = CEntityArchive::ForLoading(out.Bytes());
  loaded.Serialize(in);
  // Reaching the end exactly shows that loading consumed everything that storing wrote; a field
  // added to one side only would break this.
  EXPECT_TRUE(in.AtEnd());
  ASSERT_EQ(loaded.GetEntityCount(), 1);
  auto* polyline = dynamic_cast<CPolyLine*>(loaded.GetEntity(0));
  ASSERT_NE(polyline, nullptr);
  EXPECT_EQ(polyline->GetVertexCount(), 3);
  EXPECT_EQ(polyline->GetVertexPoint(2), (CPoint2D{3, 4}));
  double x = 0, y = 0;
  loaded.GetGridSpacing(x, y);
  EXPECT_EQ(x, 2.5);
  EXPECT_EQ(y, 0.5);
  EXPECT_EQ(loaded.GetGridColor(), MakeColour(1, 2, 3));
  EXPECT_EQ(loaded.GetSnapMode(), kSnapModeOn);

  // A cut archive loads what it can and never reads past its end.
  std::vector<std::uint8_t> cut(out.Bytes().begin(), out.Bytes().begin() + 30);
  CVTRDatabase partial;
  CEntityArchive short_in = CEntityArchive::ForLoading(cut);
  partial.Serialize(short_in);
  // Serialize returns nothing, so a caller learns of a short archive only by asking Failed
  // afterwards.
  EXPECT_TRUE(short_in.Failed());
}

}  // namespace
