/*
 * Checks how cell positions become spreadsheet names and how the workbook writer behaves from its
 * file prompt to the hand-over. The writer gets recording prompts and a recording shell, so
 * answers are queued before the call that asks and no real program is started. What was written is
 * judged from outside, by reading the finished file back. Each writer test works in a temporary
 * folder of its own and removes it at the end.
 */
#include <filesystem>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "app/cell_range.h"
#include "app/excel_writer.h"
#include "platform/recording_prompts.h"
#include "platform/shell.h"
#include "tests/app/workbook_reader.h"

namespace {

namespace fs = std::filesystem;

// The process id keeps test programs running at the same time out of each other's folders;
// clearing first removes what a stopped run may have left under the same name.
fs::path FreshFolder(const std::string& name) {
  const fs::path folder = fs::temp_directory_path() / ("teskra_xlsx_" + name + "_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

TEST(CellRange, NamesCellsAndMovesWithinTheSheet) {
  // Rows and columns count from 1, and a 0 in either gives an empty name. The letters have no zero
  // digit: 702 = 26 * 26 + 26 is ZZ, and 703 = 1 * 676 + 1 * 26 + 1 is AAA.
  const struct {
    int row, column;
    const char* name;
  } rows[] = {{5, 2, "B5"}, {1, 26, "Z1"}, {3, 27, "AA3"}, {1, 52, "AZ1"}, {1, 53, "BA1"}, {9, 702, "ZZ9"},
              {9, 703, "AAA9"}, {0, 1, ""}, {1, 0, ""}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(CCellRange::CellName(row.row, row.column), row.name);
  }
  // From A4 the first move left stays in column 1; then two right give column 3, three down row 7
  // and one left column 2, so B7. Both corners must move together.
  CCellRange range(4, 1);
  range.MoveLeft(1);
  EXPECT_EQ(range.m_column1, 1) << "cannot move left of column A";
  range.MoveRight(2);
  range.MoveDown(3);
  range.MoveLeft(1);
  EXPECT_EQ(CCellRange::CellName(range.m_row1, range.m_column1), "B7");
  EXPECT_EQ(CCellRange::CellName(range.m_row2, range.m_column2), "B7");
}

// The workbook another program reads: texts stay texts (even "=1+1"),
// hyperlinks keep a double quote in their target and label by doubling it,
// fills take Excel's palette, columns are as wide as their longest text, and
// handing over opens the file once.
TEST(ExcelWriter, WritesAWorkbookThatOpenpyxlReads) {
  const fs::path folder = FreshFolder("write");
  teskra::platform::RecordingPrompts prompts;
  teskra::platform::RecordingShell shell;
  // The answer differs from the name proposed to Start, so the checks can tell the proposal from
  // the file really made.
  prompts.AnswerFile((folder / "Report.xlsx").string());
  CExcelWriter writer(prompts, shell);
  writer.SetShowMessages(true);
  ASSERT_TRUE(writer.Start((folder / "Comparison.xlsx").string()));
  ASSERT_EQ(prompts.records().size(), 1u);
  EXPECT_EQ(prompts.records()[0].file.file_name, "Comparison.xlsx");
  EXPECT_EQ(prompts.records()[0].file.folder, folder.string());
  EXPECT_TRUE(fs::exists(folder / "Report.xlsx")) << "made at the start";

  CCellRange cursor(1, 2);
  writer.WriteTextMoveDown("=1+1", cursor);
  writer.WriteTextMoveDown("a much longer text", cursor);
  writer.WriteHyperlink("file:///m/q\"x/a.tkx", "Old: q\"x/a.tkx", cursor);
  writer.WriteText("red", CCellRange(5, 1));
  writer.SetInteriorColour(3, CCellRange(5, 1));
  writer.WriteText("amber", CCellRange(6, 1));
  writer.SetInteriorColour(44, CCellRange(6, 1));
  writer.WriteText("green", CCellRange(7, 1));
  writer.SetInteriorColour(50, CCellRange(7, 1));
  // Index 50 is set just before these two, so A7 must still show its colour when read back.
  writer.SetInteriorColour(56, CCellRange(7, 1));
  writer.SetInteriorColour(-1, CCellRange(7, 1));
  CCellRange columns(1, 1);
  columns.m_row2 = 7;
  columns.m_column2 = 2;
  writer.AutoFitColumns(columns);
  EXPECT_TRUE(shell.opened_urls.empty()) << "nothing opens before the hand-over";
  ASSERT_TRUE(writer.SetUserControl(true));
  EXPECT_EQ(shell.opened_urls, std::vector<std::string>{"file://" + (folder / "Report.xlsx").string()});

  const WorkbookCells book = ReadWorkbook((folder / "Report.xlsx").string());
  ASSERT_TRUE(book.read) << book.error;
  EXPECT_EQ(book.sheets, 1);
  EXPECT_EQ(book.Value("B1"), "=1+1");
  EXPECT_EQ(book.Value("B2"), "a much longer text");
  EXPECT_EQ(book.Value("B3"), "=HYPERLINK(\"file:///m/q\"\"x/a.tkx\", \"Old: q\"\"x/a.tkx\")");
  EXPECT_EQ(book.Fill("A5"), "FF0000");
  EXPECT_EQ(book.Fill("A6"), "FFCC00");
  EXPECT_EQ(book.Fill("A7"), "339966") << "indices outside 0..55 change nothing";
  EXPECT_EQ(book.Fill("B2"), "");
  // The widths are looked up with at(), which throws on a missing column, so their presence is
  // asserted first.
  ASSERT_TRUE(book.widths.contains("B"));
  ASSERT_TRUE(book.widths.contains("A"));
  EXPECT_GE(book.widths.at("B"), 18.0) << "the longest text of B has 18 characters";
  EXPECT_LT(book.widths.at("A"), book.widths.at("B"));
  for (const auto& entry : fs::directory_iterator(folder)) {
    EXPECT_EQ(entry.path().filename(), "Report.xlsx") << "no temporary file stays";
  }
  fs::remove_all(folder);
}

TEST(ExcelWriter, AWorkbookThatCannotBeMadeIsReportedAndACancelIsQuiet) {
  const fs::path folder = FreshFolder("unwritable");
  teskra::platform::RecordingPrompts prompts;
  teskra::platform::RecordingShell shell;
  // The folder "missing" is never created, so making the file fails whatever rights the test runs
  // with.
  const std::string path = (folder / "missing" / "Comparison.xlsx").string();
  prompts.AnswerFile(path);
  prompts.AnswerFile(std::nullopt);
  CExcelWriter writer(prompts, shell);
  writer.SetShowMessages(true);
  EXPECT_FALSE(writer.Start(path));
  EXPECT_EQ(prompts.MessageTexts(), std::vector<std::string>{"Unable to write the workbook " + path});
  EXPECT_FALSE(writer.Start(path));
  // The count covers both starts: the one message is still that of the first.
  EXPECT_EQ(prompts.MessageTexts().size(), 1u) << "a cancelled prompt says nothing";
  EXPECT_FALSE(writer.SetUserControl(true));
  EXPECT_TRUE(shell.opened_urls.empty());
  fs::remove_all(folder);
}

}  // namespace
