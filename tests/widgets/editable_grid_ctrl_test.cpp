/*
 * Runs the editable coordinate grid as a user would, through its toolbar, context menu, row
 * numbers, clipboard and typed cells. A fixture holds one grid with recorders for prompts and
 * clipboard and a runner for modal dialogs; a test fills the grid, shows it where it needs clicks,
 * acts on it and compares cells, selection, focus and messages. Much of it concerns reading the
 * points back: which texts are refused, where reading stops, and when a cell returns its exact
 * value instead of the six digits it shows. The last two tests look at painted pictures.
 */
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "platform/recording_clipboard.h"
#include "platform/recording_prompts.h"
#include "tests/widgets/active_window.h"
#include "tests/widgets/grid_cell_picture.h"
#include "tests/widgets/grid_clicks.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/append_rows_dialog.h"
#include "widgets/dialog_environment.h"
#include "widgets/editable_grid_commands.h"
#include "widgets/editable_grid_ctrl.h"
#include "widgets/flat_button.h"
#include "widgets/grid_full_size.h"
#include "widgets/grid_header_view.h"
#include "widgets/in_place_edit.h"
#include "widgets/scripted_modal_runner.h"

namespace {

using namespace editable_grid;
using teskra::platform::MessageAnswer;
using teskra::platform::RecordingPrompts;

// A coordinate table as the dialogs make one, shown and active, with a
// clipboard and prompts of its own.
struct PointGrid {
  // The environment is handed the prompts and the runner, so both are declared above it: members
  // are built in the order of declaration, whatever the order written here.
  PointGrid() : environment(&prompts, runner.AsRunner()) {
    grid.SetFirstColumnTitle("Point");
    grid.SetColumnTitles("X", "Y");
    grid.InitColumns();
    grid.SetClipboard(&clipboard);
    // Wide enough to leave some of the toolbar strip free: the last button ends at 142 + 19 = 161,
    // and the picture test samples the strip at x 200.
    grid.resize(260, 300);
  }

  // Call this before Click(): the mouse events and focus checks need a window that is active and
  // on screen.
  void Show() {
    MakeActive(grid);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&grid));
  }

  // Presses the real button, so a command that the grid has disabled fails here. The ASSERTs leave
  // only this method; the calling test goes on, and its later checks may then fail as well.
  void Click(int command_id) {
    QToolButton* button = grid.ToolbarButton(command_id);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled()) << command_id;
    QTest::mouseClick(button, Qt::LeftButton);
  }

  // The leading :: is needed: without it the name would find this method itself instead of the
  // free function from the test helpers.
  void ClickRowNumber(int row, Qt::KeyboardModifiers modifiers = {}) { ::ClickRowNumber(grid, row, modifiers); }

  // Row 0 holds the column headings and is counted by GetRowCount(), so data rows run from 1 to
  // this number.
  int DataRows() const { return grid.GetRowCount() - 1; }

  // The order of these members matters. The grid comes last, so it is built after the clipboard
  // and environment it works with and destroyed before them.
  RecordingPrompts prompts;
  CScriptedModalRunner runner;
  CScopedDialogEnvironment environment;
  CRecordingClipboard clipboard;
  CEditableGridCtrl grid;
};

// Picked for their texts: plain zeros, a fraction, a negative number, and two values that need an
// exponent when cut to six digits.
CGraphPointArray ThreePoints() { return {{0, 0}, {10.5, -2}, {1e-7, 1234567}}; }

TEST(EditableGridCtrl, ShowsOneRowPerPointOrTheDefaultEmptyRows) {
  struct Row {
    const char* name;
    CGraphPointArray points;
    bool empty_rows;
    int appended;
    int data_rows;
  };
  const Row rows[] = {
      {"an empty list shows 100 empty rows", {}, true, 0, 100},
      {"an empty list without empty rows shows none", {}, false, 0, 0},
      {"three points show three rows", ThreePoints(), true, 0, 3},
      {"the coordinates dialog appends 100 below them", ThreePoints(), true, 100, 103},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PointGrid points;
    points.grid.SetPoints(row.points, row.empty_rows);
    // Appended rows are added to those that SetPoints() made: 3 + 100 = 103.
    if (row.appended > 0) points.grid.AppendRows(row.appended);
    EXPECT_EQ(points.DataRows(), row.data_rows);
    // A grid without data rows has no last row whose number could be checked.
    if (row.data_rows > 0) {
      EXPECT_EQ(points.grid.GetItemText(row.data_rows, 0), QString::number(row.data_rows));
    }
  }
}

