/*
 * Drives the grid control through its own calls and through simulated keys and clicks, then checks
 * texts, focus, selection, signals, clipboard and painted pixels. The grid's own calls count the
 * headings as row 0 and column 0, while Qt's items, model indexes and heading sections start at
 * the first data cell, so the two differ by one throughout. Keys reach an editor only in an active
 * window, which is why the typing tests show and activate the grid, or the dialog round it, before
 * the first key. Refusal messages go to a recorder set up for the length of a test or table row.
 */
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/recording_clipboard.h"
#include "platform/recording_prompts.h"
#include "tests/widgets/active_window.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/dialog_environment.h"
#include "widgets/grid_ctrl.h"
#include "widgets/grid_header_view.h"
#include "widgets/in_place_edit.h"

namespace {

using teskra::platform::MessageIcon;
using teskra::platform::RecordingPrompts;

// A 4 x 3 data grid (5 rows and 4 columns with the headings), shown and
// active, so keys and focus go where a user's would.
struct ShownGrid {
  // Sizes come before texts, because a cell past the last row refuses its text. The wait for the
  // window is an EXPECT since the ASSERT macros return from the function, which a constructor does
  // not allow.
  ShownGrid() {
    grid.resize(360, 200);
    grid.SetRowCount(5);
    grid.SetColumnCount(4);
    for (int col = 1; col < 4; ++col) grid.SetItemText(0, col, QString("C%1").arg(col));
    for (int row = 1; row < 5; ++row) grid.SetItemText(row, 0, QString::number(row));
    // Copy, cut and paste go through this member, so a test can read what was copied or set what
    // will be pasted.
    grid.SetClipboard(&clipboard);
    MakeActive(grid);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&grid));
  }

  // Searches all descendants of the grid, so it does not matter which inner widget holds the
  // editor; null means no cell is open.
  CInPlaceEdit* OpenEditor() const { return grid.findChild<CInPlaceEdit*>(); }

  CGridCtrl grid;
  CRecordingClipboard clipboard;
};

// Types into the grid as a user does: the first key opens the focus cell,
// the rest go to whatever then has the keyboard focus.
void TypeInto(CGridCtrl& grid, const QString& text) {
  // The text must not be empty, as front() needs a character, and its first character must be in
  // Latin-1, as toLatin1() gives 0 for others. Of "4.5" the grid gets "4" and the editor ".5".
  QTest::keyClick(&grid, text.front().toLatin1());
  // Asked for after the first key, because opening the cell moves the focus to its editor. If the
  // cell refuses to open, the rest goes to whatever still has the focus.
  QWidget* focus = QApplication::focusWidget();
  if (focus != nullptr && text.size() > 1) QTest::keyClicks(focus, text.mid(1));
}

TEST(GridCtrl, KeepsTheKitsCoordinates) {
  CGridCtrl grid;
  grid.SetRowCount(3);
  grid.SetColumnCount(3);
  EXPECT_EQ(grid.rowCount(), 2) << "row 0 is the heading row";
  EXPECT_EQ(grid.columnCount(), 2) << "column 0 holds the row numbers";
  grid.SetItemText(0, 0, "Point");
  grid.SetItemText(0, 2, "Y");
  grid.SetItemText(2, 0, "2");
  grid.SetItemText(2, 2, "7.5");
  EXPECT_EQ(grid.horizontalHeaderItem(1)->text(), "Y");
  EXPECT_EQ(grid.verticalHeaderItem(1)->text(), "2");
  EXPECT_EQ(grid.item(1, 1)->text(), "7.5");
  EXPECT_EQ(grid.GetItemText(0, 0), "Point");
  // With three rows counted, heading included, the last valid row is 2.
  EXPECT_FALSE(grid.SetItemText(3, 1, "x")) << "past the last row";
  EXPECT_EQ(grid.GetItemText(-1, 1), "");
  // The new row takes index 1, so the 7.5 of row 2 is found in row 3 afterwards. Its text lands in
  // column 0, as the row's heading.
  EXPECT_EQ(grid.InsertRow("new", 1), 1);
  EXPECT_EQ(grid.GetItemText(3, 2), "7.5") << "the row moved down";
  EXPECT_EQ(grid.GetItemText(1, 0), "new");
  EXPECT_TRUE(grid.DeleteRow(1));
  EXPECT_FALSE(grid.DeleteRow(0)) << "the heading row stays";
  // Three rows, one inserted, one deleted; the refused deletion of row 0 changes nothing.
  EXPECT_EQ(grid.GetRowCount(), 3);
}

