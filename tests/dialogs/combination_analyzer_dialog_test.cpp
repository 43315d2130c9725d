/*
 * Drives the combination analyzer dialog with mouse clicks and key presses, and checks what it
 * lists, previews, copies and stores in the document. A test queues a step on the fixture's runner
 * first and then starts the dialog, because the step acts on the dialog while that call is still
 * running. The helpers reach the controls by number and read the result list as text. Joint
 * numbers are one-based in row texts and plane labels but zero-based in the document, so the
 * helpers turn them into zero-based sets that can be compared directly.
 */
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTreeWidget>

#include "dialogs/combination_analyzer_command.h"
#include "dialogs/combination_analyzer_dialog.h"
#include "document/teskra_doc.h"
#include "platform/recording_clipboard.h"
#include "platform_qt/qt_colour.h"
#include "tests/dialogs/dialog_clicks.h"
#include "tests/dialogs/support_dialog_fixture.h"
#include "tests/widgets/active_window.h"
#include "tests/widgets/hover_tip.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/app_registry.h"
#include "widgets/cmd_ui.h"
#include "widgets/control_id.h"
#include "widgets/plot_joint_planes.h"
#include "widgets/stereonet_widget.h"
#include "widgets/whole_text.h"

namespace {

// Control numbers as FindControl takes them. OK and Cancel have no constant here: the tests pass 1
// and 2 for them.
constexpr int kCompute = 16793;
constexpr int kResultList = 16795;
constexpr int kSortBy = 16799;
constexpr int kThenBy = 16801;
constexpr int kUseSelected = 16802;
constexpr int kCopyList = 16382;
constexpr int kStereonet = 16442;

// The cast gives null when the control is not a T, and callers use the result unchecked, so the
// number and the type have to agree.
template <typename T>
T* Control(QDialog& dialog, int id) {
  return qobject_cast<T*>(FindControl(&dialog, id));
}

// Gives the texts in the order the list shows them, so the result follows the current ranking. The
// placeholder counts as a row: before a computation the result has one entry.
QStringList RowTexts(QDialog& dialog, int column) {
  QStringList texts;
  QTreeWidget* list = Control<QTreeWidget>(dialog, kResultList);
  for (int row = 0; row < list->topLevelItemCount(); ++row) texts << list->topLevelItem(row)->text(column);
  return texts;
}

void ClickRow(QDialog& dialog, int row) {
  QTreeWidget* list = Control<QTreeWidget>(dialog, kResultList);
  // visualItemRect answers in viewport coordinates, so the click goes to the viewport and not to
  // the tree itself. The row has to exist and be in view.
  const QRect place = list->visualItemRect(list->topLevelItem(row));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
}

// Moves through a closed drop-list with the arrow keys, as a user does,
// until it shows the text.
void ChooseByKeys(QComboBox* list, const QString& text) {
  // Starting from the first entry lets a search that only goes down reach every entry, whatever
  // was selected before.
  QTest::keyClick(list, Qt::Key_Home);
  // At most count() key presses, so a text the list does not hold ends the loop and fails the
  // check below instead of looping forever.
  for (int i = 0; i < list->count() && list->currentText() != text; ++i) QTest::keyClick(list, Qt::Key_Down);
  // A failure here leaves only this helper; the calling test runs on.
  ASSERT_EQ(list->currentText(), text);
}

// The joints the row names: "Joints 2, 4, 5" gives {1, 3, 4}.
std::set<int> JointsOfRow(const QString& text) {
  std::set<int> joints;
  // A part that is not a number reads as 0 and enters the set as -1, which matches no joint.
  for (const QString& part : text.mid(QString("Joints ").size()).split(", ")) joints.insert(part.toInt() - 1);
  return joints;
}

// The joints the preview draws in the joint colours.
std::set<int> ColouredJoints(QDialog& dialog) {
  // The unused joints are drawn too, in their own colour, so colour tells the chosen ones apart.
  // Labels are one-based: a plane labelled "4" gives 3. std::stoi throws on a label that does not
  // start with a number, so the kind is tested before the label is read.
  std::set<int> joints;
  for (const CStereonetItem& item : Control<CStereonetWidget>(dialog, kStereonet)->Net().GetPlanes()) {
    if (item.kind == CStereonetCtrl::kPlaneKind && item.colour != kUnusedJointColour)
      joints.insert(std::stoi(item.label) - 1);
  }
  return joints;
}

// A set drops the order of A, B and C, so a row matches whichever joint took which place.
std::set<int> DocumentJoints(const CTeskraDoc& document) {
  const CJointSetList& sets = document.GetContent().joint_sets;
  return {sets.GetJointA(), sets.GetJointB(), sets.GetJointC()};
}

// Taken as larger than any number a cell holds. Its negative puts the words last in a descending
// order as well.
constexpr double kWordRank = 1e300;

// A value cell as a number for ranking: the words a cell may hold instead
// ("stable", "no wedges formed") rank after every number.
double RankedValue(const QString& cell) {
  bool number = false;
  // Only the text before the first blank is converted, which drops a unit: "12.5 m3" gives 12.5.
  // "no wedges formed" leaves "no", which fails to convert and gets the word rank.
  const double value = cell.section(' ', 0, 0).toDouble(&number);
  return number ? value : kWordRank;
}

// The square example with two joint sets added to its three: ten
// combinations of three.
class CombinationAnalyzerDialogTest : public SupportDialogTest {
 protected:
  void SetUp() override {
    SupportDialogTest::SetUp();
    Open("tunnel_square_three_joints.tkx");
    // These become joints 4 and 5 in the row texts. Five sets taken three at a time give 5 * 4 * 3
    // / 6 = 10 rows, the count the tests below rely on.
    AddJointSets({{75.0, 315.0}, {20.0, 200.0}});
    document->SetCombinationThreadCount(1);
  }

