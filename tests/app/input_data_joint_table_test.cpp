#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QTest>

#include "dialogs/input_data_rollup.h"
#include "document/model_file.h"
#include "platform_qt/qt_colour.h"
#include "tests/app/input_data_rollup_opener.h"
#include "tests/app/main_frame_fixture.h"
#include "tests/app/undo_snapshot_folder.h"
#include "tests/platform/temp_folder.h"
#include "tests/widgets/active_window.h"
#include "tests/widgets/grid_clicks.h"
#include "views/section_command_ids.h"
#include "views/views_registration.h"
#include "widgets/control_id.h"
#include "widgets/dialog_environment.h"
#include "widgets/flat_button.h"
#include "widgets/guarded_tab_bar.h"
#include "widgets/in_place_edit.h"
#include "widgets/joint_input_grid.h"
#include "widgets/numeric_spin_ctrl.h"
#include "widgets/plot_joint_planes.h"
#include "widgets/stereonet_widget.h"

namespace {

// A planes file with two labelled planes, a skipped line and an unlabelled
// plane, given as poles (trend, plunge): 135/30, 200/10 and 180/90, that is
// the planes 60/315, 80/20 and 0/0.
const char* const kPlanesText = "Orbel\nplanes\n\n2 1 1\n#Set 1\n1 135 30\n#Set 2\n1 200 10\njunk\n7 180 90\n";


// The Joint Orientations page of the Input Data roll-up, opened on the
// square example through Analysis > Input Data in the real main frame.
class InputDataJointTableTest : public testing::Test, public UndoSnapshotFolder, public BasicMainFrameFixture<> {
 protected:
  InputDataJointTableTest() : BasicMainFrameFixture<>({}, [](CAppRegistry& registry) { RegisterViews(registry); }) {}

  void SetUp() override {
    ASSERT_TRUE(opened);
    document->RecordUndoableAction("Open");
    ASSERT_NE(OpenFrame(kViewStereonet), nullptr);
    main->show();
    QCoreApplication::processEvents();
    rollup = OpenInputDataRollupOn(*main, CInputDataRollup::kJointOrientationsPage);
    ASSERT_NE(rollup, nullptr);
    grid = rollup->GetJointGrid();
    // Focus goes where a user's would only in the active window (xcb).
    ASSERT_TRUE(MakeActive(*rollup->window()));
    ASSERT_NE(grid, nullptr);
  }

  void TearDown() override {
    if (main->GetRollup(CMainFrame::kInputDataRollup) != nullptr) rollup->GetCancelButton()->click();
  }

  std::string WritePlanes(const std::string& text) {
    const std::string path = (folder.path() / "planes.obp").string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  void Import(const std::string& path) {
    prompts.AnswerFile(path);
    qobject_cast<CFlatButton*>(FindControl(rollup, 16530))->click();
  }

  QStringList Column(int col) const {
    QStringList texts;
    for (int row = 1; row < grid->GetRowCount(); ++row) texts.append(grid->GetItemText(row, col));
    return texts;
  }

  QImage Picture(QWidget& widget, const std::string& name) {
    QCoreApplication::processEvents();
    const std::filesystem::path pictures = std::filesystem::path(TESKRA_BINARY_DIR) / "pictures" / "app";
    std::filesystem::create_directories(pictures);
    const QImage image = widget.grab().toImage();
    image.save(QString::fromStdString((pictures / name).string()));
    return image;
  }

  CScopedDialogEnvironment environment{&prompts};
  CInputDataRollup* rollup = nullptr;
  CJointInputGrid* grid = nullptr;
};

// The square example's joints in the table, A, B and C in their colours,
// and its preview with joint A (dip 45 towards 180) through the dip vector
// (trend 180, plunge 45) in joint A's colour.
TEST_F(InputDataJointTableTest, TheTableAndThePreviewShowTheModelsJoints) {
  EXPECT_EQ(Column(1), QStringList({"45", "45", "45"}));
  EXPECT_EQ(Column(2), QStringList({"180", "60", "296"}));
  EXPECT_EQ(Column(3), QStringList({"Joint Properties 1", "Joint Properties 1", "Joint Properties 1"}));
  const CDisplayOptions& display = document->GetDisplayOptions();
  EXPECT_EQ(grid->GetItemBkColour(1, 1), ToQColor(CJointInputGrid::LightenedRowColour(display.GetJointColour(0))));

  CStereonetWidget* preview = rollup->GetStereonet();
  ASSERT_EQ(preview->Net().GetPlanes().size(), 4u) << "the axis and three joints";
  Picture(*rollup, "input_data_joint_table_page.png");
  const QImage net = Picture(*preview, "input_data_joint_preview.png");
  const QPoint dip_vector = preview->PixelOf(preview->Net().ProjectPoint(180, 45));
  const QColor joint_a = ToQColor(display.GetJointColour(0));
  bool found = false;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) found = found || net.pixelColor(dip_vector + QPoint(dx, dy)) == joint_a;
  }
  EXPECT_TRUE(found) << dip_vector.x() << "," << dip_vector.y();
}