// Typed numbers that must be refused or read: the strict rule, with the
// refusal told on the cell, which is focused and opened again.
struct NumberRow {
  const char* text;
  bool passes;
  // Compared only when the text passes; the refused rows carry a 0 that is not read.
  double value;
};

// Zero is read as "0" or "0.0", but ".0" and "-0" are refused although ".5" passes. Blanks and
// tabs around a number do not matter, while letters after it do.
TEST(GridCtrl, CellNumbersAreReadStrictlyAndBadCellsAreReopened) {
  const NumberRow rows[] = {
      {"abc", false, 0},      {"12abc", false, 0}, {".0", false, 0},      {"inf", false, 0},
      {"0x10", false, 0},     {"", false, 0},      {"-0", false, 0},      {".5", true, 0.5},
      {" 0 ", true, 0},       {"\t-2.5e3 ", true, -2500}, {"0.0", true, 0}, {"1e300", true, 1e300},
  };
  for (const NumberRow& row : rows) {
    SCOPED_TRACE(row.text);
    // Declared before the environment that points to it, so it outlives it, and made anew for each
    // row, so the count of messages starts at zero.
    RecordingPrompts prompts;
    CScopedDialogEnvironment environment(&prompts);
    ShownGrid shown;
    CGridCtrl& grid = shown.grid;
    grid.SetItemText(3, 2, row.text);
    // This selection leaves out cell (3, 2), so finding no valid range later shows that the
    // refusal cleared it.
    grid.SetSelectedRange({1, 1, 2, 3});
    // No row expects -1, so a value that was written can be told from one left alone.
    double value = -1;
    EXPECT_EQ(grid.GetCellNumber(3, 2, value, true), row.passes);
    if (row.passes) {
      EXPECT_EQ(value, row.value);
      EXPECT_TRUE(prompts.records().empty());
      EXPECT_EQ(shown.OpenEditor(), nullptr);
      // An accepted number brings neither message nor editor; the checks below are for refused
      // texts.
      continue;
    }
    EXPECT_EQ(value, -1) << "a refused text leaves the value alone";
    // Must stop the test on failure, because the first record is read next.
    ASSERT_EQ(prompts.records().size(), 1u);
    const auto& message = prompts.records()[0].message;
    EXPECT_EQ(message.text, "Please, enter a numerical value");
    EXPECT_EQ(message.caption, "Input Error");
    EXPECT_EQ(message.icon, MessageIcon::Warning);
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{3, 2}));
    EXPECT_FALSE(grid.GetSelectedCellRange().IsValid()) << "the old selection is gone";
    CInPlaceEdit* editor = shown.OpenEditor();
    ASSERT_NE(editor, nullptr) << "the cell is open again";
    EXPECT_EQ(editor->text(), row.text);
    // For the empty text both sides are empty, so that row shows just that the editor opened.
    EXPECT_EQ(editor->selectedText(), row.text) << "typing replaces the bad text";
    EXPECT_EQ(editor->Row(), 3);
    EXPECT_EQ(editor->Col(), 2);
  }
}

TEST(GridCtrl, ANumberIsNotReportedWhenNotAsked) {
  RecordingPrompts prompts;
  CScopedDialogEnvironment environment(&prompts);
  CGridCtrl grid;
  grid.SetRowCount(2);
  grid.SetColumnCount(2);
  grid.SetItemText(1, 1, "12abc");
  double value = 0;
  EXPECT_FALSE(grid.GetCellNumber(1, 1, value, false));
  // Reporting is asked for here, yet no message follows: row 5 of a two-row grid is no cell that
  // could be focused and opened.
  EXPECT_FALSE(grid.GetCellNumber(5, 1, value, true)) << "a cell outside the grid";
  EXPECT_TRUE(prompts.records().empty());
}

// How a typed edit ends: the key, the text kept, where the focus goes.
struct EndRow {
  const char* name;
  // A Qt::Key held as an int, to compare with the last_key of the end signal; it is cast back to
  // send the key.
  int key;
  const char* cell_after;
  bool modified;
  CCellID focus_after;
};

