/*
 * Runs the WriteResults and CompareFolders commands, and the tool class behind them, on two
 * temporary folders of example models. Each test queues its answers in the recording prompts
 * first, because the commands take their folders, file and confirmations from there. Writing
 * leaves a .tkr listing beside each .tkx model; comparing pairs the two folders and writes a
 * workbook, which is read back cell by cell. The fixture copies models only, so a test that needs
 * listings must write them before it compares.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "app/developer_tools.h"
#include "app/excel_writer.h"
#include "app/wedge_results_compare_tool.h"
#include "document/registry_paths.h"
#include "foundation/registry/registry_key.h"
#include "foundation/registry/registry_store_access.h"
#include "platform/memory_registry_store.h"
#include "platform/recording_prompts.h"
#include "platform/shell.h"
#include "tests/app/workbook_reader.h"

namespace {

namespace fs = std::filesystem;
using teskra::platform::MessageAnswer;

constexpr const char* kMovedModel = "tunnel_horseshoe_rock_bolts";
// A double quote inside a formula's text has to be doubled, so this name shows whether the
// workbook's links are escaped.
constexpr const char* kSubFolder = "q\"x";

// Binary mode keeps the bytes as written, so two listings can be compared exactly. A file that
// cannot be opened gives an empty string, not an error.
std::string ReadText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Two build folders, each a copy of the examples with one model moved into
// a sub-folder whose name holds a double quote; the settings in memory.
class CompareFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running side by side apart. Tests within one process
    // share the name, so leftovers are removed first; copy_file would throw on a file that already
    // exists.
    root = fs::temp_directory_path() / ("teskra_compare_" + std::to_string(::getpid()));
    fs::remove_all(root);
    for (const fs::path& folder : {old_folder(), new_folder()}) {
      fs::create_directories(folder / kSubFolder);
      for (const auto& entry : fs::directory_iterator(fs::path(TESKRA_SOURCE_DIR) / "examples")) {
        // Other files in the examples are passed over, so neither folder holds a .tkr listing when
        // a test starts.
        if (entry.path().extension() != ".tkx") continue;
        const bool moved = entry.path().stem() == kMovedModel;
        fs::copy_file(entry.path(), (moved ? folder / kSubFolder : folder) / entry.path().filename());
      }
    }
  }
  void TearDown() override { fs::remove_all(root); }

  fs::path old_folder() const { return root / "old"; }
  fs::path new_folder() const { return root / "new"; }
  // The extension includes its point: Moved(old_folder(), ".tkr") is
  // old/q"x/tunnel_horseshoe_rock_bolts.tkr under the root.
  fs::path Moved(const fs::path& folder, const char* extension) const {
    return folder / kSubFolder / (std::string(kMovedModel) + extension);
  }

  // The version given here returns in the folder prompt's title and in the registry key's name.
  // The callback counts into the fixture, so the context must not outlive it.
  CDeveloperToolContext Context() {
    return {prompts, shell, nullptr, "3.009", [this] { ++new_documents; }};
  }

  // Both answers are queued before the command runs, the folder first and then the Ok to the
  // message with the file count. A failed ASSERT leaves only this helper, not the test that called
  // it.
  void WriteResultsInto(const fs::path& folder) {
    prompts.AnswerFolder(folder.string());
    prompts.AnswerMessage(MessageAnswer::Ok);
    ASSERT_TRUE(RunDeveloperPromptCommand(nullptr, "writeresults", Context()));
  }

  teskra::platform::MemoryRegistryStore store;
  // Declared after the store it points to, so it is destroyed before the store.
  CRegistryStoreScope store_scope{&store};
  teskra::platform::RecordingPrompts prompts;
  teskra::platform::RecordingShell shell;
  int new_documents = 0;
  fs::path root;
};

// The whole round as a developer runs it: WriteResults in the old and the
// new build, one line of the moved model's new listing changed, then
// CompareFolders; the workbook is read back by openpyxl.
TEST_F(CompareFolders, ListsTheModelWhoseResultsDifferWithItsLines) {
  WriteResultsInto(old_folder());
  WriteResultsInto(new_folder());
  EXPECT_EQ(new_documents, 2) << "a new document follows each WriteResults";
  // The count of two includes the moved model, so the search goes down into sub-folders.
  EXPECT_EQ(prompts.MessageTexts().front(), "2 Files Found\nResults will now be written\n\nHOLD escape to quit");
  EXPECT_EQ(prompts.records().front().folder.title, "Pick the folder for version 3.009 results\n (i.e. this version of program)");
  CRegistryKey key;
  ASSERT_TRUE(key.OpenKey(std::string(kAppRegistryKey) + "\\3.009", false));
  // Both runs save under the same version's key, so the folder of the second run is the one that
  // remains.
  EXPECT_EQ(key.ReadString("Folder Results", ""), new_folder().string());

  const std::string listing = ReadText(Moved(old_folder(), ".tkr"));
  ASSERT_TRUE(listing.starts_with("Wedge Information\n")) << listing;
  EXPECT_TRUE(listing.ends_with("\n\n"));
  EXPECT_TRUE(fs::exists(old_folder() / "tunnel_square_three_joints.tkr"));
  // With equal listings to start from, the edit below is the only difference the comparison can
  // find.
  EXPECT_EQ(listing, ReadText(Moved(new_folder(), ".tkr"))) << "the same build writes the same listing";

  // The line after the third wedge's name changes in the new listing.
  const std::string header = "Upper Right wedge [6]";
  // Searching with the line break included finds the name only where it ends its line.
  const std::size_t name_at = listing.find(header + "\n");
  ASSERT_NE(name_at, std::string::npos) << listing;
  // The header has 21 characters, so the next line starts 22 after name_at, past the line break.
  const std::size_t line_at = name_at + header.size() + 1;
  const std::string old_line = listing.substr(line_at, listing.find('\n', line_at) - line_at);
  std::string changed = listing;
  // The line break is outside the replaced range, so the two listings keep the same number of
  // lines and differ in one pair.
  changed.replace(line_at, old_line.size(), "Factor of Safety: 9.999");
  // The unnamed stream closes at the end of this statement, so the text is on disk before the
  // command reads it.
  std::ofstream(Moved(new_folder(), ".tkr"), std::ios::binary) << changed;

  // The answers are taken in the order asked: old folder, new folder, then the workbook to save.
  prompts.AnswerFolder(old_folder().string());
  prompts.AnswerFolder(new_folder().string());
  prompts.AnswerFile((new_folder() / "Comparison.xlsx").string());
  ASSERT_TRUE(RunDeveloperPromptCommand(nullptr, "CompareFolders", Context()));
  ASSERT_EQ(shell.opened_urls.size(), 1u);
  EXPECT_EQ(shell.opened_urls[0], "file://" + (new_folder() / "Comparison.xlsx").string());
  EXPECT_EQ(prompts.records().back().file.file_name, "Comparison.xlsx");
  EXPECT_EQ(prompts.unscripted_count(), 0);

  const WorkbookCells book = ReadWorkbook((new_folder() / "Comparison.xlsx").string());
  ASSERT_TRUE(book.read) << book.error;
  // Each quote is doubled as a formula's text needs it, so q"x is expected as q""x, in the link's
  // target and in its label alike.
  const std::string quoted = "q\"\"x/" + std::string(kMovedModel) + ".tkx";
  const struct {
    const char* cell;
    std::string value;
    std::string fill;
  } expected[] = {
      {"B2", "2 files found", ""},
      {"B3", "HOLD esc to quit", ""},
      {"A4", "Old Folder:  " + old_folder().string(), ""},
      {"A5", "New Folder:  " + new_folder().string(), ""},
      // The moved model comes first (q before t); its listing differs.
      {"A7", "1 of 2", ""},
      {"B7", "Different Results ", "FF0000"},
      {"C7", " .tkr", ""},
      {"C8", "=HYPERLINK(\"file://" + old_folder().string() + "/" + quoted + "\", \"Old: " + quoted + "\")", ""},
      {"C9", "=HYPERLINK(\"file://" + new_folder().string() + "/" + quoted + "\", \"New: " + quoted + "\")", ""},
      {"D10", old_line, ""},
      {"D11", "Factor of Safety: 9.999", ""},
      {"E10", "Old: " + header, ""},
      {"E11", "New: " + header, ""},
      // Three rows for the block and two for the one differing pair.
      {"A12", "2 of 2", ""},
      {"B12", "Same CRC", "339966"},
      {"C12", "tunnel_square_three_joints.tkx", ""},
  };
  for (const auto& row : expected) {
    SCOPED_TRACE(row.cell);
    EXPECT_EQ(book.Value(row.cell), row.value);
    EXPECT_EQ(book.Fill(row.cell), row.fill);
  }
  // The table has 16 different cells, so an equal count means that no cell outside it was written.
  EXPECT_EQ(book.cells.size(), std::size(expected)) << "nothing else is written";
  EXPECT_GE(book.widths.at("D"), static_cast<double>(old_line.size()));
}

// The second line of a model file holds the version that wrote it, which must not count as a
// difference between builds.
TEST_F(CompareFolders, ModelFilesDifferingOnlyInTheirVersionLineCompareEqual) {
  std::string model = ReadText(Moved(new_folder(), ".tkx"));
  // One past the first line break is the start of the second line; the replacement runs up to the
  // next break and leaves it in place.
  const std::size_t second_line = model.find('\n') + 1;
  model.replace(second_line, model.find('\n', second_line) - second_line, "Version 9.999");
  std::ofstream(Moved(new_folder(), ".tkx"), std::ios::binary) << model;
  CWedgeResultsCompareTool tool(prompts, shell, nullptr);
  EXPECT_TRUE(tool.CompareFileCrc(Moved(old_folder(), ".tkx"), Moved(new_folder(), ".tkx"), "tkx"));
  // The same two files now differ: the extension passed as the third argument selects the rule,
  // not the one in the paths.
  EXPECT_FALSE(tool.CompareFileCrc(Moved(old_folder(), ".tkx"), Moved(new_folder(), ".tkx"), "tkr"))
      << "other files are compared whole";
  // WriteResults has not run in this test, so neither listing exists. Failing to read both must
  // not pass for equality.
  EXPECT_FALSE(tool.CompareFileCrc(Moved(old_folder(), ".tkr"), Moved(new_folder(), ".tkr"), "tkr"))
      << "two listings that cannot be read differ";
}

// Listings missing on both sides, so every model differs; the user cancels
// the progress window while the first model is compared.
TEST_F(CompareFolders, CancelStopsAfterTheCurrentModelAndAMissingListingIsShown) {
  class CancellingTool : public CWedgeResultsCompareTool {
   public:
    using CWedgeResultsCompareTool::CWedgeResultsCompareTool;
    // Cancel is clicked before the base class compares, so the request is already pending while
    // the first model is worked on. That model's block is still finished, and the stop comes
    // before the next one.
    bool CompareResultFiles(const std::string& old_path, const std::string& new_path, CExcelWriter& writer,
                            CCellRange& cursor) override {
      QPushButton* cancel = GetProgress()->findChild<QPushButton*>();
      EXPECT_NE(cancel, nullptr);
      // EXPECT_NE does not end the function, so a missing button has to be guarded against here.
      if (cancel != nullptr) QTest::mouseClick(cancel, Qt::LeftButton);
      return CWedgeResultsCompareTool::CompareResultFiles(old_path, new_path, writer, cursor);
    }
  };
  prompts.AnswerFolder(old_folder().string());
  prompts.AnswerFolder(new_folder().string());
  prompts.AnswerFile((root / "Comparison.xlsx").string());
  CancellingTool tool(prompts, shell, nullptr);
  ASSERT_TRUE(tool.PickCompareFolders("Software\\Test\\CompareFolders"));
  // A cancelled comparison still returns true and saves its workbook, which is read next.
  ASSERT_TRUE(tool.CompareFolders("tkx", {"tkx", "tkr"}, {}));
  const WorkbookCells book = ReadWorkbook((root / "Comparison.xlsx").string());
  ASSERT_TRUE(book.read) << book.error;
  EXPECT_EQ(book.Value("B7"), "Different Results ");
  EXPECT_EQ(book.Value("C7"), " .tkr");
  EXPECT_EQ(book.Value("D7"), "Error Opening Files");
  // The first model's block takes rows 7 to 9. Row 10 stays free and the closing message stands in
  // row 11.
  EXPECT_EQ(book.Value("A10"), "") << "the row after the block stays empty";
  EXPECT_EQ(book.Value("B11"), "Comparsion Aborted");
  EXPECT_EQ(book.Value("A12"), "") << "the second model is not compared";
  EXPECT_EQ(tool.GetProgress(), nullptr) << "the window closes";
}

TEST_F(CompareFolders, EscapeInTheProgressWindowStopsWritingAfterTheCurrentModel) {
  class EscapingTool : public CWedgeResultsCompareTool {
   public:
    using CWedgeResultsCompareTool::CWedgeResultsCompareTool;
    // The base class writes the listing before Escape is sent, so the first model's file is
    // complete and only the following model is left out.
    void WriteResultsForFile(const std::string& model_path) override {
      CWedgeResultsCompareTool::WriteResultsForFile(model_path);
      QTest::keyClick(GetProgress(), Qt::Key_Escape);
    }
  };
  prompts.AnswerFolder(old_folder().string());
  prompts.AnswerMessage(MessageAnswer::Ok);
  EscapingTool tool(prompts, shell, nullptr);
  ASSERT_TRUE(tool.PickResultsFolder("Software\\Test\\Results", "Pick"));
  tool.WriteResults("tkx");
  // This relies on the moved model being handled first, as its sub-folder's q sorts before t.
  EXPECT_TRUE(fs::exists(Moved(old_folder(), ".tkr")));
  EXPECT_FALSE(fs::exists(old_folder() / "tunnel_square_three_joints.tkr"));
}

TEST_F(CompareFolders, CancelledFolderPromptsSaveNothingAndAnEmptyFolderSaysSo) {
  prompts.AnswerFolder(old_folder().string());
  // An empty answer stands for a cancelled prompt. The old folder was already picked, yet nothing
  // may be saved until both are.
  prompts.AnswerFolder(std::nullopt);
  CWedgeResultsCompareTool tool(prompts, shell, nullptr);
  EXPECT_FALSE(tool.PickCompareFolders("Software\\Test\\CompareFolders"));
  CRegistryKey key;
  EXPECT_FALSE(key.OpenKey("Software\\Test\\CompareFolders", false));

  // Only the old folder is empty, while the new one holds two models: the files to compare are
  // listed from the old side.
  prompts.AnswerFolder((root / "empty").string());
  prompts.AnswerFolder(new_folder().string());
  fs::create_directories(root / "empty");
  ASSERT_TRUE(tool.PickCompareFolders("Software\\Test\\CompareFolders"));
  EXPECT_FALSE(tool.CompareFolders("tkx", {"tkx", "tkr"}, {}));
  // The whole list is compared, so the cancelled prompts earlier must not have shown a message
  // either.
  EXPECT_EQ(prompts.MessageTexts(), std::vector<std::string>{"No Files Found"});
  EXPECT_TRUE(shell.opened_urls.empty());
}

}  // namespace