// An imported file replaces every joint with its planes, each of the first
// joint property; OK writes them to the model.
TEST_F(InputDataJointTableTest, ImportReplacesTheJointsWithThePlanesOfTheFile) {
  Import(WritePlanes(kPlanesText));
  EXPECT_EQ(prompts.records().size(), 1u) << "the open prompt and no message";
  ASSERT_EQ(prompts.records()[0].file.filters.size(), 2u);
  EXPECT_EQ(prompts.records()[0].file.filters[0].description, "Orbel Planes File (*.obp)");
  EXPECT_EQ(prompts.records()[0].file.title, "Import Planes");
  EXPECT_EQ(Column(1), QStringList({"60", "80", "0"}));
  EXPECT_EQ(Column(2), QStringList({"315", "20", "0"}));
  EXPECT_EQ(Column(3), QStringList({"Joint Properties 1", "Joint Properties 1", "Joint Properties 1"}));
  EXPECT_EQ(rollup->GetStereonet()->Net().GetPlanes().size(), 4u);
  rollup->GetOkButton()->click();
  const CJointSetList& joints = document->GetJointSetList();
  ASSERT_EQ(joints.GetSize(), 3);
  EXPECT_EQ(joints.GetJointSet(0)->GetDip(), 60);
  EXPECT_EQ(joints.GetJointSet(0)->GetDipDirection(), 315);
  EXPECT_EQ(joints.GetJointSet(1)->GetDipDirection(), 20);
  EXPECT_EQ(joints.GetJointSet(2)->GetDip(), 0);
}

// A dip refused at OK reopens its cell; the user types 45 there and, with
// the cell still open, imports a planes file. The import ends the open cell
// without storing it, so when the focus moves on nothing is written over
// the first imported plane, and OK gives the model the file's planes.
TEST_F(InputDataJointTableTest, AnImportDropsTheCellLeftOpenByARefusedDip) {
  TypeCell(*grid, 1, 1, "95");
  rollup->GetOkButton()->click();
  ASSERT_EQ(prompts.MessageTexts().size(), 1u) << "the dip is refused";
  EXPECT_NE(prompts.MessageTexts()[0].find("Dip"), std::string::npos) << prompts.MessageTexts()[0];
  ASSERT_NE(main->GetRollup(CMainFrame::kInputDataRollup), nullptr) << "the roll-up stays open";
  auto* editor = qobject_cast<CInPlaceEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr) << "the refused cell is open again";
  QTest::keyClicks(editor, "45");
  ASSERT_EQ(editor->text(), "45");

  prompts = {};
  prompts.AnswerFile(WritePlanes(kPlanesText));
  auto* import = qobject_cast<CFlatButton*>(FindControl(rollup, 16530));
  QTest::mouseClick(import, Qt::LeftButton);
  EXPECT_TRUE(prompts.MessageTexts().empty());
  ClickCell(*grid, 2, 2);
  QApplication::processEvents();
  EXPECT_EQ(Column(1), QStringList({"60", "80", "0"}));
  EXPECT_EQ(Column(2), QStringList({"315", "20", "0"}));
  rollup->GetOkButton()->click();
  EXPECT_TRUE(prompts.MessageTexts().empty());
  const CJointSetList& joints = document->GetJointSetList();
  ASSERT_EQ(joints.GetSize(), 3);
  EXPECT_EQ(joints.GetJointSet(0)->GetDip(), 60);
  EXPECT_EQ(joints.GetJointSet(1)->GetDip(), 80);
  EXPECT_EQ(joints.GetJointSet(2)->GetDipDirection(), 0);
}

