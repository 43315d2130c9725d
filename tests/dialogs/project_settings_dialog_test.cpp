#include <algorithm>
#include <array>
#include <cmath>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "dialogs/project_settings_dialog.h"
#include "dialogs/set_defaults_dialog.h"
#include "dialogs/settings_dialog_runs.h"
#include "document/input_data_records.h"
#include "document/scene/wedges_entity.h"
#include "model/joint_property.h"
#include "model/shotcrete_property.h"
#include "tests/dialogs/dialog_clicks.h"
#include "tests/dialogs/settings_dialog_fixture.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/flat_button.h"
#include "widgets/flat_combo_box.h"
#include "widgets/tips_dialog_tooltips.h"

namespace {

using Dialog = CProjectSettingsDialog;
using teskra::platform::MessageAnswer;

void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

class ProjectSettingsDialogTest : public SettingsDialogTest {
 protected:
  void SetUp() override {
    SettingsDialogTest::SetUp();
    original = document->GetProjectSettings();
    ASSERT_EQ(original.GetUnitSystem().GetType(), kUnitsMetricMPa) << "the square example is in MPa";
  }

  const CProjectSettings& Settings() const { return document->GetProjectSettings(); }

  CProjectSettings original;
};

// The title and "Compute End Wedges" both take part in the comparison: a
// change of either alone is one "Project Settings" step, recomputed; OK
// without a change, or Cancel after one, records nothing and runs nothing.
TEST_F(ProjectSettingsDialogTest, AChangeOfTitleOrEndWedgesIsOneStepNoChangeIsNone) {
  const struct {
    const char* name;
    const char* title;  // null: left as it is
    bool toggle_end_wedges;
    bool ok;
    bool committed;
  } rows[] = {
      {"only the title", "Roof wedges of the square drift", false, true, true},
      {"only the end wedges", nullptr, true, true, true},
      {"nothing", nullptr, false, true, false},
      {"the title, then Cancel", "Not taken", false, false, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const CProjectSettings before = Settings();
    const std::vector<std::string> steps_before = UndoSteps();
    const int computes_before = Computes();
    const int frame_refreshes_before = host.frame_refreshes;
    Then<Dialog>([&](Dialog& dialog) {
      EXPECT_EQ(dialog.TitleEdit()->text().toStdString(), before.GetTitle());
      if (row.title != nullptr) TypeInto(dialog.TitleEdit(), row.title);
      if (row.toggle_end_wedges) ClickIndicator(dialog.EndWedgesBox());
      Click(row.ok ? dialog.OkButton() : dialog.CancelButton());
    });
    EXPECT_EQ(RunProjectSettings(*document, nullptr), row.committed);
    std::vector<std::string> steps = steps_before;
    if (row.committed) steps.insert(steps.begin(), "Project Settings");
    EXPECT_EQ(UndoSteps(), steps);
    EXPECT_EQ(Computes() - computes_before, row.committed ? 1 : 0);
    EXPECT_EQ(host.frame_refreshes - frame_refreshes_before, row.committed ? 1 : 0);
    EXPECT_EQ(Settings().GetTitle(), row.committed && row.title != nullptr ? row.title : before.GetTitle());
    EXPECT_EQ(Settings().GetComputeEndWedges(), before.GetComputeEndWedges() != (row.committed && row.toggle_end_wedges));
    EXPECT_EQ(Settings().GetUnitSystem().GetType(), kUnitsMetricMPa);
  }
  EXPECT_TRUE(runner.AllStepsUsed());
}

// Units 2 to 3: the list shows the imperial quantities as soon as it is
// chosen, and OK starts the unit-dependent values again from the imperial
// defaults, nothing converted: the tunnel length and the design factor of
// safety stay as typed.
TEST_F(ProjectSettingsDialogTest, ChangingTheUnitsShowsTheirQuantitiesAndResetsTheUnitDefaults) {
  host.prompts.AnswerMessage(MessageAnswer::Yes);
  Then<Dialog>([](Dialog& dialog) {
    EXPECT_EQ(dialog.UnitsList()->currentText(), "Metric, stress as MPa");
    EXPECT_EQ(dialog.QuantitiesLabel()->text(), "centimetres, metres, MN, tonnes/m3");
    ChooseListItem(dialog.UnitsList(), "Imperial, stress as tons/ft2");
    EXPECT_EQ(dialog.QuantitiesLabel()->text(), "inches, feet, short tons (2000 lb), short tons/ft3");
    GrabPicture(dialog, "project_settings_dialog.png");
    Click(dialog.OkButton());
  });
  ASSERT_TRUE(RunProjectSettings(*document, nullptr));
  const CProjectSettings& settings = Settings();
  EXPECT_EQ(settings.GetUnitSystem().GetType(), kUnitsImperialTons);
  // Rock of 2.7 t/m3 weighs 2.7 * 62.43 = 168.6 lb/ft3, 0.0843 short tons/ft3;
  // water of 62.4 lb/ft3 is 0.0312 short tons/ft3.
  EXPECT_NEAR(settings.GetRockUnitWeight(), 168.6 / 2000.0, 5e-5);
  EXPECT_NEAR(settings.GetWaterUnitWeight(), 62.4 / 2000.0, 5e-5);
  EXPECT_EQ(settings.GetTunnelLength(), original.GetTunnelLength());
  EXPECT_EQ(settings.GetDesignFactorOfSafety(), original.GetDesignFactorOfSafety());
  EXPECT_EQ(settings.GetTitle(), original.GetTitle());
  // The stresses and the modulus a new model in short tons/ft2 starts with.
  CFieldStressSettings imperial;
  imperial.SetDefaults(kUnitsImperialTons);
  const CFieldStressSettings& stress = document->GetFieldStressSettings();
  for (double magnitude : {stress.GetSigma1(), stress.GetSigma2(), stress.GetSigma3()}) {
    EXPECT_EQ(magnitude, imperial.GetSigma1());
  }
  EXPECT_EQ(stress.GetYoungsModulus(), imperial.GetYoungsModulus());
  EXPECT_NE(stress.GetYoungsModulus(), 5000.0) << "the MPa modulus is gone";
  // The property lists follow the units the same way.
  EXPECT_EQ(document->GetContent().joint_properties.GetProperty(0)->GetCohesion(),
            CJointProperty(0, kUnitsImperialTons).GetCohesion());
  EXPECT_EQ(document->GetContent().shotcrete_properties.GetProperty(0)->GetShearStrength(),
            CShotcreteProperty(0, kUnitsImperialTons).GetShearStrength());
  EXPECT_EQ(UndoSteps().front(), "Project Settings");
  EXPECT_EQ(host.ended_commands, 1) << "the interactive command ends before the model changes";
}

// A change of units converts nothing: metric to imperial and back used to
// put every unit weight, joint strength and support property to the new
// system's defaults without a word, and the square example's wedges came
// back with other factors of safety. OK now asks first, naming what will be
// reset; No keeps the dialog open on the model's units and changes nothing;
// Yes commits one "Project Settings" step that Undo takes back whole.
TEST_F(ProjectSettingsDialogTest, AChangeOfUnitsAsksFirstAndUndoGivesTheModelBack) {
  const auto factors = [&] {
    std::array<double, 10> fs{};
    for (int slot = 0; slot < 10; ++slot) fs[slot] = document->GetWedges()->GetWedgeResult(slot).factor_of_safety;
    return fs;
  };
  const std::array<double, 10> before = factors();
  // As the square example's report gives them: Upper Left wedge [2] 8.261,
  // Lower Right wedge [7] 4.804, Roof wedge [8] 0.000.
  ASSERT_NEAR(before[1], 8.261, 5e-4);
  ASSERT_NEAR(before[6], 4.804, 5e-4);
  ASSERT_NEAR(before[7], 0.0, 5e-4);
  const std::string model_before = document->GetModelText();
  const std::vector<std::string> steps_before = UndoSteps();

  host.prompts.AnswerMessage(MessageAnswer::No);
  Then<Dialog>([](Dialog& dialog) {
    TypeInto(dialog.TitleEdit(), "Drift 7");
    ChooseListItem(dialog.UnitsList(), "Imperial, stress as tons/ft2");
    Click(dialog.OkButton());
    EXPECT_TRUE(dialog.isVisible()) << "No keeps the dialog open";
    EXPECT_EQ(dialog.UnitsList()->currentText(), "Metric, stress as MPa");
    EXPECT_EQ(dialog.QuantitiesLabel()->text(), "centimetres, metres, MN, tonnes/m3");
    EXPECT_EQ(dialog.TitleEdit()->text(), "Drift 7") << "what else was typed stays";
    Click(dialog.CancelButton());
  });
  EXPECT_FALSE(RunProjectSettings(*document, nullptr));
  const std::vector<std::string> asked = host.prompts.MessageTexts();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0],
            "Changing the units to \"Imperial, stress as tons/ft2\" converts no value. These are reset to the "
            "defaults of the new units:\n"
            "- the unit weights of rock and water\n"
            "- the unit-dependent values of the joint, bolt and shotcrete properties\n"
            "- the field-stress magnitudes and Young's modulus\n"
            "Everything else, lengths and installed pressures included, keeps its number.\n\n"
            "Change the units?");
  EXPECT_EQ(document->GetModelText(), model_before);
  EXPECT_EQ(UndoSteps(), steps_before);
  EXPECT_FALSE(document->IsModified());

