#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include "dialogs/enter_coordinates_dialog.h"
#include "dialogs/section_editor_dialogs.h"
#include "platform/recording_prompts.h"
#include "tests/platform/named_pipe.h"
#include "tests/platform/temp_folder.h"
#include "tests/widgets/active_window.h"
#include "tests/widgets/grid_clicks.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/dialog_environment.h"
#include "widgets/editable_grid_ctrl.h"
#include "widgets/flat_button.h"
#include "widgets/in_place_edit.h"
#include "widgets/scripted_modal_runner.h"

namespace {

namespace fs = std::filesystem;
using teskra::platform::MessageAnswer;
using teskra::platform::PromptRecord;
using teskra::platform::RecordingPrompts;
using Points = std::vector<CPoint2D>;

std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// The table's data rows as its cells show them.
std::vector<std::pair<QString, QString>> Cells(const CEditableGridCtrl& grid, int rows) {
  std::vector<std::pair<QString, QString>> cells;
  for (int row = 1; row <= rows; ++row) cells.emplace_back(grid.GetItemText(row, 1), grid.GetItemText(row, 2));
  return cells;
}

CEnterCoordinatesDialog& AsCoordinates(QDialog& dialog) {
  return dynamic_cast<CEnterCoordinatesDialog&>(dialog);
}

struct CoordinatesTest : testing::Test {
  RecordingPrompts prompts;
  CScriptedModalRunner runner;
  CScopedDialogEnvironment environment{&prompts, runner.AsRunner()};
  teskra::platform::TempFolder folder;
};

// The points drawn so far show first, numbered, and 100 empty rows follow
// for typing on; Cancel gives nothing back whatever was typed.
TEST_F(CoordinatesTest, ThePointsShowFollowedByOneHundredEmptyRows) {
  const struct {
    const char* name;
    Points points;
    int data_rows;
  } rows[] = {
      {"three points", {{0, 0}, {10.5, -2}, {3, 7.25}}, 103},
      {"no point", {}, 100},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    runner.Then([&](QDialog& shown) {
      CEnterCoordinatesDialog& dialog = AsCoordinates(shown);
      ASSERT_TRUE(MakeActive(dialog));
      EXPECT_EQ(dialog.windowTitle(), "Enter Coordinates");
      EXPECT_TRUE(dialog.isSizeGripEnabled());
      CEditableGridCtrl& grid = *dialog.Grid();
      EXPECT_EQ(grid.GetRowCount() - 1, row.data_rows);
      EXPECT_EQ(grid.GetItemText(0, 0), "Point");
      EXPECT_EQ(grid.GetItemText(0, 1), "X");
      EXPECT_EQ(grid.GetItemText(0, 2), "Y");
      EXPECT_EQ(grid.GetItemText(row.data_rows, 0), QString::number(row.data_rows));
      const int given = static_cast<int>(row.points.size());
      for (int i = 0; i < given; ++i) {
        EXPECT_EQ(grid.GetItemText(i + 1, 1).toDouble(), row.points[i].x);
        EXPECT_EQ(grid.GetItemText(i + 1, 2).toDouble(), row.points[i].y);
      }
      EXPECT_TRUE(grid.GetItemText(given + 1, 1).isEmpty());
      EXPECT_EQ(grid.GetFocusCell().row, given + 1) << "typing goes on below the points";
      TypeCell(grid, 1, 1, "99");
      QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
    });
    EXPECT_EQ(RunEnterCoordinates(row.points, nullptr), std::nullopt);
  }
  EXPECT_TRUE(prompts.records().empty());
}

// OK reads the rows down to the first empty one. A cell that is no number
// is reported and opened again, and the dialog stays until it is put right.
TEST_F(CoordinatesTest, OkReadsTheTypedRowsAndStaysOpenOnABadCell) {
  prompts.AnswerMessage(MessageAnswer::Ok);
  runner.Then([&](QDialog& shown) {
    CEnterCoordinatesDialog& dialog = AsCoordinates(shown);
    ASSERT_TRUE(MakeActive(dialog));
    CEditableGridCtrl& grid = *dialog.Grid();
    TypeCell(grid, 3, 1, "5");
    TypeCell(grid, 3, 2, "6e1");
    TypeCell(grid, 2, 2, "abc");
    TypeCell(grid, 5, 1, "8");  // below an empty row: never read
    TypeCell(grid, 5, 2, "9");
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_EQ(prompts.MessageTexts(), std::vector<std::string>{"Please enter a number"});
    EXPECT_TRUE(dialog.isVisible());
    auto* editor = grid.findChild<CInPlaceEdit*>();
    ASSERT_NE(editor, nullptr) << "the bad cell is open for the correction";
    EXPECT_EQ(editor->Row(), 2);
    EXPECT_EQ(editor->Col(), 2);
    TypeCell(grid, 2, 2, "-4");
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  const auto read = RunEnterCoordinates({{1, 2}, {3, 4}}, nullptr);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, (Points{{1, 2}, {3, -4}, {5, 60}}));
  EXPECT_TRUE(runner.AllStepsUsed());
  EXPECT_EQ(prompts.unscripted_count(), 0);
}

// The coordinates a model file keeps end at 100 km: the limit itself is
// taken, the next value beyond is refused at its cell with the range
// message, and so is 1e308, which used to be refused only as a section
// "without area". A vertex already that far (from a damaged file) must be
// mended before OK closes the table.
TEST_F(CoordinatesTest, CoordinatesBeyondTheModelsLimitAreRefusedAtTheirCell) {
  const struct {
    const char* name;
    int row;
    int col;
    const char* typed;  // null: the row as shown
    const char* message;
  } rows[] = {
      {"x above 100 km", 3, 1, "100000.00000000001", "X is out of range. The valid value range is [-100000,100000]."},
      {"y of 1e308", 3, 2, "1e308", "Y is out of range. The valid value range is [-100000,100000]."},
      {"y below -100 km", 3, 2, "-100000.00000000001",
       "Y is out of range. The valid value range is [-100000,100000]."},
      {"a far vertex left as shown", 2, 2, nullptr, "Y is out of range. The valid value range is [-100000,100000]."},
  };
  const Points drawn = {{0, 0}, {6, 372267}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    prompts.AnswerMessage(MessageAnswer::Ok);
    const std::size_t shown = prompts.MessageTexts().size();
    runner.Then([&](QDialog& dialog_shown) {
      CEnterCoordinatesDialog& dialog = AsCoordinates(dialog_shown);
      ASSERT_TRUE(MakeActive(dialog));
      CEditableGridCtrl& grid = *dialog.Grid();
      if (row.row != 2) TypeCell(grid, 2, 2, "6");
      TypeCell(grid, 3, 1, "100000");
      TypeCell(grid, 3, 2, "-100000");
      if (row.typed != nullptr) TypeCell(grid, row.row, row.col, row.typed);
      QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
      ASSERT_EQ(prompts.MessageTexts().size(), shown + 1);
      EXPECT_EQ(prompts.MessageTexts().back(), row.message);
      EXPECT_TRUE(dialog.isVisible());
      auto* editor = grid.findChild<CInPlaceEdit*>();
      ASSERT_NE(editor, nullptr) << "the cell beyond the limit is open for the correction";
      EXPECT_EQ(editor->Row(), row.row);
      EXPECT_EQ(editor->Col(), row.col);
      TypeCell(grid, row.row, row.col, row.col == 1 ? "100000" : "-100000");
      QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    });
    const auto read = RunEnterCoordinates(drawn, nullptr);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->back(), CPoint2D(100000, -100000)) << "the limits themselves are taken";
    EXPECT_TRUE(runner.AllStepsUsed());
  }
}

// The table shows six significant digits, but OK on rows left as they were
// shown gives the points back exactly: opening the table must not move a
// vertex by a few millimetres (1234.5678 shows as 1234.57). A row typed over
// takes the typed value.
TEST_F(CoordinatesTest, RowsLeftAsShownKeepTheirPointsExactly) {
  const Points drawn = {{1234.5678, 0.123456789}, {-98765.4321, 3.14159265358979}, {2, 2}};
  runner.Then([&](QDialog& shown) {
    CEnterCoordinatesDialog& dialog = AsCoordinates(shown);
    ASSERT_TRUE(MakeActive(dialog));
    EXPECT_EQ(dialog.Grid()->GetItemText(1, 1), "1234.57");
    TypeCell(*dialog.Grid(), 3, 2, "2.5");
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  EXPECT_EQ(RunEnterCoordinates(drawn, nullptr), (Points{drawn[0], drawn[1], {2, 2.5}}));
}

// The file's rows replace the table. The path is the one chosen, capitals
// and all; the comma decided by the first readable line skips the heading,
// the blank-delimited line and the empty line.
TEST_F(CoordinatesTest, ImportReadsTheFileAtThePathAsChosen) {
  const fs::path chosen = folder.path() / "Sections" / "Outline.TXT";
  fs::create_directories(chosen.parent_path());
  WriteBytes(chosen, "x,y\n1.5,2\n3 4\n\n5,6e1");
  prompts.AnswerFile(chosen.string());
  runner.Then([&](QDialog& shown) {
    CEnterCoordinatesDialog& dialog = AsCoordinates(shown);
    ASSERT_TRUE(MakeActive(dialog));
    QTest::mouseClick(dialog.ImportButton(), Qt::LeftButton);
    CEditableGridCtrl& grid = *dialog.Grid();
    EXPECT_EQ(Cells(grid, 3), (std::vector<std::pair<QString, QString>>{{"1.5", "2"}, {"5", "60"}, {"", ""}}));
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  const auto read = RunEnterCoordinates({{9, 9}, {8, 8}, {7, 7}}, nullptr);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, (Points{{1.5, 2}, {5, 60}}));
  ASSERT_EQ(prompts.records().size(), 1u);
  const PromptRecord& open = prompts.records()[0];
  EXPECT_EQ(open.kind, PromptRecord::Kind::OpenFile);
  EXPECT_EQ(open.file.default_extension, "txt");
  ASSERT_EQ(open.file.filters.size(), 2u);
  EXPECT_EQ(open.file.filters[0].description, "Comma, Tab or Space Delimited Text Files");
  EXPECT_EQ(open.file.filters[0].patterns, (std::vector<std::string>{"*.csv", "*.prn", "*.txt"}));
  EXPECT_EQ(open.file.filter_index, 0);
}

// A file that cannot be opened is told and the table stays; a cancelled
// prompt does nothing at all.
TEST_F(CoordinatesTest, AnImportThatFailsKeepsTheTable) {
  WriteBytes(folder.path() / "Capitals.txt", "1,2\n");
  prompts.AnswerFile((folder.path() / "capitals.txt").string());
  prompts.AnswerMessage(MessageAnswer::Ok);
  prompts.AnswerFile(std::nullopt);
  runner.Then([&](QDialog& shown) {
    CEnterCoordinatesDialog& dialog = AsCoordinates(shown);
    ASSERT_TRUE(MakeActive(dialog));
    QTest::mouseClick(dialog.ImportButton(), Qt::LeftButton);
    const std::vector<std::string> messages = prompts.MessageTexts();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("Could not open file\n", 0), 0u) << messages[0];
    EXPECT_NE(messages[0].find((folder.path() / "capitals.txt").string()), std::string::npos) << messages[0];
    QTest::mouseClick(dialog.ImportButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.Grid()->GetRowCount() - 1, 101);
    EXPECT_EQ(Cells(*dialog.Grid(), 1), (std::vector<std::pair<QString, QString>>{{"4", "5"}}));
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  EXPECT_EQ(RunEnterCoordinates({{4, 5}}, nullptr), (Points{{4, 5}}));
  EXPECT_TRUE(prompts.AllAnswersUsed());
  EXPECT_EQ(prompts.unscripted_count(), 0);
}

// Import of a named pipe waited in open() for a writer, and the dialog with
// it; now the pipe is refused at once by name and the table stays.
TEST_F(CoordinatesTest, AnImportOfANamedPipeIsRefusedAtOnceByName) {
  const teskra::platform::NamedPipe pipe(folder.path() / "pipe.txt");
  ASSERT_TRUE(pipe.made());
  prompts.AnswerFile(pipe.path().string());
  prompts.AnswerMessage(MessageAnswer::Ok);
  runner.Then([&](QDialog& shown) {
    CEnterCoordinatesDialog& dialog = AsCoordinates(shown);
    ASSERT_TRUE(MakeActive(dialog));
    const auto start = std::chrono::steady_clock::now();
    QTest::mouseClick(dialog.ImportButton(), Qt::LeftButton);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    const std::vector<std::string> messages = prompts.MessageTexts();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("Could not open file\n", 0), 0u) << messages[0];
    EXPECT_NE(messages[0].find("\"" + pipe.path().string() + "\": it is a named pipe"), std::string::npos)
        << messages[0];
    EXPECT_EQ(Cells(*dialog.Grid(), 1), (std::vector<std::pair<QString, QString>>{{"4", "5"}}));
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  EXPECT_EQ(RunEnterCoordinates({{4, 5}}, nullptr), (Points{{4, 5}}));
  EXPECT_TRUE(prompts.AllAnswersUsed());
}

// Export writes each row as "%g,%g" with CR LF, six significant digits,
// under the name the user chose; a row that does not read stops it before
// the prompt, and a folder that does not exist is told.
TEST_F(CoordinatesTest, ExportWritesTheRowsAsPercentGPairs) {
  const fs::path written = folder.path() / "Out" / "Boundary.TXT";
  fs::create_directories(written.parent_path());
  prompts.AnswerFile(written.string());
  prompts.AnswerMessage(MessageAnswer::Ok);  // the bad cell
  prompts.AnswerFile((folder.path() / "missing" / "b.txt").string());
  prompts.AnswerMessage(MessageAnswer::Ok);  // the missing folder
  runner.Then([&](QDialog& shown) {
    CEnterCoordinatesDialog& dialog = AsCoordinates(shown);
    ASSERT_TRUE(MakeActive(dialog));
    QTest::mouseClick(dialog.ExportButton(), Qt::LeftButton);
    // 1.23456789 keeps six significant digits, and 1e-7 lies below 1e-4, so
    // "%g" takes the exponent form.
    EXPECT_EQ(FileBytes(written), "1.23457,1e-07\r\n");

    TypeCell(*dialog.Grid(), 2, 1, "x");
    TypeCell(*dialog.Grid(), 2, 2, "1");
    QTest::mouseClick(dialog.ExportButton(), Qt::LeftButton);
    EXPECT_EQ(prompts.records().size(), 2u) << "no save prompt after the bad cell";
    TypeCell(*dialog.Grid(), 2, 1, "3");
    QTest::mouseClick(dialog.ExportButton(), Qt::LeftButton);
    EXPECT_EQ(prompts.MessageTexts(),
              (std::vector<std::string>{"Please enter a number", "Could not open file for writing!"}));
    EXPECT_FALSE(fs::exists(folder.path() / "missing"));
    QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
  });
  EXPECT_EQ(RunEnterCoordinates({{1.23456789, 1e-7}}, nullptr), std::nullopt);
  ASSERT_GE(prompts.records().size(), 1u);
  const PromptRecord& save = prompts.records()[0];
  EXPECT_EQ(save.kind, PromptRecord::Kind::SaveFile);
  EXPECT_EQ(save.file.file_name, "Boundary Coordinates");
  EXPECT_EQ(save.file.default_extension, "txt");
  ASSERT_EQ(save.file.filters.size(), 2u);
  EXPECT_EQ(save.file.filters[0].description, "Comma delimited text file (*.txt)");
  EXPECT_TRUE(prompts.AllAnswersUsed());
}

// The picture: the table fills the dialog above the buttons, and a larger
// dialog gives the table the room while the buttons keep their size.
TEST_F(CoordinatesTest, TheTableTakesTheRoomWhenTheDialogGrows) {
  runner.Then([&](QDialog& shown) {
    CEnterCoordinatesDialog& dialog = AsCoordinates(shown);
    ASSERT_TRUE(MakeActive(dialog));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QSize grid_before = dialog.Grid()->size();
    const QSize button_before = dialog.ImportButton()->size();
    const QImage picture = GrabPicture(dialog, "enter_coordinates_dialog.png");
    // The first data row's cells are white paper under the headings.
    const QRect cell = dialog.Grid()->visualRect(dialog.Grid()->model()->index(5, 1));
    const QPoint inside = dialog.Grid()->viewport()->mapTo(&dialog, cell.center());
    EXPECT_TRUE(NearColour(picture.pixelColor(inside), Qt::white));
    dialog.resize(dialog.width() + 100, dialog.height() + 150);
    QApplication::processEvents();
    EXPECT_EQ(dialog.Grid()->width(), grid_before.width() + 100);
    EXPECT_EQ(dialog.Grid()->height(), grid_before.height() + 150);
    EXPECT_EQ(dialog.ImportButton()->size(), button_before);
    EXPECT_NE(dialog.ImportButton()->CurrentIcon(), nullptr);
    EXPECT_NE(dialog.ExportButton()->CurrentIcon(), nullptr);
    QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
  });
  EXPECT_EQ(RunEnterCoordinates({{0, 0}, {6, 0}, {6, 6}}, nullptr), std::nullopt);
}


// A typed negative number in the X column of a new row, the way the user
// moves between the columns (the arrow keys): it used to be painted ".234"
// whenever a Y cell was selected, the table scrolled sideways by the width
// the vertical scroll bar took from its columns, cutting off the minus sign
// and the first digit. The X cell's picture is the same whichever column
// is selected, it shows at the table's left edge, and its text fits it.
TEST_F(CoordinatesTest, ATypedNegativeNumberIsPaintedWholeWhicheverColumnIsSelected) {
  runner.Then([&](QDialog& shown) {
    CEnterCoordinatesDialog& dialog = AsCoordinates(shown);
    ASSERT_TRUE(MakeActive(dialog));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    CEditableGridCtrl& grid = *dialog.Grid();
    for (const char* typed : {"-1.234", "-2.5"}) {
      SCOPED_TRACE(typed);
      TypeCell(grid, 5, 1, typed);
      TypeCell(grid, 5, 2, "12.5");
      const QModelIndex x_cell = grid.model()->index(4, 0);
      const auto grab_x_cell = [&](int col, const char* name) {
        ClickCell(grid, 2, 1);
        QTest::keyClick(&grid, col == 2 ? Qt::Key_Right : Qt::Key_Left);
        QApplication::processEvents();
        EXPECT_EQ(grid.GetFocusCell(), (CCellID{2, col}));
        const QRect cell = grid.visualRect(x_cell);
        EXPECT_GE(cell.left(), 0) << "the X column starts at the table's left edge";
        EXPECT_LE(grid.fontMetrics().horizontalAdvance(typed), cell.width());
        GrabPicture(dialog, name);
        return grid.viewport()->grab(cell).toImage();
      };
      const QImage with_y = grab_x_cell(2, "coordinates_negative_x_with_y_selected.png");
      const QImage with_x = grab_x_cell(1, "coordinates_negative_x_with_x_selected.png");
      EXPECT_EQ(with_y, with_x);
      EXPECT_EQ(grid.horizontalScrollBar()->maximum(), 0) << "the columns fit the table's width";
    }
    QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
  });
  RunEnterCoordinates({{0, 0}, {6, 0}, {6, 6}, {0, 6}}, nullptr);
}

}  // namespace