// Dip and dip direction are held to the ranges the model reader checks: the
// next values above 90 and 360 are refused at OK with the range message;
// 90 and 360 are taken, and the saved model opens again with them and
// without a warning.
TEST_F(InputDataJointTableTest, DipAndDipDirectionTakeTheReadersLargestValues) {
  const struct {
    int col;
    const char* beyond;
    const char* largest;
    const char* message;
    double (CJointSet::*stored)() const;
  } rows[] = {
      {1, "90.00000000000001", "90", "Dip is out of range. The valid value range is [0,90].", &CJointSet::GetDip},
      {2, "360.00000000000006", "360", "Dip Direction is out of range. The valid value range is [0,360].",
       &CJointSet::GetDipDirection},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.message);
    const std::size_t shown = prompts.MessageTexts().size();
    TypeCell(*grid, 1, row.col, row.beyond);
    QTest::mouseClick(rollup->GetOkButton(), Qt::LeftButton);
    ASSERT_EQ(prompts.MessageTexts().size(), shown + 1);
    EXPECT_EQ(prompts.MessageTexts().back(), row.message);
    ASSERT_NE(main->GetRollup(CMainFrame::kInputDataRollup), nullptr) << "the roll-up stays open";
    TypeCell(*grid, 1, row.col, row.largest);
  }
  const std::size_t shown = prompts.MessageTexts().size();
  QTest::mouseClick(rollup->GetOkButton(), Qt::LeftButton);
  EXPECT_EQ(prompts.MessageTexts().size(), shown);
  CTeskraDoc* reopened = SaveAndReopen(folder.path() / "limits.tkx");
  ASSERT_NE(reopened, nullptr);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.message);
    EXPECT_EQ((document->GetJointSetList().GetJointSet(0)->*row.stored)(), std::stod(row.largest));
    EXPECT_EQ((reopened->GetJointSetList().GetJointSet(0)->*row.stored)(), std::stod(row.largest));
  }
  host.CloseDocument(*reopened);
}

// The table shows each angle with six digits, but OK on cells left as shown
// keeps the joints' angles to the last digit: opening Input Data must not
// move a joint (a dip of 45.123456789 shows as 45.1235). A cell typed over
// takes the typed value.
TEST_F(InputDataJointTableTest, CellsLeftAsShownKeepTheirAnglesExactly) {
  QTest::mouseClick(rollup->GetCancelButton(), Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  CJointSetList& joints = document->GetContent().joint_sets;
  joints.GetJointSet(0)->SetDip(45.123456789);
  joints.GetJointSet(1)->SetDipDirection(123.456789012);
  rollup = OpenInputDataRollupOn(*main, CInputDataRollup::kJointOrientationsPage);
  ASSERT_NE(rollup, nullptr);
  grid = rollup->GetJointGrid();
  ASSERT_TRUE(MakeActive(*rollup->window()));
  EXPECT_EQ(grid->GetItemText(1, 1), "45.1235");
  EXPECT_EQ(grid->GetItemText(2, 2), "123.457");
  TypeCell(*grid, 3, 1, "30.5");
  QTest::mouseClick(rollup->GetOkButton(), Qt::LeftButton);
  EXPECT_TRUE(prompts.MessageTexts().empty());
  const CJointSetList& committed = document->GetJointSetList();
  EXPECT_EQ(committed.GetJointSet(0)->GetDip(), 45.123456789);
  EXPECT_EQ(committed.GetJointSet(1)->GetDipDirection(), 123.456789012);
  EXPECT_EQ(committed.GetJointSet(2)->GetDip(), 30.5);
}

// A cell open while rows above it are deleted keeps what was typed in its
// own joint: the edit ends before the rows move up.
TEST_F(InputDataJointTableTest, ADeletionKeepsAnOpenCellsTextInItsOwnJoint) {
  qobject_cast<CFlatButton*>(FindControl(rollup, 16440))->click();
  ASSERT_EQ(Column(2), QStringList({"180", "60", "296", "0"}));
  grid->setFocus();
  grid->SetFocusCell(3, 2);
  QTest::keyClick(grid, Qt::Key_3);
  auto* editor = qobject_cast<CInPlaceEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, "3");
  ClickRowNumber(*grid, 1);
  QTest::mouseClick(qobject_cast<CFlatButton*>(FindControl(rollup, 16441)), Qt::LeftButton);
  ClickCell(*grid, 1, 1);
  QApplication::processEvents();
  EXPECT_EQ(Column(2), QStringList({"60", "33", "0"}));
  rollup->GetOkButton()->click();
  ASSERT_EQ(document->GetJointSetList().GetSize(), 3);
  EXPECT_EQ(document->GetJointSetList().GetJointSet(1)->GetDipDirection(), 33);
}

