/*
 * Drives a grid whose cells can offer a fixed list of options, both through its methods and
 * through real mouse and key events. A shared fixture builds a small table with drop-down cells in
 * column 3 and opens a cell's list by double click. The editing tests then end the edit by Escape,
 * Enter or a click and compare the emitted end notices with the text left in the cell. The fixture
 * must be shown before a list is opened, since the clicks need a laid-out, active window.
 */
#include <QAbstractItemView>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/widgets/active_window.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/combo_grid_ctrl.h"
#include "widgets/in_place_combo_list.h"

namespace {

// The tests address these by position, so the order matters: index 2 has to stay "Power Curve",
// and the last entry has to stay the longest for the width checks.
const QStringList kStrengths = {"Mohr-Coulomb", "Barton-Bandis", "Power Curve", "Generalized Hoek-Brown"};

// A joint table as the joint grid makes one: the property column holds
// drop-down cells.
struct JointGrid {
  // Row 0 and column 0 hold the headings and are included in the counts, so 4 by 4 leaves three
  // rows and three columns of data.
  JointGrid() {
    grid.resize(420, 220);
    grid.SetRowCount(4);
    grid.SetColumnCount(4);
    grid.SetItemText(0, 1, "Dip");
    grid.SetItemText(0, 2, "Dip Dir");
    grid.SetItemText(0, 3, "Property");
    for (int row = 1; row < 4; ++row) {
      grid.SetItemText(row, 0, QString::number(row));
      grid.SetCellOptions(row, 3, kStrengths);
      grid.SelectCellOption(row, 3, 0);
    }
  }

  void Show() {
    MakeActive(grid);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&grid));
  }

  // Opens a cell with a double click and waits for its list to drop down.
  CInPlaceComboList* OpenList(int row, int col) {
    // Grid coordinates count the heading row and column while the model does not: cell (2, 3) is
    // model index (1, 2).
    const QRect cell = grid.visualRect(grid.model()->index(row - 1, col - 1));
    // A widget's double click comes after the first click's press and release.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    auto* list = grid.findChild<CInPlaceComboList*>();
    // No list means that the cell did not open one; callers must check for null before they use
    // the result.
    if (list == nullptr) return nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&] { return list->view()->isVisible(); }, 2000)) << "the list opens at once";
    return list;
  }

  CComboGridCtrl grid;
};

TEST(ComboGridCtrl, OptionsAreMatchedExactlyWithCase) {
  JointGrid joints;
  CComboGridCtrl& grid = joints.grid;
  struct Row {
    const char* name;
    bool (*act)(CComboGridCtrl&);
    bool result;
    const char* text_after;
  };
  const Row rows[] = {
      {"an index picks its option", [](CComboGridCtrl& g) { return g.SelectCellOption(2, 3, 2); }, true,
       "Power Curve"},
      {"an index past the list empties", [](CComboGridCtrl& g) { return g.SelectCellOption(2, 3, 4); }, true, ""},
      {"a negative index empties", [](CComboGridCtrl& g) { return g.SelectCellOption(2, 3, -1); }, true, ""},
      {"the exact text is kept", [](CComboGridCtrl& g) { return g.SetCellOptionText(2, 3, "Barton-Bandis"); },
       true, "Barton-Bandis"},
      {"a case variant empties", [](CComboGridCtrl& g) { return g.SetCellOptionText(2, 3, "barton-bandis"); },
       true, ""},
      {"a text with a blank more empties",
       [](CComboGridCtrl& g) { return g.SetCellOptionText(2, 3, "Power Curve "); }, true, ""},
  };
  // Starting from option 0 each time keeps the rows independent and makes an emptied cell
  // distinguishable from an untouched one. The result is true even when the text is emptied,
  // because it tells whether the cell is a drop-down cell, not whether the option was found.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    grid.SelectCellOption(2, 3, 0);
    EXPECT_EQ(row.act(grid), row.result);
    EXPECT_EQ(grid.GetItemText(2, 3), row.text_after);
  }
  grid.SetCellOptionText(1, 3, "Power Curve");
  EXPECT_EQ(grid.GetCellOptionIndex(1, 3), 2);
  // SetItemText writes past the option matching, so a drop-down cell can hold a text that is not
  // in its list; its index is then -1.
  grid.SetItemText(1, 3, "power curve");
  EXPECT_EQ(grid.GetCellOptionIndex(1, 3), -1) << "a text set by hand in another case is no option";

  grid.SetItemText(1, 1, "45");
  EXPECT_FALSE(grid.SelectCellOption(1, 1, 0)) << "not a drop-down cell";
  EXPECT_FALSE(grid.SetCellOptionText(1, 1, "Mohr-Coulomb"));
  EXPECT_EQ(grid.GetItemText(1, 1), "45");
  EXPECT_EQ(grid.GetCellOptionIndex(1, 1), -1);
  EXPECT_FALSE(grid.SelectCellOption(9, 3, 0)) << "outside the grid";
  EXPECT_EQ(grid.GetCellOptionIndex(9, 3), -1);
  grid.SetCellOptions(9, 3, kStrengths);
  EXPECT_EQ(grid.GetRowCount(), 4) << "options for a cell outside are ignored";
}

