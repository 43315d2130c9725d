// The Input Data roll-up's commands on a model whose joints name a property
// of the longest name, 32,767 characters: each joint's line holds the whole
// name, so an Import Planes of 2,000 poles once made a model that no file may
// hold, and nothing entered afterwards could be saved. Each command whose
// model would pass the cap is refused before it changes the working data, and
// OK or Apply with data that would pass it keeps the roll-up open and the
// model as it was. The cap is set just above the model (the same seam the
// save's refusal is tried with) so that the model stays small.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include "dialogs/add_property_dialog.h"
#include "dialogs/input_data_rollup.h"
#include "document/model_text_rules.h"
#include "tests/app/input_data_rollup_opener.h"
#include "tests/app/main_frame_fixture.h"
#include "tests/app/undo_snapshot_folder.h"
#include "tests/document/scoped_file_cap.h"
#include "tests/widgets/active_window.h"
#include "tests/widgets/grid_clicks.h"
#include "views/views_registration.h"
#include "widgets/control_id.h"
#include "widgets/dialog_environment.h"
#include "widgets/flat_button.h"
#include "widgets/guarded_tab_bar.h"
#include "widgets/joint_input_grid.h"
#include "widgets/scripted_modal_runner.h"

namespace {

const std::string kLongestName(kMaxModelTextLength, 'g');

// 2,000 unlabelled poles, trend 0 to 199 and plunge 10 to 19, as a planes
// file writes them.
std::string TwoThousandPoles() {
  std::string text = "Orbel\nplanes\n\n0 0 2000\n";
  for (int i = 0; i < 2000; ++i) text += "1 " + std::to_string(i % 200) + " " + std::to_string(10 + i % 10) + "\n";
  return text;
}

class InputDataModelSizeTest : public testing::Test, public UndoSnapshotFolder, public BasicMainFrameFixture<> {
 protected:
  InputDataModelSizeTest() : BasicMainFrameFixture<>({}, [](CAppRegistry& registry) { RegisterViews(registry); }) {}

  void SetUp() override {
    ASSERT_TRUE(opened);
    // The example's property, used by its three joints, at the longest
    // name, and a second one that no joint uses.
    CModelContent& content = document->GetContent();
    CJointProperty second = *content.joint_properties.GetProperty(0);
    second.SetName("Joint Properties 2");
    content.joint_properties.Add(second);
    content.joint_properties.GetProperty(0)->SetName(kLongestName);
    for (int i = 0; i < content.joint_sets.GetSize(); ++i)
      content.joint_sets.GetJointSet(i)->SetJointPropertyName(kLongestName);
    document->RecordUndoableAction("Open");
    model = document->GetModelText();
    ASSERT_NE(OpenFrame(kViewStereonet), nullptr);
    main->show();
    QCoreApplication::processEvents();
    rollup = OpenInputDataRollupOn(*main, CInputDataRollup::kJointOrientationsPage);
    ASSERT_NE(rollup, nullptr);
    ASSERT_TRUE(MakeActive(*rollup->window()));
  }
  void TearDown() override {
    if (main->GetRollup(CMainFrame::kInputDataRollup) != nullptr) rollup->GetCancelButton()->click();
  }

  CFlatButton* Button(int id) const { return qobject_cast<CFlatButton*>(FindControl(rollup, id)); }
  int GridJoints() const { return rollup->GetJointGrid()->GetRowCount() - 1; }
  // The one message shown since `shown`, which must say that the model's
  // file would be larger than a model file may hold.
  void ExpectRefusal(std::size_t shown, const std::string& lead) const {
    ASSERT_EQ(prompts.MessageTexts().size(), shown + 1);
    const std::string message = prompts.MessageTexts().back();
    EXPECT_EQ(message.rfind(lead + ": the model's file would be ", 0), 0u) << message;
    EXPECT_NE(message.find(" MiB), more than a Teskra model file may hold ("), std::string::npos) << message;
  }