TEST(GridCtrl, TypingEditsInPlaceAndTheEndKeyDecides) {
  const EndRow rows[] = {
      {"Tab keeps and moves right", Qt::Key_Tab, "4.5", true, {2, 3}},
      {"Enter keeps and stays", Qt::Key_Return, "4.5", true, {2, 2}},
      {"Down keeps and moves down", Qt::Key_Down, "4.5", true, {3, 2}},
      {"Escape puts the old text back", Qt::Key_Escape, "old", false, {2, 2}},
  };
  for (const EndRow& row : rows) {
    SCOPED_TRACE(row.name);
    ShownGrid shown;
    CGridCtrl& grid = shown.grid;
    // Text set by the program does not count as a change: the Escape row expects GetModified() to
    // be false after this call.
    grid.SetItemText(2, 2, "old");
    grid.SetFocusCell(2, 2);
    QSignalSpy ends(&grid, &CGridCtrl::endInPlaceEdit);
    TypeInto(grid, "4.5");
    CInPlaceEdit* editor = shown.OpenEditor();
    ASSERT_NE(editor, nullptr) << "a typed character opens the cell";
    EXPECT_EQ(editor->text(), "4.5") << "and replaces its text";
    QTest::keyClick(editor, static_cast<Qt::Key>(row.key));
    QApplication::processEvents();
    // Losing the focus also ends an edit, and closing the editor takes the focus from it, so an
    // end reported twice would show here. It also guards the read of ends[0] below.
    ASSERT_EQ(ends.count(), 1) << "one end-of-edit";
    const auto end = ends[0][0].value<CGridEditEnd>();
    EXPECT_EQ(end.code, -105);
    EXPECT_EQ(end.row, 2);
    EXPECT_EQ(end.col, 2);
    EXPECT_EQ(end.last_key, row.key);
    // After Escape the signal carries the text put back, not the one typed.
    EXPECT_EQ(end.text, row.key == Qt::Key_Escape ? "old" : "4.5");
    EXPECT_EQ(grid.GetItemText(2, 2), row.cell_after);
    EXPECT_EQ(grid.GetModified(), row.modified);
    EXPECT_EQ(grid.GetFocusCell(), row.focus_after);
    EXPECT_TRUE(grid.hasFocus()) << "the grid has the keys again";
  }
}

TEST(GridCtrl, AClickElsewhereEndsTheEditWithoutAKey) {
  ShownGrid shown;
  CGridCtrl& grid = shown.grid;
  grid.SetFocusCell(1, 1);
  QSignalSpy ends(&grid, &CGridCtrl::endInPlaceEdit);
  TypeInto(grid, "7");
  ASSERT_NE(shown.OpenEditor(), nullptr);
  // Model index (2, 2) is cell (3, 3), outside the cell being edited.
  const QRect other = grid.visualRect(grid.model()->index(2, 2));
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, other.center());
  QApplication::processEvents();
  ASSERT_EQ(ends.count(), 1);
  // 0 stands for no key; the typed text is kept just as after Enter.
  EXPECT_EQ(ends[0][0].value<CGridEditEnd>().last_key, 0);
  EXPECT_EQ(grid.GetItemText(1, 1), "7");
  EXPECT_EQ(grid.GetFocusCell(), (CCellID{3, 3}));
}

TEST(GridCtrl, InADialogTheOpenCellKeepsEnterAndEscape) {
  QDialog dialog;
  dialog.resize(300, 200);
  // The dialog is the parent of the grid and the button and deletes both, so neither is freed
  // here.
  auto* grid = new CGridCtrl(&dialog);
  grid->setGeometry(5, 5, 290, 150);
  grid->SetRowCount(3);
  grid->SetColumnCount(3);
  auto* ok = new QPushButton("OK", &dialog);
  ok->setGeometry(200, 165, 80, 25);
  // As the default button, OK would accept the dialog if Enter got past the editor.
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  MakeActive(dialog);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  grid->setFocus();
  grid->SetFocusCell(1, 1);
  // The order matters for the text check: Enter stores "5", and the Escape round then types over
  // it and gets that same "5" back.
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    SCOPED_TRACE(key == Qt::Key_Return ? "Enter" : "Escape");
    TypeInto(*grid, "5");
    ASSERT_NE(grid->findChild<CInPlaceEdit*>(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), key);
    EXPECT_TRUE(dialog.isVisible()) << "the key ended the edit, not the dialog";
    // Accepting would give 1. Rejecting gives 0 as well, so for Escape it is the visibility check
    // that tells.
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_EQ(grid->GetItemText(1, 1), "5");
  }
}

