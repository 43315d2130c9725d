#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "dialogs/advanced_stress_dialog.h"
#include "dialogs/end_pattern_bolts_dialog.h"
#include "dialogs/end_pressure_dialog.h"
#include "dialogs/field_stress_dialog.h"
#include "dialogs/perimeter_pattern_bolts_dialog.h"
#include "dialogs/perimeter_pressure_dialogs.h"
#include "dialogs/settings_dialog_runs.h"
#include "dialogs/spot_bolt_dialog.h"
#include "dialogs/support_dialog_runs.h"
#include "document/model_text_writer.h"
#include "model/bolt_patterns_entity.h"
#include "model/end_bolt_patterns_entity.h"
#include "model/end_support_entities.h"
#include "model/spot_bolts_entity.h"
#include "model/support_pressure_entity.h"
#include "tests/dialogs/dialog_clicks.h"
#include "tests/dialogs/settings_dialog_fixture.h"
#include "tests/dialogs/support_dialog_fixture.h"
#include "tests/widgets/active_window.h"
#include "widgets/flat_button.h"
#include "widgets/flat_combo_box_ex.h"

namespace {

using Step = std::function<void(QDialog&)>;
using Stress = CFieldStressDialog;

// The horseshoe example (a bolt pattern on the perimeter and one on the
// ends, a pressure on the roof, a pressure on the ends not applied) with a
// spot bolt on the crown of its roof, each edited by its dialog as the
// program's commands run them. The perimeter pattern is moved onto the
// left wall, where bolts at 180 degrees to the x axis point into the rock.
class ModelLimitDialogsTest : public SupportDialogTest {
 public:
  // For the runs of the dialogs below, written once for every row.
  using SupportDialogTest::document;
  using SupportDialogTest::runner;

