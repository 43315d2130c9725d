#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "dialogs/end_pattern_bolts_dialog.h"
#include "dialogs/perimeter_pattern_bolts_dialog.h"
#include "dialogs/spot_bolt_dialog.h"
#include "dialogs/support_dialog_runs.h"
#include "model/scale_data_type.h"
#include "model/spot_bolts_entity.h"
#include "tests/dialogs/support_dialog_fixture.h"
#include "tests/widgets/active_window.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/flat_button.h"
#include "widgets/flat_combo_box_ex.h"

namespace {

// The horseshoe example with one spot bolt on the crown of its roof: collar
// (0, 5.5), 2 m straight up to (0, 7.5).
class SpotBoltDialog : public SupportDialogTest {
 protected:
  void SetUp() override {
    SupportDialogTest::SetUp();
    Open("tunnel_horseshoe_rock_bolts.tkx");
    CSpotBolt bolt = HorseshoeCrownSpotBolt();
    bolt.SetLocalTrend(12.0);
    bolt.SetLocalPlunge(-7.0);
    Bolts().SetSpotBolts({bolt});
    original = bolt;
  }

  CEnt_SpotBolts& Bolts() const { return *document->GetSpotBolts(); }
  const CSpotBolt& Stored() const { return *Bolts().GetSpotBolt(0); }

  void Script(const std::function<void(CSpotBoltDialog&)>& step) {
    runner.Then([step](QDialog& shown) {
      auto& dialog = dynamic_cast<CSpotBoltDialog&>(shown);
      ASSERT_TRUE(MakeActive(dialog));
      step(dialog);
    });
  }

  CSpotBolt original;
};

// Apply writes the bolt and recomputes; its new length keeps the collar and
// the direction (straight up: the tip goes from 7.5 to 5.5 + 3 = 8.5). Cancel
// then puts the bolt back exactly and recomputes again.
TEST_F(SpotBoltDialog, ApplyThenCancelRestoresTheBolt) {
  const int computes = Computes();
  const std::size_t steps = UndoList().size();
  Script([&](CSpotBoltDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Edit Spot Bolt");
    EXPECT_FALSE(d.InPlaneCombo()->isVisible());
    EXPECT_TRUE(d.ApplyButton()->isVisible());
    EXPECT_EQ(d.GetHelpId(), 10066);
    EXPECT_EQ(d.LengthEdit()->text(), "2");
    TypeInto(d.LengthEdit(), "3");
    QTest::mouseClick(d.ApplyButton(), Qt::LeftButton);
    EXPECT_EQ(Computes(), computes + 1);
    EXPECT_DOUBLE_EQ(Stored().GetBoltLength(), 3.0);
    EXPECT_EQ(Stored().GetExcavationPoint(), original.GetExcavationPoint());
    EXPECT_NEAR(Stored().GetRockPoint().x, 0.0, 1e-12);
    EXPECT_NEAR(Stored().GetRockPoint().y, 8.5, 1e-12);
    QTest::mouseClick(d.CancelButton(), Qt::LeftButton);
  });
  EditSpotBolt(*document, 0, false);
  EXPECT_EQ(Computes(), computes + 2);
  EXPECT_EQ(UndoList().size(), steps);
  EXPECT_DOUBLE_EQ(Stored().GetBoltLength(), 2.0);
  EXPECT_EQ(Stored().GetRockPoint(), original.GetRockPoint());
}

// OK writes the bolt, keeps what no visible field shows (the local trend and
// plunge), and the edit command records its step; Cancel without Apply
// computes nothing.
TEST_F(SpotBoltDialog, OkCommitsAndCancelWithoutApplyComputesNothing) {
  const int computes = Computes();
  Script([](CSpotBoltDialog& d) { QTest::mouseClick(d.CancelButton(), Qt::LeftButton); });
  EditSpotBolt(*document, 0, false);
  EXPECT_EQ(Computes(), computes);

  Script([this](CSpotBoltDialog& d) {
    TypeInto(d.LengthEdit(), "2.5");
    QTest::mouseClick(d.OkButton(), Qt::LeftButton);
  });
  EditSpotBolt(*document, 0, false);
  EXPECT_EQ(UndoTop(), "Edit spot bolt");
  EXPECT_DOUBLE_EQ(Stored().GetBoltLength(), 2.5);
  EXPECT_DOUBLE_EQ(Stored().GetLocalTrend(), 12.0);
  EXPECT_DOUBLE_EQ(Stored().GetLocalPlunge(), -7.0);
  EXPECT_NEAR(Stored().GetRockPoint().y, 8.0, 1e-12);
}

// Adding works on the bolt being placed: no Apply, the note on the
// orientation, and a length that is not above 0 or no number is refused.
TEST_F(SpotBoltDialog, AddingRefusesBadLengthsAndWritesTheBoltBeingPlaced) {
  Script([this](CSpotBoltDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Add Spot Bolt");
    EXPECT_FALSE(d.ApplyButton()->isVisible());
    EXPECT_TRUE(d.InPlaneCombo()->isVisible());
    EXPECT_EQ(d.InPlaneCombo()->currentText(), "Normal to Opening Section");
    EXPECT_TRUE(d.NormalNote()->isVisible());
    EXPECT_EQ(d.UnitsLabel()->text(), "m");
    GrabPicture(d, "spot_bolt_add_dialog.png");
    for (const char* text : {"0", "-1", "inf"}) {
      TypeInto(d.LengthEdit(), text);
      QTest::mouseClick(d.OkButton(), Qt::LeftButton);
      EXPECT_TRUE(d.isVisible()) << text;
    }
    TypeInto(d.LengthEdit(), "1.7");
    QTest::mouseClick(d.OkButton(), Qt::LeftButton);
  });
  ASSERT_TRUE(ShowSpotBoltDialog(*document, -1, true));
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Bolt Length is out of range. The valid value range is (0,100000].",
                                                  "Bolt Length is out of range. The valid value range is (0,100000].",
                                                  "Please enter a number."}));
  EXPECT_DOUBLE_EQ(Bolts().GetScratchBolt().GetBoltLength(), 1.7);
  EXPECT_DOUBLE_EQ(Stored().GetBoltLength(), 2.0);
}