  host.prompts.AnswerMessage(MessageAnswer::Yes);
  Then<Dialog>([](Dialog& dialog) {
    ChooseListItem(dialog.UnitsList(), "Imperial, stress as tons/ft2");
    Click(dialog.OkButton());
  });
  ASSERT_TRUE(RunProjectSettings(*document, nullptr));
  EXPECT_EQ(host.prompts.MessageTexts().size(), 2u) << "asked once per OK";
  EXPECT_EQ(Settings().GetUnitSystem().GetType(), kUnitsImperialTons);
  EXPECT_EQ(UndoSteps().front(), "Project Settings");
  EXPECT_GT(std::fabs(factors()[1] - before[1]), 0.01) << "the reset strengths give the wedge another factor";

  document->OnEditUndo();
  EXPECT_EQ(factors(), before);
  EXPECT_NEAR(factors()[1], 8.261, 5e-4);
  EXPECT_EQ(Settings().GetUnitSystem().GetType(), kUnitsMetricMPa);
  EXPECT_EQ(document->GetModelText(), model_before);
  EXPECT_TRUE(host.prompts.AllAnswersUsed());
  EXPECT_TRUE(runner.AllStepsUsed());
}

// Model files keep their texts in single bytes (Windows-1252): a title typed
// with a character that code page lacks is refused and the dialog stays open
// with what was typed; one that the code page holds is taken. A title read
// from a UTF-8 file with such a character is kept through OK.
TEST_F(ProjectSettingsDialogTest, ATypedTitleWithACharacterTheFileTextLacksIsRefused) {
  const std::string sigma_title = "\xCF\x83" "1 drift";
  const std::string south_title = "Tunnel S\xC3\xBC" "d 45\xC2\xB0 \xC3\xA9tude";
  Then<Dialog>([&](Dialog& dialog) {
    TypeInto(dialog.TitleEdit(), sigma_title.c_str());
    Click(dialog.OkButton());
    EXPECT_TRUE(dialog.isVisible()) << "the refusal keeps the dialog open";
    EXPECT_EQ(dialog.TitleEdit()->text().toStdString(), sigma_title);
    TypeInto(dialog.TitleEdit(), south_title.c_str());
    Click(dialog.OkButton());
  });
  ASSERT_TRUE(RunProjectSettings(*document, nullptr));
  EXPECT_EQ(host.prompts.MessageTexts(),
            std::vector<std::string>{"The title holds the character \"\xCF\x83\", which the single-byte text of "
                                     "model files (Windows-1252) lacks.\nPlease type another character."});
  EXPECT_EQ(Settings().GetTitle(), south_title);

  document->GetContent().project_settings.SetTitle(sigma_title);
  Then<Dialog>([](Dialog& dialog) {
    ClickIndicator(dialog.EndWedgesBox());
    Click(dialog.OkButton());
  });
  ASSERT_TRUE(RunProjectSettings(*document, nullptr));
  EXPECT_EQ(host.prompts.MessageTexts().size(), 1u) << "no second refusal";
  EXPECT_EQ(Settings().GetTitle(), sigma_title);
  EXPECT_TRUE(runner.AllStepsUsed());
}