// A file that cannot be read changes nothing and says why; a cancelled
// prompt says nothing.
TEST_F(InputDataJointTableTest, AFileThatCannotBeReadChangesNothing) {
  struct Row {
    const char* name;
    std::string text;
    bool exists;
    const char* message;
  };
  const std::string cut = std::string(kPlanesText).substr(0, std::string(kPlanesText).find("junk"));
  const Row rows[] = {
      {"cut after the second plane", "Orbel\nplanes\n\n2 1 1\n#Set 1\n1 135 30\n#Set 2\n1 200 10\n", true,
       "Could not read the planes file."},
      {"a nan angle", "Orbel\nplanes\n\n1 0 0\n#Set 1\n1 nan 30\n", true, "Could not read the planes file."},
      {"negative counts", "a\nb\nc\n-1 0 -1\n", true, "Could not read the planes file."},
      {"no file", "", false, "Could not open file"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    prompts = {};
    const std::string path = row.exists ? WritePlanes(row.text) : (folder.path() / "missing.obp").string();
    Import(path);
    // A file that cannot be opened is named after the message.
    const std::vector<std::string> messages = prompts.MessageTexts();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].substr(0, messages[0].find('\n')), row.message);
    if (!row.exists) {
      EXPECT_NE(messages[0].find(path), std::string::npos) << messages[0];
    }
    EXPECT_EQ(Column(2), QStringList({"180", "60", "296"}));
    EXPECT_EQ(rollup->GetWorkingJointSets().GetSize(), 3);
  }
  prompts = {};
  prompts.AnswerFile(std::nullopt);
  qobject_cast<CFlatButton*>(FindControl(rollup, 16530))->click();
  EXPECT_TRUE(prompts.MessageTexts().empty());
  EXPECT_EQ(Column(2), QStringList({"180", "60", "296"}));
}