TEST(GridCtrl, ReadOnlyCellsAndANonEditableGridDoNotOpen) {
  ShownGrid shown;
  CGridCtrl& grid = shown.grid;
  grid.SetItemText(1, 1, "fixed");
  grid.SetItemReadOnly(1, 1, true);
  grid.SetFocusCell(1, 1);
  TypeInto(grid, "9");
  EXPECT_EQ(shown.OpenEditor(), nullptr);
  EXPECT_EQ(grid.GetItemText(1, 1), "fixed");
  // Cell (2, 2) is not read-only itself, so what refuses it now is the setting of the whole grid.
  grid.SetEditable(false);
  EXPECT_FALSE(grid.EditCell(2, 2));
  EXPECT_FALSE(grid.IsCellEditable(2, 2));
}

TEST(GridCtrl, CopiesTabTextAndPastesItBack) {
  ShownGrid shown;
  CGridCtrl& grid = shown.grid;
  const char* texts[2][3] = {{"a", "b", "c"}, {"d", "e", "f"}};
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 3; ++c) grid.SetItemText(r + 1, c + 1, texts[r][c]);
  }
  grid.SetSelectedRange({1, 1, 2, 3});
  grid.SetFocusCell(1, 1);
  QTest::keySequence(&grid, QKeySequence::Copy);
  ASSERT_TRUE(shown.clipboard.Text().has_value());
  // Tabs stand between cells and a line break between rows, with none after the last row.
  EXPECT_EQ(*shown.clipboard.Text(), "a\tb\tc\r\nd\te\tf");
  EXPECT_EQ(shown.clipboard.TextFormat(), "") << "plain text, for any program";

  // Empties the source cells too, so the texts found later can only come from the clipboard.
  for (int r = 1; r < 5; ++r) {
    for (int c = 1; c < 4; ++c) grid.SetItemText(r, c, "");
  }
  grid.SetFocusCell(3, 1);
  // Cleared right before the paste, so that the flag checked below is the paste's doing.
  grid.SetModified(false);
  QTest::keySequence(&grid, QKeySequence::Paste);
  // The block's top left goes to the focus cell (3, 1), so entry (r, c) lands in (r + 3, c + 1)
  // and the second row just fits in row 4.
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 3; ++c) EXPECT_EQ(grid.GetItemText(r + 3, c + 1), texts[r][c]) << r << "," << c;
  }
  EXPECT_EQ(grid.GetSelectedCellRange(), (CGridCellRange{3, 1, 4, 3})) << "what was pasted is selected";
  EXPECT_TRUE(grid.GetModified());
  EXPECT_EQ(grid.GetItemText(1, 1), "") << "nothing above the focus cell";
}

TEST(GridCtrl, PasteSkipsReadOnlyCellsAndStopsAtTheEdges) {
  ShownGrid shown;
  CGridCtrl& grid = shown.grid;
  grid.SetItemText(3, 3, "kept");
  grid.SetItemReadOnly(3, 3, true);
  // Three by three texts pasted at (3, 2), where two rows and two columns remain: "3", "6" and the
  // whole third line fall outside, and "2" meets the read-only cell.
  shown.clipboard.SetText("1\t2\t3\r\n4\t5\t6\r\n7\t8\t9\r\n", "");
  grid.SetFocusCell(3, 2);
  grid.OnEditPaste();
  EXPECT_EQ(grid.GetItemText(3, 2), "1");
  EXPECT_EQ(grid.GetItemText(3, 3), "kept") << "a read-only cell is skipped";
  EXPECT_EQ(grid.GetItemText(4, 3), "5");
  EXPECT_EQ(grid.GetRowCount(), 5) << "the kit's paste never grows the grid";
  // The selection covers the whole area the paste reached, the skipped cell included.
  EXPECT_EQ(grid.GetSelectedCellRange(), (CGridCellRange{3, 2, 4, 3}));
}