// A model whose unit-dependent values are its own, not the MPa defaults
// the example has: a joint cohesion of 0.05 MPa (the default is 0.1) and
// rock of 0.028 MN/m3 (0.0265), under which the Upper Left wedge [2] has a
// factor of safety near 4.8 instead of the example's 8.261. Metric to
// imperial and back with Yes puts both back to the defaults, and with them
// the example's factor; the two Undo steps give every wedge's factor back to
// the last digit, and the model with it.
TEST_F(ProjectSettingsDialogTest, AUnitsRoundTripLosesTheModelsOwnValuesAndUndoGivesThemBack) {
  CInputDataRecords records{Settings(), document->GetContent().joint_properties, document->GetContent().joint_sets,
                            document->GetContent().seismic};
  const double default_cohesion = CJointProperty(0, kUnitsMetricMPa).GetCohesion();
  ASSERT_EQ(records.properties.GetProperty(0)->GetCohesion(), default_cohesion);
  records.properties.GetProperty(0)->SetCohesion(0.05);
  records.project.SetRockUnitWeight(0.028);
  ASSERT_TRUE(document->ApplyInputData(records));
  document->RecordUndoableAction("Change Input Data");
  const auto factors = [&] {
    std::array<double, CEnt_Wedges::kSlotCount> fs{};
    for (int slot = 0; slot < CEnt_Wedges::kSlotCount; ++slot) {
      fs[slot] = document->GetWedges()->GetWedgeResult(slot).factor_of_safety;
    }
    return fs;
  };
  const std::array<double, CEnt_Wedges::kSlotCount> before = factors();
  ASSERT_LT(before[1], 8.261 - 1.0) << "the weaker joints and heavier rock lower the wedge's factor";
  const std::string model_before = document->GetModelText();
  const std::vector<std::string> steps_before = UndoSteps();

  for (const char* units : {"Imperial, stress as tons/ft2", "Metric, stress as MPa"}) {
    SCOPED_TRACE(units);
    host.prompts.AnswerMessage(MessageAnswer::Yes);
    Then<Dialog>([units](Dialog& dialog) {
      ChooseListItem(dialog.UnitsList(), units);
      Click(dialog.OkButton());
    });
    ASSERT_TRUE(RunProjectSettings(*document, nullptr));
  }
  EXPECT_EQ(Settings().GetUnitSystem().GetType(), kUnitsMetricMPa);
  EXPECT_EQ(document->GetContent().joint_properties.GetProperty(0)->GetCohesion(), default_cohesion);
  EXPECT_EQ(Settings().GetRockUnitWeight(), original.GetRockUnitWeight());
  EXPECT_NEAR(factors()[1], 8.261, 5e-4) << "the round trip lost the model's own values";

  document->OnEditUndo();
  document->OnEditUndo();
  EXPECT_EQ(UndoSteps(), steps_before);
  EXPECT_EQ(factors(), before);
  EXPECT_EQ(document->GetModelText(), model_before);
  EXPECT_TRUE(host.prompts.AllAnswersUsed());
  EXPECT_TRUE(runner.AllStepsUsed());
}