// A planes file whose poles give planes outside the table's ranges used to
// fill the table with them ("Dip -10", "Dip Direction 1e+300"), refused only
// at Apply. Such a file now imports nothing, and the message names each
// plane with its line.
TEST_F(InputDataJointTableTest, PlanesOutOfTheTablesRangesAreNamedAndNothingIsImported) {
  struct Row {
    const char* name;
    const char* text;
    const char* named;
  };
  const Row rows[] = {
      {"a pole plunging 100", "Orbel\nplanes\n\n0 0 3\n1 135 30\n1 10 100\n1 180 90\n", "\n- line 6: Dip -10"},
      {"a pole of trend 1e300", "Orbel\nplanes\n\n0 0 3\n1 1e300 30\n1 10 60\n1 1e300 90\n",
       "\n- line 5: Dip Direction 1e+300\n- line 7: Dip Direction 1e+300"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    prompts = {};
    Import(WritePlanes(row.text));
    ASSERT_EQ(prompts.MessageTexts().size(), 1u);
    const std::string message = prompts.MessageTexts()[0];
    EXPECT_EQ(message.substr(0, message.find('\n')),
              "Nothing was imported: the planes file holds planes outside the joint table's ranges, Dip [0,90] "
              "and Dip Direction [0,360]:");
    EXPECT_EQ(message.substr(message.find('\n')), row.named);
    EXPECT_EQ(Column(1), QStringList({"45", "45", "45"}));
    EXPECT_EQ(Column(2), QStringList({"180", "60", "296"}));
    EXPECT_EQ(rollup->GetWorkingJointSets().GetSize(), 3);
  }
}

// A Dip of "nan" and a Dip Direction of "1e400" cannot be read, and Apply
// refuses them; the preview emptied the net meanwhile. It now keeps drawing
// every joint as last read, joint A (dip 45 towards 180) in its colour.
TEST_F(InputDataJointTableTest, ThePreviewKeepsTheJointsAsLastReadWhileACellDoesNotRead) {
  TypeCell(*grid, 1, 1, "nan");
  TypeCell(*grid, 2, 2, "1e400");
  QTest::mouseClick(rollup->GetApplyButton(), Qt::LeftButton);
  ASSERT_EQ(prompts.MessageTexts().size(), 1u) << "Apply refuses the table";
  ClickCell(*grid, 3, 1);
  QApplication::processEvents();
  CStereonetWidget* preview = rollup->GetStereonet();
  const std::vector<CStereonetItem>& items = preview->Net().GetPlanes();
  ASSERT_EQ(items.size(), 4u) << "the axis and three joints";
  const double expected[][2] = {{45, 180}, {45, 60}, {45, 296}};
  for (std::size_t joint = 0; joint < 3; ++joint) {
    EXPECT_EQ(items[joint + 1].first_angle, expected[joint][0]) << joint;
    EXPECT_EQ(items[joint + 1].second_angle, expected[joint][1]) << joint;
  }
  const QImage net = Picture(*preview, "input_data_joint_preview_bad_cells.png");
  const QPoint dip_vector = preview->PixelOf(preview->Net().ProjectPoint(180, 45));
  const QColor joint_a = ToQColor(document->GetDisplayOptions().GetJointColour(0));
  bool found = false;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) found = found || net.pixelColor(dip_vector + QPoint(dx, dy)) == joint_a;
  }
  EXPECT_TRUE(found) << "joint A drawn";
  EXPECT_EQ(document->GetJointSetList().GetJointSet(0)->GetDip(), 45) << "nothing applied";
}

