/*
 * Drives the view limits dialog without a user: each test queues a step on a scripted runner, and
 * RunModal then runs that step against the open dialog. The step must be queued before RunModal,
 * since it also clicks the button that ends the dialog. Results are read from the getters, the
 * edit texts and RunModal's return value.
 */
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "dialogs/view_limits_dialog.h"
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

TEST(ViewLimitsDialog, CornersAreShownCutTowardZeroToThreeDecimals) {
  // Cutting, not rounding: -12.34567 * 1000 = -12345.67 cuts to -12345, and
  // 8.9999 * 1000 = 8999.9 to 8999. 5e6 * 1000 = 5e9 lies beyond a 32-bit
  // integer and must still come back whole.
  const struct {
    double set;
    double kept;
    const char* shown;
  } rows[] = {
      {-12.34567, -12.345, "-12.345"}, {8.9999, 8.999, "8.999"},
      {5e6, 5e6, "5000000"},           {-0.0004, 0.0, "0"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.shown);
    CScriptedModalRunner runner;
    CScopedDialogEnvironment environment(nullptr, runner.AsRunner());
    CViewLimitsDialog dialog;
    dialog.SetMinX(row.set);
    // The negated value checks the cut on the other side of zero: 8.9999 must give 8.999 in MinX
    // and -8.999 here.
    dialog.SetMinY(-row.set);
    dialog.SetMaxX(row.set);
    dialog.SetMaxY(row.set);
    // Read before the dialog runs, so the cut cannot depend on showing or accepting it.
    EXPECT_DOUBLE_EQ(dialog.GetMinX(), row.kept);
    EXPECT_DOUBLE_EQ(dialog.GetMinY(), -row.kept);
    QString shown;
    runner.Then([&](QDialog&) {
      shown = dialog.MinXEdit()->text();
      EXPECT_EQ(dialog.MaxXEdit()->text(), shown);
      EXPECT_EQ(dialog.MaxYEdit()->text(), shown);
      QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
    });
    EXPECT_EQ(RunModal(dialog), QDialog::Rejected);
    // The text starts empty and is filled only inside the step, so a match also proves that the
    // step ran.
    EXPECT_EQ(shown.toStdString(), row.shown);
  }
}

TEST(ViewLimitsDialog, ValuesBeyondTheLimitAreRefusedAndTheDialogStaysOpen) {
  RecordingPrompts prompts;
  prompts.AnswerMessage(MessageAnswer::Ok);
  CScriptedModalRunner runner;
  CScopedDialogEnvironment environment(&prompts, runner.AsRunner());
  CViewLimitsDialog dialog;
  dialog.SetMinX(-1.0);
  dialog.SetMinY(-1.0);
  dialog.SetMaxX(7.0);
  dialog.SetMaxY(7.0);
  runner.Then([&](QDialog&) {
    // Without an active window focusWidget() can be null, which would spoil the focus check below.
    // A failed ASSERT here leaves only the lambda, not the test.
    ASSERT_TRUE(MakeActive(dialog));
    TypeInto(dialog.MaxYEdit(), "300001");
    // Exactly on the limit, so it must pass, while 300001 is one beyond.
    TypeInto(dialog.MinXEdit(), "-300000");
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    ASSERT_EQ(prompts.MessageTexts().size(), 1u);
    EXPECT_EQ(prompts.MessageTexts()[0],
              "Coordinate is out of range. The valid value range is [-300000,300000].");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), dialog.MaxYEdit());
    GrabPicture(dialog, "view_limits_dialog.png");
    // Only the refused field is retyped; the -300000 typed earlier must survive the refusal.
    TypeInto(dialog.MaxYEdit(), "12.5");
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  EXPECT_EQ(RunModal(dialog), QDialog::Accepted);
  EXPECT_TRUE(runner.AllStepsUsed());
  // Exact comparison works because these values have at most three decimals and are exact in
  // binary.
  EXPECT_EQ(dialog.GetMinX(), -300000.0);
  EXPECT_EQ(dialog.GetMinY(), -1.0);
  EXPECT_EQ(dialog.GetMaxX(), 7.0);
  EXPECT_EQ(dialog.GetMaxY(), 12.5);
  EXPECT_EQ(prompts.unscripted_count(), 0);
}

}  // namespace
