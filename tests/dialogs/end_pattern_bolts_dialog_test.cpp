#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "dialogs/end_pattern_bolts_dialog.h"
#include "dialogs/support_dialog_runs.h"
#include "document/edit_modes.h"
#include "model/end_bolt_patterns_entity.h"
#include "tests/dialogs/support_dialog_fixture.h"
#include "tests/widgets/active_window.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/flat_button.h"
#include "widgets/flat_combo_box_ex.h"

namespace {

constexpr const char* kEditStep = "Edit bolt pattern on ends";
// Spacings of 0.01 over the horseshoe (5 m wide, 3 m walls under a roof of
// radius 2.5: 5.5 m high) make a lattice of at least 500 x 550 = 275000
// points on each end, far beyond the 10000 an end may hold.
constexpr const char* kTooManyBolts =
    "The bolt spacing is too small: more than 10000 bolts would be installed on each end.";

class EndPatternBoltsDialog : public SupportDialogTest {
 protected:
  void SetUp() override {
    SupportDialogTest::SetUp();
    Open("tunnel_horseshoe_rock_bolts.tkx");
  }

  CEnt_Ends_BoltPatterns& Entity() const { return *document->GetEndBoltPattern(); }

  void RunEdit(const std::function<void(CEndPatternBoltsDialog&)>& step) {
    runner.Then([&](QDialog& shown) {
      auto& dialog = dynamic_cast<CEndPatternBoltsDialog&>(shown);
      ASSERT_TRUE(MakeActive(dialog));
      step(dialog);
    });
    EditEndBoltPattern(*document, true);
    EXPECT_TRUE(runner.AllStepsUsed());
  }
};

// What each way through the edit leaves behind: the top of the undo list,
// the analyses, the stored pattern and its bolts, and the mode.
TEST_F(EndPatternBoltsDialog, EditScenariosLeaveTheUndoListTheAnalysesAndThePattern) {
  struct Row {
    const char* name;
    std::function<void(CEndPatternBoltsDialog&)> step;
    bool new_step;
    int computes;
    double length;
  };
  const Row rows[] = {
      {"nothing, OK", [](CEndPatternBoltsDialog& d) { QTest::mouseClick(d.OkButton(), Qt::LeftButton); }, true,
       0, 2.0},
      {"change, Apply, Cancel",
       [this](CEndPatternBoltsDialog& d) {
         TypeInto(d.LengthEdit(), "3");
         QTest::mouseClick(d.ApplyButton(), Qt::LeftButton);
         EXPECT_DOUBLE_EQ(Entity().GetPattern().GetBoltLength(), 3.0);
         QTest::mouseClick(d.CancelButton(), Qt::LeftButton);
       },
       false, 2, 2.0},
      {"change, OK",
       [this](CEndPatternBoltsDialog& d) {
         TypeInto(d.LengthEdit(), "3");
         QTest::mouseClick(d.OkButton(), Qt::LeftButton);
       },
       true, 1, 3.0},
      {"refused Apply, unchanged OK",
       [this](CEndPatternBoltsDialog& d) {
         TypeInto(d.HorizontalEdit(), "0.01");
         TypeInto(d.VerticalEdit(), "0.01");
         QTest::mouseClick(d.ApplyButton(), Qt::LeftButton);
         ASSERT_EQ(Messages().size(), 1u);
         EXPECT_EQ(Messages()[0], kTooManyBolts);
         QTest::mouseClick(d.OkButton(), Qt::LeftButton);
         EXPECT_TRUE(d.isVisible());
         EXPECT_EQ(Messages().size(), 1u) << "an unchanged pattern is not tried again";
         QTest::mouseClick(d.CancelButton(), Qt::LeftButton);
       },
       false, 1, 2.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Open("tunnel_horseshoe_rock_bolts.tkx");
    const std::size_t steps = UndoList().size();
    const std::string top_before = UndoTop();
    const int computes_before = Computes();
    const std::size_t bolts = Entity().GetBoltPoints().size();
    RunEdit(row.step);
    EXPECT_EQ(UndoList().size(), steps + (row.new_step ? 1 : 0));
    EXPECT_EQ(UndoTop(), row.new_step ? kEditStep : top_before);
    EXPECT_EQ(Computes() - computes_before, row.computes);
    EXPECT_DOUBLE_EQ(Entity().GetPattern().GetBoltLength(), row.length);
    EXPECT_EQ(Entity().GetBoltPoints().size(), bolts);
    EXPECT_EQ(document->GetEditMode(), kEditModeNone);
  }
}

// Cancel after an Apply gives the pattern back as the edit found it,
// installed or not: drawn, analysed and saved alike, with no step. The
// square example has no end pattern installed; its Apply installed the
// lattice it generated and the Cancel used to leave that installed.
TEST_F(EndPatternBoltsDialog, CancelAfterApplyGivesThePatternBackInstalledOrNot) {
  const struct {
    const char* model;
    bool installed;
  } rows[] = {{"tunnel_horseshoe_rock_bolts.tkx", true}, {"tunnel_square_three_joints.tkx", false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.model);
    Open(row.model);
    ASSERT_EQ(Entity().GetInstalledFlag(), row.installed);
    const std::string text = document->GetModelText();
    const std::vector<std::string> steps = UndoList();
    const CPoint2DArray bolts = Entity().GetBoltPoints();
    const std::size_t analysed = document->MakeAnalysisInput().end_bolt_points.size();
    RunEdit([&](CEndPatternBoltsDialog& d) {
      TypeInto(d.HorizontalEdit(), "2");
      TypeInto(d.VerticalEdit(), "2");
      QTest::mouseClick(d.ApplyButton(), Qt::LeftButton);
      EXPECT_TRUE(Entity().GetInstalledFlag()) << "the Apply shows the lattice";
      EXPECT_FALSE(Entity().GetBoltPoints().empty());
      QTest::mouseClick(d.CancelButton(), Qt::LeftButton);
    });
    EXPECT_EQ(Entity().GetInstalledFlag(), row.installed);
    EXPECT_EQ(Entity().GetBoltPoints(), bolts);
    EXPECT_EQ(document->MakeAnalysisInput().end_bolt_points.size(), analysed);
    EXPECT_EQ(document->GetModelText(), text);
    EXPECT_EQ(UndoList(), steps);
    EXPECT_EQ(document->GetEditMode(), kEditModeNone);
  }
}

// "Adjust installation point" hands a good pattern to the view at the step
// that places the centre, without an undo step; one that installs no bolt
// keeps the dialog open with the entity's message.
TEST_F(EndPatternBoltsDialog, AdjustChecksThePatternAndGoesOnInTheView) {
  const std::size_t steps = UndoList().size();
  RunEdit([&](CEndPatternBoltsDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Edit Bolt Pattern On Ends");
    EXPECT_EQ(d.GetHelpId(), 10074);
    EXPECT_TRUE(d.AdjustButton()->isVisible());
    EXPECT_TRUE(d.ApplyButton()->isVisible());
    GrabPicture(d, "end_pattern_bolts_edit_dialog.png");
    TypeInto(d.HorizontalEdit(), "0.01");
    TypeInto(d.VerticalEdit(), "0.01");
    QTest::mouseClick(d.AdjustButton(), Qt::LeftButton);
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(Messages().size(), 1u);
    TypeInto(d.HorizontalEdit(), "1");
    TypeInto(d.VerticalEdit(), "1");
    QTest::mouseClick(d.AdjustButton(), Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_EQ(UndoList().size(), steps);
  EXPECT_EQ(document->GetEditMode(), kEditModeEditEndPattern);
  EXPECT_EQ(document->GetEditStep(), kStepEndCentreWait);
  EXPECT_DOUBLE_EQ(Entity().GetPattern().GetHorizontalSpacing(), 1.0);
}

// Adding only reads the controls back: the installed pattern, the undo list
// and the analyses stay as they were; the fields are range checked.
TEST_F(EndPatternBoltsDialog, AddModeReadsCheckedValuesBack) {
  const std::size_t steps = UndoList().size();
  const int computes = Computes();
  const CEndBoltPattern installed = Entity().GetPattern();
  CEndBoltPattern pattern;
  pattern.SetBoltProperty(7);
  runner.Then([&](QDialog& shown) {
    auto& d = dynamic_cast<CEndPatternBoltsDialog&>(shown);
    ASSERT_TRUE(MakeActive(d));
    EXPECT_EQ(d.windowTitle(), "Add Bolt Pattern On Ends");
    EXPECT_FALSE(d.ApplyButton()->isVisible());
    EXPECT_FALSE(d.AdjustButton()->isVisible());
    EXPECT_EQ(d.PropertyCombo()->currentIndex(), 0) << "a property past the list's end opens on the first";
    TypeInto(d.LengthEdit(), "0");
    QTest::mouseClick(d.OkButton(), Qt::LeftButton);
    ASSERT_TRUE(d.isVisible());
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "Bolt length is out of range. The valid value range is (0,100000].");
    TypeInto(d.LengthEdit(), "2.5");
    TypeInto(d.VerticalEdit(), "0.75");
    QTest::mouseClick(d.OkButton(), Qt::LeftButton);
  });
  ASSERT_TRUE(RunAddEndBoltPatternDialog(*document, pattern));
  EXPECT_DOUBLE_EQ(pattern.GetBoltLength(), 2.5);
  EXPECT_DOUBLE_EQ(pattern.GetVerticalSpacing(), 0.75);
  EXPECT_EQ(pattern.GetBoltProperty(), 0);
  EXPECT_EQ(UndoList().size(), steps);
  EXPECT_EQ(Computes(), computes);
  EXPECT_TRUE(Entity().GetPattern().IsEqual(installed));
}

}  // namespace