// The apex notes of the bolt dialogs. Without scale-wedge groups nothing
// limits a wedge: "not computed", never the largest double's 309 digits. With
// groups, the perimeter groups' (0-7) largest maximum and the end groups'
// (8-9), in the model's length decimals (2) and unit; the spot bolt dialog
// adds the end line only for a known end value.
TEST_F(SpotBoltDialog, ApexNotesSayWhatIsKnown) {
  CScaleWedgeSettings& settings = document->GetScaleWedgeSettings();
  const auto set_maxima = [&](double perimeter, double end) {
    settings.SetDefaults();
    for (int i = 0; i < settings.GetSize(); ++i)
      settings.GetInfo(i)->EditScaleEntry(kScaleApexHeight)->SetMaximum(i == 2 ? perimeter : i == 8 ? end : 0.0);
  };
  struct Row {
    const char* name;
    std::function<void()> arrange;
    const char* perimeter_note;
    const char* end_note;
    const char* spot_note;
  };
  const Row rows[] = {
      {"no groups", [&] { settings.RemoveAll(); }, "Maximum apex height of perimeter wedges is not computed",
       "Maximum apex height of end wedges is not computed", "Max. apex height of perimeter wedges: not computed"},
      {"both known", [&] { set_maxima(3.5, 1.234); }, "Maximum apex height of perimeter wedges is 3.50 m",
       "Maximum apex height of end wedges is 1.23 m",
       "Max. apex height of perimeter wedges: 3.50 m\nMax. apex height of end wedges: 1.23 m"},
      {"no end limit", [&] { set_maxima(0.8, 0.0); }, "Maximum apex height of perimeter wedges is 0.80 m",
       "Maximum apex height of end wedges is 0.00 m", "Max. apex height of perimeter wedges: 0.80 m"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    row.arrange();
    std::string perimeter, end, spot;
    runner.Then([&](QDialog& d) {
      perimeter = dynamic_cast<CPatternBoltsDialog&>(d).ApexNote()->text().toStdString();
      d.reject();
    });
    CBoltPattern pattern;
    RunAddPerimeterBoltPatternDialog(*document, pattern);
    runner.Then([&](QDialog& d) {
      end = dynamic_cast<CEndPatternBoltsDialog&>(d).ApexNote()->text().toStdString();
      d.reject();
    });
    CEndBoltPattern end_pattern;
    RunAddEndBoltPatternDialog(*document, end_pattern);
    Script([&](CSpotBoltDialog& d) {
      spot = d.ApexNote()->text().toStdString();
      d.reject();
    });
    ShowSpotBoltDialog(*document, -1, true);
    EXPECT_EQ(perimeter, row.perimeter_note);
    EXPECT_EQ(end, row.end_note);
    EXPECT_EQ(spot, row.spot_note);
  }
}

}  // namespace