  // Sets like the first, of these dips and dip directions.
  void AddJointSets(std::initializer_list<std::pair<double, double>> planes) {
    CJointSetList& sets = document->GetContent().joint_sets;
    for (const auto& [dip, direction] : planes) {
      // Copying the first set keeps its other properties, so the new sets differ from it only in
      // their planes. The document must already hold at least one set.
      CJointSet added = *sets.GetJointSet(0);
      added.SetDip(dip);
      added.SetDipDirection(direction);
      sets.Add(added);
    }
  }

  // Callers read the rows straight after this, which relies on the computation ending, finished or
  // cancelled, within the click.
  static void Compute(QDialog& dialog) {
    QTest::mouseClick(Control<QPushButton>(dialog, kCompute), Qt::LeftButton);
  }

  // Opens the dialog, computes, runs `act` on it and leaves it with the
  // button `close` (1 OK, 2 Cancel).
  bool RunComputed(const std::function<void(QDialog&)>& act, int close) {
    // Capturing act by reference is fine because the step runs inside RunCombinationAnalyzer
    // below, before this method returns.
    runner.Then([&act, close](QDialog& dialog) {
      Compute(dialog);
      act(dialog);
      QTest::mouseClick(Control<QPushButton>(dialog, close), Qt::LeftButton);
    });
    // True when the dialog was left with OK, false after Cancel.
    return RunCombinationAnalyzer(*document, nullptr);
  }
};

TEST_F(CombinationAnalyzerDialogTest, OpensOnThePlaceholderThenListsEveryCombinationRanked) {
  runner.Then([this](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Combination Analyzer");
    EXPECT_EQ(RowTexts(dialog, 0), QStringList{CCombinationAnalyzerDialog::kPlaceholderRow});
    // isVisibleTo asks whether the box would show along with the dialog, so the answer does not
    // depend on the dialog being on screen.
    EXPECT_FALSE(Control<QCheckBox>(dialog, kUseSelected)->isVisibleTo(&dialog));
    ClickRow(dialog, 0);
    EXPECT_FALSE(Control<QCheckBox>(dialog, kUseSelected)->isVisibleTo(&dialog)) << "the placeholder chooses nothing";

    Compute(dialog);
    const QStringList rows = RowTexts(dialog, 0);
    const QStringList expected = {"Joints 1, 2, 3", "Joints 1, 2, 4", "Joints 1, 2, 5", "Joints 1, 3, 4",
                                  "Joints 1, 3, 5", "Joints 1, 4, 5", "Joints 2, 3, 4", "Joints 2, 3, 5",
                                  "Joints 2, 4, 5", "Joints 3, 4, 5"};
    // The list is in ranking order, so a sorted copy is compared. With one-digit joint numbers the
    // order by text is the order by number too.
    QStringList sorted = rows;
    sorted.sort();
    EXPECT_EQ(sorted, expected);
    EXPECT_FALSE(Control<QPushButton>(dialog, kCompute)->isEnabled()) << "computed once per opening";
    EXPECT_TRUE(Control<QCheckBox>(dialog, kUseSelected)->isVisibleTo(&dialog));
    EXPECT_TRUE(Control<QCheckBox>(dialog, kUseSelected)->isChecked());
    EXPECT_EQ(ColouredJoints(dialog), JointsOfRow(rows.front())) << "the first row is previewed";

    // The default ranking: the largest support pressure first.
    QTreeWidget* list = Control<QTreeWidget>(dialog, kResultList);
    EXPECT_EQ(list->headerItem()->text(1), "Required Support Pressure");
    // Largest first, the rows without a wedge last.
    std::vector<double> pressures;
    for (const QString& cell : RowTexts(dialog, 1)) {
      const double value = RankedValue(cell);
      // The words rank highest in RankedValue, which suits an ascending order. Here the order
      // descends, so their rank is negated: cells of 12.5, 3 and "stable" become 12.5, 3 and
      // -1e300, which counts as sorted.
      pressures.push_back(value == kWordRank ? -kWordRank : value);
    }
    EXPECT_TRUE(std::is_sorted(pressures.begin(), pressures.end(), std::greater<>()));

    // Compute is disabled by now, so the new order has to come from the records already held.
    ChooseByKeys(Control<QComboBox>(dialog, kSortBy), "Factor of Safety");
    EXPECT_EQ(list->headerItem()->text(1), "Factor of Safety");
    const QStringList safety = RowTexts(dialog, 1);
    // Stops the test on a wrong row count, since values.front() below needs at least one entry.
    ASSERT_EQ(safety.size(), 10);
    std::vector<double> values;
    for (const QString& cell : safety) values.push_back(RankedValue(cell));
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end())) << safety.join(" | ").toStdString();
    // The words sort last, so a number in the first place is enough to show that at least one row
    // has a factor of safety.
    EXPECT_LT(values.front(), kWordRank) << "some combination forms an unstable wedge";
    EXPECT_TRUE(RowTexts(dialog, 2).front().contains(" m3")) << "a blank before the volume unit";
    EXPECT_EQ(ColouredJoints(dialog), JointsOfRow(RowTexts(dialog, 0).front())) << "the new first row is previewed";

    ClickRow(dialog, 4);
    EXPECT_EQ(ColouredJoints(dialog), JointsOfRow(RowTexts(dialog, 0)[4]));
    // The preview draws the chosen joints in the joint colours: some pixel of
    // the net carries joint A's colour.
    const QImage picture = GrabPicture(dialog, "combination_analyzer.png");
    CStereonetWidget* net = Control<CStereonetWidget>(dialog, kStereonet);
    // The picture covers the whole dialog, so the net's corner is mapped to dialog coordinates
    // before its part is cut out.
    const QImage preview = picture.copy(QRect(net->mapTo(&dialog, QPoint(0, 0)), net->size()));
    const QColor joint_a = ToQColor(document->GetDisplayOptions().GetJointColour(0));
    bool found = false;
    // Both loops test the flag, so the search ends at the first matching pixel.
    for (int y = 0; y < preview.height() && !found; ++y)
      for (int x = 0; x < preview.width() && !found; ++x) found = NearColour(preview.pixelColor(x, y), joint_a, 40);
    EXPECT_TRUE(found);
  });
  // The step clicks neither OK nor Cancel, and the run is then expected to report that nothing was
  // accepted.
  EXPECT_FALSE(RunCombinationAnalyzer(*document, nullptr));
  EXPECT_TRUE(runner.AllStepsUsed());
}

