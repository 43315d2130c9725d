#pragma once

#include <memory>
#include <string>
#include <vector>

class CCellRange;
class CExcelWriter;
class QProgressDialog;
class QWidget;
namespace teskra::platform {
class Prompts;
class Shell;
}  // namespace teskra::platform

// A developer's check that a new build computes what an old one did: each
// build writes a results listing beside every model of a folder
// (WriteResults); a comparison walks the models of the old folder, finds the
// same relative paths below the new folder, compares the files by CRC-32 and
// lists, in a new workbook, the models that differ with their differing
// lines (CompareFolders). The folders are remembered in the registry.
//
// A loop over files shows its progress in a window whose Cancel (or Escape)
// stops it after the current file.
class CVersionCompareTool {
 public:
  CVersionCompareTool(teskra::platform::Prompts& prompts, teskra::platform::Shell& shell, QWidget* parent);
  virtual ~CVersionCompareTool();
  CVersionCompareTool(const CVersionCompareTool&) = delete;
  CVersionCompareTool& operator=(const CVersionCompareTool&) = delete;

  // -- What a derived tool decides
  // Leading lines of a file left out of its CRC.
  virtual int LinesToSkip(const std::string& extension) const;
  // Lists the differences of two files below the cursor; false when no
  // detailed comparison was made.
  virtual bool CompareResultFiles(const std::string& old_path, const std::string& new_path, CExcelWriter& writer,
                                  CCellRange& cursor);
  virtual void WriteResultsForFile(const std::string& model_path);

  // -- Folders ("Folder One", "Folder Two", "Folder Results" under the key)
  void ExchangeFolders(const std::string& key_path, bool store);
  bool PickResultsFolder(const std::string& key_path, const std::string& prompt);
  bool PickCompareFolders(const std::string& key_path);
  const std::string& GetOldFolder() const { return m_old_folder; }
  const std::string& GetNewFolder() const { return m_new_folder; }
  const std::string& GetResultsFolder() const { return m_results_folder; }

  // -- Runs
  void WriteResults(const std::string& extension);
  // False when nothing was compared or the workbook could not be written.
  bool CompareFolders(const std::string& main_extension, const std::vector<std::string>& compared_extensions,
                      const std::vector<std::string>& numbered_families);
  // Equal when both files can be read and their CRCs after the lines to skip
  // agree; a file that cannot be read differs from everything.
  bool CompareFileCrc(const std::string& old_path, const std::string& new_path, const std::string& extension) const;

  // The progress window of the loop that runs now; null between runs.
  QProgressDialog* GetProgress() const { return m_progress.get(); }

 protected:
  teskra::platform::Prompts& GetPrompts() const { return m_prompts; }

 private:
  void WriteResultsForFiles(const std::vector<std::string>& files);
  bool CompareFileList(const std::vector<std::string>& files);
  // The differing extensions of one model as " .tkx .tkr" run together.
  std::string DifferingExtensions(const std::string& old_file, const std::string& new_file) const;
  void BeginProgress(const std::string& text, int count);
  // Moves the bar and lets the window answer; false once cancelled.
  bool StepProgress(int index);
  void Message(const std::string& text) const;

  teskra::platform::Prompts& m_prompts;
  teskra::platform::Shell& m_shell;
  QWidget* m_parent;
  std::unique_ptr<QProgressDialog> m_progress;
  std::string m_main_extension;
  std::vector<std::string> m_compared_extensions;
  std::vector<std::string> m_numbered_families;
  std::string m_old_folder;
  std::string m_new_folder;
  std::string m_results_folder;
};
