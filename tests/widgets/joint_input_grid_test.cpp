/*
 * Drives a joint table with synthetic mouse clicks, a recording clipboard and recorded prompts,
 * and checks the cells, the messages and the joint list read back from it. Each test builds a
 * ShownJointGrid, whose constructor fills the table from Joints and TwoProperties and shows it,
 * and then acts on the grid. Row 0 holds the headings, so the joint at list index i is in grid row
 * i + 1. Model indexes leave out both the heading row and the number column: grid cell (2, 3) is
 * model index (1, 2).
 */
#include <QAbstractItemView>
#include <QApplication>
#include <QScreen>
#include <QWindow>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include "model/joint_property_list.h"
#include "model/joint_set_list.h"
#include "platform/recording_clipboard.h"
#include "platform/recording_prompts.h"
#include "tests/widgets/active_window.h"
#include "tests/widgets/hover_tip.h"
#include "tests/widgets/grid_clicks.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/dialog_environment.h"
#include "widgets/in_place_combo_list.h"
#include "widgets/joint_input_grid.h"
#include "widgets/whole_text.h"
#include "widgets/whole_text_guard.h"

namespace {

using teskra::platform::RecordingPrompts;

// A new list already has a property at index 0, so the first is renamed and just the second is
// added. The order counts: AddJoint gives a new joint the first name.
CJointPropertyList TwoProperties() {
  CJointPropertyList properties;
  properties.GetProperty(0)->SetName("Joint Properties 1");
  CJointProperty wet;
  wet.SetName("Wet");
  properties.Add(wet);
  return properties;
}

// Joints of dip 10 n and dip direction 40 n (n from 1), alternately of the
// two properties.
CJointSetList Joints(int count) {
  // Emptied first, so that the joints added below start at index 0 whatever a new list holds.
  CJointSetList joints;
  joints.SetSize(0);
  for (int i = 0; i < count; ++i) {
    CJointSet joint(i);
    joint.SetJointPropertyName(i % 2 == 0 ? "Joint Properties 1" : "Wet");
    joints.Add(joint);
  }
  return joints;
}

// The joint table of the input dialog, filled, shown and active, with the
// messages it shows recorded.
struct ShownJointGrid {
  // The size comes before the columns and the rows, and the columns before the joints that fill
  // them. The member initialisers, properties among them, have run before this body starts.
  explicit ShownJointGrid(int joints) : environment(&prompts) {
    grid.resize(420, 240);
    grid.SetClipboard(&clipboard);
    grid.InitColumns();
    grid.FillJoints(Joints(joints), properties);
    MakeActive(grid);
    // An EXPECT, because the ASSERT macros return from the function and cannot be used in a
    // constructor.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&grid));
  }

  // The texts of one column from top to bottom, without its heading in row 0.
  QStringList Column(int col) const {
    QStringList texts;
    for (int row = 1; row < grid.GetRowCount(); ++row) texts.append(grid.GetItemText(row, col));
    return texts;
  }

