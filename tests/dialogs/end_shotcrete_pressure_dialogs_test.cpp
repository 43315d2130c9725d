#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "dialogs/end_pressure_dialog.h"
#include "dialogs/end_shotcrete_dialog.h"
#include "dialogs/support_dialog_runs.h"
#include "model/end_support_entities.h"
#include "tests/dialogs/support_dialog_fixture.h"
#include "tests/widgets/active_window.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/flat_button.h"

namespace {

// The horseshoe example: no shotcrete and no pressure on its ends, two
// shotcrete properties to choose from.
class EndSupportDialogs : public SupportDialogTest {
 protected:
  void SetUp() override {
    SupportDialogTest::SetUp();
    Open("tunnel_horseshoe_rock_bolts.tkx");
    CShotcreteProperty thick;
    thick.SetName("Thick shotcrete");
    thick.SetColour(MakeColour(200, 40, 40));
    document->GetContent().shotcrete_properties.Add(thick);
  }

  CEnt_Ends_Shotcrete& Layers() const { return *document->GetEndShotcrete(); }
  CEnt_Ends_SupportPressure& Pressure() const { return *document->GetEndSupportPressure(); }
  std::vector<int> LayerProperties() const {
    std::vector<int> properties;
    for (int i = 0; i < Layers().GetLayerCount(); ++i) properties.push_back(Layers().GetLayerProperty(i));
    return properties;
  }

