#pragma once

#include <map>
#include <string>
#include <utility>

#include "app/cell_range.h"

namespace teskra::platform {
class Prompts;
class Shell;
}  // namespace teskra::platform

// Writes a report into a new .xlsx workbook of one sheet: texts, formulas,
// hyperlinks and fill colours by cell range, columns sized to their texts.
// The cells are kept until the workbook is handed to the user
// (SetUserControl(true)), which writes the file in one go beside its target
// and renames it over it, then opens it with the desktop's program.
//
// Calling order: SetShowMessages(true); Start(proposed path); writes;
// AutoFitColumns; SetUserControl(true). Nothing shows before the hand-over,
// so there is no separate step that makes the workbook visible.
class CExcelWriter {
 public:
  // Excel's default palette has 56 colours; index 0 clears the fill.
  static constexpr int kMaxColourIndex = 55;

  CExcelWriter(teskra::platform::Prompts& prompts, teskra::platform::Shell& shell);
  virtual ~CExcelWriter();
  CExcelWriter(const CExcelWriter&) = delete;
  CExcelWriter& operator=(const CExcelWriter&) = delete;

  void SetShowMessages(bool show) { m_show_messages = show; }
  // Asks where to save the workbook, proposing the given path, and makes the
  // file there (an empty workbook until it is handed over). False when the
  // user cancels or the file cannot be made ("Unable to write the workbook
  // <path>" when messages are shown).
  bool Start(const std::string& proposed_path);
  const std::string& GetPath() const { return m_path; }
  // With true: writes the workbook and opens it for the user. False when it
  // could not be written; a desktop that does not take it is told (with
  // messages on) once the shell knows.
  bool SetUserControl(bool user_control);

  void WriteText(const std::string& text, const CCellRange& range);
  void WriteTextMoveDown(const std::string& text, CCellRange& range);
  void WriteFormula(const std::string& formula, const CCellRange& range);
  // =HYPERLINK("target", "label"), double quotes in either doubled.
  void WriteHyperlink(const std::string& target, const std::string& label, const CCellRange& range);
  // An index outside 0..55 changes nothing.
  void SetInteriorColour(int colour_index, const CCellRange& range);
  // Each column of the range as wide as its longest text in the range's rows.
  void AutoFitColumns(const CCellRange& range);

  // The fill colour of a palette index as 0xRRGGBB; -1 for no fill.
  static int PaletteColour(int colour_index);

 private:
  struct Cell {
    enum class Kind { Empty, Text, Formula } kind = Kind::Empty;
    std::string value;  // the text, or the formula
    std::string shown;  // what the cell shows: the text, or a hyperlink's label
    int colour_index = 0;
  };

  template <typename Change>
  void ForEachCell(const CCellRange& range, Change change);
  bool WriteWorkbook(const std::string& path) const;
  void ReportUnwritable() const;

  teskra::platform::Prompts& m_prompts;
  teskra::platform::Shell& m_shell;
  bool m_show_messages = false;
  bool m_started = false;
  std::string m_path;
  std::map<std::pair<int, int>, Cell> m_cells;  // by (row, column)
  std::map<int, double> m_column_widths;        // by column, in characters
};