// What the first row's cells say, whole: the cell shows it, or resting the
// mouse on the cell does.
QStringList FirstRowAsSeen(QDialog& dialog) {
  QTreeWidget* list = Control<QTreeWidget>(dialog, kResultList);
  QStringList seen;
  for (int column = 0; column < list->columnCount(); ++column) {
    const QModelIndex cell = list->model()->index(0, column);
    const QString tip = HoverTip(*list->viewport(), list->visualRect(cell).center());
    // The tip counts only where the cell is cut. A cut cell without the right tip therefore puts a
    // wrong text in the list and fails the caller's comparison.
    seen << (IsCellTextCut(*list, cell) ? tip : cell.data().toString());
  }
  return seen;
}

// The placeholder row is wider than the list, and the narrow first column
// may cut "Joints 1, 2, 3": every cell of the first row can be read whole.
TEST_F(CombinationAnalyzerDialogTest, TheFirstRowCanBeReadWhole) {
  runner.Then([](QDialog& dialog) {
    // Qt shows tool tips only in an active window by default, so the dialog is made active before
    // the mouse rests on a cell.
    ASSERT_TRUE(MakeActive(dialog));
    QTreeWidget* list = Control<QTreeWidget>(dialog, kResultList);
    EXPECT_EQ(FirstRowAsSeen(dialog), QStringList{CCombinationAnalyzerDialog::kPlaceholderRow});
    GrabPicture(dialog, "combination_analyzer_placeholder.png");
    Compute(dialog);
    QStringList cells;
    // The items hold the full texts however narrow the columns are, so they serve as the measure
    // for what can be read.
    for (int column = 0; column < list->columnCount(); ++column) cells << list->topLevelItem(0)->text(column);
    EXPECT_EQ(FirstRowAsSeen(dialog), cells);
    QTest::mouseClick(Control<QPushButton>(dialog, 2), Qt::LeftButton);
  });
  RunCombinationAnalyzer(*document, nullptr);
}