  // A click on a row of a list, with the keys the user holds.
  static void ClickRow(QTreeWidget* list, int row, Qt::KeyboardModifiers keys = {}) {
    const QRect rect = list->visualItemRect(list->topLevelItem(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, keys, rect.center());
  }
  // The first click of a double click selects the row (QTest's double
  // click event alone has no press before it).
  static void DoubleClickRow(QTreeWidget* list, int row) {
    ClickRow(list, row);
    const QRect rect = list->visualItemRect(list->topLevelItem(row));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
  }
  static std::vector<std::string> Rows(const QTreeWidget* list) {
    std::vector<std::string> rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) rows.push_back(list->topLevelItem(i)->text(0).toStdString());
    return rows;
  }
};

// A property may be installed twice; removing several selected layers
// removes exactly those; Apply is offered only while the layers differ
// from the document's; OK records the change as one step, which Undo takes
// back to the layers the dialog opened with.
TEST_F(EndSupportDialogs, ShotcreteLayersAreAddedRemovedAndCommitted) {
  const std::size_t steps = UndoList().size();
  const int computes = Computes();
  Script<CEndShotcreteDialog>([this](CEndShotcreteDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Add / Edit Shotcrete Layers on Ends");
    EXPECT_EQ(Rows(d.AvailableList()), (std::vector<std::string>{"Shotcrete Property 1", "Thick shotcrete"}));
    EXPECT_FALSE(d.AddButton()->isEnabled());
    EXPECT_FALSE(d.RemoveButton()->isEnabled());
    EXPECT_FALSE(d.ApplyButton()->isEnabled());
    ClickRow(d.AvailableList(), 1);
    EXPECT_TRUE(d.AddButton()->isEnabled());
    QTest::mouseClick(d.AddButton(), Qt::LeftButton);
    DoubleClickRow(d.AvailableList(), 0);
    ClickRow(d.AvailableList(), 1);
    QTest::mouseClick(d.AddButton(), Qt::LeftButton);
    EXPECT_EQ(Rows(d.InstalledList()),
              (std::vector<std::string>{"Thick shotcrete", "Shotcrete Property 1", "Thick shotcrete"}));
    EXPECT_TRUE(d.ApplyButton()->isEnabled());
    GrabPicture(d, "end_shotcrete_dialog.png");
    ClickRow(d.InstalledList(), 0);
    ClickRow(d.InstalledList(), 2, Qt::ControlModifier);
    QTest::mouseClick(d.RemoveButton(), Qt::LeftButton);
    EXPECT_EQ(Rows(d.InstalledList()), (std::vector<std::string>{"Shotcrete Property 1"}));
    QTest::mouseClick(d.ApplyButton(), Qt::LeftButton);
    EXPECT_EQ(LayerProperties(), (std::vector<int>{0}));
    EXPECT_FALSE(d.ApplyButton()->isEnabled());
    QTest::mouseClick(d.OkButton(), Qt::LeftButton);
  });
  ASSERT_TRUE(RunEndShotcreteDialog(*document));
  EXPECT_EQ(Computes(), computes + 1);
  EXPECT_EQ(UndoList().size(), steps + 1);
  EXPECT_EQ(UndoTop(), "Edit shotcrete layers on ends");
  document->OnEditUndo();
  EXPECT_EQ(Layers().GetLayerCount(), 0);
  document->OnEditRedo();
  EXPECT_EQ(LayerProperties(), (std::vector<int>{0}));
}

// Cancel after Apply puts back the layers the dialog opened with; edits that
// come back to the document's layers leave Apply off; OK without a change
// records nothing.
TEST_F(EndSupportDialogs, ShotcreteCancelRestoresAndNoChangeRecordsNothing) {
  Layers().AddLayer(1);
  const std::size_t steps = UndoList().size();
  Script<CEndShotcreteDialog>([this](CEndShotcreteDialog& d) {
    DoubleClickRow(d.AvailableList(), 0);
    QTest::mouseClick(d.ApplyButton(), Qt::LeftButton);
    EXPECT_EQ(LayerProperties(), (std::vector<int>{1, 0}));
    DoubleClickRow(d.InstalledList(), 1);
    DoubleClickRow(d.AvailableList(), 0);
    EXPECT_FALSE(d.ApplyButton()->isEnabled()) << "the same layers as the document's";
    QTest::mouseClick(d.CancelButton(), Qt::LeftButton);
  });
  EXPECT_FALSE(RunEndShotcreteDialog(*document));
  EXPECT_EQ(LayerProperties(), (std::vector<int>{1}));
  Script<CEndShotcreteDialog>([](CEndShotcreteDialog& d) { QTest::mouseClick(d.OkButton(), Qt::LeftButton); });
  EXPECT_TRUE(RunEndShotcreteDialog(*document));
  EXPECT_EQ(UndoList().size(), steps);
}

// What each way through the end pressure leaves behind. OK records its step
// even without a change; a pressure of 0 is refused while the pressure is
// applied, and OK with the refused text stays refused.
TEST_F(EndSupportDialogs, EndPressureScenarios) {
  constexpr const char* kStep = "Define pressure on ends";
  struct Row {
    const char* name;
    std::function<void(CEndPressureDialog&)> step;
    bool accepted;
    bool new_step;
    int computes;
    bool applied;
    double pressure;
    bool passive;
  };
  const Row rows[] = {
      {"nothing, OK", [](auto& d) { QTest::mouseClick(d.OkButton(), Qt::LeftButton); }, true, true, 0, false, 0.1,
       true},
      {"change, Apply, Cancel",
       [this](auto& d) {
         d.AppliedCheck()->click();
         TypeInto(d.PressureEdit(), "0.2");
         QTest::mouseClick(d.ApplyButton(), Qt::LeftButton);
         EXPECT_TRUE(Pressure().IsApplied());
         QTest::mouseClick(d.CancelButton(), Qt::LeftButton);
       },
       false, false, 2, false, 0.1, true},
      {"change, OK",
       [this](auto& d) {
         d.AppliedCheck()->click();
         TypeInto(d.PressureEdit(), "-0.3");
         d.ActiveButton()->click();
         QTest::mouseClick(d.OkButton(), Qt::LeftButton);
       },
       true, true, 1, true, -0.3, false},
      {"refused Apply, unchanged OK",
       [this](auto& d) {
         d.AppliedCheck()->click();
         TypeInto(d.PressureEdit(), "0");
         QTest::mouseClick(d.ApplyButton(), Qt::LeftButton);
         QTest::mouseClick(d.OkButton(), Qt::LeftButton);
         EXPECT_TRUE(d.isVisible());
         EXPECT_EQ(Messages(), std::vector<std::string>(2, "Pressure cannot be equal to zero"));
         QTest::mouseClick(d.CancelButton(), Qt::LeftButton);
       },
       false, false, 0, false, 0.1, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Open("tunnel_horseshoe_rock_bolts.tkx");
    const std::size_t steps = UndoList().size();
    const std::string top = UndoTop();
    const int computes = Computes();
    Script<CEndPressureDialog>(row.step);
    EXPECT_EQ(RunEndPressureDialog(*document), row.accepted);
    EXPECT_EQ(UndoList().size(), steps + (row.new_step ? 1 : 0));
    EXPECT_EQ(UndoTop(), row.new_step ? kStep : top);
    EXPECT_EQ(Computes() - computes, row.computes);
    EXPECT_EQ(Pressure().IsApplied(), row.applied);
    EXPECT_DOUBLE_EQ(Pressure().GetPressure(), row.pressure);
    EXPECT_EQ(Pressure().IsPassive(), row.passive);
  }
}

// Switched off, the pressure's fields are disabled and not checked: OK then
// stores "not applied" and keeps the magnitude and kind as shown.
TEST_F(EndSupportDialogs, EndPressureSwitchedOffKeepsItsValues) {
  Pressure().SetApplied(true);
  Pressure().SetPressure(0.25);
  Pressure().SetPassive(false);
  Script<CEndPressureDialog>([this](CEndPressureDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Add / Edit Pressure");
    EXPECT_TRUE(d.PressureEdit()->isEnabled());
    EXPECT_TRUE(d.ActiveButton()->isChecked());
    d.AppliedCheck()->click();
    EXPECT_FALSE(d.PressureEdit()->isEnabled());
    EXPECT_FALSE(d.PassiveButton()->isEnabled());
    GrabPicture(d, "end_pressure_dialog_off.png");
    d.PressureEdit()->setText("rubbish");
    QTest::mouseClick(d.OkButton(), Qt::LeftButton);
  });
  ASSERT_TRUE(RunEndPressureDialog(*document));
  EXPECT_TRUE(Messages().empty());
  EXPECT_FALSE(Pressure().IsApplied());
  EXPECT_DOUBLE_EQ(Pressure().GetPressure(), 0.25);
  EXPECT_FALSE(Pressure().IsPassive());
}

}  // namespace