TEST(EditableGridCtrl, WritesValuesAsPrintfsShortestGeneralForm) {
  PointGrid points;
  points.grid.SetPoints(ThreePoints(), false);
  // printf("%lg") with six significant digits in the "C" locale.
  const char* expected[3][2] = {{"0", "0"}, {"10.5", "-2"}, {"1e-07", "1.23457e+06"}};
  // Grid cells count from 1 because row 0 and column 0 hold the headings and row numbers, while
  // the table of expected texts counts from 0.
  for (int row = 1; row <= 3; ++row) {
    for (int col = 1; col <= 2; ++col) {
      EXPECT_EQ(points.grid.GetItemText(row, col), expected[row - 1][col - 1]) << row << "," << col;
      EXPECT_EQ(points.grid.GetItemFormat(row, col), Qt::AlignCenter);
    }
    EXPECT_EQ(points.grid.GetItemText(row, 0), QString::number(row));
  }
  EXPECT_EQ(points.grid.GetItemText(0, 0), "Point");
  EXPECT_EQ(points.grid.GetItemText(0, 2), "Y");
  // Filling the grid puts the focus in the first data cell but selects nothing.
  EXPECT_EQ(points.grid.GetFocusCell(), (CCellID{1, 1}));
  EXPECT_FALSE(points.grid.GetSelectedCellRange().IsValid());

  std::vector<CPoint2D> pairs;
  points.grid.SetPoints2D({{1.25, 2}, {-3, 4.5}}, false);
  ASSERT_TRUE(points.grid.GetPoints2D(pairs, true));
  EXPECT_EQ(pairs, (std::vector<CPoint2D>{{1.25, 2}, {-3, 4.5}}));
}

// Text pasted at a cell: where it lands and how many rows are left.
struct PasteRow {
  const char* name;
  CGraphPointArray points;
  bool empty_rows;
  // The focus cell at the time of pasting; the first value of the text lands here.
  CCellID at;
  const char* text;
  int data_rows_after;
  // First row, first column, last row, last column, both ends included. It covers just the cells
  // that the text reached, so the left-out third value of a line does not widen it.
  CGridCellRange selected;
  std::vector<std::pair<CCellID, const char*>> cells;
};

// Rows are added only when the text runs past the last one. Five lines pasted at row 3 of three
// fill rows 3 to 7, so the grid ends with 3 + 5 - 1 = 7 rows, while three lines pasted into 100
// empty rows leave the count at 100. A line end after the last line does not start another row.
TEST(EditableGridCtrl, PasteSplitsAtCommasTabsAndLinesAndGrowsOnlyAsNeeded) {
  const PasteRow rows[] = {
      {"three comma lines into an empty grid keep 100 rows", {}, true, {1, 1}, "1,2\n3,4\n5,6", 100,
       {1, 1, 3, 2}, {{{1, 1}, "1"}, {{1, 2}, "2"}, {{3, 1}, "5"}, {{3, 2}, "6"}, {{4, 1}, ""}}},
      {"five lines at the last row of three leave seven rows", ThreePoints(), false, {3, 1},
       "11\t12\r\n13\t14\r\n15\t16\r\n17\t18\r\n19\t20\r\n", 7, {3, 1, 7, 2},
       {{{2, 1}, "10.5"}, {{3, 1}, "11"}, {{7, 2}, "20"}, {{7, 0}, "7"}, {{5, 0}, "5"}}},
      {"a third value in a line is left out", {}, true, {1, 2}, "1,2,3\n4", 100, {1, 2, 2, 2},
       {{{1, 1}, ""}, {{1, 2}, "1"}, {{2, 2}, "4"}}},
      {"a single blank becomes an empty cell", ThreePoints(), false, {2, 1}, " ,7", 3, {2, 1, 2, 2},
       {{{2, 1}, ""}, {{2, 2}, "7"}}},
      {"a line end at the end fills no row", {{1, 1}}, false, {1, 1}, "5,6\r\n7,8\r\n", 2, {1, 1, 2, 2},
       {{{1, 1}, "5"}, {{2, 2}, "8"}}},
  };
  for (const PasteRow& row : rows) {
    SCOPED_TRACE(row.name);
    PointGrid points;
    points.grid.SetPoints(row.points, row.empty_rows);
    points.clipboard.SetText(row.text, "");
    points.Show();
    points.grid.SetFocusCell(row.at.row, row.at.col);
    // Brings the buttons up to date with the new focus cell and the clipboard, since Click()
    // insists on an enabled button.
    points.grid.UpdateButtons();
    points.Click(kIdPaste);
    EXPECT_EQ(points.DataRows(), row.data_rows_after);
    EXPECT_EQ(points.grid.GetSelectedCellRange(), row.selected);
    // The focus stays on the cell pasted at and does not follow the text to its end.
    EXPECT_EQ(points.grid.GetFocusCell(), row.at);
    EXPECT_TRUE(points.grid.GetModified());
    for (const auto& [cell, text] : row.cells) {
      EXPECT_EQ(points.grid.GetItemText(cell.row, cell.col), text) << cell.row << "," << cell.col;
    }
  }
}