TEST(ComboGridCtrl, ColumnsAndRowsMakeRoomForTheLists) {
  JointGrid joints;
  CComboGridCtrl& grid = joints.grid;
  grid.AutoSizeColumn(3);
  grid.AutoSizeRow(1);
  const QFontMetrics metrics(grid.font());
  const int scroll_bar = grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid);
  // The cells show "Mohr-Coulomb", yet the width comes from the longest option, so any later
  // choice fits beside the arrow.
  EXPECT_EQ(grid.GetColumnWidth(3), metrics.horizontalAdvance("Generalized Hoek-Brown") + scroll_bar + 12);
  EXPECT_EQ(grid.GetRowHeight(1), grid.GetDropDownHeight());
  CFlatComboBoxEx closed;
  closed.setFont(grid.font());
  EXPECT_GE(grid.GetDropDownHeight(), closed.sizeHint().height()) << "a closed list fits in the row";

  // Asking for the height before the font changes makes sure that a remembered measurement would
  // be noticed.
  const int before = grid.GetDropDownHeight();
  QFont larger = grid.font();
  larger.setPointSize(larger.pointSize() * 2);
  grid.setFont(larger);
  EXPECT_GT(grid.GetDropDownHeight(), before) << "measured again after a font change";
}

TEST(ComboGridCtrl, ANarrowColumnOpensAListAsWideAsItsLongestOption) {
  JointGrid joints;
  CComboGridCtrl& grid = joints.grid;
  grid.SetColumnWidth(3, 40);
  joints.Show();
  CInPlaceComboList* list = joints.OpenList(2, 3);
  ASSERT_NE(list, nullptr);
  const int longest = QFontMetrics(list->font()).horizontalAdvance("Generalized Hoek-Brown");
  EXPECT_GE(list->width(), longest) << "the closed list is widened over the narrow cell";
  EXPECT_GE(list->view()->width(), longest) << "the open list shows the whole of every option";
  EXPECT_EQ(list->currentText(), "Mohr-Coulomb") << "the cell's option is selected";
  EXPECT_EQ(grid.GetColumnWidth(3), 40) << "the column keeps its width";
  // The open list is a top-level window of its own, so a picture of the grid does not include it.
  QWidget* popup = list->view()->window();
  GrabPicture(*popup, "combo_grid_open_list.png");
  GrabPicture(grid, "combo_grid_open_cell.png");
  QTest::keyClick(list->view(), Qt::Key_Escape);
}

