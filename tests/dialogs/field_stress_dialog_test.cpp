#include <algorithm>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include "dialogs/advanced_stress_dialog.h"
#include "dialogs/field_stress_dialog.h"
#include "dialogs/set_defaults_dialog.h"
#include "dialogs/settings_dialog_runs.h"
#include "document/registry_paths.h"
#include "foundation/registry/registry_key.h"
#include "platform/recording_prompts.h"
#include "tests/dialogs/dialog_clicks.h"
#include "tests/dialogs/settings_dialog_fixture.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/flat_button.h"
#include "widgets/flat_combo_box.h"

namespace {

using teskra::platform::MessageAnswer;
using Dialog = CFieldStressDialog;

void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// The lowest grey level within the area of the picture.
int DarkestLevel(const QImage& picture, const QRect& area) {
  int darkest = 255;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) darkest = std::min(darkest, qGray(picture.pixel(x, y)));
  }
  return darkest;
}

class FieldStressDialogTest : public SettingsDialogTest {
 protected:
  void SetUp() override {
    SettingsDialogTest::SetUp();
    ASSERT_FALSE(document->IsModified());
    original = document->GetFieldStressSettings();
    ASSERT_EQ(original.GetStressType(), kStressTypeNone) << "the square example has no field stress";
  }

  const CFieldStressSettings& Settings() const { return document->GetFieldStressSettings(); }

  CFieldStressSettings original;
};

// What a user does in the dialog, one action at a time.
enum class Act { kTick, kUntick, kSigma1Is20, kSigma1Is1, kApply, kOk, kCancel };

void Perform(Dialog& dialog, Act act) {
  switch (act) {
    case Act::kTick:
    case Act::kUntick:
      if (dialog.UseStressesBox()->isChecked() != (act == Act::kTick)) ClickIndicator(dialog.UseStressesBox());
      break;
    case Act::kSigma1Is20:
      TypeInto(dialog.Edit(Dialog::kSigma1), "20");
      break;
    case Act::kSigma1Is1:
      TypeInto(dialog.Edit(Dialog::kSigma1), "1");
      break;
    case Act::kApply:
      Click(dialog.ApplyButton());
      break;
    case Act::kOk:
      Click(dialog.OkButton());
      break;
    case Act::kCancel:
      Click(dialog.CancelButton());
      break;
  }
}

