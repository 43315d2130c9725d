/*
 * Drives the dialogs that add or edit a shotcrete layer or a support pressure on the opening's
 * perimeter, and checks what each way of closing them leaves in the document. An edit test begins
 * the edit on the entity, queues a step that works the controls, and only then calls the run
 * function, which opens the dialog and returns the outcome. Snapshots of the undo list and the
 * analysis count, taken before the run, are compared with the state after it. The add tests begin
 * no edit; they read the choice that the run function returns.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "dialogs/perimeter_pressure_dialogs.h"
#include "dialogs/perimeter_shotcrete_layer_dialog.h"
#include "dialogs/support_dialog_runs.h"
#include "model/shotcrete_layers_entity.h"
#include "model/support_pressure_entity.h"
#include "tests/dialogs/support_dialog_fixture.h"
#include "tests/widgets/active_window.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/flat_button.h"
#include "widgets/flat_combo_box_ex.h"

namespace {

// The horseshoe example (one shotcrete layer of property 0 over the walls
// and roof, one active pressure of 0.05 MPa over the roof) with a second
// shotcrete property to choose.
class PerimeterSupportDialogs : public SupportDialogTest {
 protected:
  void SetUp() override {
    SupportDialogTest::SetUp();
    OpenWithTwoProperties();
  }

  // Called again for every row of the scenario tables, not only from SetUp, so that a row starts
  // from the model as the file holds it.
  void OpenWithTwoProperties() {
    Open("tunnel_horseshoe_rock_bolts.tkx");
    CShotcreteProperty thick;
    thick.SetName("Thick shotcrete");
    thick.SetColour(MakeColour(200, 40, 40));
    thick.SetThickness(0.2);
    // The new property goes into the document's own list behind the file's single one, so the
    // tests reach it as index 1.
    document->GetContent().shotcrete_properties.Add(thick);
  }

  CEnt_ShotcreteLayers& Layers() const { return *document->GetShotcreteLayers(); }
  CEnt_SupportPressure& Pressures() const { return *document->GetSupportPressures(); }

  // Before and after one way through an edit.
  struct Outcome {
    // Length of the undo list, not a position in it.
    std::size_t steps;
    std::string top;
    int computes;
  };
  Outcome Now() const { return {UndoList().size(), UndoTop(), Computes()}; }
  // A null new_step means that nothing was recorded: the undo list keeps its length and its top
  // entry. Otherwise the list must be exactly one entry longer, with new_step on top. The computes
  // argument is the number of analyses since the snapshot, not the running total.
  void ExpectChange(const Outcome& before, const char* new_step, int computes) const {
    EXPECT_EQ(UndoList().size(), before.steps + (new_step != nullptr ? 1 : 0));
    EXPECT_EQ(UndoTop(), new_step != nullptr ? new_step : before.top);
    EXPECT_EQ(Computes() - before.computes, computes);
  }
};

// What each way through the layer's edit leaves behind. With no shotcrete
// property to choose, Apply and OK are refused alike.
TEST_F(PerimeterSupportDialogs, ShotcreteLayerEditScenarios) {
  constexpr const char* kStep = "Edit shotcrete layer on perimeter";
  struct Row {
    const char* name;
    // True empties the property list before the edit begins, which is what makes Apply and OK
    // fail.
    bool no_properties;
    std::function<void(CShotcreteLayerDialog&)> step;
    CSupportEditOutcome outcome;
    const char* new_step;
    int computes;
    // Index the layer must hold once the dialog has closed: 0 is the file's property, 1 the thick
    // one.
    int property;
  };
  const Row rows[] = {
      {"nothing, OK", false, [](auto& d) { QTest::mouseClick(d.OkButton(), Qt::LeftButton); },
       CSupportEditOutcome::kCommitted, kStep, 0, 0},
      {"change, Apply, Cancel", false,
       [this](auto& d) {
         // Two analyses are expected in this row: one when Apply puts property 1 in place, and one
         // when Cancel goes back to property 0.
         d.PropertyCombo()->setCurrentIndex(1);
         QTest::mouseClick(d.ApplyButton(), Qt::LeftButton);
         EXPECT_EQ(Layers().GetLayerProperty(0), 1);
         QTest::mouseClick(d.CancelButton(), Qt::LeftButton);
       },
       CSupportEditOutcome::kCancelled, nullptr, 2, 0},
      {"change, OK", false,
       [](auto& d) {
         // Without an Apply first, OK itself has to store the choice and run the one analysis
         // expected.
         d.PropertyCombo()->setCurrentIndex(1);
         QTest::mouseClick(d.OkButton(), Qt::LeftButton);
       },
       CSupportEditOutcome::kCommitted, kStep, 1, 1},
      {"refused Apply, unchanged OK", true,
       [this](auto& d) {
         QTest::mouseClick(d.ApplyButton(), Qt::LeftButton);
         QTest::mouseClick(d.OkButton(), Qt::LeftButton);
         EXPECT_TRUE(d.isVisible());
         // The whole message list is compared, so both clicks must report, and a third message
         // would fail the test as surely as a missing one.
         EXPECT_EQ(Messages(), std::vector<std::string>(2, CShotcreteLayerDialog::kMessageNoProperty));
         QTest::mouseClick(d.CancelButton(), Qt::LeftButton);
       },
       CSupportEditOutcome::kCancelled, nullptr, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Without a fresh document, property 1 committed by the "change, OK" row would still be on the
    // layer when the last row expects 0.
    OpenWithTwoProperties();
    // Emptying the list leaves the layer's own index alone, so the row without properties still
    // expects 0 at the end.
    CShotcretePropertyList& properties = document->GetContent().shotcrete_properties;
    while (row.no_properties && properties.GetSize() > 0) properties.RemoveAt(0);
    // Taken after the reopening and the removals, so that only the effects of the edit are
    // counted.
    const Outcome before = Now();
    Layers().BeginLayerEdit(0);
    Script<CShotcreteLayerDialog>(row.step);
    EXPECT_EQ(RunEditShotcreteLayerDialog(*document), row.outcome);
    ExpectChange(before, row.new_step, row.computes);
    EXPECT_EQ(Layers().GetLayerProperty(0), row.property);
    // Committing and cancelling both have to end the edit; only the adjusting outcome leaves it
    // running.
    EXPECT_FALSE(Layers().HasCurrentLayer());
  }
}

// Adding: no Apply, no adjusting, no hiding, and the chosen property comes
// back; an index past the list opens on the first property.
TEST_F(PerimeterSupportDialogs, ShotcreteLayerAddReturnsTheProperty) {
  const Outcome before = Now();
  Script<CShotcreteLayerDialog>([](CShotcreteLayerDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Add shotcrete layer");
    EXPECT_EQ(d.PropertyCombo()->currentIndex(), 0);
    EXPECT_FALSE(d.ApplyButton()->isVisible());
    EXPECT_FALSE(d.AdjustButton()->isVisible());
    EXPECT_FALSE(d.HideOthersCheck()->isVisible());
    EXPECT_EQ(d.PropertySwatches().size(), 2);
    // Pixel (8, 8) lies in the middle of the 16 x 16 swatch, away from its edges; the colour is
    // the one given to the thick property.
    EXPECT_TRUE(NearColour(d.PropertySwatches()[1].pixmap(16, 16).toImage().pixelColor(8, 8), QColor(200, 40, 40)));
    d.PropertyCombo()->setCurrentIndex(1);
    GrabPicture(d, "shotcrete_layer_add_dialog.png");
    QTest::mouseClick(d.OkButton(), Qt::LeftButton);
  });
  // Index 5 is past the two properties, so the dialog opens on 0; the step then picks 1, and that
  // is the value returned.
  EXPECT_EQ(RunAddShotcreteLayerDialog(*document, 5), 1);
  ExpectChange(before, nullptr, 0);
}

// What each way through the pressure's edit leaves behind. A pressure of 0
// is refused ("(!0)" refuses only zero, so -1 passes), and OK with the
// refused text stays refused.
TEST_F(PerimeterSupportDialogs, EditPressureScenarios) {
  constexpr const char* kStep = "Edit pressure on perimeter";
  constexpr const char* kZero = "Pressure cannot be equal to zero";
  struct Row {
    const char* name;
    std::function<void(CEditPressureDialog&)> step;
    CSupportEditOutcome outcome;
    const char* new_step;
    int computes;
    // Pressure and kind expected in the entity after the dialog has closed, whether by committing
    // or by going back to the file's 0.05 and active.
    double pressure;
    bool passive;
  };
  const Row rows[] = {
      {"nothing, OK", [](auto& d) { QTest::mouseClick(d.OkButton(), Qt::LeftButton); },
       CSupportEditOutcome::kCommitted, kStep, 0, 0.05, false},
      {"change, Apply, Cancel",
       [this](auto& d) {
         // Apply has to reach the entity while the dialog is still open, so the stored value is
         // read before Cancel restores 0.05. Apply and Cancel account for one analysis each.
         TypeInto(d.PressureEdit(), "0.2");
         QTest::mouseClick(d.ApplyButton(), Qt::LeftButton);
         CTraction applied;
         ASSERT_TRUE(Pressures().GetTraction(0, applied));
         EXPECT_DOUBLE_EQ(applied.GetPressure(), 0.2);
         QTest::mouseClick(d.CancelButton(), Qt::LeftButton);
       },
       CSupportEditOutcome::kCancelled, nullptr, 2, 0.05, false},
      {"kind only, OK",
       [](auto& d) {
         // Switching the kind alone counts as a change: one analysis runs although the pressure
         // stays 0.05.
         d.PassiveButton()->click();
         QTest::mouseClick(d.OkButton(), Qt::LeftButton);
       },
       CSupportEditOutcome::kCommitted, kStep, 1, 0.05, true},
      {"-1, OK",
       [this](auto& d) {
         TypeInto(d.PressureEdit(), "-1");
         QTest::mouseClick(d.OkButton(), Qt::LeftButton);
       },
       CSupportEditOutcome::kCommitted, kStep, 1, -1.0, false},
      {"refused Apply, unchanged OK",
       [this, kZero](auto& d) {
         // Zero is refused before anything is applied, so neither the two clicks nor the Cancel
         // runs an analysis.
         TypeInto(d.PressureEdit(), "0");
         QTest::mouseClick(d.ApplyButton(), Qt::LeftButton);
         QTest::mouseClick(d.OkButton(), Qt::LeftButton);
         EXPECT_TRUE(d.isVisible());
         EXPECT_EQ(Messages(), std::vector<std::string>(2, kZero));
         QTest::mouseClick(d.CancelButton(), Qt::LeftButton);
       },
       CSupportEditOutcome::kCancelled, nullptr, 0, 0.05, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    OpenWithTwoProperties();
    const Outcome before = Now();
    ASSERT_EQ(Pressures().GetTractionCount(), 1);
    Pressures().BeginTractionEdit(0);
    Script<CEditPressureDialog>(row.step);
    EXPECT_EQ(RunEditPressureDialog(*document), row.outcome);
    ExpectChange(before, row.new_step, row.computes);
    CTraction pressure;
    ASSERT_TRUE(Pressures().GetTraction(0, pressure));
    EXPECT_DOUBLE_EQ(pressure.GetPressure(), row.pressure);
    EXPECT_EQ(pressure.IsPassive(), row.passive);
    EXPECT_FALSE(Pressures().HasCurrentTraction());
  }
}

// Add Pressure with a pressure installed: the whole-opening choice is
// disabled and its tip says why; the values typed come back. Without any
// pressure it is offered.
TEST_F(PerimeterSupportDialogs, AddPressureOffersTheWholeOpeningOnlyWithoutPressures) {
  Script<CAddPressureDialog>([this](CAddPressureDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Add Pressure");
    EXPECT_EQ(d.UnitsLabel()->text(), "MPa");
    EXPECT_TRUE(d.PassiveButton()->isChecked());
    EXPECT_FALSE(d.WholeOpeningCheck()->isEnabled());
    const auto& tools = d.ToolTips().GetTools();
    // The tip is looked up by the control it belongs to, so the test does not depend on the order
    // in which tips were registered.
    const auto tip = std::find_if(tools.begin(), tools.end(), [&](const auto& t) { return t.window == d.WholeOpeningCheck(); });
    ASSERT_NE(tip, tools.end());
    EXPECT_EQ(tip->text.toStdString(),
              "Apply support pressure around the whole tunnel opening\nOnly available if no other pressures exist");
    GrabPicture(d, "add_pressure_dialog.png");
    // The refused zero must leave the dialog usable: the same run goes on to accept 0.3.
    TypeInto(d.PressureEdit(), "0");
    QTest::mouseClick(d.OkButton(), Qt::LeftButton);
    EXPECT_TRUE(d.isVisible());
    TypeInto(d.PressureEdit(), "0.3");
    d.ActiveButton()->click();
    QTest::mouseClick(d.OkButton(), Qt::LeftButton);
  });
  // The dialog starts from the 0.1 and passive given here; the step changes both, so 0.3 and
  // active in the result can only come from the controls.
  const std::optional<CNewPressureChoice> chosen = RunAddPressureDialog(*document, 0.1, true);
  ASSERT_TRUE(chosen);
  EXPECT_DOUBLE_EQ(chosen->pressure, 0.3);
  EXPECT_FALSE(chosen->passive);
  EXPECT_FALSE(chosen->whole_opening);

  // With the file's one pressure gone, the second run finds the whole-opening choice enabled.
  // Nothing is typed there, so the starting 0.1 comes back unchanged.
  Pressures().DeleteAllTractions();
  Script<CAddPressureDialog>([](CAddPressureDialog& d) {
    EXPECT_TRUE(d.WholeOpeningCheck()->isEnabled());
    d.WholeOpeningCheck()->click();
    QTest::mouseClick(d.OkButton(), Qt::LeftButton);
  });
  const std::optional<CNewPressureChoice> whole = RunAddPressureDialog(*document, 0.1, true);
  ASSERT_TRUE(whole);
  EXPECT_TRUE(whole->whole_opening);
  EXPECT_DOUBLE_EQ(whole->pressure, 0.1);
}

}  // namespace

namespace {

// "Adjust end points" sets the chosen values without an analysis and hands
// the item to the view, its edit still running and no step recorded; a
// refused pressure keeps the dialog open.
TEST_F(PerimeterSupportDialogs, AdjustEndPointsHandsTheItemToTheView) {
  // Serves both halves of the test, so the last comparison also shows that cancelling the layer's
  // command recorded no step and ran no analysis.
  const Outcome before = Now();
  Layers().BeginLayerEdit(0);
  Script<CShotcreteLayerDialog>([](CShotcreteLayerDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Edit shotcrete layer");
    EXPECT_TRUE(d.AdjustButton()->isVisible());
    EXPECT_FALSE(d.HideOthersCheck()->isVisible()) << "a single layer";
    d.PropertyCombo()->setCurrentIndex(1);
    QTest::mouseClick(d.AdjustButton(), Qt::LeftButton);
  });
  EXPECT_EQ(RunEditShotcreteLayerDialog(*document), CSupportEditOutcome::kAdjust);
  EXPECT_EQ(Layers().GetLayerProperty(0), 1);
  EXPECT_TRUE(Layers().HasCurrentLayer());
  ExpectChange(before, nullptr, 0);
  // The adjusting outcome left the layer's edit open with property 1 set; this ends it before the
  // pressure's edit begins.
  document->CancelAllModes();
  EXPECT_EQ(Layers().GetLayerProperty(0), 0) << "ending the command puts the layer back";

  Pressures().BeginTractionEdit(0);
  Script<CEditPressureDialog>([this](CEditPressureDialog& d) {
    EXPECT_FALSE(d.HighlightCheck()->isEnabled()) << "a single pressure";
    TypeInto(d.PressureEdit(), "0");
    QTest::mouseClick(d.AdjustButton(), Qt::LeftButton);
    EXPECT_TRUE(d.isVisible());
    TypeInto(d.PressureEdit(), "0.4");
    QTest::mouseClick(d.AdjustButton(), Qt::LeftButton);
  });
  EXPECT_EQ(RunEditPressureDialog(*document), CSupportEditOutcome::kAdjust);
  CTraction pressure;
  ASSERT_TRUE(Pressures().GetTraction(0, pressure));
  // The value is already in the entity although the edit has not been committed.
  EXPECT_DOUBLE_EQ(pressure.GetPressure(), 0.4);
  EXPECT_TRUE(Pressures().HasCurrentTraction());
  ExpectChange(before, nullptr, 0);
}

// With a second layer the others may be hidden while one is edited; that
// changes only what the views show.
TEST_F(PerimeterSupportDialogs, HideOtherLayersChangesOnlyTheViews) {
  CShotcreteLayer copy;
  ASSERT_TRUE(Layers().GetLayer(0, copy));
  // Replaces the file's single layer with two identical ones, so that there is another layer to
  // hide while index 1 is edited.
  Layers().SetLayers({copy, copy});
  Layers().BeginLayerEdit(1);
  // Taken once the second layer is in place and its edit has begun, so the comparison covers the
  // dialog alone.
  const Outcome before = Now();
  const int updates = host.view_updates;
  Script<CShotcreteLayerDialog>([this](CShotcreteLayerDialog& d) {
    EXPECT_TRUE(d.HideOthersCheck()->isVisible());
    EXPECT_TRUE(d.HideOthersCheck()->isChecked()) << "the layer being edited shows alone";
    // The box starts checked, so this click clears it, and the entity must follow at once, before
    // the dialog closes.
    d.HideOthersCheck()->click();
    EXPECT_FALSE(Layers().IsShowingOnlyCurrent());
    QTest::mouseClick(d.CancelButton(), Qt::LeftButton);
  });
  EXPECT_EQ(RunEditShotcreteLayerDialog(*document), CSupportEditOutcome::kCancelled);
  EXPECT_GT(host.view_updates, updates);
  ExpectChange(before, nullptr, 0);
}

}  // namespace