TEST(EditableGridCtrl, APasteNeverGrowsPastTheRowLimit) {
  PointGrid points;
  points.grid.SetPoints({}, false);
  points.grid.AppendRows(CEditableGridCtrl::kMaxRows - 2);
  QString text;
  for (int i = 0; i < 5; ++i) text += QString("%1,%2\n").arg(i).arg(i * 2);
  points.clipboard.SetText(text.toStdString(), "");
  const int last = points.DataRows();
  // A paste cut short at the limit still returns true; the user learns of it through the message.
  EXPECT_TRUE(points.grid.PasteAt(last, 1));
  EXPECT_EQ(points.DataRows(), CEditableGridCtrl::kMaxRows) << "what fitted is kept";
  EXPECT_EQ(points.grid.GetItemText(last, 1), "0");
  EXPECT_EQ(points.grid.GetItemText(CEditableGridCtrl::kMaxRows, 2), "4");
  ASSERT_EQ(points.prompts.MessageTexts().size(), 1u);
  EXPECT_NE(points.prompts.MessageTexts()[0].find("100000"), std::string::npos) << "the user is told";
}

// Values typed into a row: read, refused with which message on which cell.
struct ReadRow {
  const char* x;
  const char* y;
  bool passes;
  const char* message;
  // The column of the refused cell, expected to have the focus and the open editor; 0 in the rows
  // that pass, where it is not looked at.
  int col;
};

TEST(EditableGridCtrl, PointsAreReadStrictlyAndABadCellIsReopened) {
  // An empty cell and a cell holding a blank are different cases: the first is told that a value
  // is missing, the second that its text is no number.
  const ReadRow rows[] = {
      {"0.0", "-4", true, nullptr, 0},
      {" 0", "1e3", true, nullptr, 0},  // blanks around a number are allowed everywhere
      {"12abc", "1", false, "Please enter a number", 1},
      {"1", ".0", false, "Please enter a number", 2},
      {"abc", "1", false, "Please enter a number", 1},
      {"inf", "1", false, "Please enter a number", 1},
      {"", "1", false, "Please enter a value", 1},
      {"1", "", false, "Please enter a value", 2},
      {" ", "1", false, "Please enter a number", 1},
  };
  for (const ReadRow& row : rows) {
    SCOPED_TRACE(std::string(row.x) + " | " + row.y);
    PointGrid points;
    points.grid.SetPoints({{1, 2}}, false);
    // Makes rows 2 to 4. Row 2 takes the values under test, and rows 3 and 4 stay empty, so
    // reading ends there without a message.
    points.grid.AppendRows(3);
    points.grid.SetItemText(2, 1, row.x);
    points.grid.SetItemText(2, 2, row.y);
    points.Show();
    CGraphPointArray read;
    EXPECT_EQ(points.grid.GetPoints(read, true), row.passes);
    if (row.passes) {
      // The good first row and the row under test.
      ASSERT_EQ(read.size(), 2u);
      EXPECT_TRUE(points.prompts.records().empty());
      continue;
    }
    ASSERT_EQ(read.size(), 1u) << "the rows read before stay";
    EXPECT_EQ(read[0], (CGraphPoint{1, 2}));
    ASSERT_EQ(points.prompts.records().size(), 1u);
    EXPECT_EQ(points.prompts.records()[0].message.text, row.message);
    EXPECT_EQ(points.prompts.records()[0].message.caption, "Input Error");
    EXPECT_EQ(points.grid.GetFocusCell(), (CCellID{2, row.col}));
    // The open editor is a descendant of the grid, so searching for it by type shows whether a
    // cell is being edited and which one.
    auto* editor = points.grid.findChild<CInPlaceEdit*>();
    ASSERT_NE(editor, nullptr) << "the cell is open for the correction";
    EXPECT_EQ(editor->Col(), row.col);
  }
}

