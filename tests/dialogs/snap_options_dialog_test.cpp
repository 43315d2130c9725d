/*
 * Checks that the three snap switches agree in the places that hold them: the dialog's boxes, the
 * document's database and the saved settings. Small helpers read the boxes and the database into
 * one comparable struct, and another reads the settings store. Each test puts the database in a
 * known state, queues a step that clicks boxes and leaves the dialog, runs the dialog, and then
 * compares. Since a document takes its starting switches from the settings, the store in use has
 * to be in place before the document is built.
 */
#include <QApplication>
#include <QCheckBox>
#include <QTest>

#include <gtest/gtest.h>

#include "dialogs/section_editor_dialogs.h"
#include "dialogs/snap_options_dialog.h"
#include "drawing/vtr_database.h"
#include "foundation/registry/registry_key.h"
#include "tests/dialogs/dialog_clicks.h"
#include "tests/document/document_fixture.h"
#include "tests/widgets/active_window.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/flat_button.h"
#include "widgets/scripted_modal_runner.h"

namespace {

// Serves both as a state of the switches and as a mask of the boxes to click. The initialisers
// below are positional, so reordering the members would silently change what they mean.
struct Switches {
  bool snap;
  bool ortho;
  bool object_snap;
  bool operator==(const Switches&) const = default;
};

Switches SwitchesOf(const CVTRDatabase& database) {
  return {database.GetOption(kOptionSnap), database.GetOption(kOptionOrtho),
          database.GetOption(kOptionObjectSnap)};
}

Switches BoxesOf(const CSnapOptionsDialog& dialog) {
  return {dialog.SnapBox()->isChecked(), dialog.OrthoBox()->isChecked(),
          dialog.ObjectSnapBox()->isChecked()};
}

// The saved value of a switch: 1 on, 0 off, -1 never saved.
int Saved(teskra::platform::RegistryStore& store, const char* name) {
  // The result is -1 in two cases: the key does not open, or it opens but lacks the value, when
  // the default passed to ReadBool comes back.
  CRegistryKey key(&store);
  if (!key.OpenKey(kDatabaseOptionsKey, false)) return -1;
  return key.ReadBool(name, -1);
}

// A click toggles, so the argument is the change and not the target: {true, true, false} clicked
// on a dialog showing {true, true, false} leaves all three off.
void ClickBoxes(CSnapOptionsDialog& dialog, const Switches& clicked) {
  if (clicked.snap) ClickIndicator(dialog.SnapBox());
  if (clicked.ortho) ClickIndicator(dialog.OrthoBox());
  if (clicked.object_snap) ClickIndicator(dialog.ObjectSnapBox());
}

// The runner has to stay declared before the environment, whose initialiser uses it; members are
// built in declaration order and destroyed in reverse.
class SnapOptionsDialog : public DocumentTest {
 protected:
  CScriptedModalRunner runner;
  CScopedDialogEnvironment environment{&host.prompts, runner.AsRunner()};
};

// A new document starts with snap and ortho on and object snap off; the
// dialog shows that, the user clicks some boxes, and OK sets and saves all
// three, so that the next document starts with them.
TEST_F(SnapOptionsDialog, OkSetsAndSavesTheSwitchesWhichTheNextDocumentTakes) {
  // Each "after" is the starting state {true, true, false} with the clicked boxes flipped.
  const struct {
    const char* name;
    Switches clicked;
    Switches after;
  } rows[] = {
      {"object snap on", {false, false, true}, {true, true, true}},
      {"snap and ortho off", {true, true, false}, {false, false, false}},
      {"nothing clicked saves the switches as they are", {false, false, false}, {true, true, false}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // A fresh store for each row keeps the switches saved by one row from becoming the start of
    // the next. The scope precedes the document, which reads its starting switches from it.
    teskra::platform::MemoryRegistryStore settings;
    CRegistryStoreScope settings_scope(&settings);
    CTeskraDoc document(host);
    // Copied out inside the step so that it can be compared after the dialog's run has ended.
    Switches shown{};
    runner.Then([&](QDialog& shown_dialog) {
      auto& dialog = dynamic_cast<CSnapOptionsDialog&>(shown_dialog);
      EXPECT_EQ(dialog.windowTitle(), "Snap Options");
      shown = BoxesOf(dialog);
      ClickBoxes(dialog, row.clicked);
      QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    });
    EXPECT_TRUE(RunSnapOptions(document, nullptr));
    // The extra parentheses keep the preprocessor from splitting the braces at their commas into
    // more macro arguments.
    EXPECT_EQ(shown, (Switches{true, true, false}));
    EXPECT_EQ(SwitchesOf(document.GetDatabase()), row.after);
    EXPECT_EQ(Saved(settings, "db_Snap"), row.after.snap ? 1 : 0);
    EXPECT_EQ(Saved(settings, "db_Ortho"), row.after.ortho ? 1 : 0);
    EXPECT_EQ(Saved(settings, "db_OSnap"), row.after.object_snap ? 1 : 0);
    // The key exists by now, as the three values above were read from it, so -1 here means that
    // this one value is absent.
    EXPECT_EQ(Saved(settings, "db_Grid"), -1) << "the grid is not this dialog's";

    // Built while the row's store is still in scope, so the switches can reach it through the
    // settings.
    CTeskraDoc next(host);
    EXPECT_EQ(SwitchesOf(next.GetDatabase()), row.after);
  }
  EXPECT_TRUE(runner.AllStepsUsed());
}

// Cancel after clicking every box leaves the database and the settings as
// they were, and so does closing the window.
TEST_F(SnapOptionsDialog, CancelChangesNothing) {
  CTeskraDoc document(host);
  CVTRDatabase& database = document.GetDatabase();
  // With object snap on as well, all three switches start on, and clicking every box makes each
  // differ from the database. A Cancel that wrote any of them would show.
  database.SetOption(kOptionObjectSnap, kOptionOn, false);
  const Switches before = SwitchesOf(database);
  runner.Then([&](QDialog& shown_dialog) {
    auto& dialog = dynamic_cast<CSnapOptionsDialog&>(shown_dialog);
    ClickBoxes(dialog, {true, true, true});
    EXPECT_EQ(BoxesOf(dialog), (Switches{false, false, false}));
    QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
  });
  // The second run leaves by the window's close instead of the button; the two calls below take
  // the steps in this order.
  runner.Then([&](QDialog& shown_dialog) {
    ClickBoxes(dynamic_cast<CSnapOptionsDialog&>(shown_dialog), {true, false, false});
    shown_dialog.close();
  });
  EXPECT_FALSE(RunSnapOptions(document, nullptr));
  EXPECT_FALSE(RunSnapOptions(document, nullptr));
  EXPECT_EQ(SwitchesOf(database), before);
  CRegistryKey key(&store);
  EXPECT_FALSE(key.OpenKey(kDatabaseOptionsKey, false)) << "nothing saved";
}

// Turning object snap off drops the construction lines it had collected,
// at once, so none of them is drawn after OK.
TEST_F(SnapOptionsDialog, TurningObjectSnapOffClearsTheSnapCandidates) {
  CTeskraDoc document(host);
  CVTRDatabase& database = document.GetDatabase();
  database.SetOption(kOptionObjectSnap, kOptionOn, false);
  // Without a collected point the check for an empty tracker at the end would pass for nothing, so
  // the test stops here if the point is refused.
  ASSERT_TRUE(database.GetSnapTracker().AddPoint(1.0, 2.0));
  // Counted after the setup, so that only updates from the dialog's run can raise it.
  const int updates_before = host.view_updates;
  runner.Then([&](QDialog& shown_dialog) {
    auto& dialog = dynamic_cast<CSnapOptionsDialog&>(shown_dialog);
    ClickIndicator(dialog.ObjectSnapBox());
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  EXPECT_TRUE(RunSnapOptions(document, nullptr));
  EXPECT_TRUE(database.GetSnapTracker().AcquiredPoints().empty());
  EXPECT_GT(host.view_updates, updates_before) << "the views redraw without the lines";
}

// Without a database the dialog shows three clear boxes and OK changes
// nothing anywhere.
TEST(SnapOptionsDialogAlone, WithoutADatabaseOkOnlyCloses) {
  teskra::platform::MemoryRegistryStore store;
  CRegistryStoreScope scope(&store);
  CScriptedModalRunner runner;
  CScopedDialogEnvironment environment(nullptr, runner.AsRunner());
  // Built directly, with no document or database behind it, and so run through RunModal instead of
  // RunSnapOptions.
  CSnapOptionsDialog dialog;
  runner.Then([&](QDialog&) {
    EXPECT_EQ(BoxesOf(dialog), (Switches{false, false, false}));
    // Changes one box first, so that OK has something it could save; the key must still not exist
    // afterwards.
    ClickIndicator(dialog.SnapBox());
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  EXPECT_EQ(RunModal(dialog), QDialog::Accepted);
  CRegistryKey key(&store);
  EXPECT_FALSE(key.OpenKey(kDatabaseOptionsKey, false));
}

// The three boxes carry their texts and keys, and each its tip, which stays
// up long enough to read.
TEST_F(SnapOptionsDialog, BoxesShowTheirKeysAndTips) {
  CTeskraDoc document(host);
  runner.Then([&](QDialog& shown_dialog) {
    auto& dialog = dynamic_cast<CSnapOptionsDialog&>(shown_dialog);
    ASSERT_TRUE(MakeActive(dialog));
    EXPECT_EQ(dialog.SnapBox()->text(), "&Snap  ( F9 )");
    EXPECT_EQ(dialog.OrthoBox()->text(), "&Ortho ( F8 )");
    EXPECT_EQ(dialog.ObjectSnapBox()->text(), "OS&nap ( F3 )");
    const auto& tools = dialog.ToolTips().GetTools();
    // Guards the indexing below. The tips are expected in the order of the boxes: snap, ortho,
    // object snap.
    ASSERT_EQ(tools.size(), 3u);
    EXPECT_EQ(tools[0].window, dialog.SnapBox());
    EXPECT_EQ(tools[0].text, "Snap - the cursor will jump to vertices and line segments");
    EXPECT_EQ(tools[1].window, dialog.OrthoBox());
    EXPECT_TRUE(tools[1].text.startsWith("Ortho - Orthogonal Snap. The cursor will\njump"));
    EXPECT_EQ(tools[2].window, dialog.ObjectSnapBox());
    EXPECT_TRUE(tools[2].text.endsWith("construction lines are drawn intersecting the vertex"));
    EXPECT_EQ(dialog.ToolTips().GetAutoPopDelay(), 7000);
    GrabPicture(dialog, "snap_options_dialog.png");
    QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
  });
  EXPECT_FALSE(RunSnapOptions(document, nullptr));
}

}  // namespace