// With seven joint sets the list's fifth of its width cut "Joints 3, 6, 7"
// while the value columns had room to spare: the combination column takes
// what its widest row needs from them, and the three still fill the list.
TEST_F(CombinationAnalyzerDialogTest, TheCombinationColumnFitsItsText) {
  // Three sets from the example, two from SetUp and these two make seven, and 7 * 6 * 5 / 6 = 35
  // rows.
  AddJointSets({{60.0, 100.0}, {35.0, 20.0}});
  runner.Then([](QDialog& dialog) {
    ASSERT_TRUE(MakeActive(dialog));
    Compute(dialog);
    QTreeWidget* list = Control<QTreeWidget>(dialog, kResultList);
    ASSERT_EQ(list->topLevelItemCount(), 35) << "C(7, 3) combinations";
    GrabPicture(dialog, "combination_analyzer_seven_joints.png");
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
      SCOPED_TRACE(list->topLevelItem(row)->text(0).toStdString());
      EXPECT_FALSE(IsCellTextCut(*list, list->model()->index(row, 0)));
    }
    // sectionSizeHint is the width the header wants for this heading, which may be more than the
    // rows below it need.
    EXPECT_GE(list->columnWidth(0), list->header()->sectionSizeHint(0)) << "the heading fits too";
    // Filled before its scroll bar showed, the list kept a scroll-bar arrow's
    // width free for it.
    const int arrow = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    const int columns = list->columnWidth(0) + list->columnWidth(1) + list->columnWidth(2);
    // The columns may neither exceed the viewport nor leave more than one scroll bar's width free.
    // With a viewport of 300 pixels and an extent of 16, sums from 284 to 300 pass.
    EXPECT_LE(columns, list->viewport()->width());
    EXPECT_GE(columns, list->viewport()->width() - arrow);
    EXPECT_GT(list->columnWidth(1), list->columnWidth(0)) << "the values keep most of the room";
    QTest::mouseClick(Control<QPushButton>(dialog, 2), Qt::LeftButton);
  });
  RunCombinationAnalyzer(*document, nullptr);
  EXPECT_TRUE(runner.AllStepsUsed());
}

