#include <gtest/gtest.h>

#include <vector>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>

#include "app/dock_form.h"
#include "dialogs/scale_wedges_dialog.h"
#include "dialogs/settings_dialog_commands.h"
#include "document/undo_files.h"
#include "document/wedge_selection.h"
#include "model/scale_data_type.h"
#include "tests/app/main_frame_fixture.h"
#include "tests/dialogs/dialog_clicks.h"
#include "tests/dialogs/settings_dialog_fixture.h"
#include "tests/document/sixty_degree_square_model.h"
#include "tests/platform/temp_folder.h"
#include "tests/widgets/active_window.h"
#include "widgets/dialog_environment.h"
#include "widgets/flat_button.h"
#include "widgets/rich_text_ctrl.h"
#include "widgets/scripted_modal_runner.h"
#include "widgets/wedge_image_combo.h"

namespace {

using teskra::platform::MessageAnswer;

// The model whose floor, roof and both end wedges form, in a 3D view of the
// main window with the side bar's wedge information, Analysis > Scale
// Wedges... run from a script.
class ScaleEndWedgesFrameTest : public testing::Test, public MainFrameFixture {
 protected:
  ScaleEndWedgesFrameTest() : MainFrameFixture({}, [](CAppRegistry& r) { RegisterSettingsDialogCommands(r); }) {}

  void SetUp() override {
    SetUndoTempFolder("StravikTempTeskra3", "");
    SetUndoBaseFolder(snapshots.path());
    ASSERT_TRUE(opened);
    document = &host.AddDocument();
    ASSERT_TRUE(document->OnOpenDocument(WriteSixtyDegreeSquareModel(snapshots.path())));
    ASSERT_NE(OpenFrame(kView3DWedges), nullptr);
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    original = document->GetScaleWedgeSettings();
  }
  void TearDown() override { ResetUndoFileSettings(); }

  // The wedges the side bar's information names, by the numbers in their
  // headings ("Near End wedge [9]"), and the end wedges' headings.
  struct Listed {
    std::vector<int> numbers;
    std::vector<std::string> ends;
  };
  Listed ListedWedges() const {
    Listed listed;
    const QRegularExpression heading(R"(wedge \[(\d+)\]$)");
    for (QTextBlock block = main->GetDockForm()->GetWedgeInformationBox()->document()->begin(); block.isValid();
         block = block.next()) {
      const QRegularExpressionMatch match = heading.match(block.text());
      if (!match.hasMatch()) continue;
      listed.numbers.push_back(match.captured(1).toInt());
      if (block.text().contains(" End ")) listed.ends.push_back(block.text().toStdString());
    }
    return listed;
  }
  void ExpectEveryWedgeListed() const {
    const Listed listed = ListedWedges();
    EXPECT_EQ(listed.numbers, (std::vector<int>{1, 8, 9, 10}));
    EXPECT_EQ(listed.ends, (std::vector<std::string>{"Near End wedge [9]", "Far End wedge [10]"}));
  }

  QAction* ScaleWedgesItem() const {
    for (QAction* menu : main->menuBar()->actions()) {
      if (menu->text() != "&Analysis") continue;
      for (QAction* action : menu->menu()->actions()) {
        if (action->text() == "&Scale Wedges...") return action;
      }
    }
    return nullptr;
  }

  teskra::platform::TempFolder snapshots;
  CScriptedModalRunner runner;
  CScopedDialogEnvironment environment{&prompts, runner.AsRunner()};
  CScaleWedgeSettings original;
};

// A limit at or below the smallest end wedge the analysis builds once took
// both end wedges out of the side bar, the one without a limit too. Now
// every wedge stays listed after OK, whichever wedge the limit is set for,
// and the message names the end wedge left larger than its limit.
TEST_F(ScaleEndWedgesFrameTest, TheSideBarListsEveryWedgeUnderALimitBelowTheSmallest) {
  ExpectEveryWedgeListed();
  const struct {
    const char* name;
    int wedge;
    int type;
    const char* typed;
    bool told;  // the message names the near end: it stays larger than its limit
  } rows[] = {
      {"near end, volume 1e-9", 8, kScaleWedgeVolume, "1e-9", false},
      {"all, trace 0.003", kWedgeSelectionAll, kScaleJointOneTraceLength, "0.003", true},
      {"all, volume 1e-12", kWedgeSelectionAll, kScaleWedgeVolume, "1e-12", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    document->SetScaleWedgeSettings(original);
    if (row.told) prompts.AnswerMessage(MessageAnswer::Ok);
    const std::size_t messages_before = prompts.MessageTexts().size();
    runner.Then([&row](QDialog& shown) {
      auto& dialog = dynamic_cast<CScaleWedgesDialog&>(shown);
      ASSERT_TRUE(MakeActive(dialog));
      ChooseListItem(dialog.WedgeList(), dialog.WedgeList()->itemText(dialog.WedgeList()->findData(row.wedge)));
      const int line = row.type - kFirstScaleDataType;
      ClickIndicator(dialog.RowBox(line));
      TypeInto(dialog.ScalingEdit(line), row.typed);
      QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    });
    ASSERT_NE(ScaleWedgesItem(), nullptr);
    ScaleWedgesItem()->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(runner.AllStepsUsed());
    ExpectEveryWedgeListed();
    const std::vector<std::string> messages = prompts.MessageTexts();
    ASSERT_EQ(messages.size(), messages_before + (row.told ? 1 : 0));
    if (!row.told) continue;
    EXPECT_NE(messages.back().find("Near End wedge [9]: "), std::string::npos) << messages.back();
  }
  EXPECT_TRUE(prompts.AllAnswersUsed());
  EXPECT_EQ(prompts.unscripted_count(), 0);
}

}  // namespace