TEST(GridCtrl, CutCopiesThenEmptiesTheEditableCells) {
  ShownGrid shown;
  CGridCtrl& grid = shown.grid;
  grid.SetItemText(1, 1, "x");
  grid.SetItemText(1, 2, "y");
  grid.SetItemReadOnly(1, 2, true);
  grid.SetSelectedRange({1, 1, 1, 2});
  // Attached after the selection is made, so that making it is not counted as news of the cut.
  QSignalSpy changes(&grid, &CGridCtrl::selectionChange);
  grid.OnEditCut();
  EXPECT_EQ(*shown.clipboard.Text(), "x\ty");
  EXPECT_EQ(grid.GetItemText(1, 1), "");
  EXPECT_EQ(grid.GetItemText(1, 2), "y");
  EXPECT_TRUE(grid.GetModified());
  EXPECT_GE(changes.count(), 1) << "the parent hears of the cut";
}

TEST(GridCtrl, ACopyLeavesCellsOutsideTheSelectionEmpty) {
  ShownGrid shown;
  CGridCtrl& grid = shown.grid;
  grid.SetItemText(1, 1, "p");
  grid.SetItemText(1, 2, "q");
  grid.SetItemText(2, 2, "r");
  grid.SetSelectedRange({1, 1, 1, 1});
  // Model index (1, 1) is cell (2, 2), which leaves two separate cells selected.
  grid.selectionModel()->select(grid.model()->index(1, 1), QItemSelectionModel::Select);
  // The copy spans the rectangle round both cells, rows 1 to 2 and columns 1 to 2. The unselected
  // (1, 2) holds "q" but comes out empty, as does (2, 1).
  EXPECT_EQ(grid.CopyTextFromGrid(), "p\t\r\n\tr");
}

TEST(GridCtrl, AClickOnARowNumberSelectsTheRow) {
  ShownGrid shown;
  CGridCtrl& grid = shown.grid;
  // Section 2 is row 3; half its height is added to hit the middle of the number.
  const int y = grid.RowHeadings()->sectionViewportPosition(2) + grid.RowHeadings()->sectionSize(2) / 2;
  QTest::mouseClick(grid.RowHeadings()->viewport(), Qt::LeftButton, {}, QPoint(5, y));
  EXPECT_EQ(grid.GetSelectedCellRange(), (CGridCellRange{3, 1, 3, 3}));
}

TEST(GridCtrl, SizesColumnsToTheirWidestTextAndSharesWhatIsLeft) {
  CGridCtrl grid;
  grid.resize(400, 200);
  grid.SetRowCount(3);
  grid.SetColumnCount(3);
  grid.SetItemText(0, 0, "Point");
  grid.SetItemText(1, 1, "1");
  grid.SetItemText(2, 1, "a much longer text");
  grid.SetItemText(2, 0, "2");
  grid.AutoSizeColumns();
  const QFontMetrics metrics(grid.font());
  EXPECT_GE(grid.GetColumnWidth(1), metrics.horizontalAdvance("a much longer text"));
  EXPECT_LT(grid.GetColumnWidth(1), metrics.horizontalAdvance("a much longer text") + 20);
  EXPECT_GE(grid.GetColumnWidth(0), metrics.horizontalAdvance("Point")) << "the corner heading fits";
  // The viewport's width is measured after showing, once the grid has been laid out with its
  // headings.
  grid.show();
  QApplication::processEvents();
  const int spare = grid.viewport()->width() - grid.GetColumnWidth(1) - grid.GetColumnWidth(2);
  // Without width to spare, ExpandToFit() would have nothing to share out and the check below
  // would prove little.
  ASSERT_GT(spare, 0);
  const int before = grid.GetColumnWidth(1) + grid.GetColumnWidth(2);
  grid.ExpandToFit();
  EXPECT_EQ(grid.GetColumnWidth(1) + grid.GetColumnWidth(2), before + spare) << "the columns fill the grid";
}