  // The order of the members matters: the environment is given the address of prompts, and members
  // are destroyed in reverse, so the grid goes first while its clipboard, environment and prompts
  // still exist.
  RecordingPrompts prompts;
  CScopedDialogEnvironment environment;
  CRecordingClipboard clipboard;
  CJointPropertyList properties = TwoProperties();
  CJointInputGrid grid;
};

TEST(JointInputGrid, ShowsTheJointsAndReadsThemBack) {
  ShownJointGrid shown(4);
  CJointInputGrid& grid = shown.grid;
  EXPECT_EQ(grid.GetItemText(0, 0), "Joint");
  EXPECT_EQ(grid.GetItemText(0, 1), "Dip ") << "the heading ends with a blank";
  EXPECT_EQ(grid.GetItemText(0, 2), "Dip Direction");
  EXPECT_EQ(grid.GetItemText(0, 3), "Properties");
  EXPECT_EQ(shown.Column(0), QStringList({"1", "2", "3", "4"}));
  EXPECT_EQ(shown.Column(1), QStringList({"10", "20", "30", "40"}));
  EXPECT_EQ(shown.Column(2), QStringList({"40", "80", "120", "160"}));
  EXPECT_EQ(shown.Column(3), QStringList({"Joint Properties 1", "Wet", "Joint Properties 1", "Wet"}));
  EXPECT_EQ(grid.GetCellOptions(2, 3), QStringList({"Joint Properties 1", "Wet"}));
  // Column 0 is not in the sum, as the joint numbers lie outside the viewport.
  const int widths = grid.GetColumnWidth(1) + grid.GetColumnWidth(2) + grid.GetColumnWidth(3);
  EXPECT_EQ(widths, grid.viewport()->width()) << "the property column takes the spare width";

  grid.SetItemText(3, 1, "90");
  grid.SetItemText(3, 2, "360");
  // The target differs from what the read must give: three joints against four rows, and A, B and
  // C at 2, 1 and 0. The read has to resize the list and set the choice back to 0, 1 and 2.
  CJointSetList joints = Joints(3);
  joints.SetJointA(2);
  joints.SetJointB(1);
  joints.SetJointC(0);
  ASSERT_TRUE(grid.GetJoints(joints, true)) << "dip 90 and dip direction 360 pass";
  ASSERT_EQ(joints.GetSize(), 4);
  EXPECT_EQ(joints.GetJointSet(2)->GetDip(), 90);
  EXPECT_EQ(joints.GetJointSet(2)->GetDipDirection(), 360);
  EXPECT_EQ(joints.GetJointSet(3)->GetJointPropertyName(), "Wet");
  EXPECT_EQ(joints.GetJointA(), 0);
  EXPECT_EQ(joints.GetJointB(), 1);
  EXPECT_EQ(joints.GetJointC(), 2);
  EXPECT_TRUE(shown.prompts.records().empty());
}

// A bad row is told on its cell, which is focused; the joints stay as they
// were. Without a report the read fails silently.
TEST(JointInputGrid, ABadRowIsReportedOnItsCellAndChangesNothing) {
  struct Row {
    const char* name;
    int col;
    const char* text;
    const char* message;
  };
  // The numbers lie just outside the closed ranges, and "12abc" starts with digits, so that
  // reading just its leading number would let it pass. Each text goes into row 2, after a valid
  // row 1.
  const Row rows[] = {
      {"dip above 90", 1, "90.5", "Dip is out of range. The valid value range is [0,90]."},
      {"negative dip", 1, "-1", "Dip is out of range. The valid value range is [0,90]."},
      {"dip direction above 360", 2, "360.5", "Dip Direction is out of range. The valid value range is [0,360]."},
      {"no number", 2, "12abc", "Please, enter a numerical value"},
      {"no property", 3, "", "Please, select a valid joint property from the list"},
      {"a property not in the list", 3, "Dry", "Please, select a valid joint property from the list"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ShownJointGrid shown(4);
    shown.grid.SetItemText(2, row.col, row.text);
    // Three joints against four rows: a read that resized the list before it met the bad row would
    // leave four.
    CJointSetList joints = Joints(3);
    EXPECT_FALSE(shown.grid.GetJoints(joints, false));
    EXPECT_TRUE(shown.prompts.records().empty()) << "quiet without a report";
    EXPECT_FALSE(shown.grid.GetJoints(joints, true));
    EXPECT_EQ(shown.prompts.MessageTexts(), std::vector<std::string>{row.message});
    EXPECT_EQ(shown.grid.GetFocusCell(), (CCellID{2, row.col}));
    EXPECT_EQ(joints.GetSize(), 3) << "the joints are not touched";
    QApplication::processEvents();
  }
}

// The name at joint index 1 is missing from the property list, so row 2 shows no property rather
// than the stale name. An empty property fails the read, which puts the focus on that cell.
TEST(JointInputGrid, AJointOfAnUnknownPropertyShowsAnEmptyCell) {
  ShownJointGrid shown(3);
  CJointSetList joints = Joints(3);
  joints.GetJointSet(1)->SetJointPropertyName("Gone");
  shown.grid.FillJoints(joints, shown.properties);
  EXPECT_EQ(shown.grid.GetItemText(2, 3), "");
  EXPECT_FALSE(shown.grid.GetJoints(joints, true));
  EXPECT_EQ(shown.grid.GetFocusCell(), (CCellID{2, 3}));
}

// Both rows are valid, so the count alone makes the read fail. The table itself may be filled with
// fewer than three joints.
TEST(JointInputGrid, FewerThanThreeJointsCannotBeRead) {
  ShownJointGrid shown(2);
  CJointSetList joints = Joints(3);
  EXPECT_FALSE(shown.grid.GetJoints(joints, true));
  EXPECT_EQ(shown.prompts.MessageTexts(), std::vector<std::string>{"Please define minimum of 3 joint planes"});
  EXPECT_EQ(joints.GetSize(), 3);
}

// Rows are chosen by clicking their numbers; at least three joints stay.
TEST(JointInputGrid, DeletesWholeRowsButKeepsThreeJoints) {
  struct Row {
    const char* name;
    std::vector<int> clicked;
    bool deletes;
    const char* message;
    QStringList dips_after;
  };
  // With four joints, deleting two would leave 4 - 2 = 2, which is refused, while deleting one
  // leaves exactly three. A refused call removes nothing, not even the one row that could go. A
  // null message means that no prompt may appear.
  const Row rows[] = {
      {"no row", {}, false, "Select a row by clicking on a number in the Joint column", {"10", "20", "30", "40"}},
      {"two of four", {2, 3}, false, "Cannot delete selected rows because minimum of 3 joints must exist",
       {"10", "20", "30", "40"}},
      {"one of four", {2}, true, nullptr, {"10", "30", "40"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ShownJointGrid shown(4);
    // Control adds a row to the selection, where a plain click would replace the row clicked
    // before.
    for (int clicked : row.clicked) ClickRowNumber(shown.grid, clicked, Qt::ControlModifier);
    EXPECT_EQ(shown.grid.GetSelectedRows(), std::vector<int>(row.clicked.begin(), row.clicked.end()));
    EXPECT_EQ(shown.grid.DeleteSelectedJoints(), row.deletes);
    EXPECT_EQ(shown.prompts.MessageTexts(),
              row.message != nullptr ? std::vector<std::string>{row.message} : std::vector<std::string>{});
    EXPECT_EQ(shown.Column(1), row.dips_after);
    if (row.deletes) {
      EXPECT_EQ(shown.Column(0), QStringList({"1", "2", "3"})) << "numbered again";
    }
  }
}

// The joint is appended with dip and dip direction 0. Three joints and the heading make four rows,
// so the new one is row 4 and the row count becomes 5.
TEST(JointInputGrid, AddsAJointWithTheFirstProperty) {
  ShownJointGrid shown(3);
  shown.grid.AddJoint(shown.properties);
  ASSERT_EQ(shown.grid.GetRowCount(), 5);
  EXPECT_EQ(shown.grid.GetItemText(4, 0), "4");
  EXPECT_EQ(shown.grid.GetItemText(4, 1), "0");
  EXPECT_EQ(shown.grid.GetItemText(4, 2), "0");
  EXPECT_EQ(shown.grid.GetItemText(4, 3), "Joint Properties 1");
  EXPECT_EQ(shown.grid.GetCellOptions(4, 3), QStringList({"Joint Properties 1", "Wet"}));
}

// Each channel moves 0.87 of the way to white: blue (0, 0, 255) becomes
// (0 + 0.87 x 255 = 221.85 -> 221, 221, 255), red (255, 0, 0) becomes
// (255, 221, 221), purple (128, 0, 128) becomes (128 + 0.87 x 127 = 238.49
// -> 238, 221, 238).
TEST(JointInputGrid, RowsOfJointsABAndCTakeTheirColoursLightened) {
  ShownJointGrid shown(5);
  CJointInputGrid& grid = shown.grid;
  // The first three arguments are joint indexes from 0, so 1, 3 and 4 colour grid rows 2, 4 and 5.
  // An invalid QColor() stands for a cell without a colour of its own.
  grid.HighlightJointRows(1, 3, 4, MakeColour(0, 0, 255), MakeColour(255, 0, 0), MakeColour(128, 0, 128));
  const QColor expected[] = {QColor(), QColor(221, 221, 255), QColor(), QColor(255, 221, 221), QColor(238, 221, 238)};
  for (int row = 1; row <= 5; ++row) {
    for (int col = 1; col <= 3; ++col) EXPECT_EQ(grid.GetItemBkColour(row, col), expected[row - 1]) << row << "," << col;
  }
  // Keeps the focus cell out of row 2, whose background is read from the picture below.
  grid.SetFocusCell(1, 1);
  const QImage picture = GrabPicture(grid, "joint_grid_highlighted_rows.png");
  const QRect cell = grid.visualRect(grid.model()->index(1, 1));
  // visualRect counts from the viewport's corner but the picture covers the whole grid with its
  // headers, so the point is mapped before the pixel is read.
  const QPoint inside = grid.viewport()->mapTo(&grid, cell.topLeft() + QPoint(3, 3));
  EXPECT_EQ(picture.pixelColor(inside), QColor(221, 221, 255)) << "joint B's row in light blue";
  // Joint index 3, in row 4, was highlighted above and is not among the new three, so each call
  // must also clear the rows chosen before.
  grid.HighlightJointRows(0, 1, 2, 0, 0, 0);
  EXPECT_EQ(grid.GetItemBkColour(4, 1), QColor()) << "rows no longer chosen turn white";

  ShownJointGrid two(2);
  two.grid.HighlightJointRows(0, 1, 2, MakeColour(0, 0, 255), 0, 0);
  EXPECT_EQ(two.grid.GetItemBkColour(1, 1), QColor()) << "nothing with fewer than three joints";
}

TEST(JointInputGrid, CopyTakesTheWholeTableAndPasteOneCell) {
  ShownJointGrid shown(3);
  CJointInputGrid& grid = shown.grid;
  // One cell is selected, yet the copy holds each joint row. Tabs part the columns and CR LF the
  // rows, with none after the last; the headings and the joint numbers are left out.
  grid.SetSelectedRange({1, 1, 1, 1});
  grid.OnEditCopy();
  EXPECT_EQ(shown.clipboard.GetText(),
            "10\t40\tJoint Properties 1\r\n20\t80\tWet\r\n30\t120\tJoint Properties 1");
  EXPECT_FALSE(grid.GetSelectedCellRange().IsValid()) << "nothing stays selected";

  shown.clipboard.SetText("7\t8", "");
  // The focus is at the far corner of the selection, so a paste that started from the focus cell
  // would put the 7 in (3, 2). The paste moves the focus to the cell where it began.
  grid.SetSelectedRange({2, 1, 3, 2});
  grid.SetFocusCell(3, 2);
  grid.OnEditPaste();
  EXPECT_EQ(grid.GetItemText(2, 1), "7") << "pasted at the selection's first cell";
  EXPECT_EQ(grid.GetItemText(2, 2), "8");
  EXPECT_EQ(grid.GetItemText(3, 1), "30");
  EXPECT_EQ(grid.GetFocusCell(), (CCellID{2, 1}));

  // "Wet" is a valid choice for this cell, so it is the column that refuses the paste and not the
  // text.
  shown.clipboard.SetText("Wet", "");
  grid.SetSelectedRange({1, 3, 1, 3});
  grid.SetFocusCell(1, 3);
  grid.OnEditPaste();
  EXPECT_EQ(grid.GetItemText(1, 3), "Joint Properties 1") << "no paste into the property column";

  grid.OnEditCut();
  grid.OnEditSelectAll();
  EXPECT_EQ(grid.GetItemText(1, 1), "10") << "cut does nothing";
  EXPECT_FALSE(grid.GetSelectedCellRange().RowCount() > 1) << "select all does nothing";
}

// A name as long as a model file lets a text be: 32767 characters of words.
QString LongestName() {
  QString name;
  while (name.size() < 32767) name += "Clay-filled bedding plane ";
  // The loop overshoots: 1261 rounds of 26 characters give 32786. Cutting to 32766 leaves room for
  // a final Z, which makes 32767 and shows whether the very end of the name survives.
  name.truncate(32766);
  return name + "Z";
}

// A property named with 32767 characters made its column as wide as the
// name, a table scrolled across dozens of screens, and its open list wider
// than the screen. The column now takes the room the others leave, the cell
// shows the name elided and the whole name in its tip; the open list keeps
// within the screen and tips its cut row.
TEST(JointInputGrid, ALongNameIsElidedInItsCellAndItsListKeepsWithinTheScreen) {
  CWholeTextGuard::Install();
  const QString name = LongestName();
  ShownJointGrid shown(3);
  // The second property stays "Wet", so the open list has one cut row and one that fits.
  shown.properties.GetProperty(0)->SetName(name.toStdString());
  CJointSetList joints = Joints(3);
  for (int i = 0; i < joints.GetSize(); ++i) joints.GetJointSet(i)->SetJointPropertyName(name.toStdString());
  CJointInputGrid& grid = shown.grid;
  grid.FillJoints(joints, shown.properties);
  QApplication::processEvents();
  ASSERT_EQ(grid.GetItemText(2, 3), name);
  const QModelIndex cell = grid.model()->index(1, 2);
  EXPECT_TRUE(IsCellTextCut(grid, cell)) << "elided";
  EXPECT_EQ(grid.horizontalScrollBar()->maximum(), 0) << "no scrolling across screens";
  EXPECT_EQ(grid.GetColumnWidth(1) + grid.GetColumnWidth(2) + grid.GetColumnWidth(3), grid.viewport()->width())
      << "the property column takes the room the others leave";
  GrabPicture(grid, "joint_grid_long_name.png");
  const QPoint in_cell(grid.visualRect(cell).left() + 20, grid.visualRect(cell).center().y());
  EXPECT_EQ(HoverTip(*grid.viewport(), in_cell), name);

  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, in_cell);
  QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, in_cell);
  auto* list = grid.findChild<CInPlaceComboList*>();
  // An ASSERT, since the lines below use the pointer. The list is made as a child of the grid when
  // the cell is clicked open.
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return list->view()->isVisible(); }, 2000)) << "the list opens";
  const QRect screen = list->screen()->availableGeometry();
  QWidget* popup = list->view()->window();
  GrabPicture(*popup, "joint_grid_long_name_list.png");
  EXPECT_LE(popup->width(), screen.width());
  // The offscreen platform counts a frame around a popup, beside it.
  const int frame = popup->windowHandle()->frameMargins().left();
  EXPECT_TRUE(screen.contains(popup->geometry().translated(-frame, 0))) << "on the screen";
  EXPECT_LE(list->width(), screen.width()) << "the closed list too";
  // Gives a point in the list's viewport, 20 pixels from the left and halfway down the given row.
  const auto in_row = [list](int row) {
    return QPoint(20, list->view()->visualRect(list->model()->index(row, 0)).center().y());
  };
  EXPECT_EQ(HoverTip(*list->view()->viewport(), in_row(0)), name);
  EXPECT_EQ(HoverTip(*list->view()->viewport(), in_row(1)), "") << "a name shown whole needs no tip";
  QTest::keyClick(list->view(), Qt::Key_Escape);
  EXPECT_EQ(grid.GetItemText(2, 3), name) << "Escape keeps the name";
}

TEST(JointInputGrid, AClickBesideTheCellsLetsGoOfTheSelection) {
  ShownJointGrid shown(3);
  CJointInputGrid& grid = shown.grid;
  ClickRowNumber(grid, 2);
  ASSERT_EQ(grid.GetSelectedRows(), std::vector<int>{2});
  // Model row 2 is the third and last joint, so 10 pixels under its lower edge is empty space. The
  // check that follows makes sure that this point is still inside the viewport.
  const int below = grid.rowViewportPosition(2) + grid.rowHeight(2) + 10;
  ASSERT_LT(below, grid.viewport()->height());
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, QPoint(20, below));
  EXPECT_TRUE(grid.GetSelectedRows().empty());
  EXPECT_FALSE(grid.GetSelectedCellRange().IsValid());
}

}  // namespace