TEST(EditableGridCtrl, ReadingStopsAtTheFirstEmptyRow) {
  PointGrid points;
  points.grid.SetPoints({{1, 2}, {3, 4}, {5, 6}}, false);
  // Both cells must be empty to end the reading; a row with only one empty cell is refused, as the
  // test above shows.
  points.grid.SetItemText(2, 1, "");
  points.grid.SetItemText(2, 2, "");
  // Would bring up a message if it were read, so the silence below proves that reading had stopped
  // at row 2.
  points.grid.SetItemText(3, 1, "junk");
  // Starts with a point of its own to show that reading replaces the list and does not add to it.
  CGraphPointArray read = {{9, 9}};
  EXPECT_TRUE(points.grid.GetPoints(read, true));
  EXPECT_EQ(read, (CGraphPointArray{{1, 2}})) << "the rows below the gap are not read";
  EXPECT_TRUE(points.prompts.records().empty());
}

// The table shows six digits; a cell left as shown reads back to the last
// digit whether or not the other cell of its row was typed, and keeps doing
// so when rows are inserted or deleted above it. Typed, pasted or cut cells
// read what they show. The horseshoe example's vertex 6 (1.7677669529663689,
// 4.767766952966369) shows "1.76777" and "4.76777"; reading those texts would
// move the vertex by 3e-6 m.
TEST(EditableGridCtrl, ACellLeftAsShownKeepsItsExactValue) {
  const CGraphPoint vertex{1.7677669529663689, 4.767766952966369};
  // The x value is far smaller than the 1e-7 that another test sees as "1e-07", and it shows as
  // "0". It still has to read back as it was given.
  const CGraphPoint crown{1.5308084989341916e-16, 5.5};
  struct Case {
    const char* name;
    std::function<void(PointGrid&)> change;
    // The points expected back, compared for exact equality of the doubles and not within a
    // tolerance.
    CGraphPointArray read;
  };
  const Case cases[] = {
      {"nothing typed", [](PointGrid&) {}, {vertex, crown}},
      {"the other cell of the row typed",
       [](PointGrid& p) { TypeCell(p.grid, 1, 2, "4.767766952966369"); },
       {{vertex.x, 4.767766952966369}, crown}},
      {"a cell typed over with other digits",
       [](PointGrid& p) { TypeCell(p.grid, 1, 1, "1.8"); },
       {{1.8, vertex.y}, crown}},
      {"a row inserted above",
       [](PointGrid& p) {
         p.grid.SetFocusCell(1, 1);
         p.Click(kIdInsertRow);
         // The new row has to be filled in: left empty in row 1, it would end the reading before
         // the vertex and the crown.
         TypeCell(p.grid, 1, 1, "0");
         TypeCell(p.grid, 1, 2, "7");
       },
       {{0, 7}, vertex, crown}},
      {"a row deleted above",
       [](PointGrid& p) {
         p.ClickRowNumber(1);
         // The answer is queued before the click because the question comes up while the click is
         // being handled.
         p.prompts.AnswerMessage(MessageAnswer::Yes);
         p.Click(kIdDeleteRow);
       },
       {crown}},
      {"a cell pasted into",
       [](PointGrid& p) {
         // A single value changes only the cell it lands in, so the crown's x in the same row
         // keeps its exact value.
         p.clipboard.SetText("2.5", "");
         p.grid.SetFocusCell(2, 2);
         p.Click(kIdPaste);
       },
       {vertex, {crown.x, 2.5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PointGrid points;
    points.grid.SetPoints({vertex, crown}, false);
    // These empty rows end the reading below the crown, as in the dialogs that offer spare rows.
    points.grid.AppendRows(3);
    points.Show();
    EXPECT_EQ(points.grid.GetItemText(1, 1), "1.76777");
    EXPECT_EQ(points.grid.GetItemText(2, 1), "0") << "the rounding residue of the crown on the axis";
    c.change(points);
    CGraphPointArray read;
    ASSERT_TRUE(points.grid.GetPoints(read, true));
    EXPECT_EQ(read, c.read);
  }
}

// Which commands a state allows, in the toolbar's order: select all, cut,
// copy, paste, insert, delete, append.
struct EnableRow {
  const char* name;
  std::function<void(PointGrid&)> arrange;
  std::array<bool, 7> enabled;
};

// Read down the columns for the rules. Cut needs a selection and an editable grid, copy only a
// selection, and paste needs text on the clipboard and an editable grid. Select all, insert and
// delete need at least one data row, and append is offered in every state here. SetEditable(false)
// leaves the row commands on.
TEST(EditableGridCtrl, ButtonsAndMenuItemsFollowTheGridsState) {
  const EnableRow rows[] = {
      {"an empty grid", [](PointGrid& p) { p.grid.SetPoints({}, false); },
       {false, false, false, false, false, false, true}},
      {"a selected row with text to paste",
       [](PointGrid& p) {
         p.grid.SetPoints(ThreePoints(), true);
         p.clipboard.SetText("1,2", "");
         p.ClickRowNumber(2);
       },
       {true, true, true, true, true, true, true}},
      {"every cell selected, nothing to paste",
       [](PointGrid& p) {
         p.grid.SetPoints(ThreePoints(), true);
         // The clipboard is filled, but with a one-pixel picture instead of text, so paste must
         // stay off.
         p.clipboard.SetBitmap(CPackedDib(1, 1));
         p.Click(kIdSelectAll);
       },
       {true, true, true, false, true, true, true}},
      {"a focus cell and no selection",
       [](PointGrid& p) {
         p.grid.SetPoints(ThreePoints(), true);
         p.grid.UpdateButtons();
       },
       {true, false, false, false, true, true, true}},
      {"a grid that cannot be edited",
       [](PointGrid& p) {
         p.grid.SetPoints(ThreePoints(), true);
         p.grid.SetEditable(false);
         p.Click(kIdSelectAll);
       },
       {true, false, true, false, true, true, true}},
  };
  for (const EnableRow& row : rows) {
    SCOPED_TRACE(row.name);
    PointGrid points;
    points.Show();
    row.arrange(points);
    QWidget* cells = points.grid.viewport();
    // A right click made by hand and sent to the cell area opens the context menu. It comes after
    // the arranging, so the menu is opened in the state under test.
    QContextMenuEvent right_click(QContextMenuEvent::Mouse, QPoint(20, 20), cells->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(cells, &right_click);
    QMenu* menu = points.grid.ContextMenu();
    ASSERT_NE(menu, nullptr);
    for (std::size_t i = 0; i < kToolbar.size(); ++i) {
      const int id = kToolbar[i].command_id;
      EXPECT_EQ(points.grid.ToolbarButton(id)->isEnabled(), row.enabled[i]) << "button " << id;
      QAction* item = nullptr;
      for (QAction* action : menu->actions()) {
        // Items are found by the command id stored in their data and not by position, since the
        // menu has separators between its items.
        if (action->data().toInt() == id) item = action;
      }
      ASSERT_NE(item, nullptr) << id;
      EXPECT_EQ(item->isEnabled(), row.enabled[i]) << "menu item " << id;
    }
    // An open popup menu takes the mouse input, so it is closed before the next case clicks on a
    // grid of its own.
    menu->hide();
  }
}

TEST(EditableGridCtrl, TheToolbarAndMenuCarryThePartsTexts) {
  PointGrid points;
  const struct {
    int id;
    int control_id;
    // Buttons are 19 wide and stand 22 apart within a group, a gap of 3. A new group starts after
    // 26, a gap of 7: select all at 2, cut at 28, then 50 and 72, insert at 98, then 120 and 142.
    int left;
    const char* tooltip;
  } buttons[] = {
      {kIdSelectAll, 100, 2, "Select all cells"},     {kIdCut, 101, 28, "Cut current or selected cells"},
      {kIdCopy, 102, 50, "Copy current or selected cells"}, {kIdPaste, 103, 72, "Paste to current cell"},
      {kIdInsertRow, 104, 98, "Insert rows"},         {kIdDeleteRow, 105, 120, "Delete current or selected rows"},
      {kIdAppendRow, 106, 142, "Append Rows"},
  };
  for (const auto& expected : buttons) {
    QToolButton* button = points.grid.ToolbarButton(expected.id);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->toolTip(), expected.tooltip);
    EXPECT_EQ(button->geometry(), QRect(expected.left, 2, 19, 19));
    EXPECT_FALSE(button->icon().isNull());
  }
  QContextMenuEvent right_click(QContextMenuEvent::Mouse, QPoint(20, 20), QPoint(20, 20));
  QApplication::sendEvent(points.grid.viewport(), &right_click);
  QStringList texts;
  // Separators are written as "-", so a single list checks the texts, their order and the grouping
  // together.
  for (QAction* action : points.grid.ContextMenu()->actions()) texts << (action->isSeparator() ? "-" : action->text());
  EXPECT_EQ(texts, (QStringList{"&Select All", "-", "C&ut", "&Copy", "&Paste", "-", "I&nsert Row", "&Delete Row",
                                "App&end Row"}));
  EXPECT_EQ(points.grid.ContextMenu()->title(), "Grid");
  points.grid.ContextMenu()->hide();
}

TEST(EditableGridCtrl, InsertPutsEmptyRowsBeforeTheSelection) {
  PointGrid points;
  points.grid.SetPoints({{1, 1}, {2, 2}, {3, 3}}, false);
  points.Show();
  points.ClickRowNumber(2);
  // With Shift the selection grows from row 2 to row 3. Two selected rows make the command insert
  // two, which gives 3 + 2 = 5 rows and moves the old row 2 to row 4.
  points.ClickRowNumber(3, Qt::ShiftModifier);
  points.Click(kIdInsertRow);
  EXPECT_EQ(points.DataRows(), 5);
  EXPECT_EQ(points.grid.GetItemText(1, 1), "1");
  EXPECT_EQ(points.grid.GetItemText(2, 1), "");
  EXPECT_EQ(points.grid.GetItemText(3, 2), "");
  EXPECT_EQ(points.grid.GetItemText(4, 1), "2");
  EXPECT_EQ(points.grid.GetItemText(5, 0), "5") << "numbered again";
  EXPECT_EQ(points.grid.GetSelectedCellRange(), (CGridCellRange{2, 1, 3, 2})) << "the new rows are selected";
  EXPECT_EQ(points.grid.GetFocusCell(), (CCellID{2, 1}));
  // The click went to a toolbar button, but the keyboard has to be back in the grid afterwards so
  // that the user can type into the new row.
  EXPECT_TRUE(points.grid.hasFocus());
}

TEST(EditableGridCtrl, DeleteAsksFirstAndSelectsWhatMovedUp) {
  PointGrid points;
  points.grid.SetPoints({{1, 1}, {2, 2}, {3, 3}, {4, 4}}, false);
  points.Show();
  points.ClickRowNumber(2);
  points.ClickRowNumber(3, Qt::ShiftModifier);
  points.prompts.AnswerMessage(MessageAnswer::No);
  points.Click(kIdDeleteRow);
  EXPECT_EQ(points.DataRows(), 4) << "No deletes nothing";
  // The rows are not clicked again: the selection survived the No, so the second attempt asks
  // about the same two rows.
  points.prompts.AnswerMessage(MessageAnswer::Yes);
  points.Click(kIdDeleteRow);
  ASSERT_EQ(points.prompts.MessageTexts(), (std::vector<std::string>{"Delete selected row(s)?",
                                                                      "Delete selected row(s)?"}));
  EXPECT_EQ(points.prompts.records()[0].message.buttons, teskra::platform::MessageButtons::YesNo);
  EXPECT_EQ(points.DataRows(), 2);
  EXPECT_EQ(points.grid.GetItemText(2, 1), "4");
  EXPECT_EQ(points.grid.GetItemText(2, 0), "2");
  // Rows 2 and 3 were selected, but only two rows are left, so the selection shrinks to row 2,
  // where the old row 4 now stands.
  EXPECT_EQ(points.grid.GetSelectedCellRange(), (CGridCellRange{2, 1, 2, 2})) << "clamped to the grid";
  EXPECT_EQ(points.grid.GetFocusCell(), (CCellID{2, 1}));
}

TEST(EditableGridCtrl, AppendAsksHowManyAndRemembersIt) {
  PointGrid points;
  points.grid.SetPoints(ThreePoints(), false);
  points.Show();
  QString first_text;
  // Makes a dialog step that enters a count and presses OK. The inner lambda copies the text,
  // because the reference passed in may be gone by the time the step runs.
  const auto type = [](const QString& count) {
    return [count](QDialog& dialog) {
      // Casting to a reference throws if some other dialog was opened, so a wrong dialog cannot go
      // unnoticed.
      auto& append = dynamic_cast<CAppendRowsDialog&>(dialog);
      append.CountEdit()->setText(count);
      QTest::mouseClick(append.OkButton(), Qt::LeftButton);
    };
  };
  // One step makes four attempts in the same open dialog. "0" and "100001" lie one beyond each end
  // of the accepted range, "2x" is no integer and has its own message, and "25" closes the dialog.
  points.runner.Then([&](QDialog& dialog) {
    first_text = dynamic_cast<CAppendRowsDialog&>(dialog).CountEdit()->text();
    type("0")(dialog);
    EXPECT_TRUE(dialog.isVisible()) << "0 is refused and the dialog stays";
    type("100001")(dialog);
    EXPECT_TRUE(dialog.isVisible());
    type("2x")(dialog);
    type("25")(dialog);
  });
  points.Click(kIdAppendRow);
  EXPECT_EQ(first_text, "10") << "the dialog starts with 10";
  EXPECT_EQ(points.runner.titles(), QStringList{"Append Rows"});
  EXPECT_EQ(points.prompts.MessageTexts(),
            (std::vector<std::string>{"Please enter an integer between 1 and 100000.",
                                      "Please enter an integer between 1 and 100000.",
                                      "Please enter an integer."}));
  // 3 + 25 = 28 rows, with the focus on row 3 + 1 = 4.
  EXPECT_EQ(points.DataRows(), 28);
  EXPECT_EQ(points.grid.GetItemText(28, 0), "28");
  EXPECT_EQ(points.grid.GetFocusCell(), (CCellID{4, 1})) << "the first new row";
  EXPECT_EQ(points.grid.GetAppendCount(), 25);

  points.runner.Then([&](QDialog& dialog) {
    first_text = dynamic_cast<CAppendRowsDialog&>(dialog).CountEdit()->text();
    dialog.reject();
  });
  // Opens the dialog a second time to see what it offers; only an accepted count is remembered,
  // and this run ends in Cancel.
  points.Click(kIdAppendRow);
  EXPECT_EQ(first_text, "25") << "the last count is offered again";
  EXPECT_EQ(points.DataRows(), 28) << "Cancel appends nothing";
}

TEST(EditableGridCtrl, APointDraggedInTheGraphShowsInItsRow) {
  PointGrid points;
  points.grid.SetPoints(ThreePoints(), true);
  // The first argument is the index of the point, counted from 0, so point 1 is shown in grid row
  // 2.
  points.grid.SetPointRow(1, 2.5, -0.125);
  EXPECT_EQ(points.grid.GetItemText(2, 1), "2.5");
  EXPECT_EQ(points.grid.GetItemText(2, 2), "-0.125");
  EXPECT_EQ(points.grid.GetSelectedCellRange(), (CGridCellRange{2, 1, 2, 2}));
  EXPECT_EQ(points.grid.GetFocusCell(), (CCellID{2, 1}));
  // Index 7 would be row 8 of a grid with three data rows. Nothing is written, no row is added,
  // and the text of a cell that does not exist reads as empty.
  points.grid.SetPointRow(7, 1, 1);
  EXPECT_EQ(points.grid.GetItemText(8, 1), "") << "an index past the rows is ignored";
}

TEST(EditableGridCtrl, PictureShowsTheToolbarHeadingsAndFocus) {
  PointGrid points;
  QPalette palette = points.grid.palette();
  // Sets the colours the picture is compared with, so that the expected pixels do not depend on
  // the desktop's theme.
  palette.setColor(QPalette::Button, QColor(212, 208, 200));
  palette.setColor(QPalette::WindowText, Qt::black);
  points.grid.setPalette(palette);
  points.grid.SetPoints({{0, 0}, {5, 0}, {5, 4}, {0, 4}}, false);
  points.grid.SetFocusCell(3, 2);
  points.Show();
  QApplication::processEvents();
  const QImage picture = GrabPicture(points.grid, "editable_grid.png");
  // The strip is the 3D face colour to the right of the last button.
  EXPECT_TRUE(NearColour(picture.pixel(200, 12), QColor(212, 208, 200)));
  // The headings start under the strip.
  EXPECT_GE(points.grid.ColumnHeadings()->geometry().top(), CEditableGridCtrl::kToolbarHeight);
  // Cell rectangles are relative to the viewport, whereas the picture covers the whole grid with
  // its toolbar and headings, so they are shifted by the viewport's position.
  const QPoint origin = points.grid.viewport()->mapTo(&points.grid, QPoint(0, 0));
  // The model leaves out headings and row numbers and counts from 0: index (2, 1) is grid cell (3,
  // 2), the one given the focus above.
  const QRect cell = points.grid.visualRect(points.grid.model()->index(2, 1)).translated(origin);
  EXPECT_EQ(QColor(picture.pixel(cell.center().x(), cell.top())), QColor(Qt::black)) << "the focus frame";
  // Two pixels inside the corner the cell is still white: the focus is drawn as a frame and does
  // not fill the cell.
  EXPECT_EQ(QColor(picture.pixel(cell.right() - 2, cell.top() + 2)), QColor(Qt::white));
}

// Values typed into empty rows show centred in their cells, as the values
// the table was given do, and whole whichever column is selected, in a
// table as wide as its titles and a vertical scroll bar (the force
// diagram's table). Half the room went to the first column even when the
// second title was the wider, which pushed the second column past the
// right edge: the table scrolled sideways as a cell of it was selected,
// and a short value typed into the first column, drawn at the cell's left
// like every typed value, was not painted at all.
TEST(EditableGridCtrl, TypedValuesShowCentredAndWholeInATableAsWideAsItsTitles) {
  const struct {
    const char* name;
    const char* x_title;
    const char* y_title;
    const char* png;
  } cases[] = {
      {"titles alike", "X (m)", "Y (m)", "editable_grid_typed_titles_alike.png"},
      {"wider second title", "Distance (m)", "Capacity (tonnes)", "editable_grid_typed_wider_second_title.png"},
      {"wider first title", "Capacity (tonnes)", "Distance (m)", "editable_grid_typed_wider_first_title.png"},
  };
  const struct {
    int row;
    int col;
    // Single digits on purpose: a short text is the one that vanishes entirely when its end of the
    // cell is scrolled out of view.
    const char* text;
  } typed[] = {{1, 1, "0"}, {1, 2, "5"}, {2, 1, "1"}, {2, 2, "6"}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    PointGrid points;
    CEditableGridCtrl& grid = points.grid;
    grid.SetColumnTitles(row.x_title, row.y_title);
    // Called again after the fixture's own call, because the titles have changed and the width
    // taken below has to belong to the new columns.
    grid.InitColumns();
    // The 100 empty rows do not fit the height, so the vertical scroll bar appears and takes its
    // width from the cells. That width is added here so that the columns have exactly the room
    // they need.
    grid.setFixedWidth(GridFullWidth(grid) + grid.verticalScrollBar()->sizeHint().width());
    // Hides the bar only; its range is still kept up, so maximum() below tells whether the columns
    // are wider than the view.
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.SetPoints({}, true);
    points.Show();
    for (const auto& cell : typed) TypeCell(grid, cell.row, cell.col, cell.text);
    // The last cell typed is in the second column, and it still has the focus when the picture is
    // taken: the state in which a table too narrow for its columns would have scrolled sideways.
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{2, 2}));
    EXPECT_EQ(grid.horizontalScrollBar()->maximum(), 0) << "the columns fit the table's width";
    const QImage picture = GrabPicture(grid, row.png);
    // Every cell is checked in the one picture taken after all typing, so values typed first must
    // still be in view after the focus has moved on.
    for (const auto& cell : typed) ExpectCellShowsCentred(grid, picture, grid, cell.row, cell.col, cell.text);
  }
}

}  // namespace
