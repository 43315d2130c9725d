/*
 * Drives CPreferencesDialog through its widgets, as a user would, and reads the outcome back
 * through GetValues, result and the recorded messages. Values go in either as text typed into the
 * edits or as a whole Values struct passed to SetValues before show. A click on OK checks the
 * texts, and the tests read GetValues after that click. The list tests rest on the split between
 * the code a list item stands for and its position in the list.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "dialogs/preferences_dialog.h"
#include "model/view_kinds.h"
#include "platform/recording_prompts.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/flat_button.h"
#include "widgets/scripted_modal_runner.h"

namespace {

// The DXF values typed, and whether OK takes them; a refused value leaves
// the dialog open with the message of its range.
TEST(PreferencesDialog, TheDxfValuesAreCheckedAgainstTheirRanges) {
  // Both ends of the arc range are tried from inside and outside: 1 and 10000 pass, 0 and 10001
  // fail. "12.5" gets the whole-number message, not the range one. Each refused row has just one
  // bad value, so a single message is expected.
  const struct {
    const char* arcs;
    const char* epsilon;
    const char* message;
  } rows[] = {
      {"0", "1e-8", "Please enter an integer between 1 and 10000."},
      {"1", "0", nullptr},
      {"10000", "1e300", nullptr},
      {"10001", "1e-8", "Please enter an integer between 1 and 10000."},
      {"12.5", "1e-8", "Please enter an integer."},
      {"16", "-0.001", "DXF Epsilon is out of range. The valid value range is [0,1e300]."},
      {"16", "tiny", "Please enter a number."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.arcs) + " / " + row.epsilon);
    // New prompts for each row keep the message count to that row alone. They are declared before
    // the environment and the dialog, so they are destroyed last and the pointer stays valid
    // throughout.
    teskra::platform::RecordingPrompts prompts;
    CScopedDialogEnvironment environment(&prompts);
    CPreferencesDialog dialog;
    dialog.show();
    dialog.ArcEdit()->setText(row.arcs);
    dialog.EpsilonEdit()->setText(row.epsilon);
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    if (row.message == nullptr) {
      EXPECT_EQ(dialog.result(), QDialog::Accepted);
      EXPECT_TRUE(prompts.MessageTexts().empty());
      EXPECT_EQ(dialog.GetValues().dxf_arc_discretizations, std::stoi(row.arcs));
      EXPECT_EQ(dialog.GetValues().dxf_epsilon, std::stod(row.epsilon));
    } else {
      EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open";
      ASSERT_EQ(prompts.MessageTexts().size(), 1u);
      // rfind from position 0 returns 0 only for a prefix, so the message may carry more text
      // after the expected part.
      EXPECT_EQ(prompts.MessageTexts()[0].rfind(row.message, 0), 0u) << prompts.MessageTexts()[0];
    }
  }
}

// The lists show the caller's values and give back the codes of the items
// chosen; the first view is never one of the orientation plots.
TEST(PreferencesDialog, ListsShowAndReturnTheCodes) {
  CPreferencesDialog dialog;
  CPreferencesDialog::Values values;
  values.chart_copy_format = 68;
  values.initial_view = kViewStereonet;
  values.initial_data_tips = 117;
  values.side_bar_location = 1;
  values.clear_undo_after_save = true;
  dialog.SetValues(values);
  dialog.show();
  EXPECT_EQ(dialog.ChartCopyList()->currentText(), "MetaFile");
  EXPECT_EQ(dialog.InitialViewList()->currentText(), "Stereonet");
  EXPECT_EQ(dialog.DataTipsList()->currentText(), "Minimum");
  EXPECT_EQ(dialog.SideBarList()->currentText(), "Left Side");
  EXPECT_TRUE(dialog.ClearUndoBox()->isChecked());
  // Nothing above sets the arc count, so 16 comes from a Values left at its defaults.
  EXPECT_EQ(dialog.ArcEdit()->text(), "16");
  QStringList views;
  for (int i = 0; i < dialog.InitialViewList()->count(); ++i) views << dialog.InitialViewList()->itemText(i);
  EXPECT_EQ(views, (QStringList{"Opening Section", "Stereonet", "InfoViewer", "3D Wedge View", "Front, Perspective",
                                "Multi Perspective", "End Wedges", "Perimeter Support Designer",
                                "End Support Designer"}));
  QCoreApplication::processEvents();
  GrabPicture(dialog, "preferences.png");

  // These are positions, not codes: position 2 of the chart formats comes back as 70, and position
  // 2 of the data tips as 116.
  dialog.ChartCopyList()->setCurrentIndex(2);
  dialog.InitialViewList()->setCurrentIndex(3);
  dialog.DataTipsList()->setCurrentIndex(2);
  dialog.SideBarList()->setCurrentIndex(0);
  QTest::mouseClick(dialog.ResetButton(), Qt::LeftButton);
  QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  const CPreferencesDialog::Values& chosen = dialog.GetValues();
  EXPECT_EQ(chosen.chart_copy_format, 70);
  EXPECT_EQ(chosen.initial_view, kView3DWedges);
  EXPECT_EQ(chosen.initial_data_tips, 116);
  EXPECT_EQ(chosen.side_bar_location, 0);
  EXPECT_TRUE(chosen.reset_warnings);
  EXPECT_TRUE(chosen.mdi_tabs) << "no control: passed through";
}

// A view kind the list does not offer selects its first item.
TEST(PreferencesDialog, AnUnofferedInitialViewShowsTheFirst) {
  CPreferencesDialog dialog;
  CPreferencesDialog::Values values;
  values.initial_view = kViewOptimizationChart;
  dialog.SetValues(values);
  dialog.show();
  // A QComboBox without a current item has an empty currentText, so this also shows that an item
  // is selected.
  EXPECT_EQ(dialog.InitialViewList()->currentText(), "Opening Section");
}

}  // namespace
