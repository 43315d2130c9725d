#include <memory>

#include "drawing/vtr_database.h"
#include "foundation/registry/registry_key.h"
#include "tests/document/document_fixture.h"

namespace {

constexpr const char* kSquareExample = "tunnel_square_three_joints.tkx";

struct Switches {
  bool snap;
  bool ortho;
  bool object_snap;
  bool grid;
  bool operator==(const Switches&) const = default;
};

Switches SwitchesOf(const CVTRDatabase& database) {
  return {database.GetOption(kOptionSnap), database.GetOption(kOptionOrtho),
          database.GetOption(kOptionObjectSnap), database.GetOption(kOptionGrid)};
}

class DocumentDrawingOptions : public DocumentTest {};

// Before anything was saved a document starts with snap and ortho on,
// object snap off and the grid hidden.
TEST_F(DocumentDrawingOptions, NothingSavedGivesTheStartValues) {
  CTeskraDoc document(host);
  EXPECT_EQ(SwitchesOf(document.GetDatabase()), (Switches{true, true, false, false}));
  EXPECT_EQ(document.GetDatabase().GetSnapMode(), kSnapModeOn);
}

// The switches saved in one document (as the Snap and Grid Options dialogs
// save them) are the switches of every document made or opened afterwards;
// switches toggled without saving (F9, F8, F3) are not.
TEST_F(DocumentDrawingOptions, SavedSwitchesComeBackInTheNextDocument) {
  const struct {
    const char* name;
    Switches saved;
  } rows[] = {
      {"all turned over", {false, false, true, true}},
      {"all on", {true, true, true, true}},
      {"all off", {false, false, false, false}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    {
      CTeskraDoc first(host);
      CVTRDatabase& database = first.GetDatabase();
      database.SetOption(kOptionSnap, CVTRDatabase::BoolToOnOff(row.saved.snap), true);
      database.SetOption(kOptionObjectSnap, CVTRDatabase::BoolToOnOff(row.saved.object_snap), true);
      database.SetOption(kOptionOrtho, CVTRDatabase::BoolToOnOff(row.saved.ortho), true);
      database.SetGridMode(row.saved.grid ? kGridShown : kGridHidden, true);
      database.SetOption(kOptionOrtho, kOptionToggle, false);
    }
    CTeskraDoc created(host);
    EXPECT_EQ(SwitchesOf(created.GetDatabase()), row.saved);
    CTeskraDoc opened(host);
    ASSERT_TRUE(opened.OnOpenDocument(ExampleModel(kSquareExample)));
    EXPECT_EQ(SwitchesOf(opened.GetDatabase()), row.saved);
  }
}

// A damaged value (another size, or not 0 or 1) is passed over and the
// start value stays.
TEST_F(DocumentDrawingOptions, AStoredValueThatIsNoSwitchKeepsTheStartValue) {
  CRegistryKey key(&store);
  ASSERT_TRUE(key.OpenKey(kDatabaseOptionsKey, true));
  key.WriteInt("db_Snap", 7);
  key.WriteString("db_Ortho", "0");
  key.WriteBool("db_OSnap", 1);
  CTeskraDoc document(host);
  EXPECT_EQ(SwitchesOf(document.GetDatabase()), (Switches{true, true, true, false}));
}

// Undo rebuilds the drawing's entities from a snapshot; the switches belong
// to the engineer's way of drawing, not to the model, and stay as they were.
TEST_F(DocumentDrawingOptions, UndoKeepsTheSwitchesAsTheyWere) {
  CTeskraDoc document(host);
  ASSERT_TRUE(document.OnOpenDocument(ExampleModel(kSquareExample)));
  CVTRDatabase& database = document.GetDatabase();
  database.SetOption(kOptionSnap, kOptionToggle, false);
  database.SetOption(kOptionOrtho, kOptionToggle, false);
  database.SetOption(kOptionObjectSnap, kOptionToggle, false);
  database.SetGridMode(kGridToggle, false);
  const Switches toggled = SwitchesOf(database);
  ASSERT_EQ(toggled, (Switches{false, false, true, true}));

  document.GetContent().project_settings.SetTrend(75.0);
  document.RecordUndoableAction("Project Settings");
  document.OnEditUndo();
  EXPECT_FALSE(document.GetUndoManager().CanUndo());
  EXPECT_EQ(SwitchesOf(document.GetDatabase()), toggled);
}

}  // namespace