// "Restore original program defaults" stores the program's title, units and
// end wedges as the defaults at once; Cancel then leaves the model alone,
// OK gives it those three, and the unit weights follow only because the
// units changed.
TEST_F(ProjectSettingsDialogTest, RestoredDefaultsReachTheRegistryAtOnceAndTheModelOnlyThroughOk) {
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    // The program's units are not the model's: OK asks before the reset.
    if (ok) host.prompts.AnswerMessage(MessageAnswer::Yes);
    Then<Dialog>([&](Dialog& dialog) {
      TypeInto(dialog.TitleEdit(), "Typed before the defaults");
      ClickIndicator(dialog.EndWedgesBox());
      Click(dialog.DefaultsButton());
      EXPECT_EQ(dialog.TitleEdit()->text(), "Stability Analysis of Wedges for Underground Excavations");
      EXPECT_EQ(dialog.UnitsList()->currentText(), "Metric, stress as tonnes/m2");
      EXPECT_EQ(dialog.QuantitiesLabel()->text(), "centimetres, metres, tonnes (1000 kg), tonnes/m3");
      EXPECT_TRUE(dialog.EndWedgesBox()->isChecked());
      Click(ok ? dialog.OkButton() : dialog.CancelButton());
    });
    Then<CSetDefaultsDialog>([](CSetDefaultsDialog& defaults) {
      EXPECT_EQ(defaults.windowTitle(), "Set Defaults for Project Settings");
      ClickIndicator(defaults.RestoreButton());
      Click(defaults.OkButton());
    });
    EXPECT_EQ(RunProjectSettings(*document, nullptr), ok);
    CProjectSettings stored;
    stored.SetTitle("none stored");
    stored.LoadFromRegistry();
    EXPECT_EQ(stored.GetTitle(), "Stability Analysis of Wedges for Underground Excavations");
    EXPECT_EQ(stored.GetUnitSystem().GetType(), kUnitsMetricTonnes);
    EXPECT_TRUE(stored.GetComputeEndWedges());
    if (!ok) {
      EXPECT_TRUE(Settings().IsEqual(original));
      continue;
    }
    EXPECT_EQ(Settings().GetTitle(), "Stability Analysis of Wedges for Underground Excavations");
    EXPECT_EQ(Settings().GetUnitSystem().GetType(), kUnitsMetricTonnes);
    EXPECT_EQ(Settings().GetRockUnitWeight(), 2.7) << "tonnes/m3 of the metric tonnes system";
    EXPECT_EQ(Settings().GetTunnelLength(), original.GetTunnelLength());
  }
  EXPECT_TRUE(runner.AllStepsUsed());
}

