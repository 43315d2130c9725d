// "DXF File Properties": what it shows of the settings it is given, what OK
// hands back, and the values it refuses while staying open.

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "dialogs/dxf_properties_dialog.h"
#include "platform/recording_prompts.h"
#include "tests/dialogs/dialog_clicks.h"
#include "tests/widgets/active_window.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/dialog_environment.h"
#include "widgets/flat_button.h"
#include "widgets/scripted_modal_runner.h"

namespace {

using teskra::platform::MessageAnswer;
using teskra::platform::RecordingPrompts;

// Settings that differ from the defaults in every field, so a field loaded
// from the wrong member shows.
CStereonetDxfSettings UnusualSettings() {
  CStereonetDxfSettings settings;
  settings.layer_name = "Net";
  // A fraction, a negative and a plain whole number also test how numbers are written: the edits
  // must show "1500.25", "-20" and "7", with no padding zeros.
  settings.centre_x = 1500.25;
  settings.centre_y = -20;
  settings.centre_z = 7;
  settings.radius = 250;
  settings.all_white = true;
  settings.black_text_white = false;
  settings.add_title = false;
  settings.add_border = true;
  settings.colour_layers = true;
  return settings;
}

TEST(DxfPropertiesDialog, ShowsEachSettingInItsOwnControl) {
  CScriptedModalRunner runner;
  // The runner takes the user's place: when a dialog is run modally, the queued step is called
  // with it. The environment makes it current for the rest of the test.
  CScopedDialogEnvironment environment(nullptr, runner.AsRunner());
  // The test owns this dialog, so the step can use it directly. The tests that go through
  // CDxfPropertiesPrompt have no dialog of their own and cast the one they are handed.
  CDxfPropertiesDlg dialog(UnusualSettings());
  // Only queued here; the checks run inside RunModal below.
  runner.Then([&](QDialog&) {
    EXPECT_EQ(dialog.windowTitle(), "DXF File Properties");
    EXPECT_EQ(dialog.LayerEdit()->text(), "Net");
    EXPECT_EQ(dialog.CentreXEdit()->text(), "1500.25");
    EXPECT_EQ(dialog.CentreYEdit()->text(), "-20");
    EXPECT_EQ(dialog.CentreZEdit()->text(), "7");
    EXPECT_EQ(dialog.RadiusEdit()->text(), "250");
    EXPECT_TRUE(dialog.AllWhiteBox()->isChecked());
    EXPECT_FALSE(dialog.BlackTextWhiteBox()->isChecked());
    EXPECT_FALSE(dialog.TitleBox()->isChecked());
    EXPECT_TRUE(dialog.BorderBox()->isChecked());
    EXPECT_TRUE(dialog.ColourLayersBox()->isChecked());
    GrabPicture(dialog, "dxf_properties_dialog.png");
    QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
  });
  EXPECT_EQ(RunModal(dialog), QDialog::Rejected);
  // Guards against a test that passes because its step, with all the checks in it, was never
  // called.
  EXPECT_TRUE(runner.AllStepsUsed());
}

// Each box sets exactly its own flag: every box is flipped from the
// unusual settings and each flag must come back flipped.
TEST(DxfPropertiesDialog, OkHandsBackWhatTheUserTypedAndTicked) {
  CScriptedModalRunner runner;
  CScopedDialogEnvironment environment(nullptr, runner.AsRunner());
  // Kept apart from edited, which OK overwrites, so that each flag can be compared with its old
  // value.
  const CStereonetDxfSettings before = UnusualSettings();
  CStereonetDxfSettings edited = before;
  runner.Then([](QDialog& shown) {
    auto& dialog = static_cast<CDxfPropertiesDlg&>(shown);
    // Typed keys and focus need an active window, so this comes before any typing.
    ASSERT_TRUE(MakeActive(dialog));
    TypeInto(dialog.LayerEdit(), "  Joints  ");
    TypeInto(dialog.CentreXEdit(), "-3.5");
    // An exponent is accepted as input: "1e3" must come back as 1000.
    TypeInto(dialog.CentreYEdit(), "1e3");
    TypeInto(dialog.CentreZEdit(), "0");
    TypeInto(dialog.RadiusEdit(), "12.5");
    for (QCheckBox* box : {dialog.AllWhiteBox(), dialog.BlackTextWhiteBox(), dialog.TitleBox(), dialog.BorderBox(),
                           dialog.ColourLayersBox()}) {
      ClickIndicator(box);
    }
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  CDxfPropertiesPrompt prompt(nullptr);
  ASSERT_TRUE(prompt.EditProperties(edited));
  EXPECT_EQ(edited.layer_name, "Joints") << "blanks at the ends are dropped";
  // Exact comparison is fine here, since -3.5, 1000, 0 and 12.5 can all be held by a double
  // without rounding.
  EXPECT_EQ(edited.centre_x, -3.5);
  EXPECT_EQ(edited.centre_y, 1000.0);
  EXPECT_EQ(edited.centre_z, 0.0);
  EXPECT_EQ(edited.radius, 12.5);
  EXPECT_EQ(edited.all_white, !before.all_white);
  EXPECT_EQ(edited.black_text_white, !before.black_text_white);
  EXPECT_EQ(edited.add_title, !before.add_title);
  EXPECT_EQ(edited.add_border, !before.add_border);
  EXPECT_EQ(edited.colour_layers, !before.colour_layers);
}

// A radius of 0, below 1e-100 or above 1e300, a centre coordinate beyond
// 1e300 either way, a text that is no number and an empty layer name are
// refused with a message: every number the file would hold stays finite.
// The dialog stays open with the focus in the field, and Cancel afterwards
// leaves the caller's settings untouched.
TEST(DxfPropertiesDialog, RefusesBadValuesAndCancelKeepsTheSettings) {
  using Field = QLineEdit* (CDxfPropertiesDlg::*)() const;
  // Shared by the three radius rows, which must be refused with the same text.
  const char* radius_range = "Stereonet Radius is out of range. The valid value range is [1e-100,1e300].";
  // The field is a pointer to a getter and not to a widget, because the dialog does not exist yet
  // when the table is built.
  const struct {
    const char* name;
    const char* layer;
    Field field;
    const char* typed;
    const char* message;
  } rows[] = {
      {"zero radius", "Net", &CDxfPropertiesDlg::RadiusEdit, "0", radius_range},
      {"tiny radius", "Net", &CDxfPropertiesDlg::RadiusEdit, "1e-101", radius_range},
      {"huge radius", "Net", &CDxfPropertiesDlg::RadiusEdit, "1e308", radius_range},
      {"centre x far out", "Net", &CDxfPropertiesDlg::CentreXEdit, "-1e308",
       "Centre X is out of range. The valid value range is [-1e300,1e300]."},
      {"centre y far out", "Net", &CDxfPropertiesDlg::CentreYEdit, "1.5e300",
       "Centre Y is out of range. The valid value range is [-1e300,1e300]."},
      {"centre z far out", "Net", &CDxfPropertiesDlg::CentreZEdit, "-2e300",
       "Centre Z is out of range. The valid value range is [-1e300,1e300]."},
      {"no number", "Net", &CDxfPropertiesDlg::RadiusEdit, "ten", "Please enter a number."},
      {"no layer", "   ", &CDxfPropertiesDlg::RadiusEdit, "10", CDxfPropertiesDlg::kMessageNoLayer},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // New prompts for each row, so the count of messages starts at zero. The answer is queued in
    // advance because the message comes up during the click on OK.
    RecordingPrompts prompts;
    prompts.AnswerMessage(MessageAnswer::Ok);
    CScriptedModalRunner runner;
    CScopedDialogEnvironment environment(&prompts, runner.AsRunner());
    const CStereonetDxfSettings before = UnusualSettings();
    CStereonetDxfSettings settings = before;
    runner.Then([&](QDialog& shown) {
      auto& dialog = static_cast<CDxfPropertiesDlg&>(shown);
      ASSERT_TRUE(MakeActive(dialog));
      TypeInto(dialog.LayerEdit(), row.layer);
      // The inner parentheses are needed, since a call binds tighter than .* does. The row's
      // getter is applied to the dialog that is open now.
      TypeInto((dialog.*row.field)(), row.typed);
      QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
      // An assertion and not an expectation, because the next line reads the first entry.
      ASSERT_EQ(prompts.MessageTexts().size(), 1u);
      EXPECT_EQ(prompts.MessageTexts()[0], row.message);
      EXPECT_TRUE(dialog.isVisible());
      // In the "no layer" row the radius is a good 10 and the layer edit is the one refused, so
      // the focus is expected there and not in the row's field.
      QWidget* offending = std::string(row.name) == "no layer" ? dialog.LayerEdit() : (dialog.*row.field)();
      EXPECT_EQ(QApplication::focusWidget(), offending);
      // The refused OK leaves the dialog open, so the step has to end it, and Cancel is the ending
      // under test.
      QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
    });
    CDxfPropertiesPrompt prompt(nullptr);
    EXPECT_FALSE(prompt.EditProperties(settings));
    EXPECT_TRUE(runner.AllStepsUsed());
    // The layer and one number had been typed over before Cancel, so equality here shows that the
    // edits never reached the caller's settings.
    EXPECT_EQ(settings.layer_name, before.layer_name);
    EXPECT_EQ(settings.centre_x, before.centre_x);
    EXPECT_EQ(settings.centre_y, before.centre_y);
    EXPECT_EQ(settings.centre_z, before.centre_z);
    EXPECT_EQ(settings.radius, before.radius);
  }
}

// The ends of each range are taken.
TEST(DxfPropertiesDialog, TakesTheEndsOfTheRanges) {
  CScriptedModalRunner runner;
  CScopedDialogEnvironment environment(nullptr, runner.AsRunner());
  CStereonetDxfSettings settings = UnusualSettings();
  runner.Then([](QDialog& shown) {
    auto& dialog = static_cast<CDxfPropertiesDlg&>(shown);
    ASSERT_TRUE(MakeActive(dialog));
    // X and Z take the lower limit and Y the upper one, so both ends of the centre range are
    // tried. The radius gets its upper limit.
    TypeInto(dialog.CentreXEdit(), "-1e300");
    TypeInto(dialog.CentreYEdit(), "1e300");
    TypeInto(dialog.CentreZEdit(), "-1e300");
    TypeInto(dialog.RadiusEdit(), "1e300");
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  CDxfPropertiesPrompt prompt(nullptr);
  ASSERT_TRUE(prompt.EditProperties(settings));
  // The typed text and the literal stand for the same double, so the values can be compared
  // exactly.
  EXPECT_EQ(settings.centre_x, -1e300);
  EXPECT_EQ(settings.centre_y, 1e300);
  EXPECT_EQ(settings.centre_z, -1e300);
  EXPECT_EQ(settings.radius, 1e300);
}

}  // namespace