 protected:
  void SetUp() override {
    SupportDialogTest::SetUp();
    Open("tunnel_horseshoe_rock_bolts.tkx");
    document->GetSpotBolts()->SetSpotBolts({HorseshoeCrownSpotBolt()});
    CEnt_BoltPatterns& patterns = *document->GetBoltPatterns();
    CBoltPattern& pattern = *patterns.GetPattern(0);
    pattern.SetStartVertex(kLeftWall);
    pattern.SetEndVertex(kLeftWall);
    pattern.SetStartDistance(0.25);
    pattern.SetEndDistance(0.75);
    patterns.UpdatePatternsToSection(false);
  }
  // The segment from (-2.5, 3) down to (-2.5, 0).
  static constexpr int kLeftWall = 14;
};

// A field held to the range the model reader checks. `run` runs the dialog
// as its command does, with `type` as the step on the dialog that holds the
// field; `prepare` shows the field first where it is not always shown.
struct FieldLimit {
  const char* name;
  void (*run)(ModelLimitDialogsTest& test, const Step& type);
  void (*prepare)(QDialog& dialog);
  QLineEdit* (*field)(QDialog& dialog);
  QAbstractButton* (*ok)(QDialog& dialog);
  double largest;  // the largest value the reader takes
  const char* message;
  double (*stored)(CTeskraDoc& document);
  bool bolt_length = false;  // a bolt of 1e9 is refused as well
};

template <typename Dialog, QLineEdit* (Dialog::*Edit)() const>
QLineEdit* FieldOf(QDialog& dialog) {
  return (dynamic_cast<Dialog&>(dialog).*Edit)();
}
template <Stress::Field field>
QLineEdit* StressField(QDialog& dialog) {
  return dynamic_cast<Stress&>(dialog).Edit(field);
}
template <typename Dialog>
QAbstractButton* OkOf(QDialog& dialog) {
  return dynamic_cast<Dialog&>(dialog).OkButton();
}

void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

void Then(ModelLimitDialogsTest& test, const Step& step);

// -- The dialogs as their commands run them

void EditPerimeterPattern(ModelLimitDialogsTest& test, const Step& type);
void EditEndPattern(ModelLimitDialogsTest& test, const Step& type);
void EditSpot(ModelLimitDialogsTest& test, const Step& type);
void EditPerimeterPressure(ModelLimitDialogsTest& test, const Step& type);
void EditEndPressure(ModelLimitDialogsTest& test, const Step& type);
void EditFieldStress(ModelLimitDialogsTest& test, const Step& type);
void EditAdvancedStress(ModelLimitDialogsTest& test, const Step& type);

// The angle is asked for only with "Angle To Local X Axis".
void ShowAngle(QDialog& dialog) {
  CFlatComboBoxEx* orientations = dynamic_cast<CPatternBoltsDialog&>(dialog).OrientationCombo();
  orientations->setCurrentIndex(orientations->findData(kBoltAngleToLocalX));
}
void ApplyEndPressure(QDialog& dialog) {
  QCheckBox* applied = dynamic_cast<CEndPressureDialog&>(dialog).AppliedCheck();
  if (!applied->isChecked()) applied->click();
}
void UseStresses(Stress& dialog, const char* type) {
  if (!dialog.UseStressesBox()->isChecked()) ClickIndicator(dialog.UseStressesBox());
  ChooseListItem(dialog.StressTypeList(), type);
}
void ShowConstant(QDialog& dialog) { UseStresses(dynamic_cast<Stress&>(dialog), "Constant"); }
void ShowGravitational(QDialog& dialog) { UseStresses(dynamic_cast<Stress&>(dialog), "Gravitational"); }

CBoltPattern PerimeterPattern(CTeskraDoc& document) { return *document.GetBoltPatterns()->GetPattern(0); }
CEndBoltPattern EndPattern(CTeskraDoc& document) { return document.GetEndBoltPattern()->GetPattern(); }
double PerimeterPressure(CTeskraDoc& document) {
  CTraction pressure;
  EXPECT_TRUE(document.GetSupportPressures()->GetTraction(0, pressure));
  return pressure.GetPressure();
}

constexpr const char* kLengthRange = " is out of range. The valid value range is (0,100000].";

std::string Message(const char* name, const char* range) { return std::string(name) + range; }

// Types the value as a user types it: the shortest digits that give it.
void TypeValue(QLineEdit* edit, double value) { TypeInto(edit, FormatModelReal(value).c_str()); }

// The next value up is refused with the range message (and a bolt of 1e9
// with it); the largest is taken at OK and reaches the document unchanged.
void EnterLargestAfterRefusals(ModelLimitDialogsTest& test, const FieldLimit& row,
                               const std::function<std::vector<std::string>()>& messages) {
  bool closed = false;
  row.run(test, [&](QDialog& dialog) {
    if (row.prepare != nullptr) row.prepare(dialog);
    std::vector<std::string> refused{FormatModelReal(std::nextafter(row.largest, HUGE_VAL))};
    if (row.bolt_length) refused.emplace_back("1e9");
    for (const std::string& text : refused) {
      SCOPED_TRACE(text);
      const std::size_t shown = messages().size();
      TypeInto(row.field(dialog), text.c_str());
      Click(row.ok(dialog));
      EXPECT_TRUE(dialog.isVisible());
      ASSERT_EQ(messages().size(), shown + 1);
      EXPECT_EQ(messages().back(), row.message);
    }
    TypeValue(row.field(dialog), row.largest);
    Click(row.ok(dialog));
    closed = !dialog.isVisible();
  });
  EXPECT_TRUE(closed) << "the last message: " << (messages().empty() ? std::string() : messages().back());
  EXPECT_EQ(row.stored(*test.document), row.largest);
}

// Every field of the support and field stress dialogs that the model file
// keeps takes the largest value its reader takes and refuses the next one
// up with the range message, and a bolt of 1e9 m is refused; the model
// saved with all of them opens again without a warning and with every value
// as typed. A dialog that took more than the reader would lose it on the
// next opening, put back to the value before.
TEST_F(ModelLimitDialogsTest, EachFieldTakesTheReadersLargestValueAndTheModelOpensAgainUnchanged) {
  const std::string length_message = Message("Bolt length", kLengthRange);
  const std::string in_plane_message = Message("In plane spacing", kLengthRange);
  const std::string out_of_plane_message = Message("Out of plane spacing", kLengthRange);
  const std::string spot_length_message = Message("Bolt Length", kLengthRange);
  const std::string horizontal_message = Message("Horizontal spacing", kLengthRange);
  const std::string vertical_message = Message("Vertical spacing", kLengthRange);
  const char* pressure_message = "Pressure is out of range. The valid value range is [-1e9,1e9].";
  const char* trend_message = "Trend is out of range. The valid value range is [0,360).";
  const char* plunge_message = "Plunge is out of range. The valid value range is [-90,90].";
  const char* ratio_message = "Stress ratio is out of range. The valid value range is [0,1e9].";
  // The last value below 360: a trend of 360 is the trend of 0.
  const double below_360 = std::nextafter(360.0, 0.0);
  using P = CPatternBoltsDialog;
  using E = CEndPatternBoltsDialog;
  using A = CAdvancedStressDialog;
  const FieldLimit rows[] = {
      {"perimeter bolt length", EditPerimeterPattern, nullptr, FieldOf<P, &P::LengthEdit>, OkOf<P>, 1e5,
       length_message.c_str(), [](CTeskraDoc& d) { return PerimeterPattern(d).GetBoltLength(); }, true},
      {"perimeter in-plane spacing", EditPerimeterPattern, nullptr, FieldOf<P, &P::InPlaneEdit>, OkOf<P>, 1e5,
       in_plane_message.c_str(), [](CTeskraDoc& d) { return PerimeterPattern(d).GetInPlaneSpacing(); }},
      {"perimeter out-of-plane spacing", EditPerimeterPattern, nullptr, FieldOf<P, &P::OutOfPlaneEdit>, OkOf<P>,
       1e5, out_of_plane_message.c_str(),
       [](CTeskraDoc& d) { return PerimeterPattern(d).GetOutOfPlaneSpacing(); }},
      {"perimeter out-of-plane offset", EditPerimeterPattern, nullptr, FieldOf<P, &P::OffsetEdit>, OkOf<P>, 1e5,
       "Out of plane offset is out of range. The valid value range is [-100000,100000].",
       [](CTeskraDoc& d) { return PerimeterPattern(d).GetOutOfPlaneOffset(); }},
      {"perimeter angle to local x", EditPerimeterPattern, ShowAngle, FieldOf<P, &P::AngleEdit>, OkOf<P>, 180.0,
       "Angle to local X axis is out of range. The valid value range is [-180,180].",
       [](CTeskraDoc& d) { return PerimeterPattern(d).GetAngle(); }},
      {"end bolt length", EditEndPattern, nullptr, FieldOf<E, &E::LengthEdit>, OkOf<E>, 1e5,
       length_message.c_str(), [](CTeskraDoc& d) { return EndPattern(d).GetBoltLength(); }, true},
      {"end horizontal spacing", EditEndPattern, nullptr, FieldOf<E, &E::HorizontalEdit>, OkOf<E>, 1e5,
       horizontal_message.c_str(), [](CTeskraDoc& d) { return EndPattern(d).GetHorizontalSpacing(); }},
      {"end vertical spacing", EditEndPattern, nullptr, FieldOf<E, &E::VerticalEdit>, OkOf<E>, 1e5,
       vertical_message.c_str(), [](CTeskraDoc& d) { return EndPattern(d).GetVerticalSpacing(); }},
      {"spot bolt length", EditSpot, nullptr, FieldOf<CSpotBoltDialog, &CSpotBoltDialog::LengthEdit>,
       OkOf<CSpotBoltDialog>, 1e5, spot_length_message.c_str(),
       [](CTeskraDoc& d) { return d.GetSpotBolts()->GetSpotBolt(0)->GetBoltLength(); }, true},
      {"perimeter pressure", EditPerimeterPressure, nullptr,
       FieldOf<CEditPressureDialog, &CEditPressureDialog::PressureEdit>, OkOf<CEditPressureDialog>, 1e9,
       pressure_message, PerimeterPressure},
      {"end pressure", EditEndPressure, ApplyEndPressure,
       FieldOf<CEndPressureDialog, &CEndPressureDialog::PressureEdit>, OkOf<CEndPressureDialog>, 1e9,
       pressure_message, [](CTeskraDoc& d) { return d.GetEndSupportPressure()->GetPressure(); }},
      // Sigma 1 >= sigma 2 >= sigma 3 holds at each OK in this order.
      {"sigma 1", EditFieldStress, ShowConstant, StressField<Stress::kSigma1>, OkOf<Stress>, 1e9,
       "Sigma 1 is out of range. The valid value range is [-1e9,1e9].",
       [](CTeskraDoc& d) { return d.GetFieldStressSettings().GetSigma1(); }},
      {"sigma 2", EditFieldStress, ShowConstant, StressField<Stress::kSigma2>, OkOf<Stress>, 1e9,
       "Sigma 2 is out of range. The valid value range is [-1e9,1e9].",
       [](CTeskraDoc& d) { return d.GetFieldStressSettings().GetSigma2(); }},
      {"sigma 3", EditFieldStress, ShowConstant, StressField<Stress::kSigma3>, OkOf<Stress>, 1e9,
       "Sigma 3 is out of range. The valid value range is [-1e9,1e9].",
       [](CTeskraDoc& d) { return d.GetFieldStressSettings().GetSigma3(); }},
      {"sigma 1 trend", EditFieldStress, ShowConstant, StressField<Stress::kSigma1Trend>, OkOf<Stress>, below_360,
       trend_message, [](CTeskraDoc& d) { return d.GetFieldStressSettings().GetSigma1Trend(); }},
      {"sigma 1 plunge", EditFieldStress, ShowConstant, StressField<Stress::kSigma1Plunge>, OkOf<Stress>, 90.0,
       plunge_message, [](CTeskraDoc& d) { return d.GetFieldStressSettings().GetSigma1Plunge(); }},
      {"sigma 3 trend", EditFieldStress, ShowConstant, StressField<Stress::kSigma3Trend>, OkOf<Stress>, below_360,
       trend_message, [](CTeskraDoc& d) { return d.GetFieldStressSettings().GetSigma3Trend(); }},
      {"sigma 3 plunge", EditFieldStress, ShowConstant, StressField<Stress::kSigma3Plunge>, OkOf<Stress>, 90.0,
       plunge_message, [](CTeskraDoc& d) { return d.GetFieldStressSettings().GetSigma3Plunge(); }},
      {"ground surface elevation", EditFieldStress, ShowGravitational, StressField<Stress::kGroundElevation>,
       OkOf<Stress>, 1e5, "Ground surface elevation is out of range. The valid value range is [-100000,100000].",
       [](CTeskraDoc& d) { return d.GetFieldStressSettings().GetGroundElevation(); }},
      {"major horizontal stress trend", EditFieldStress, ShowGravitational, StressField<Stress::kMajorStressTrend>,
       OkOf<Stress>, below_360, trend_message,
       [](CTeskraDoc& d) { return d.GetFieldStressSettings().GetMajorStressTrend(); }},
      {"major horizontal ratio", EditFieldStress, ShowGravitational, StressField<Stress::kMajorHorizontalRatio>,
       OkOf<Stress>, 1e9, ratio_message,
       [](CTeskraDoc& d) { return d.GetFieldStressSettings().GetMajorHorizontalRatio(); }},
      {"minor horizontal ratio", EditFieldStress, ShowGravitational, StressField<Stress::kMinorHorizontalRatio>,
       OkOf<Stress>, 1e9, ratio_message,
       [](CTeskraDoc& d) { return d.GetFieldStressSettings().GetMinorHorizontalRatio(); }},
      {"Young's modulus", EditAdvancedStress, nullptr, FieldOf<A, &A::YoungsModulusEdit>, OkOf<A>, 1e9,
       "Young's modulus is out of range. The valid value range is (0,1e9].",
       [](CTeskraDoc& d) { return d.GetFieldStressSettings().GetYoungsModulus(); }},
      // The last value below 0.5: the stress analysis refuses 0.5 itself.
      {"Poisson's ratio", EditAdvancedStress, nullptr, FieldOf<A, &A::PoissonRatioEdit>, OkOf<A>,
       std::nextafter(0.5, 0.0), "Poisson ratio is out of range. The valid value range is (0,0.5).",
       [](CTeskraDoc& d) { return d.GetFieldStressSettings().GetPoissonRatio(); }},
  };
  for (const FieldLimit& row : rows) {
    SCOPED_TRACE(row.name);
    EnterLargestAfterRefusals(*this, row, [this] { return Messages(); });
    EXPECT_TRUE(runner.AllStepsUsed());
  }
  // Field stresses switched off keep every value of theirs in the model: the
  // stress analysis, which takes a Poisson's ratio below 0.5 only, then has
  // nothing to refuse when the model opens again.
  Then(*this, [](QDialog& dialog) {
    auto& stress = dynamic_cast<Stress&>(dialog);
    ClickIndicator(stress.UseStressesBox());
    Click(stress.OkButton());
  });
  RunFieldStress(*document, nullptr);
  EXPECT_EQ(document->GetFieldStressSettings().GetStressType(), kStressTypeNone);
  const std::unique_ptr<CTeskraDoc> reopened = SaveAndReopen(*document);
  ASSERT_NE(reopened, nullptr);
  for (const FieldLimit& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.stored(*reopened), row.largest);
  }
}

