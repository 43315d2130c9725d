/*
 * Compares the files that two builds left beside the same models and writes the outcome into a
 * workbook, or runs a derived tool over each model to produce such files. The folders come first:
 * they are picked or read from the registry, and the runs work on whatever the members then hold.
 * A comparison lists the old folder, derives each new path from the relative one and compares by
 * CRC; a derived tool may add its own detailed listing for models that differ. Both loops share
 * one progress window, which exists from BeginProgress until the loop drops it.
 */
#include "app/version_compare_tool.h"

#include <QApplication>
#include <QProgressDialog>

#include "app/cell_range.h"
#include "app/excel_writer.h"
#include "foundation/files/crc32.h"
#include "foundation/files/file_name_helpers.h"
#include "foundation/registry/registry_key.h"
#include "platform/prompts.h"
#include "widgets/model_open_hold.h"

namespace {

constexpr const char* kComparisonFileName = "Comparison.xlsx";
// Rows 2 to 5 hold the heading lines and row 6 stays blank.
constexpr int kFirstFileRow = 7;
constexpr int kSameColour = 50;
constexpr int kDifferentResultsColour = 3;
constexpr int kDifferentCrcColour = 44;

// The size test keeps a lone "/" as the root folder; "/data/old//" becomes "/data/old".
std::string WithoutTrailingSlash(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

}  // namespace

CVersionCompareTool::CVersionCompareTool(teskra::platform::Prompts& prompts, teskra::platform::Shell& shell,
                                         QWidget* parent)
    : m_prompts(prompts), m_shell(shell), m_parent(parent) {}

CVersionCompareTool::~CVersionCompareTool() = default;

// The base class counts every line and offers no detailed comparison, so by itself it reports CRC
// differences and nothing finer.
int CVersionCompareTool::LinesToSkip(const std::string&) const { return 0; }

bool CVersionCompareTool::CompareResultFiles(const std::string&, const std::string&, CExcelWriter&, CCellRange&) {
  return false;
}

void CVersionCompareTool::WriteResultsForFile(const std::string&) {}

// One routine for both directions, so reading and writing can't disagree about the value names.
// The direction has to be set before the exchanges; when the key does not open, the folders keep
// their present values.
void CVersionCompareTool::ExchangeFolders(const std::string& key_path, bool store) {
  CRegistryKey key;
  key.SetStoring(store);
  if (!key.OpenKey(key_path, store)) return;
  key.ExchangeString("Folder One", m_old_folder);
  key.ExchangeString("Folder Two", m_new_folder);
  key.ExchangeString("Folder Results", m_results_folder);
}

// Reads the remembered folders first so that the prompt starts at the last choice. A cancelled
// prompt returns before anything is stored.
bool CVersionCompareTool::PickResultsFolder(const std::string& key_path, const std::string& prompt) {
  ExchangeFolders(key_path, false);
  const auto folder = m_prompts.PickFolder({prompt, m_results_folder});
  if (!folder) return false;
  m_results_folder = WithoutTrailingSlash(*folder);
  ExchangeFolders(key_path, true);
  return true;
}

// The registry is written once both folders are picked; a cancel at either prompt leaves the
// remembered pair as it was.
bool CVersionCompareTool::PickCompareFolders(const std::string& key_path) {
  ExchangeFolders(key_path, false);
  const auto old_folder = m_prompts.PickFolder({"Pick the Old folder\n(e.g. previous version of program)", m_old_folder});
  if (!old_folder) return false;
  m_old_folder = WithoutTrailingSlash(*old_folder);
  const auto new_folder = m_prompts.PickFolder({"Pick the New folder\n(e.g. new version of program)", m_new_folder});
  if (!new_folder) return false;
  m_new_folder = WithoutTrailingSlash(*new_folder);
  ExchangeFolders(key_path, true);
  return true;
}

void CVersionCompareTool::Message(const std::string& text) const {
  teskra::platform::MessageRequest request;
  request.text = text;
  m_prompts.ShowMessage(request);
}

void CVersionCompareTool::BeginProgress(const std::string& text, int count) {
  m_progress = std::make_unique<QProgressDialog>(QString::fromStdString(text), "Cancel", 0, count, m_parent);
  m_progress->setWindowTitle("Teskra");
  m_progress->setWindowModality(Qt::WindowModal);
  // Zero shows the window at once instead of after Qt's default delay. With reset and close
  // switched off below, it stays until the loop destroys it.
  m_progress->setMinimumDuration(0);
  m_progress->setAutoReset(false);
  m_progress->setAutoClose(false);
  // Escape reaches the window as a rejection when its Cancel shortcut does
  // not (the window not active); either way the loop stops.
  QObject::connect(m_progress.get(), &QDialog::rejected, m_progress.get(), &QProgressDialog::cancel);
  m_progress->show();
}

// Events are handled before the cancel flag is read, so a click made during the previous file
// stops the loop now, ahead of the next file. Call it between BeginProgress and the reset of
// m_progress, as it uses the window without a test.
bool CVersionCompareTool::StepProgress(int index) {
  // A second start's model waits until the loop has ended.
  {
    const CModelOpenHold hold;
    QApplication::processEvents();
  }
  if (m_progress->wasCanceled()) return false;
  m_progress->setValue(index);
  return true;
}

void CVersionCompareTool::WriteResults(const std::string& extension) {
  m_main_extension = extension;
  std::vector<std::string> files;
  FindFilesRecursive(m_results_folder, extension, files);
  if (files.empty()) {
    Message("No Files Found");
    return;
  }
  Message(std::to_string(files.size()) + " Files Found\nResults will now be written\n\nHOLD escape to quit");
  WriteResultsForFiles(files);
}

void CVersionCompareTool::WriteResultsForFiles(const std::vector<std::string>& files) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  BeginProgress("Writing Results", static_cast<int>(files.size()));
  // The step is part of the loop condition: a cancel at index 3 leaves files 0 to 2 written and
  // file 3 untouched.
  for (std::size_t i = 0; i < files.size() && StepProgress(static_cast<int>(i)); ++i) WriteResultsForFile(files[i]);
  m_progress.reset();
  QApplication::restoreOverrideCursor();
}

