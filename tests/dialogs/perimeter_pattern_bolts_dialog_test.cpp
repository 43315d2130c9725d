#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "dialogs/perimeter_pattern_bolts_dialog.h"
#include "dialogs/support_dialog_runs.h"
#include "model/bolt_patterns_entity.h"
#include "model/bolt_property_list.h"
#include "platform_qt/qt_colour.h"
#include "tests/dialogs/support_dialog_fixture.h"
#include "tests/widgets/active_window.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/flat_button.h"
#include "widgets/flat_combo_box_ex.h"

namespace {

constexpr const char* kHorseshoe = "tunnel_horseshoe_rock_bolts.tkx";
constexpr const char* kEditStep = "Edit bolt pattern on perimeter";
// An in-plane spacing of 0.0001 over the horseshoe's roof (a half circle of
// radius 2.5, length 7.85) would put 78540 bolts in one ring.
constexpr const char* kTooManyBolts =
    "Could not create new bolt pattern.\nIt would hold more than 10000 bolts: make sure that the in plane and out "
    "of plane spacings are large enough";

class PatternBoltsDialog : public SupportDialogTest {
 protected:
  void SetUp() override {
    SupportDialogTest::SetUp();
    Open(kHorseshoe);
    ASSERT_EQ(Patterns().GetPatternCount(), 1);
    original = *Patterns().GetPattern(0);
  }

  CEnt_BoltPatterns& Patterns() const { return *document->GetBoltPatterns(); }
  const CBoltPattern& Stored() const { return *Patterns().GetPattern(0); }

  // The dialog the edit opens, driven by `step` while it is shown.
  void RunEdit(bool allow_adjust, const std::function<void(CPatternBoltsDialog&)>& step,
               CSupportEditOutcome expected) {
    runner.Then([&](QDialog& shown) {
      auto& dialog = dynamic_cast<CPatternBoltsDialog&>(shown);
      ASSERT_TRUE(MakeActive(dialog));
      step(dialog);
    });
    Patterns().BeginPatternEdit(0);
    EXPECT_EQ(RunEditPerimeterBoltPatternDialog(*document, allow_adjust), expected);
    EXPECT_TRUE(runner.AllStepsUsed());
  }

  static void SelectOrientation(CPatternBoltsDialog& dialog, int code) {
    dialog.OrientationCombo()->setCurrentIndex(dialog.OrientationCombo()->findData(code));
  }