  CScriptedModalRunner runner;
  CScopedDialogEnvironment environment{&prompts, runner.AsRunner()};
  CInputDataRollup* rollup = nullptr;
  std::string model;
  std::filesystem::path planes = folder.path() / "poles.obp";
};

TEST_F(InputDataModelSizeTest, ACommandWhoseModelWouldPassTheCapIsRefusedAndChangesNothing) {
  // Room for some joint properties more, not for one more line of the
  // longest name.
  const ScopedFileCap cap(document->GetSnapshotText().size() + 20000);

  // Import Planes: 2,000 joints, each of the first property.
  std::ofstream(planes, std::ios::binary) << TwoThousandPoles();
  std::size_t shown = prompts.MessageTexts().size();
  prompts.AnswerFile(planes.string());
  QTest::mouseClick(Button(16530), Qt::LeftButton);
  ExpectRefusal(shown, "No planes were imported");
  EXPECT_EQ(GridJoints(), 3);
  EXPECT_EQ(rollup->GetWorkingJointSets().GetSize(), 3);

  // The second property renamed to the longest name.
  rollup->GetTabBar()->setCurrentIndex(CInputDataRollup::kJointPropertiesPage);
  QTreeWidget* list = rollup->GetPropertyList();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(1)).center());
  ASSERT_EQ(rollup->GetSelectedPropertyIndex(), 1);
  shown = prompts.MessageTexts().size();
  QTest::mouseClick(Button(16449), Qt::LeftButton);
  auto* editor = list->viewport()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  editor->setText(QString(kMaxModelTextLength, QChar('h')));
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::processEvents();
  ExpectRefusal(shown, "The property was not renamed");
  EXPECT_EQ(list->topLevelItem(1)->text(0), "Joint Properties 2");
  EXPECT_EQ(rollup->GetWorkingJointProperties().GetProperty(1)->GetName(), "Joint Properties 2");

  // Add: a hundred properties of the defaults.
  shown = prompts.MessageTexts().size();
  runner.Then([](QDialog& shown_dialog) {
    auto& add = dynamic_cast<CAddPropertyDialog&>(shown_dialog);
    add.GetOptionButton(CAddPropertyDialog::kAddDefaults)->click();
    add.GetCountEdit()->setText("100");
    add.GetOkButton()->click();
  });
  QTest::mouseClick(Button(16447), Qt::LeftButton);
  ASSERT_TRUE(runner.AllStepsUsed());
  ExpectRefusal(shown, "No joint properties were added");
  EXPECT_EQ(list->topLevelItemCount(), 2);
  EXPECT_EQ(rollup->GetWorkingJointProperties().GetSize(), 2);

  // Two joints more, each of the first property, and OK: the roll-up stays
  // open with them, and the model keeps its three joints; so does Apply.
  rollup->GetTabBar()->setCurrentIndex(CInputDataRollup::kJointOrientationsPage);
  QTest::mouseClick(Button(16440), Qt::LeftButton);
  QTest::mouseClick(Button(16440), Qt::LeftButton);
  ASSERT_EQ(GridJoints(), 5);
  for (CFlatButton* button : {rollup->GetOkButton(), rollup->GetApplyButton()}) {
    SCOPED_TRACE(button->text().toStdString());
    shown = prompts.MessageTexts().size();
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
    ExpectRefusal(shown, "The change was not made");
    EXPECT_EQ(main->GetRollup(CMainFrame::kInputDataRollup), rollup) << "the roll-up stays open";
    EXPECT_EQ(GridJoints(), 5);
    EXPECT_EQ(document->GetModelText(), model);
  }
  // Without them, and with a dip changed, OK takes the data and closes.
  ClickRowNumber(*rollup->GetJointGrid(), 4);
  ClickRowNumber(*rollup->GetJointGrid(), 5, Qt::ShiftModifier);
  QTest::mouseClick(Button(16441), Qt::LeftButton);
  ASSERT_EQ(GridJoints(), 3);
  TypeCell(*rollup->GetJointGrid(), 1, 1, "50");
  shown = prompts.MessageTexts().size();
  QTest::mouseClick(rollup->GetOkButton(), Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(prompts.MessageTexts().size(), shown);
  EXPECT_EQ(main->GetRollup(CMainFrame::kInputDataRollup), nullptr);
  EXPECT_EQ(document->GetContent().joint_sets.GetSize(), 3);
  EXPECT_EQ(document->GetContent().joint_sets.GetJointSet(0)->GetDip(), 50.0);
}

// A model already past the cap (grown by a step too large to keep), not
// modified since it was saved, with a fourth joint of the longest-named
// property: that joint deleted and applied makes the model smaller,
// so it is taken; two joints added and applied would make it larger, so they
// are refused with the size of the file they would make; Cancel then gives
// back the records the roll-up began with and the modified flag as it was.
// Cancel once put them back through the refused path: it was refused in
// turn, and the model kept the deletion while marked unmodified.
TEST_F(InputDataModelSizeTest, CancelGivesBackWhatTheRollUpBeganWithOnAModelPastTheCap) {
  rollup->GetCancelButton()->click();
  QCoreApplication::processEvents();
  CJointSetList& joints = document->GetContent().joint_sets;
  joints.Add(*joints.GetJointSet(0));
  document->RecordUndoableAction("Fourth joint");
  model = document->GetModelText();
  document->SetModifiedFlag(false);
  // Past the cap by more than one joint of the longest name takes.
  const ScopedFileCap cap(document->MeasureUndoRecord() - 2 * kLongestName.size());
  rollup = OpenInputDataRollupOn(*main, CInputDataRollup::kJointOrientationsPage);
  ASSERT_NE(rollup, nullptr);
  ASSERT_TRUE(MakeActive(*rollup->window()));

  ASSERT_EQ(GridJoints(), 4);
  ClickRowNumber(*rollup->GetJointGrid(), 4);
  QTest::mouseClick(Button(16441), Qt::LeftButton);
  ASSERT_EQ(GridJoints(), 3);
  std::size_t shown = prompts.MessageTexts().size();
  QTest::mouseClick(rollup->GetApplyButton(), Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(prompts.MessageTexts().size(), shown) << "a smaller model is taken";
  EXPECT_EQ(document->GetContent().joint_sets.GetSize(), 3);

  QTest::mouseClick(Button(16440), Qt::LeftButton);
  QTest::mouseClick(Button(16440), Qt::LeftButton);
  ASSERT_EQ(GridJoints(), 5);
  shown = prompts.MessageTexts().size();
  QTest::mouseClick(rollup->GetApplyButton(), Qt::LeftButton);
  QCoreApplication::processEvents();
  ExpectRefusal(shown, "The change was not made");
  EXPECT_EQ(document->GetContent().joint_sets.GetSize(), 3);

  shown = prompts.MessageTexts().size();
  QTest::mouseClick(rollup->GetCancelButton(), Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(prompts.MessageTexts().size(), shown) << "Cancel is never refused";
  EXPECT_EQ(main->GetRollup(CMainFrame::kInputDataRollup), nullptr);
  EXPECT_EQ(document->GetModelText(), model);
  EXPECT_FALSE(document->IsModified());
}

}  // namespace