bool CVersionCompareTool::CompareFolders(const std::string& main_extension,
                                         const std::vector<std::string>& compared_extensions,
                                         const std::vector<std::string>& numbered_families) {
  m_main_extension = main_extension;
  m_compared_extensions = compared_extensions;
  m_numbered_families = numbered_families;
  std::vector<std::string> files;
  // The old folder alone decides which models are compared; a model present just in the new folder
  // does not appear in the workbook.
  FindFilesRecursive(m_old_folder, main_extension, files);
  if (files.empty()) {
    Message("No Files Found");
    return false;
  }
  return CompareFileList(files);
}

bool CVersionCompareTool::CompareFileCrc(const std::string& old_path, const std::string& new_path,
                                         const std::string& extension) const {
  const int skip = LinesToSkip(extension);
  const auto old_crc = Crc32OfTextFile(old_path, skip);
  const auto new_crc = Crc32OfTextFile(new_path, skip);
  // Both results are tested before they are dereferenced, so a missing file on either side counts
  // as a difference.
  return old_crc && new_crc && *old_crc == *new_crc;
}

// Swaps the extension of both model paths and compares file by file. The main extension merely
// finds the models; its own file is compared when the caller lists it too. An empty result means
// that nothing differed.
std::string CVersionCompareTool::DifferingExtensions(const std::string& old_file, const std::string& new_file) const {
  std::string text;
  const auto compare = [&](const std::string& extension) {
    if (!CompareFileCrc(ReplaceFileExtension(old_file, extension), ReplaceFileExtension(new_file, extension), extension))
      text += " ." + extension;
  };
  for (const std::string& extension : m_compared_extensions) compare(extension);
  for (const std::string& family : m_numbered_families) {
    // Numbers run from 1 until one is missing on either side: with files 1 to 3 in the old folder
    // and 1 to 2 in the new, 1 and 2 are compared and the loop ends at 3.
    for (int k = 1;; ++k) {
      const std::string extension = AppendTwoDigitNumber(family, k);
      if (!FileExists(ReplaceFileExtension(old_file, extension)) || !FileExists(ReplaceFileExtension(new_file, extension)))
        break;
      compare(extension);
    }
  }
  return text;
}