TEST(GridCtrl, FillingTheWidthOfALongTableLeavesRoomForItsScrollBar) {
  CGridCtrl grid;
  grid.resize(300, 200);
  // Far more rows than 200 pixels can hold, so the vertical bar must appear and narrow the
  // viewport.
  grid.SetRowCount(200);
  grid.SetColumnCount(3);
  grid.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
  grid.ExpandToFit();
  QApplication::processEvents();
  EXPECT_TRUE(grid.verticalScrollBar()->isVisible());
  EXPECT_FALSE(grid.horizontalScrollBar()->isVisible()) << "the columns leave room for the vertical bar";
  EXPECT_EQ(grid.GetColumnWidth(1) + grid.GetColumnWidth(2), grid.viewport()->width());
}

TEST(GridCtrl, PictureShowsHeadingsRowNumbersAndTheFocusMarks) {
  CGridCtrl grid;
  // The colours are fixed here because the pixel checks below compare exact values, which would
  // otherwise depend on the platform's palette.
  QPalette palette = grid.palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::WindowText, Qt::black);
  palette.setColor(QPalette::Dark, QColor(128, 128, 128));
  palette.setColor(QPalette::Light, Qt::white);
  grid.setPalette(palette);
  grid.resize(300, 170);
  grid.SetRowCount(5);
  grid.SetColumnCount(3);
  grid.SetItemText(0, 0, "Point");
  grid.SetItemText(0, 1, "X");
  grid.SetItemText(0, 2, "Y");
  for (int row = 1; row < 5; ++row) {
    grid.SetItemText(row, 0, QString::number(row));
    grid.SetItemText(row, 1, QString::number(row * 1.5));
    grid.SetItemText(row, 2, QString::number(row * -2));
  }
  grid.AutoSize();
  grid.SetFocusMarking(true);
  grid.SetFocusCell(3, 2);
  // Focus cell (3, 2) is section 1 of the column headings and section 2 of the row numbers, both
  // counted from 0.
  EXPECT_EQ(grid.ColumnHeadings()->FocusSection(), 1);
  EXPECT_EQ(grid.RowHeadings()->FocusSection(), 2);
  grid.show();
  QApplication::processEvents();
  const QImage picture = GrabPicture(grid, "grid_focus_marks.png");

  // visualRect() counts from the viewport, but the picture starts at the grid's own corner,
  // headings included, so cell rectangles are shifted by this origin.
  const QPoint origin = grid.viewport()->mapTo(&grid, QPoint(0, 0));
  const QRect cell = grid.visualRect(grid.model()->index(2, 1)).translated(origin);
  // The focus cell's frame is a one-pixel line in the text colour on its
  // border; a pixel inside stays the cell's white.
  EXPECT_EQ(QColor(picture.pixel(cell.left() + cell.width() / 2, cell.top())), QColor(Qt::black));
  EXPECT_EQ(QColor(picture.pixel(cell.left(), cell.top() + cell.height() / 2)), QColor(Qt::black));
  // Two pixels in from the top right corner is inside the frame.
  EXPECT_EQ(QColor(picture.pixel(cell.right() - 2, cell.top() + 2)), QColor(Qt::white));
  // Another cell carries no frame.
  const QRect plain = grid.visualRect(grid.model()->index(0, 0)).translated(origin);
  EXPECT_NE(QColor(picture.pixel(plain.left() + plain.width() / 2, plain.top())), QColor(Qt::black));

  // The heading of column 2 and the number of row 3 are framed in the
  // shadow colour at their top left.
  CGridHeaderView* headings = grid.ColumnHeadings();
  const QPoint heading = headings->mapTo(&grid, QPoint(headings->sectionViewportPosition(1), 0));
  // Two rows of pixels are checked because the mark's top edge is two pixels thick.
  EXPECT_EQ(QColor(picture.pixel(heading.x() + 5, heading.y())), QColor(128, 128, 128));
  EXPECT_EQ(QColor(picture.pixel(heading.x() + 5, heading.y() + 1)), QColor(128, 128, 128));
  CGridHeaderView* numbers = grid.RowHeadings();
  const QPoint number = numbers->mapTo(&grid, QPoint(0, numbers->sectionViewportPosition(2)));
  EXPECT_EQ(QColor(picture.pixel(number.x() + 1, number.y() + 5)), QColor(128, 128, 128));
  const QPoint other = numbers->mapTo(&grid, QPoint(0, numbers->sectionViewportPosition(0)));
  EXPECT_NE(QColor(picture.pixel(other.x() + 1, other.y() + 5)), QColor(128, 128, 128)) << "row 1 is not marked";
}

}  // namespace