TEST(ComboGridCtrl, EscapeKeepsTheTextAndEndsTheEditTwice) {
  JointGrid joints;
  CComboGridCtrl& grid = joints.grid;
  // Starting at option 1 lets the Down key reach row 2, so the text kept after Escape differs from
  // the highlighted option.
  grid.SelectCellOption(2, 3, 1);
  joints.Show();
  QSignalSpy ends(&grid, &CGridCtrl::endInPlaceEdit);
  CInPlaceComboList* list = joints.OpenList(2, 3);
  ASSERT_NE(list, nullptr);
  QTest::keyClick(list->view(), Qt::Key_Down);
  EXPECT_EQ(list->view()->currentIndex().row(), 2) << "arrows move in the list";
  QTest::keyClick(list->view(), Qt::Key_Escape);
  // Delivers what is still queued, so that a late extra notice would be counted too.
  QApplication::processEvents();
  ASSERT_EQ(ends.count(), 2);
  const auto first = ends[0][0].value<CGridEditEnd>();
  const auto last = ends[1][0].value<CGridEditEnd>();
  EXPECT_EQ(first.last_key, 0) << "the first end carries the key before Escape";
  EXPECT_EQ(last.last_key, Qt::Key_Escape);
  // Both notices carry the cell's old text, although "Power Curve" was highlighted when Escape
  // came.
  for (const CGridEditEnd& end : {first, last}) {
    EXPECT_EQ(end.code, -105);
    EXPECT_EQ(end.row, 2);
    EXPECT_EQ(end.col, 3);
    EXPECT_EQ(end.text, "Barton-Bandis");
  }
  EXPECT_EQ(grid.GetItemText(2, 3), "Barton-Bandis");
  EXPECT_FALSE(grid.GetModified());
  // The editor may be destroyed only once the event loop runs, so its disappearance is waited for.
  EXPECT_TRUE(QTest::qWaitFor([&] { return grid.findChild<CInPlaceComboList*>() == nullptr; }, 1000));
  EXPECT_TRUE(grid.hasFocus());
}

TEST(ComboGridCtrl, EnterEndsTheEditOnceWithTheChosenOption) {
  JointGrid joints;
  CComboGridCtrl& grid = joints.grid;
  joints.Show();
  QSignalSpy ends(&grid, &CGridCtrl::endInPlaceEdit);
  CInPlaceComboList* list = joints.OpenList(3, 3);
  ASSERT_NE(list, nullptr);
  // Two steps down from option 0 reach option 2, "Power Curve".
  QTest::keyClick(list->view(), Qt::Key_Down);
  QTest::keyClick(list->view(), Qt::Key_Down);
  QTest::keyClick(list->view(), Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([&] { return ends.count() > 0; }, 1000));
  // The wait above stops at the first notice; this pass gives a wrong second one the chance to
  // arrive before the count is checked.
  QApplication::processEvents();
  ASSERT_EQ(ends.count(), 1);
  const auto end = ends[0][0].value<CGridEditEnd>();
  EXPECT_EQ(end.last_key, Qt::Key_Return);
  EXPECT_EQ(end.text, "Power Curve");
  EXPECT_EQ(grid.GetItemText(3, 3), "Power Curve");
  EXPECT_TRUE(grid.GetModified());
}

TEST(ComboGridCtrl, AClickOnAnOptionPicksItWithoutAKey) {
  JointGrid joints;
  CComboGridCtrl& grid = joints.grid;
  joints.Show();
  QSignalSpy ends(&grid, &CGridCtrl::endInPlaceEdit);
  CInPlaceComboList* list = joints.OpenList(1, 3);
  ASSERT_NE(list, nullptr);
  QAbstractItemView* view = list->view();
  const QRect option = view->visualRect(view->model()->index(3, 0));
  QTest::mouseMove(view->viewport(), option.center());
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, option.center());
  ASSERT_TRUE(QTest::qWaitFor([&] { return ends.count() > 0; }, 1000));
  QApplication::processEvents();
  ASSERT_EQ(ends.count(), 1);
  // A key of 0 tells the receiver that no key ended the edit, so it should not move on as after
  // Enter or Tab.
  EXPECT_EQ(ends[0][0].value<CGridEditEnd>().last_key, 0);
  EXPECT_EQ(grid.GetItemText(1, 3), "Generalized Hoek-Brown");
}

TEST(ComboGridCtrl, TextCellsStillOpenAnEditBox) {
  JointGrid joints;
  CComboGridCtrl& grid = joints.grid;
  joints.Show();
  grid.SetFocusCell(1, 1);
  QTest::keyClick(&grid, '6');
  EXPECT_EQ(grid.findChild<CInPlaceComboList*>(), nullptr);
  // The edit box is found through the keyboard focus, which typing into the cell must have handed
  // to it.
  QWidget* editor = QApplication::focusWidget();
  ASSERT_NE(editor, nullptr);
  // Tab stores the typed text and moves the focus cell one column to the right, from (1, 1) to (1,
  // 2).
  QTest::keyClick(editor, Qt::Key_Tab);
  EXPECT_EQ(grid.GetItemText(1, 1), "6");
  EXPECT_EQ(grid.GetFocusCell(), (CCellID{1, 2}));
}

}  // namespace