bool CVersionCompareTool::CompareFileList(const std::vector<std::string>& files) {
  CExcelWriter writer(m_prompts, m_shell);
  writer.SetShowMessages(true);
  // Started before the wait cursor and the progress window are set up, so this early return has
  // nothing to undo.
  if (!writer.Start(m_new_folder + "/" + kComparisonFileName)) return false;

  const int count = static_cast<int>(files.size());
  writer.WriteText(std::to_string(count) + " files found", CCellRange(2, 2));
  writer.WriteText("HOLD esc to quit", CCellRange(3, 2));
  writer.WriteText("Old Folder:  " + m_old_folder, CCellRange(4, 1));
  writer.WriteText("New Folder:  " + m_new_folder, CCellRange(5, 1));

  QApplication::setOverrideCursor(Qt::WaitCursor);
  BeginProgress("Comparing Files", count);
  // The closing slash keeps "/data/old" from matching "/data/old2/a", and makes the rest a
  // relative path: "/data/old/x/a" gives "x/a". A root folder already ends with one.
  const std::string old_prefix = m_old_folder.ends_with('/') ? m_old_folder : m_old_folder + "/";
  int row = kFirstFileRow;
  bool complete = true;
  for (int i = 0; i < count; ++i) {
    if (!StepProgress(i)) {
      // The note goes one row below the next free row, and row then follows it so that the column
      // fitting covers it. A cancel does not clear `complete`: the rows written so far are still
      // handed to the user.
      writer.WriteText("Comparsion Aborted", CCellRange(row + 1, 2));
      ++row;
      break;
    }
    const std::string& file = files[static_cast<std::size_t>(i)];
    // A path outside the old folder has no counterpart to derive, so the whole run ends and
    // returns false.
    if (!file.starts_with(old_prefix)) {
      complete = false;
      break;
    }
    const std::string relative = file.substr(old_prefix.size());
    const std::string new_file = m_new_folder + "/" + relative;
    const std::string differing = DifferingExtensions(file, new_file);
    if (differing.empty()) {
      writer.WriteText("Same CRC", CCellRange(row, 2));
      writer.SetInteriorColour(kSameColour, CCellRange(row, 2));
      writer.WriteText(relative, CCellRange(row, 3));
      writer.WriteText(std::to_string(i + 1) + " of " + std::to_string(count), CCellRange(row, 1));
      row += 1;
      continue;
    }
    // A differing model takes three rows, the result and its two links. CompareResultFiles may
    // move the cursor down as it lists; the next model starts three rows below where it ends. From
    // row 7 an unmoved cursor gives row 10, one moved to row 20 gives 23.
    CCellRange cursor(row, 2);
    const bool detailed = CompareResultFiles(file, new_file, writer, cursor);
    writer.WriteText(detailed ? "Different Results " : "Different CRCs ", CCellRange(row, 2));
    writer.SetInteriorColour(detailed ? kDifferentResultsColour : kDifferentCrcColour, CCellRange(row, 2));
    writer.WriteText(differing, CCellRange(row, 3));
    writer.WriteHyperlink("file://" + file, "Old: " + relative, CCellRange(row + 1, 3));
    writer.WriteHyperlink("file://" + new_file, "New: " + relative, CCellRange(row + 2, 3));
    writer.WriteText(std::to_string(i + 1) + " of " + std::to_string(count), CCellRange(row, 1));
    row = cursor.m_row1 + 3;
  }
  // Every way out of the loop passes here, so the cursor is restored before either return below.
  m_progress.reset();
  QApplication::restoreOverrideCursor();
  if (!complete) return false;

  // Fitting begins at column 2 because the folder lines stand in column 1 and would stretch it to
  // the length of a path.
  CCellRange columns(1, 2);
  columns.m_row2 = std::max(row, kFirstFileRow);
  columns.m_column2 = 4;
  writer.AutoFitColumns(columns);
  return writer.SetUserControl(true);
}