// A model of an earlier build may hold more joints than the table now takes.
// It opens as it is, and the count is the true one, not 2147483647:
// C(5000, 3) = 5000 x 4999 x 4998 / 6 = 20820835000 combinations, of which
// the file's choice (joints 4998, 4999, 5000) is the last. One step down
// chooses joints 4997, 4999 and 5000.
TEST_F(InputDataJointTableTest, FiveThousandJointsShowTheirTrueCombinationCount) {
  QTest::mouseClick(rollup->GetCancelButton(), Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  CModelFile file;
  file.m_content = document->GetContent();
  CJointSetList& joints = file.m_content.joint_sets;
  const CJointSet first = *joints.GetJointSet(0);
  joints.SetSize(0);
  for (int i = 0; i < 5000; ++i) {
    CJointSet joint = first;
    joint.SetDip(i % 91);
    joint.SetDipDirection(i % 361);
    joints.Add(joint);
  }
  joints.SetJointA(4997);
  joints.SetJointB(4998);
  joints.SetJointC(4999);
  const std::filesystem::path path = folder.path() / "five_thousand_joints.tkx";
  ASSERT_TRUE(file.Write(path, "3.0"));
  CTeskraDoc& opened = host.AddDocument();
  ASSERT_TRUE(opened.OnOpenDocument(path));
  ASSERT_EQ(opened.GetJointSetList().GetSize(), 5000);
  document = &opened;
  ASSERT_NE(OpenFrame(kViewStereonet), nullptr);
  rollup = OpenInputDataRollupOn(*main, CInputDataRollup::kJointOrientationsPage);
  ASSERT_NE(rollup, nullptr);
  grid = rollup->GetJointGrid();
  EXPECT_EQ(grid->GetRowCount(), 5001);
  EXPECT_EQ(rollup->GetCombinationCountLabel()->text(), "of 20820835000");
  EXPECT_EQ(rollup->GetCombinationEdit()->text(), "20820835000");
  EXPECT_EQ(rollup->GetCombinationEdit()->toolTip(), "Combination number (of 20820835000 possible combinations)");
  rollup->GetCombinationSpin()->DownButton()->click();
  EXPECT_EQ(rollup->GetCombinationEdit()->text(), "20820834999");
  const CJointSetList& chosen = opened.GetJointSetList();
  EXPECT_EQ(std::set<int>({chosen.GetJointA(), chosen.GetJointB(), chosen.GetJointC()}),
            std::set<int>({4996, 4998, 4999}))
      << "committed at once";
}

// Add and Delete change the table and the choice follows: a fourth joint
// makes four combinations; with four joints two rows cannot go.
TEST_F(InputDataJointTableTest, AddAndDeleteKeepTheChoiceInStep) {
  qobject_cast<CFlatButton*>(FindControl(rollup, 16440))->click();
  EXPECT_EQ(grid->GetRowCount(), 5);
  EXPECT_EQ(rollup->GetCombinationCountLabel()->text(), "of 4");
  EXPECT_EQ(rollup->GetWorkingJointSets().GetSize(), 4);
  grid->SetSelectedRange({2, 1, 3, 3});
  qobject_cast<CFlatButton*>(FindControl(rollup, 16441))->click();
  EXPECT_EQ(prompts.MessageTexts(),
            std::vector<std::string>{"Cannot delete selected rows because minimum of 3 joints must exist"});
  EXPECT_EQ(grid->GetRowCount(), 5);
  grid->SetSelectedRange({1, 1, 1, 3});
  qobject_cast<CFlatButton*>(FindControl(rollup, 16441))->click();
  EXPECT_EQ(Column(2), QStringList({"60", "296", "0"}));
  EXPECT_EQ(rollup->GetCombinationCountLabel()->text(), "of 1");
  rollup->GetOkButton()->click();
  EXPECT_EQ(document->GetJointSetList().GetSize(), 3);
  EXPECT_EQ(document->GetJointSetList().GetJointSet(0)->GetDipDirection(), 60);
}

// A planes file of n unlabelled planes, each dipping 30 towards n mod 360.
std::string ManyPlanes(int count) {
  std::string text = "Orbel\nplanes\n\n0 0 " + std::to_string(count) + "\n";
  for (int i = 0; i < count; ++i) text += "1 " + std::to_string(i % 360) + " 60\n";
  return text;
}

// The joints stop at 2000: a file of 2000 planes replaces them, one of 2001
// is refused with the limit and changes nothing, and Add beside 2000 joints
// says the list is full.
TEST_F(InputDataJointTableTest, ImportAndAddStopAtTheJointLimit) {
  Import(WritePlanes(ManyPlanes(2001)));
  EXPECT_EQ(prompts.MessageTexts(),
            std::vector<std::string>{
                "No planes were imported: the file holds 2001 planes, and a model takes at most 2000 joints."});
  EXPECT_EQ(rollup->GetWorkingJointSets().GetSize(), 3);
  EXPECT_EQ(Column(2), QStringList({"180", "60", "296"}));
  prompts = {};
  Import(WritePlanes(ManyPlanes(2000)));
  EXPECT_TRUE(prompts.MessageTexts().empty());
  EXPECT_EQ(grid->GetRowCount() - 1, 2000);
  qobject_cast<CFlatButton*>(FindControl(rollup, 16440))->click();
  EXPECT_EQ(prompts.MessageTexts(),
            std::vector<std::string>{"The list holds 2000 of 2000 joints; the list is full."});
  EXPECT_EQ(grid->GetRowCount() - 1, 2000);
  EXPECT_EQ(rollup->GetCombinationCountLabel()->text(), "of 1331334000");
  rollup->GetOkButton()->click();
  EXPECT_EQ(document->GetJointSetList().GetSize(), 2000);
}

// A spin step chooses the next combination and the preview follows: with a
// fourth joint, combination 2 is joints 1, 2 and 4, so joint 4 takes joint
// C's colour and joint 3 turns grey.
TEST_F(InputDataJointTableTest, TheSpinRedrawsThePreview) {
  qobject_cast<CFlatButton*>(FindControl(rollup, 16440))->click();
  rollup->GetCombinationSpin()->UpButton()->click();
  EXPECT_EQ(rollup->GetCombinationEdit()->text(), "2");
  const auto& items = rollup->GetStereonet()->Net().GetPlanes();
  ASSERT_EQ(items.size(), 5u) << "the axis and four joints";
  EXPECT_EQ(items[3].colour, kUnusedJointColour);
  EXPECT_EQ(items[4].colour, document->GetDisplayOptions().GetJointColour(2));
  EXPECT_EQ(document->GetJointSetList().GetJointC(), 3) << "committed at once";
}

}  // namespace