TEST_F(CombinationAnalyzerDialogTest, OkWithTheBoxTickedAdoptsTheChosenRowAsOneUndoStep) {
  std::set<int> chosen;
  ASSERT_TRUE(RunComputed(
      [&chosen](QDialog& dialog) {
        ChooseByKeys(Control<QComboBox>(dialog, kSortBy), "Factor of Safety");
        ChooseByKeys(Control<QComboBox>(dialog, kThenBy), "Wedge Volume");
        // The row is clicked after both criteria are set, because a later change would reorder the
        // list and put another combination in row 6.
        ClickRow(dialog, 6);
        chosen = JointsOfRow(RowTexts(dialog, 0)[6]);
      },
      1));
  EXPECT_EQ(DocumentJoints(*document), chosen);
  // Guards the check above: had row 6 named the document's original joints, that check would pass
  // even if nothing was adopted.
  EXPECT_NE(chosen, (std::set<int>{0, 1, 2}));
  EXPECT_EQ(UndoTop(), "Combination Analyzer");
  const CCombinationSettings& stored = document->GetContent().combination;
  EXPECT_EQ(stored.GetQuantityOne(), kQuantityCodeFactorOfSafety);
  EXPECT_EQ(stored.GetQuantityTwo(), kQuantityCodeWedgeVolume);
  EXPECT_TRUE(stored.GetResults().empty()) << "the records live only while the dialog is open";

  // Reopened: the placeholder again, nothing chosen.
  runner.Then([](QDialog& dialog) {
    EXPECT_EQ(RowTexts(dialog, 0), QStringList{CCombinationAnalyzerDialog::kPlaceholderRow});
    EXPECT_FALSE(Control<QCheckBox>(dialog, kUseSelected)->isVisibleTo(&dialog));
    EXPECT_TRUE(Control<QPushButton>(dialog, kCompute)->isEnabled());
    EXPECT_EQ(Control<QComboBox>(dialog, kSortBy)->currentText(), "Factor of Safety");
  });
  EXPECT_FALSE(RunCombinationAnalyzer(*document, nullptr));
}

TEST_F(CombinationAnalyzerDialogTest, OkWithTheBoxClearedKeepsTheJointsButStoresTheCriteria) {
  ASSERT_TRUE(RunComputed(
      [](QDialog& dialog) {
        ChooseByKeys(Control<QComboBox>(dialog, kSortBy), "Wedge Weight");
        const QStringList rows = RowTexts(dialog, 0);
        // The row has to differ from the document's own joints, or keeping them would prove
        // nothing. One of the ten rows at most names joints 1, 2 and 3, so the search always finds
        // another, in the first or second place.
        const auto other = std::find_if(rows.begin(), rows.end(), [](const QString& row) {
          return JointsOfRow(row) != std::set<int>{0, 1, 2};
        });
        ClickRow(dialog, static_cast<int>(other - rows.begin()));
        ClickIndicator(Control<QCheckBox>(dialog, kUseSelected));
        EXPECT_FALSE(Control<QCheckBox>(dialog, kUseSelected)->isChecked());
      },
      1));
  EXPECT_EQ(DocumentJoints(*document), (std::set<int>{0, 1, 2}));
  // The joints stay the same, so the stored criterion alone is enough for an undo step.
  EXPECT_EQ(UndoTop(), "Combination Analyzer");
  EXPECT_EQ(document->GetContent().combination.GetQuantityOne(), kQuantityCodeWedgeWeight);
}

TEST_F(CombinationAnalyzerDialogTest, CancelChangesNothing) {
  const CCombinationSettings before = document->GetContent().combination;
  // The whole undo list is compared at the end, not just its top, so a step added or removed
  // anywhere shows.
  const std::vector<std::string> undo_before = UndoList();
  EXPECT_FALSE(RunComputed(
      [](QDialog& dialog) {
        // RunComputed has already computed by now, so the checks below cover the computation as
        // well as the changed criterion and the clicked row.
        ChooseByKeys(Control<QComboBox>(dialog, kSortBy), "Wedge Volume");
        ClickRow(dialog, 8);
      },
      2));
  EXPECT_EQ(DocumentJoints(*document), (std::set<int>{0, 1, 2}));
  EXPECT_TRUE(document->GetContent().combination.IsEqual(before));
  EXPECT_TRUE(document->GetContent().combination.GetResults().empty());
  EXPECT_EQ(UndoList(), undo_before);
  EXPECT_FALSE(document->IsModified());
}