// "Make current settings the default" stores what is typed, even when the
// dialog is then cancelled; the end-wedge switch and its label explain it.
TEST_F(ProjectSettingsDialogTest, MakeCurrentTheDefaultStoresWhatIsTyped) {
  Then<Dialog>([](Dialog& dialog) {
    TypeInto(dialog.TitleEdit(), "Drift 7");
    ChooseListItem(dialog.UnitsList(), "Imperial, stress as ksf");
    ClickIndicator(dialog.EndWedgesBox());
    Click(dialog.DefaultsButton());
    for (QWidget* tipped : {static_cast<QWidget*>(dialog.EndWedgesBox()),
                            static_cast<QWidget*>(dialog.WedgeComputationLabel())}) {
      const auto& tools = dialog.ToolTips().GetTools();
      const auto tool = std::find_if(tools.begin(), tools.end(), [&](const auto& t) { return t.window == tipped; });
      ASSERT_NE(tool, tools.end());
      EXPECT_EQ(tool->text, Dialog::kEndWedgesTip);
    }
    Click(dialog.CancelButton());
  });
  Then<CSetDefaultsDialog>([](CSetDefaultsDialog& defaults) { Click(defaults.OkButton()); });
  EXPECT_FALSE(RunProjectSettings(*document, nullptr));
  EXPECT_TRUE(Settings().IsEqual(original));
  CProjectSettings stored;
  stored.LoadFromRegistry();
  EXPECT_EQ(stored.GetTitle(), "Drift 7");
  EXPECT_EQ(stored.GetUnitSystem().GetType(), kUnitsImperialKsf);
  EXPECT_EQ(stored.GetComputeEndWedges(), !original.GetComputeEndWedges());
  CTeskraDoc next(host);
  EXPECT_EQ(next.GetProjectSettings().GetTitle(), "Drift 7") << "a new model starts from the stored defaults";
}

}  // namespace