// Apply previews in the document without an undo step; Cancel puts back the
// settings and the modified flag of the opening, recomputing when an Apply
// had changed the model; OK leaves one "Define stresses" step only when the
// settings differ from those at opening. A compute is counted per analysis:
// Apply and a Cancel or OK that undoes an Apply each run one, OK's undo step
// runs none of its own.
TEST_F(FieldStressDialogTest, ApplyCancelAndOkLeaveTheDocumentAsTheSequenceSays) {
  using enum Act;
  const struct {
    const char* name;
    std::vector<Act> acts;
    bool changed;
    int computes;
  } rows[] = {
      {"sigma 1 = 20, Apply, Cancel", {kTick, kSigma1Is20, kApply, kCancel}, false, 2},
      {"Apply 20, back to the original, OK", {kTick, kSigma1Is20, kApply, kSigma1Is1, kUntick, kOk}, false, 2},
      {"sigma 1 = 20, OK", {kTick, kSigma1Is20, kOk}, true, 1},
      {"sigma 1 = 20, Cancel without Apply", {kTick, kSigma1Is20, kCancel}, false, 0},
      {"OK without a change", {kOk}, false, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(Settings().IsEqual(original));
    const std::vector<std::string> steps_before = UndoSteps();
    const int computes_before = Computes();
    Then<Dialog>([&](Dialog& dialog) {
      for (const Act act : row.acts) {
        Perform(dialog, act);
        if (act == kApply) {
          EXPECT_EQ(Settings().GetSigma1(), 20.0) << "Apply reaches the document at once";
          EXPECT_TRUE(document->IsModified());
          EXPECT_EQ(UndoSteps(), steps_before) << "Apply records no step";
        }
      }
      EXPECT_FALSE(dialog.isVisible());
    });
    RunFieldStress(*document, nullptr);

    EXPECT_EQ(Computes() - computes_before, row.computes);
    EXPECT_EQ(document->IsModified(), row.changed);
    std::vector<std::string> steps = steps_before;
    if (row.changed) steps.insert(steps.begin(), "Define stresses");
    EXPECT_EQ(UndoSteps(), steps);
    if (!row.changed) {
      EXPECT_TRUE(Settings().IsEqual(original));
      continue;
    }
    EXPECT_EQ(Settings().GetStressType(), kStressTypeConstant);
    EXPECT_EQ(Settings().GetSigma1(), 20.0);
    document->OnEditUndo();
    EXPECT_TRUE(Settings().IsEqual(original)) << "the step undoes to the settings before it";
  }
  EXPECT_EQ(host.prompts.unscripted_count(), 0);
  EXPECT_TRUE(runner.AllStepsUsed());
}

// The constant stresses must be ordered, Sigma1 >= Sigma2 >= Sigma3, equal
// magnitudes included; a disorder is told and nothing reaches the document.
// The gravitational field keeps the three magnitudes on its hidden page and
// does not test them.
TEST_F(FieldStressDialogTest, ConstantStressesOutOfOrderAreRefusedTheGravitationalFieldIsNot) {
  const struct {
    const char* name;
    const char* type;
    const char* sigmas[3];
    bool refused;
  } rows[] = {
      {"sigma 2 above sigma 1", "Constant", {"10", "12", "1"}, true},
      {"sigma 3 above sigma 2", "Constant", {"10", "5", "6"}, true},
      {"sigma 3 above sigma 1 and sigma 2", "Constant", {"10", "10", "10.000001"}, true},
      {"all equal", "Constant", {"7", "7", "7"}, false},
      {"gravitational, sigma 2 above sigma 1", "Gravitational", {"10", "12", "1"}, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    document->ApplyFieldStressSettings(original);
    const std::vector<std::string> steps_before = UndoSteps();
    if (row.refused) host.prompts.AnswerMessage(MessageAnswer::Ok);
    const size_t messages_before = host.prompts.MessageTexts().size();
    Then<Dialog>([&](Dialog& dialog) {
      ClickIndicator(dialog.UseStressesBox());
      const Dialog::Field fields[] = {Dialog::kSigma1, Dialog::kSigma2, Dialog::kSigma3};
      for (int i = 0; i < 3; ++i) TypeInto(dialog.Edit(fields[i]), row.sigmas[i]);
      ChooseListItem(dialog.StressTypeList(), row.type);
      // A ground surface above the square (whose top is at y = 6), so that
      // only the order of the magnitudes is in question.
      TypeInto(dialog.Edit(Dialog::kGroundElevation), "100");
      if (row.refused) {
        for (QAbstractButton* button : {dialog.ApplyButton(), dialog.OkButton()}) {
          Click(button);
          EXPECT_TRUE(dialog.isVisible());
          EXPECT_TRUE(Settings().IsEqual(original)) << "nothing applied";
        }
        Click(dialog.CancelButton());
        return;
      }
      Click(dialog.OkButton());
    });
    RunFieldStress(*document, nullptr);
    const std::vector<std::string> messages = host.prompts.MessageTexts();
    if (row.refused) {
      ASSERT_EQ(messages.size(), messages_before + 2) << "Apply and OK are refused alike";
      EXPECT_EQ(messages.back(),
                "Please check your data to make sure that\nthe following condition is true:\n\n"
                "Sigma1 >= Sigma2 >= Sigma3");
      EXPECT_TRUE(Settings().IsEqual(original));
      EXPECT_EQ(UndoSteps(), steps_before);
      continue;
    }
    EXPECT_EQ(messages.size(), messages_before);
    EXPECT_EQ(Settings().GetStressType(),
              QString(row.type) == "Constant" ? kStressTypeConstant : kStressTypeGravitational);
    EXPECT_EQ(Settings().GetSigma1(), std::stod(row.sigmas[0]));
    EXPECT_EQ(Settings().GetSigma2(), std::stod(row.sigmas[1]));
    EXPECT_EQ(Settings().GetSigma3(), std::stod(row.sigmas[2]));
  }
}

// A gravitational field with its ground surface below the horseshoe's crown
// (y = 5.5: a roof of radius 2.5 m on walls 3 m high over a floor at y = 0)
// puts tension on the opening. OK and Apply say so, naming the elevation
// and the crown, once for each elevation: an Apply or OK with the same
// elevation says nothing more, another one that is still too low says it
// again, and so does one that comes back after a good one. The values go in
// as typed. A ground at the crown or above it, stresses off or constant
// stresses say nothing.
TEST_F(FieldStressDialogTest, AGroundSurfaceBelowTheOpeningIsToldOnceForEachElevation) {
  document = std::make_unique<CTeskraDoc>(host);
  ASSERT_TRUE(document->OnOpenDocument(ExampleModel("tunnel_horseshoe_rock_bolts.tkx")));
  original = document->GetFieldStressSettings();
  ASSERT_EQ(original.GetStressType(), kStressTypeNone);
  // A typed ground elevation ("0"), a button ("Apply", "OK"), "off" to
  // untick the stresses or "Constant" to choose constant stresses.
  const struct {
    const char* name;
    std::vector<std::string> acts;
    std::vector<std::string> told;  // the elevations named, in order
    int type;
  } rows[] = {
      {"0, Apply, Apply, OK", {"0", "Apply", "Apply", "OK"}, {"0"}, kStressTypeGravitational},
      {"100, Apply, OK", {"100", "Apply", "OK"}, {}, kStressTypeGravitational},
      {"at the crown, OK", {"5.5", "OK"}, {}, kStressTypeGravitational},
      {"just below the crown, OK", {"5.49", "OK"}, {"5.49"}, kStressTypeGravitational},
      {"0, Apply, 1, OK", {"0", "Apply", "1", "OK"}, {"0", "1"}, kStressTypeGravitational},
      {"0, Apply, 100, Apply, 0, OK", {"0", "Apply", "100", "Apply", "0", "OK"}, {"0", "0"},
       kStressTypeGravitational},
      {"0 with the stresses off", {"0", "off", "OK"}, {}, kStressTypeNone},
      {"0 under constant stresses", {"0", "Constant", "OK"}, {}, kStressTypeConstant},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    document->ApplyFieldStressSettings(original);
    const std::size_t messages_before = host.prompts.MessageTexts().size();
    for (std::size_t i = 0; i < row.told.size(); ++i) host.prompts.AnswerMessage(MessageAnswer::Ok);
    std::string last_ground;
    Then<Dialog>([&](Dialog& dialog) {
      ClickIndicator(dialog.UseStressesBox());
      ChooseListItem(dialog.StressTypeList(), "Gravitational");
      for (const std::string& act : row.acts) {
        if (act == "Apply" || act == "OK") {
          Click(act == "OK" ? dialog.OkButton() : dialog.ApplyButton());
        } else if (act == "off") {
          ClickIndicator(dialog.UseStressesBox());
        } else if (act == "Constant") {
          ChooseListItem(dialog.StressTypeList(), "Constant");
        } else {
          TypeInto(dialog.Edit(Dialog::kGroundElevation), act.c_str());
          last_ground = act;
        }
      }
      EXPECT_FALSE(dialog.isVisible()) << "the user goes on";
    });
    RunFieldStress(*document, nullptr);
    const std::vector<std::string> all = host.prompts.MessageTexts();
    const std::vector<std::string> told(all.begin() + static_cast<std::ptrdiff_t>(messages_before), all.end());
    ASSERT_EQ(told.size(), row.told.size());
    for (std::size_t i = 0; i < told.size(); ++i) {
      EXPECT_NE(told[i].find("ground surface elevation (" + row.told[i] + " m)"), std::string::npos) << told[i];
      EXPECT_NE(told[i].find("highest point of the opening (5.5 m)"), std::string::npos) << told[i];
    }
    EXPECT_EQ(Settings().GetStressType(), row.type);
    EXPECT_EQ(Settings().GetGroundElevation(), std::stod(last_ground)) << "the values go in as typed";
  }
  EXPECT_EQ(host.prompts.unscripted_count(), 0);
  EXPECT_TRUE(runner.AllStepsUsed());
}

// The angles and ratios are checked against their ranges when their page
// shows: a trend of 360 is refused, 0 taken; plunges of -90 and 90 and a
// ratio of 0 are taken. A field on the hidden page is stored unchecked.
TEST_F(FieldStressDialogTest, AnglesAndRatiosAreCheckedOnTheShownPageOnly) {
  using S = CFieldStressSettings;
  constexpr const char* kTrendMessage = "Trend is out of range. The valid value range is [0,360).";
  const struct {
    const char* name;
    const char* type;
    Dialog::Field field;
    double (S::*stored)() const;
    const char* typed;
    const char* message;  // null: taken
  } rows[] = {
      {"sigma 1 trend 360", "Constant", Dialog::kSigma1Trend, &S::GetSigma1Trend, "360", kTrendMessage},
      {"sigma 3 trend 360", "Constant", Dialog::kSigma3Trend, &S::GetSigma3Trend, "360", kTrendMessage},
      {"sigma 1 plunge 90.5", "Constant", Dialog::kSigma1Plunge, &S::GetSigma1Plunge, "90.5",
       "Plunge is out of range. The valid value range is [-90,90]."},
      {"horizontal stress trend 360", "Gravitational", Dialog::kMajorStressTrend, &S::GetMajorStressTrend, "360",
       kTrendMessage},
      {"minor ratio below 0", "Gravitational", Dialog::kMinorHorizontalRatio, &S::GetMinorHorizontalRatio, "-0.5",
       "Stress ratio is out of range. The valid value range is [0,1e9]."},
      {"sigma 1 trend 0", "Constant", Dialog::kSigma1Trend, &S::GetSigma1Trend, "0", nullptr},
      {"sigma 1 plunge -90", "Constant", Dialog::kSigma1Plunge, &S::GetSigma1Plunge, "-90", nullptr},
      {"sigma 1 plunge 90", "Constant", Dialog::kSigma1Plunge, &S::GetSigma1Plunge, "90", nullptr},
      {"major ratio 0", "Gravitational", Dialog::kMajorHorizontalRatio, &S::GetMajorHorizontalRatio, "0", nullptr},
      {"hidden gravitational trend 400", "Constant", Dialog::kMajorStressTrend, &S::GetMajorStressTrend, "400",
       nullptr},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    document->ApplyFieldStressSettings(original);
    if (row.message != nullptr) host.prompts.AnswerMessage(MessageAnswer::Ok);
    const size_t messages_before = host.prompts.MessageTexts().size();
    const bool on_gravitational_page = row.field >= Dialog::kGroundElevation;
    Then<Dialog>([&](Dialog& dialog) {
      ClickIndicator(dialog.UseStressesBox());
      // The field is typed on its own page, which shows only while its type is chosen.
      ChooseListItem(dialog.StressTypeList(), on_gravitational_page ? "Gravitational" : "Constant");
      TypeInto(dialog.Edit(row.field), row.typed);
      ChooseListItem(dialog.StressTypeList(), row.type);
      // A ground surface above the square (whose top is at y = 6), so that
      // a taken field says nothing about tension.
      if (dialog.Pages()->currentIndex() == Dialog::kGravitationalPage)
        TypeInto(dialog.Edit(Dialog::kGroundElevation), "100");
      Click(dialog.OkButton());
      if (row.message == nullptr) return;
      EXPECT_TRUE(dialog.isVisible());
      EXPECT_EQ(QApplication::focusWidget(), dialog.Edit(row.field));
      Click(dialog.CancelButton());
    });
    RunFieldStress(*document, nullptr);
    const std::vector<std::string> messages = host.prompts.MessageTexts();
    if (row.message != nullptr) {
      ASSERT_EQ(messages.size(), messages_before + 1);
      EXPECT_EQ(messages.back(), row.message);
      EXPECT_TRUE(Settings().IsEqual(original));
      continue;
    }
    EXPECT_EQ(std::vector<std::string>(messages.begin() + messages_before, messages.end()),
              std::vector<std::string>{});
    EXPECT_EQ((Settings().*row.stored)(), std::stod(row.typed));
  }
  EXPECT_EQ(host.prompts.unscripted_count(), 0);
}

// While stresses are off the dialog shows the type the document remembers,
// with that page, the type list and "Advanced..." greyed; ticking the box
// enables them without changing the type. OK hands the type chosen back to
// the document, Cancel does not.
TEST_F(FieldStressDialogTest, StressesOffShowTheRememberedTypeGreyedAndOkKeepsTheNewChoice) {
  const struct {
    const char* name;
    bool ok;
    int remembered_after;
  } rows[] = {{"OK", true, kStressTypeConstant}, {"Cancel", false, kStressTypeGravitational}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    document->SetRememberedStressType(kStressTypeGravitational);
    Then<Dialog>([&](Dialog& dialog) {
      EXPECT_FALSE(dialog.UseStressesBox()->isChecked());
      EXPECT_EQ(dialog.StressTypeList()->currentText(), "Gravitational");
      EXPECT_EQ(dialog.Pages()->currentIndex(), Dialog::kGravitationalPage);
      for (QWidget* greyed : {static_cast<QWidget*>(dialog.StressTypeList()), dialog.Pages()->currentWidget(),
                              static_cast<QWidget*>(dialog.AdvancedButton())}) {
        EXPECT_FALSE(greyed->isEnabled());
      }
      EXPECT_FALSE(dialog.Edit(Dialog::kGroundElevation)->isVisible() &&
                   dialog.Edit(Dialog::kGroundElevation)->isEnabled());
      // The greyed page is drawn grey: its darkest pixel is far from black.
      QLineEdit* elevation = dialog.Edit(Dialog::kGroundElevation);
      const QRect field(elevation->mapTo(&dialog, QPoint(0, 0)), elevation->size());
      EXPECT_GT(DarkestLevel(GrabPicture(dialog, "field_stress_off.png"), field), 100);
      ClickIndicator(dialog.UseStressesBox());
      EXPECT_LT(DarkestLevel(GrabPicture(dialog, "field_stress_on.png"), field), 60) << "the value shows black";
      EXPECT_TRUE(dialog.StressTypeList()->isEnabled());
      EXPECT_TRUE(dialog.Edit(Dialog::kGroundElevation)->isEnabled());
      EXPECT_TRUE(dialog.AdvancedButton()->isEnabled());
      EXPECT_EQ(dialog.StressTypeList()->currentText(), "Gravitational") << "ticking keeps the type";
      ChooseListItem(dialog.StressTypeList(), "Constant");
      EXPECT_EQ(dialog.Pages()->currentIndex(), Dialog::kConstantPage);
      EXPECT_TRUE(dialog.Edit(Dialog::kSigma1)->isVisible());
      EXPECT_TRUE(dialog.Edit(Dialog::kSigma1)->isEnabled());
      ClickIndicator(dialog.UseStressesBox());
      Click(row.ok ? dialog.OkButton() : dialog.CancelButton());
    });
    RunFieldStress(*document, nullptr);
    EXPECT_EQ(document->GetRememberedStressType(), row.remembered_after);
    EXPECT_TRUE(Settings().IsEqual(original)) << "stresses stayed off";
  }
}

// The command first warns, once the user has not switched the warning off,
// that field stress only ever clamps the wedge; the magnitudes' labels carry
// the model's stress unit and the elevation its length unit.
TEST_F(FieldStressDialogTest, TheCommandWarnsFirstAndTheLabelsCarryTheModelsUnits) {
  Then<Dialog>([](Dialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Field Stress");
    EXPECT_EQ(dialog.Label(Dialog::kSigma1)->text(), "Magnitude (MPa, Comp +) :");
    EXPECT_EQ(dialog.Label(Dialog::kSigma2)->text(), "Magnitude (MPa, Comp+):");
    EXPECT_EQ(dialog.Label(Dialog::kGroundElevation)->text(), "Ground surface elevation (m) :");
    EXPECT_EQ(dialog.Edit(Dialog::kSigma1Plunge)->text(), "90");
    GrabPicture(dialog, "field_stress_dialog.png");
    Click(dialog.CancelButton());
  });
  RunFieldStress(*document, nullptr);
  ASSERT_EQ(host.warnings.size(), 1u);
  EXPECT_EQ(host.warnings[0].help_id, 10062);
  EXPECT_EQ(host.warnings[0].message,
            "In situ field stress acts to clamp the wedge in its socket.\n"
            "The factor of safety can only increase as a result of field stress.\n"
            "It is recommended that long term factor of safety calculations\n"
            "NOT include field stress, as any movement of the wedge will negate\n"
            "the beneficial effects of stress.");

  CRegistryKey key(&store);
  ASSERT_TRUE(key.OpenKey(kWarningsRegistryKey, true));
  key.WriteBool("DoNotShowFieldStressWarning", 1);
  Then<Dialog>([](Dialog& dialog) { Click(dialog.CancelButton()); });
  RunFieldStress(*document, nullptr);
  EXPECT_EQ(host.warnings.size(), 1u) << "switched off";
  EXPECT_TRUE(runner.AllStepsUsed());
}

// "Advanced..." edits the working copy only: the document sees the new
// constants when the Field Stress dialog's OK commits them, in its one step.
TEST_F(FieldStressDialogTest, AdvancedSettingsReachTheDocumentOnlyThroughTheFieldStressDialog) {
  Then<Dialog>([&](Dialog& dialog) {
    ClickIndicator(dialog.UseStressesBox());
    Click(dialog.AdvancedButton());
    EXPECT_EQ(Settings().GetYoungsModulus(), original.GetYoungsModulus());
    Click(dialog.OkButton());
  });
  Then<CAdvancedStressDialog>([](CAdvancedStressDialog& advanced) {
    EXPECT_EQ(advanced.windowTitle(), "Advanced Settings For Stresses");
    EXPECT_EQ(advanced.YoungsModulusLabel()->text(), "Rock mass Young's Modulus (MPa) :");
    EXPECT_EQ(advanced.YoungsModulusEdit()->text(), "5000");
    TypeInto(advanced.YoungsModulusEdit(), "7000");
    TypeInto(advanced.PoissonRatioEdit(), "0.3");
    TypeInto(advanced.ElementCountEdit(), "0");
    TypeInto(advanced.SamplePointEdit(), "1");
    TypeInto(advanced.IntervalEdit(), "60");
    ChooseListItem(advanced.ContourDataList(), "Sigma One");
    ChooseListItem(advanced.ElementTypeList(), "Quadratic");
    ChooseListItem(advanced.SolverList(), "Gaussian Elimination");
    ClickIndicator(advanced.StressedOnlyBox());
    GrabPicture(advanced, "advanced_stress_dialog.png");
    Click(advanced.OkButton());
  });
  RunFieldStress(*document, nullptr);
  const CFieldStressSettings& settings = Settings();
  EXPECT_EQ(settings.GetStressType(), kStressTypeConstant);
  EXPECT_EQ(settings.GetYoungsModulus(), 7000.0);
  EXPECT_EQ(settings.GetPoissonRatio(), 0.3);
  EXPECT_EQ(settings.GetNumElements(), 0);
  EXPECT_EQ(settings.GetNumJointSamplePoints(), 1);
  EXPECT_EQ(settings.GetContourCount(), 60);
  EXPECT_EQ(settings.GetContourDataType(), kContourDataSigmaOne);
  EXPECT_EQ(settings.GetElementType(), kElementTypeQuadratic);
  EXPECT_EQ(settings.GetSolver(), kSolverGaussianElimination);
  EXPECT_TRUE(settings.GetReportStressedFS());
  EXPECT_EQ(UndoSteps().front(), "Define stresses");
  EXPECT_TRUE(runner.AllStepsUsed());
}

// The limits of the advanced fields: every refused value keeps the dialog
// open with the field's message; the caller's settings stay as they were.
TEST_F(FieldStressDialogTest, AdvancedValuesOutsideTheirLimitsAreRefused) {
  const struct {
    const char* name;
    QLineEdit* (CAdvancedStressDialog::*edit)() const;
    const char* typed;
    const char* message;
  } rows[] = {
      {"modulus 0", &CAdvancedStressDialog::YoungsModulusEdit, "0",
       "Young's modulus is out of range. The valid value range is (0,1e9]."},
      {"Poisson 0", &CAdvancedStressDialog::PoissonRatioEdit, "0",
       "Poisson ratio is out of range. The valid value range is (0,0.5)."},
      // The stress analysis solves for a ratio below 0.5 alone.
      {"Poisson 0.5", &CAdvancedStressDialog::PoissonRatioEdit, "0.5",
       "Poisson ratio is out of range. The valid value range is (0,0.5)."},
      {"Poisson 1", &CAdvancedStressDialog::PoissonRatioEdit, "1",
       "Poisson ratio is out of range. The valid value range is (0,0.5)."},
      {"100001 elements", &CAdvancedStressDialog::ElementCountEdit, "100001",
       "Please enter an integer between 0 and 100000."},
      {"0 sample points", &CAdvancedStressDialog::SamplePointEdit, "0",
       "Please enter an integer between 1 and 100000."},
      {"1 interval", &CAdvancedStressDialog::IntervalEdit, "1", "Please enter an integer between 2 and 60."},
      {"61 intervals", &CAdvancedStressDialog::IntervalEdit, "61", "Please enter an integer between 2 and 60."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    teskra::platform::RecordingPrompts prompts;
    prompts.AnswerMessage(MessageAnswer::Ok);
    CScopedDialogEnvironment with_prompts(&prompts);
    CAdvancedStressDialog advanced;
    advanced.SetSettings(original);
    Then<CAdvancedStressDialog>([&](CAdvancedStressDialog& shown) {
      TypeInto((shown.*row.edit)(), row.typed);
      Click(shown.OkButton());
      EXPECT_TRUE(shown.isVisible());
      EXPECT_EQ(QApplication::focusWidget(), (shown.*row.edit)());
      Click(shown.CancelButton());
    });
    EXPECT_EQ(RunModal(advanced), QDialog::Rejected);
    EXPECT_EQ(prompts.MessageTexts(), std::vector<std::string>{row.message});
    EXPECT_TRUE(advanced.GetSettings().IsEqual(original));
  }
}

// "Restore original program defaults" puts back the analysis settings with
// the Young's modulus a new model of the document's units starts with (not
// one modulus for every unit system) and keeps the stresses and the
// contoured quantity; the registry holds the restored values at once, even
// when the dialog is then cancelled. "Make current settings the default"
// stores what is typed.
TEST_F(FieldStressDialogTest, DefaultsStoreTheTypedValuesOrRestoreTheUnitSystemsOwn) {
  for (int units = kUnitsMetricTonnes; units <= kUnitsImperialKsf; ++units) {
    SCOPED_TRACE(units);
    // The modulus of a new model in these units, before anything is stored.
    CRegistryKey project(&store);
    ASSERT_TRUE(project.OpenKey(GetAppDefaultsRegistryKey() + "\\ProjectSettings", true));
    project.WriteString("UnitSystem", UnitSystemName(units));
    const double new_model_modulus = CTeskraDoc(host).GetFieldStressSettings().GetYoungsModulus();
    EXPECT_NE(new_model_modulus, 20000.0);

    CFieldStressSettings edited = original;
    edited.SetSigma1(77.0);
    edited.SetYoungsModulus(1234.0);
    edited.SetPoissonRatio(0.4);
    edited.SetNumElements(7);
    edited.SetContourDataType(kContourDataSigmaThree);
    const CUnitSystem unit_system(units);
    CAdvancedStressDialog advanced;
    advanced.SetSettings(edited);
    advanced.SetUnitSystem(&unit_system);
    Then<CAdvancedStressDialog>([&](CAdvancedStressDialog& shown) {
      Click(shown.DefaultsButton());
      EXPECT_EQ(shown.YoungsModulusEdit()->text().toDouble(), new_model_modulus);
      EXPECT_EQ(shown.PoissonRatioEdit()->text(), "0.25");
      EXPECT_EQ(shown.ElementCountEdit()->text(), "100");
      EXPECT_EQ(shown.ContourDataList()->currentText(), "Sigma Three");
      Click(shown.CancelButton());
    });
    Then<CSetDefaultsDialog>([](CSetDefaultsDialog& defaults) {
      EXPECT_EQ(defaults.windowTitle(), "Set Defaults for Advanced Settings For Stresses");
      ClickIndicator(defaults.RestoreButton());
      Click(defaults.OkButton());
    });
    EXPECT_EQ(RunModal(advanced), QDialog::Rejected);
    EXPECT_EQ(advanced.GetSettings().GetSigma1(), 77.0) << "the stresses stay";
    CFieldStressSettings stored;
    stored.LoadFromRegistry();
    EXPECT_EQ(stored.GetYoungsModulus(), new_model_modulus);
    EXPECT_EQ(stored.GetPoissonRatio(), 0.25);
    EXPECT_EQ(stored.GetNumElements(), 100);
    EXPECT_EQ(stored.GetContourDataType(), kContourDataSigmaThree);
    CRegistryKey cleaner(&store);
    cleaner.DeleteSubKey(GetAppDefaultsRegistryKey(), "Field Stresses");
  }

  CAdvancedStressDialog advanced;
  advanced.SetSettings(original);
  Then<CAdvancedStressDialog>([](CAdvancedStressDialog& shown) {
    TypeInto(shown.PoissonRatioEdit(), "0.35");
    Click(shown.DefaultsButton());
    Click(shown.CancelButton());
  });
  Then<CSetDefaultsDialog>([](CSetDefaultsDialog& defaults) { Click(defaults.OkButton()); });
  EXPECT_EQ(RunModal(advanced), QDialog::Rejected);
  CFieldStressSettings stored;
  stored.LoadFromRegistry();
  EXPECT_EQ(stored.GetPoissonRatio(), 0.35);
  EXPECT_TRUE(runner.AllStepsUsed());
}

}  // namespace