// A cancelled computation leaves the list on the placeholder with nothing
// to choose, and the Compute button may be pressed again.
TEST_F(CombinationAnalyzerDialogTest, CancelledComputationLeavesNothingToChoose) {
  // Has to be set before the run, because RunComputed clicks Compute as its first action.
  host.cancel_at_step = 2;
  // The dialog is left with OK, so the run returns true, yet with no row to adopt the joints stay
  // as they were.
  ASSERT_TRUE(RunComputed(
      [](QDialog& dialog) {
        EXPECT_EQ(RowTexts(dialog, 0), QStringList{CCombinationAnalyzerDialog::kPlaceholderRow});
        EXPECT_TRUE(Control<QPushButton>(dialog, kCompute)->isEnabled());
        ClickRow(dialog, 0);
        EXPECT_FALSE(Control<QCheckBox>(dialog, kUseSelected)->isVisibleTo(&dialog));
      },
      1));
  EXPECT_EQ(DocumentJoints(*document), (std::set<int>{0, 1, 2}));
}

TEST_F(CombinationAnalyzerDialogTest, CopyListPutsTheRankedRowsOnTheClipboard) {
  CRecordingClipboard clipboard;
  runner.Then([&clipboard](QDialog& dialog) {
    // The cast holds because RunCombinationAnalyzer opens this dialog type. The recording
    // clipboard has to be in place before the first copy.
    static_cast<CCombinationAnalyzerDialog&>(dialog).SetClipboard(&clipboard);
    Compute(dialog);
    const QStringList rows = RowTexts(dialog, 0);
    QTest::mouseClick(Control<QPushButton>(dialog, kCopyList), Qt::LeftButton);
    ASSERT_TRUE(clipboard.Text().has_value());
    const QStringList lines = QString::fromStdString(*clipboard.Text()).split("\r\n");
    // A heading and ten rows. A line break after the last row would give a twelfth, empty entry,
    // so the text has to end without one.
    ASSERT_EQ(lines.size(), 11);
    EXPECT_TRUE(lines[0].startsWith("Combination\tJoint_A\tJoint_B\tJoint_C\tRequired_Support_Pressure"));
    const QStringList first = lines[1].split('\t');
    // Fields 1 to 3 hold the one-based joint numbers: 2, 4 and 5 give "Joints 2, 4, 5", the form
    // the list uses.
    EXPECT_EQ("Joints " + first.mid(1, 3).join(", "), rows.front()) << "the same order as the list";

    clipboard.SetRefuse(true);
    QTest::mouseClick(Control<QPushButton>(dialog, kCopyList), Qt::LeftButton);
  });
  RunCombinationAnalyzer(*document, nullptr);
  // Stops here when no message came, because back() needs a non-empty list.
  ASSERT_FALSE(Messages().empty());
  EXPECT_EQ(Messages().back(), "The list could not be copied to the clipboard.");
}

// The menu command is offered from four joint sets on and opens the dialog.
TEST_F(CombinationAnalyzerDialogTest, MenuCommandIsOfferedWithMoreThanOneCombination) {
  CAppRegistry registry;
  RegisterCombinationAnalyzerCommand(registry);
  const auto& items = registry.Menus().Items("6003/&Analysis");
  EXPECT_TRUE(std::any_of(items.begin(), items.end(),
                          [](const auto& item) { return item.command_id == kIdCombinationAnalyzerCommand; }));
  CCmdUi five(kIdCombinationAnalyzerCommand);
  ASSERT_TRUE(registry.DocumentCommands().Update(*document, five));
  EXPECT_TRUE(five.IsEnabled());

  // Execute opens the dialog, so a step is queued for it although it does nothing. The title
  // recorded by the runner then shows which dialog opened.
  runner.Then([](QDialog&) {});
  EXPECT_TRUE(registry.DocumentCommands().Execute(*document, kIdCombinationAnalyzerCommand));
  EXPECT_EQ(runner.titles(), QStringList{"Combination Analyzer"});

  // Three sets leave a single combination, so there is nothing to rank and the command has to be
  // disabled.
  document->GetContent().joint_sets.SetSize(3);
  CCmdUi three(kIdCombinationAnalyzerCommand);
  registry.DocumentCommands().Update(*document, three);
  EXPECT_FALSE(three.IsEnabled());
}

}  // namespace