  CBoltPattern original;
};

// What each way through the edit leaves behind: the top of the undo list,
// the analyses run, and the stored pattern. A refused Apply (bolts pointing
// into the opening) keeps the dialog open, and OK without a change keeps it
// refused; Cancel then puts the pattern back as it was.
TEST_F(PatternBoltsDialog, EditScenariosLeaveTheUndoListTheAnalysesAndThePattern) {
  struct Row {
    const char* name;
    std::function<void(CPatternBoltsDialog&)> step;
    CSupportEditOutcome outcome;
    bool new_step;
    int computes;
    double length;
  };
  const Row rows[] = {
      {"nothing, OK", [](CPatternBoltsDialog& d) { QTest::mouseClick(d.OkButton(), Qt::LeftButton); },
       CSupportEditOutcome::kCommitted, true, 0, 3.0},
      {"change, Apply, Cancel",
       [this](CPatternBoltsDialog& d) {
         TypeInto(d.LengthEdit(), "2.5");
         QTest::mouseClick(d.ApplyButton(), Qt::LeftButton);
         EXPECT_DOUBLE_EQ(Stored().GetBoltLength(), 2.5);
         QTest::mouseClick(d.CancelButton(), Qt::LeftButton);
       },
       CSupportEditOutcome::kCancelled, false, 2, 3.0},
      {"change, OK",
       [](CPatternBoltsDialog& d) {
         TypeInto(d.LengthEdit(), "2.5");
         QTest::mouseClick(d.OkButton(), Qt::LeftButton);
       },
       CSupportEditOutcome::kCommitted, true, 1, 2.5},
      {"refused Apply, unchanged OK",
       [this](CPatternBoltsDialog& d) {
         TypeInto(d.InPlaneEdit(), "0.0001");
         QTest::mouseClick(d.ApplyButton(), Qt::LeftButton);
         ASSERT_EQ(Messages().size(), 1u);
         EXPECT_EQ(Messages()[0], kTooManyBolts);
         QTest::mouseClick(d.OkButton(), Qt::LeftButton);
         EXPECT_TRUE(d.isVisible());
         EXPECT_EQ(Messages().size(), 1u) << "an unchanged pattern is not tried again";
         QTest::mouseClick(d.CancelButton(), Qt::LeftButton);
       },
       CSupportEditOutcome::kCancelled, false, 1, 3.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Open(kHorseshoe);
    const std::vector<std::string> undo_before = UndoList();
    const std::string top_before = UndoTop();
    const int computes_before = Computes();
    RunEdit(true, row.step, row.outcome);
    EXPECT_EQ(UndoList().size(), undo_before.size() + (row.new_step ? 1 : 0));
    EXPECT_EQ(UndoTop(), row.new_step ? kEditStep : top_before);
    EXPECT_EQ(Computes() - computes_before, row.computes);
    EXPECT_DOUBLE_EQ(Stored().GetBoltLength(), row.length);
    EXPECT_EQ(Stored().GetOrientation(), original.GetOrientation());
    EXPECT_EQ(Stored().GetBoltCount(), original.GetBoltCount());
    EXPECT_FALSE(Patterns().HasCurrentPattern()) << "no edit is left running";
  }
}

// The range checks of the fields, through OK of the add dialog: a refused
// value keeps the dialog open with the message; a value in range closes it
// and comes back in the pattern. The angle is checked only while it is
// shown, under "Angle To Local X Axis".
TEST_F(PatternBoltsDialog, FieldsAreCheckedAgainstTheirRanges) {
  struct Row {
    const char* name;
    int orientation;
    std::function<QLineEdit*(CPatternBoltsDialog&)> field;
    const char* text;
    const char* message;  // null: accepted
  };
  const Row rows[] = {
      {"length 0", kBoltNormalToBoundary, [](auto& d) { return d.LengthEdit(); }, "0",
       "Bolt length is out of range. The valid value range is (0,100000]."},
      {"length inf", kBoltNormalToBoundary, [](auto& d) { return d.LengthEdit(); }, "inf", "Please enter a number."},
      {"in-plane spacing -1", kBoltNormalToBoundary, [](auto& d) { return d.InPlaneEdit(); }, "-1",
       "In plane spacing is out of range. The valid value range is (0,100000]."},
      {"angle 200 asked for", kBoltAngleToLocalX, [](auto& d) { return d.AngleEdit(); }, "200",
       "Angle to local X axis is out of range. The valid value range is [-180,180]."},
      {"angle 200 hidden", kBoltNormalToBoundary, [](auto& d) { return d.AngleEdit(); }, "200", nullptr},
      {"offset -5", kBoltNormalToBoundary, [](auto& d) { return d.OffsetEdit(); }, "-5", nullptr},
      // The lengths a model file keeps end at 100 km: beyond, the file would
      // not take the value back, and a bolt of 1e9 m lost its capacity.
      {"length 100000", kBoltNormalToBoundary, [](auto& d) { return d.LengthEdit(); }, "100000", nullptr},
      {"length above 100000", kBoltNormalToBoundary, [](auto& d) { return d.LengthEdit(); },
       "100000.00000000001", "Bolt length is out of range. The valid value range is (0,100000]."},
      {"length 1e9", kBoltNormalToBoundary, [](auto& d) { return d.LengthEdit(); }, "1e9",
       "Bolt length is out of range. The valid value range is (0,100000]."},
      {"out-of-plane spacing above 100000", kBoltNormalToBoundary, [](auto& d) { return d.OutOfPlaneEdit(); },
       "100000.00000000001", "Out of plane spacing is out of range. The valid value range is (0,100000]."},
      {"offset -100000", kBoltNormalToBoundary, [](auto& d) { return d.OffsetEdit(); }, "-100000", nullptr},
      {"offset below -100000", kBoltNormalToBoundary, [](auto& d) { return d.OffsetEdit(); },
       "-100000.00000000001", "Out of plane offset is out of range. The valid value range is [-100000,100000]."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::size_t messages_before = Messages().size();
    CBoltPattern pattern = original;
    pattern.SetOrientation(row.orientation);
    bool stayed_open = false;
    runner.Then([&](QDialog& shown) {
      auto& dialog = dynamic_cast<CPatternBoltsDialog&>(shown);
      ASSERT_TRUE(MakeActive(dialog));
      EXPECT_EQ(dialog.AngleGroup()->isVisible(), row.orientation == kBoltAngleToLocalX);
      TypeInto(row.field(dialog), row.text);
      QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
      stayed_open = dialog.isVisible();
    });
    const bool accepted = RunAddPerimeterBoltPatternDialog(*document, pattern);
    EXPECT_EQ(stayed_open, row.message != nullptr);
    EXPECT_EQ(accepted, row.message == nullptr);
    if (row.message != nullptr) {
      ASSERT_EQ(Messages().size(), messages_before + 1);
      EXPECT_EQ(Messages().back(), row.message);
    }
  }
}

// Adding reads the values back into the record and touches nothing else:
// no undo step, no analysis, the stored pattern as it was.
TEST_F(PatternBoltsDialog, AddModeOnlyReadsTheControls) {
  const std::vector<std::string> undo_before = UndoList();
  const int computes_before = Computes();
  CBoltPattern pattern;
  pattern.SetBoltPropertyIndex(-1);
  runner.Then([&](QDialog& shown) {
    auto& dialog = dynamic_cast<CPatternBoltsDialog&>(shown);
    ASSERT_TRUE(MakeActive(dialog));
    EXPECT_EQ(dialog.windowTitle(), "Add Bolt Pattern On Perimeter");
    EXPECT_FALSE(dialog.ApplyButton()->isVisible());
    EXPECT_FALSE(dialog.AdjustButton()->isVisible());
    EXPECT_FALSE(dialog.HideOthersCheck()->isVisible());
    EXPECT_EQ(dialog.PropertyCombo()->currentIndex(), 0) << "a pattern naming no property opens on the first";
    TypeInto(dialog.LengthEdit(), "2");
    TypeInto(dialog.InPlaneEdit(), "1");
    TypeInto(dialog.OutOfPlaneEdit(), "1");
    SelectOrientation(dialog, kBoltRadialFromDrillPoint);
    GrabPicture(dialog, "pattern_bolts_add_dialog.png");
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  ASSERT_TRUE(RunAddPerimeterBoltPatternDialog(*document, pattern));
  EXPECT_DOUBLE_EQ(pattern.GetBoltLength(), 2.0);
  EXPECT_DOUBLE_EQ(pattern.GetInPlaneSpacing(), 1.0);
  EXPECT_DOUBLE_EQ(pattern.GetOutOfPlaneSpacing(), 1.0);
  EXPECT_EQ(pattern.GetOrientation(), kBoltRadialFromDrillPoint);
  EXPECT_EQ(pattern.GetBoltPropertyIndex(), 0);
  EXPECT_EQ(UndoList(), undo_before);
  EXPECT_EQ(Computes(), computes_before);
  EXPECT_TRUE(Stored().IsSameAs(original));
}

// The property list shows each property's colour in a 16 x 16 swatch beside
// its name, in list order.
TEST_F(PatternBoltsDialog, PropertyComboShowsColourSwatches) {
  const CBoltPropertyList& properties = document->GetBoltProperties();
  ASSERT_GE(properties.GetSize(), 1);
  CBoltPattern pattern = original;
  runner.Then([&](QDialog& shown) {
    auto& dialog = dynamic_cast<CPatternBoltsDialog&>(shown);
    ASSERT_EQ(dialog.PropertyCombo()->count(), properties.GetSize());
    ASSERT_EQ(dialog.PropertySwatches().size(), properties.GetSize());
    for (int i = 0; i < properties.GetSize(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(dialog.PropertyCombo()->itemText(i).toStdString(), properties.GetProperty(i)->GetName());
      const QImage swatch = dialog.PropertySwatches()[i].pixmap(16, 16).toImage();
      EXPECT_EQ(swatch.size(), QSize(16, 16));
      const COLORREF colour = properties.GetProperty(i)->GetColour();
      EXPECT_TRUE(NearColour(swatch.pixelColor(8, 8), ToQColor(colour)));
    }
    QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
  });
  EXPECT_FALSE(RunAddPerimeterBoltPatternDialog(*document, pattern));
}

// "Adjust installation points" checks the pattern as Apply does: a pattern
// that cannot be placed keeps the dialog open with the entity's message; a
// good one closes it asking for the adjustment, with the edit still running
// and no undo step.
TEST_F(PatternBoltsDialog, AdjustChecksThePatternFirst) {
  const std::vector<std::string> undo_before = UndoList();
  RunEdit(
      true,
      [&](CPatternBoltsDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Edit Bolt Pattern On Perimeter");
        EXPECT_TRUE(dialog.AdjustButton()->isVisible());
        EXPECT_TRUE(dialog.HideOthersCheck()->isVisible());
        EXPECT_FALSE(dialog.HideOthersCheck()->isEnabled()) << "one pattern: nothing to hide";
        TypeInto(dialog.InPlaneEdit(), "0.0001");
        QTest::mouseClick(dialog.AdjustButton(), Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0], kTooManyBolts);
        TypeInto(dialog.InPlaneEdit(), "1");
        TypeInto(dialog.LengthEdit(), "2");
        QTest::mouseClick(dialog.AdjustButton(), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
      },
      CSupportEditOutcome::kAdjust);
  EXPECT_EQ(UndoList(), undo_before);
  EXPECT_TRUE(Patterns().HasCurrentPattern());
  EXPECT_DOUBLE_EQ(Stored().GetBoltLength(), 2.0);
}

// Opened from the 3D view the dialog offers Apply but neither the
// adjustment nor the hiding of other patterns; its Cancel leaves the model
// and the undo list as they were.
TEST_F(PatternBoltsDialog, ThreeDViewEditOffersApplyWithoutAdjusting) {
  const std::vector<std::string> undo_before = UndoList();
  const int computes_before = Computes();
  runner.Then([&](QDialog& shown) {
    auto& dialog = dynamic_cast<CPatternBoltsDialog&>(shown);
    ASSERT_TRUE(MakeActive(dialog));
    EXPECT_TRUE(dialog.ApplyButton()->isVisible());
    EXPECT_FALSE(dialog.AdjustButton()->isVisible());
    EXPECT_FALSE(dialog.HideOthersCheck()->isVisible());
    EXPECT_EQ(dialog.GetHelpId(), 10067);
    GrabPicture(dialog, "pattern_bolts_edit_dialog.png");
    TypeInto(dialog.InPlaneEdit(), "0.5");
    QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
  });
  EditPerimeterBoltPattern(*document, 0);
  EXPECT_EQ(UndoList(), undo_before);
  EXPECT_EQ(Computes(), computes_before);
  EXPECT_TRUE(Stored().IsSameAs(original));
  EXPECT_EQ(document->GetEditMode(), 0);
}

}  // namespace

namespace {

// With a second pattern the others may be hidden while one is edited: the
// check sets the entity's switch and the views redraw; the edit's end shows
// every pattern again.
TEST_F(PatternBoltsDialog, HideOtherPatternsWhileEditing) {
  ASSERT_GE(Patterns().AddPattern(original), 0);
  const int updates = host.view_updates;
  RunEdit(
      true,
      [&](CPatternBoltsDialog& dialog) {
        ASSERT_TRUE(dialog.HideOthersCheck()->isEnabled());
        EXPECT_FALSE(dialog.HideOthersCheck()->isChecked());
        dialog.HideOthersCheck()->click();
        EXPECT_TRUE(Patterns().IsShowCurrentOnly());
        EXPECT_GT(host.view_updates, updates);
        QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
      },
      CSupportEditOutcome::kCancelled);
  EXPECT_FALSE(Patterns().IsShowCurrentOnly());
}

}  // namespace