void Then(ModelLimitDialogsTest& test, const Step& step) {
  test.runner.Then([step](QDialog& shown) {
    ASSERT_TRUE(MakeActive(shown));
    step(shown);
  });
}

void EditPerimeterPattern(ModelLimitDialogsTest& test, const Step& type) {
  Then(test, type);
  test.document->GetBoltPatterns()->BeginPatternEdit(0);
  EXPECT_EQ(RunEditPerimeterBoltPatternDialog(*test.document, false), CSupportEditOutcome::kCommitted);
}
void EditEndPattern(ModelLimitDialogsTest& test, const Step& type) {
  Then(test, type);
  EditEndBoltPattern(*test.document, false);
}
void EditSpot(ModelLimitDialogsTest& test, const Step& type) {
  Then(test, type);
  EditSpotBolt(*test.document, 0, false);
}
void EditPerimeterPressure(ModelLimitDialogsTest& test, const Step& type) {
  Then(test, type);
  test.document->GetSupportPressures()->BeginTractionEdit(0);
  EXPECT_EQ(RunEditPressureDialog(*test.document), CSupportEditOutcome::kCommitted);
}
void EditEndPressure(ModelLimitDialogsTest& test, const Step& type) {
  Then(test, type);
  EXPECT_TRUE(RunEndPressureDialog(*test.document));
}
void EditFieldStress(ModelLimitDialogsTest& test, const Step& type) {
  Then(test, type);
  RunFieldStress(*test.document, nullptr);
}
// "Advanced..." of the Field Stress dialog; its OK then commits the values.
void EditAdvancedStress(ModelLimitDialogsTest& test, const Step& type) {
  Then(test, [](QDialog& dialog) {
    auto& stress = dynamic_cast<Stress&>(dialog);
    if (!stress.UseStressesBox()->isChecked()) ClickIndicator(stress.UseStressesBox());
    Click(stress.AdvancedButton());
    Click(stress.OkButton());
  });
  Then(test, type);
  RunFieldStress(*test.document, nullptr);
}

}  // namespace
