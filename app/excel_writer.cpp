/*
 * Collects the cells of a one-sheet report in memory and turns them into an .xlsx file through
 * libxlsxwriter. Start asks for the path, empties the cell and width maps and writes an empty
 * workbook there; the write methods then change just the cell map, through ForEachCell.
 * SetUserControl(true) runs WriteWorkbook again with the collected cells and passes the file to
 * the shell. Widths come from the cells present at the time, so AutoFitColumns belongs after the
 * texts.
 */
#include "app/excel_writer.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

#include <xlsxwriter.h>

#include "platform/atomic_file.h"
#include "platform/page_hand_over.h"
#include "platform/prompts.h"
#include "platform/shell.h"
#include "platform_qt/qt_shell.h"

namespace {

// Excel's default palette, colour index 1 to 56.
constexpr std::array<int, 56> kPalette = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x800000, 0x008000,
    0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080, 0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF,
    0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF, 0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000,
    0x008080, 0x0000FF, 0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696, 0x003366, 0x339966,
    0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333,
};

// A double quote inside a formula's string literal is written twice: 5" pipe becomes 5"" pipe.
std::string DoubledQuotes(const std::string& text) {
  std::string result;
  for (char c : text) {
    result += c;
    if (c == '"') result += '"';
  }
  return result;
}

// Characters, not bytes, of a UTF-8 text.
std::size_t CharacterCount(const std::string& text) {
  // Continuation bytes of UTF-8 have the form 10xxxxxx and are left out, so é (C3 A9) counts as
  // one.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// A temporary name beside the target for the workbook being built, of the
// form every replacement's temporary file has: libxlsxwriter writes only to
// a named file, whose bytes then replace the target in one step.
std::string TemporaryPathBeside(const std::string& target) {
  return (std::filesystem::path(target).parent_path() / teskra::platform::AtomicWriteTempName(target)).string();
}

}  // namespace

CExcelWriter::CExcelWriter(teskra::platform::Prompts& prompts, teskra::platform::Shell& shell)
    : m_prompts(prompts), m_shell(shell) {}

CExcelWriter::~CExcelWriter() = default;

// Indices count from 1 and the table from 0: index 3 reads kPalette[2], 0xFF0000. Index 0 gives
// -1, which WriteWorkbook takes as no fill.
int CExcelWriter::PaletteColour(int colour_index) {
  if (colour_index < 1 || colour_index > kMaxColourIndex) return -1;
  return kPalette[static_cast<std::size_t>(colour_index - 1)];
}

bool CExcelWriter::Start(const std::string& proposed_path) {
  const std::filesystem::path proposed(proposed_path);
  teskra::platform::FilePromptRequest request;
  request.title = "Save the Comparison";
  request.folder = proposed.parent_path().string();
  request.file_name = proposed.filename().string();
  request.filters = {{"Excel Workbook (*.xlsx)", {"*.xlsx"}}};
  request.default_extension = "xlsx";
  const auto choice = m_prompts.PromptSaveFile(request);
  if (!choice) return false;
  m_path = choice->path;
  // Cells and widths of an earlier report go before the first write, so that write makes an empty
  // sheet; anything written before Start is lost. An unwritable path shows up here, before the
  // report is filled in.
  m_cells.clear();
  m_column_widths.clear();
  if (!WriteWorkbook(m_path)) {
    ReportUnwritable();
    return false;
  }
  m_started = true;
  return true;
}

bool CExcelWriter::SetUserControl(bool user_control) {
  if (!user_control || !m_started) return false;
  // Cleared before the write, so one Start allows one hand-over: a second call returns false, also
  // after a failed write.
  m_started = false;
  if (!WriteWorkbook(m_path)) {
    ReportUnwritable();
    return false;
  }
  // The workbook is written; a desktop that cannot show it is only told.
  m_shell.OpenUrl(LocalFileUrl(m_path), m_show_messages ? teskra::platform::TellWhenHandOverFails(
                                                              m_prompts, {"Opening the workbook " + m_path})
                                                        : teskra::platform::StartReport{});
  return true;
}

void CExcelWriter::ReportUnwritable() const {
  if (!m_show_messages) return;
  teskra::platform::MessageRequest message;
  message.text = "Unable to write the workbook " + m_path;
  message.icon = teskra::platform::MessageIcon::Error;
  m_prompts.ShowMessage(message);
}

// The two corners may come in either order, and an unset range does nothing. Indexing the map
// creates a missing cell as Empty, so a fill can be set on a cell that has no text.
template <typename Change>
void CExcelWriter::ForEachCell(const CCellRange& range, Change change) {
  if (!range.IsSet()) return;
  for (int row = std::min(range.m_row1, range.m_row2); row <= std::max(range.m_row1, range.m_row2); ++row) {
    for (int column = std::min(range.m_column1, range.m_column2); column <= std::max(range.m_column1, range.m_column2);
         ++column) {
      change(m_cells[{row, column}]);
    }
  }
}

// Replaces the content of each cell in the range but leaves its colour index, so texts and fills
// can be set in either order.
void CExcelWriter::WriteText(const std::string& text, const CCellRange& range) {
  ForEachCell(range, [&](Cell& cell) {
    cell.kind = Cell::Kind::Text;
    cell.value = cell.shown = text;
  });
}

// The caller's range is moved after the write, so repeated calls with the same range write one row
// below the other.
void CExcelWriter::WriteTextMoveDown(const std::string& text, CCellRange& range) {
  WriteText(text, range);
  range.MoveDown(1);
}

void CExcelWriter::WriteFormula(const std::string& formula, const CCellRange& range) {
  ForEachCell(range, [&](Cell& cell) {
    cell.kind = Cell::Kind::Formula;
    cell.value = cell.shown = formula;
  });
}

void CExcelWriter::WriteHyperlink(const std::string& target, const std::string& label, const CCellRange& range) {
  WriteFormula("=HYPERLINK(\"" + DoubledQuotes(target) + "\", \"" + DoubledQuotes(label) + "\")", range);
  // Has to follow WriteFormula, which sets shown to the whole formula; with the label there
  // instead, AutoFitColumns sizes the column by what the reader sees.
  ForEachCell(range, [&](Cell& cell) { cell.shown = label; });
}

void CExcelWriter::SetInteriorColour(int colour_index, const CCellRange& range) {
  if (colour_index < 0 || colour_index > kMaxColourIndex) return;
  ForEachCell(range, [&](Cell& cell) { cell.colour_index = colour_index; });
}

// A column without text in these rows keeps its width. With a longest text of 12 characters the
// width becomes 13.0. Texts in rows outside the range are not measured.
void CExcelWriter::AutoFitColumns(const CCellRange& range) {
  if (!range.IsSet()) return;
  const int first_row = std::min(range.m_row1, range.m_row2);
  const int last_row = std::max(range.m_row1, range.m_row2);
  for (int column = std::min(range.m_column1, range.m_column2); column <= std::max(range.m_column1, range.m_column2);
       ++column) {
    std::size_t longest = 0;
    for (const auto& [at, cell] : m_cells) {
      if (at.second == column && at.first >= first_row && at.first <= last_row)
        longest = std::max(longest, CharacterCount(cell.shown));
    }
    // A character of the default font is one unit; a little more keeps the
    // text clear of the next column's.
    if (longest > 0) m_column_widths[column] = static_cast<double>(longest) + 1.0;
  }
}

// Builds the workbook from the two maps under the temporary name; the target is touched in the
// last step alone, so a failure before that leaves its old content.
bool CExcelWriter::WriteWorkbook(const std::string& path) const {
  const std::string temporary = TemporaryPathBeside(path);
  lxw_workbook* workbook = workbook_new(temporary.c_str());
  if (workbook == nullptr) return false;
  lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
  std::map<int, lxw_format*> fills;
  const auto fill = [&](int colour_index) -> lxw_format* {
    const int colour = PaletteColour(colour_index);
    if (colour < 0) return nullptr;
    // A reference into the map, so the assignment below stores the new format and later cells of
    // that colour share it. The workbook owns the formats and frees them when it closes.
    lxw_format*& format = fills[colour_index];
    if (format == nullptr) {
      format = workbook_add_format(workbook);
      format_set_pattern(format, LXW_PATTERN_SOLID);
      format_set_bg_color(format, static_cast<lxw_color_t>(colour));
    }
    return format;
  };
  bool written = sheet != nullptr;
  for (const auto& [at, cell] : m_cells) {
    if (!written) break;
    // The maps count rows and columns from 1, libxlsxwriter from 0: (1, 1) becomes (0, 0), cell
    // A1.
    const auto row = static_cast<lxw_row_t>(at.first - 1);
    const auto column = static_cast<lxw_col_t>(at.second - 1);
    lxw_format* format = fill(cell.colour_index);
    lxw_error error = LXW_NO_ERROR;
    switch (cell.kind) {
      case Cell::Kind::Text: error = worksheet_write_string(sheet, row, column, cell.value.c_str(), format); break;
      case Cell::Kind::Formula:
        // The last argument is the result stored with the formula, which a program shows until it
        // recalculates; for a hyperlink that is the label.
        error = worksheet_write_formula_str(sheet, row, column, cell.value.c_str(), format, cell.shown.c_str());
        break;
      case Cell::Kind::Empty: error = worksheet_write_blank(sheet, row, column, format); break;
    }
    written = error == LXW_NO_ERROR;
  }
  for (const auto& [column, width] : m_column_widths) {
    if (written) {
      const auto index = static_cast<lxw_col_t>(column - 1);
      written = worksheet_set_column(sheet, index, index, width, nullptr) == LXW_NO_ERROR;
    }
  }
  // Runs after a failed cell too, because closing is also what frees the workbook; the file's
  // bytes are written here, so its result counts as much as the cells' do.
  const bool closed = workbook_close(workbook) == LXW_NO_ERROR;
  std::error_code ignored;
  if (!written || !closed) {
    std::filesystem::remove(temporary, ignored);
    return false;
  }
  // The finished workbook replaces the file by the one routine every file
  // goes through, which keeps a link a link and the file's mode and group.
  const teskra::platform::FileRead finished = teskra::platform::ReadWholeFile(temporary);
  // The bytes are in memory by now, so the temporary file goes whether or not the read succeeded;
  // the error code overload keeps a failed removal from throwing.
  std::filesystem::remove(temporary, ignored);
  return finished.status == teskra::platform::FileRead::Status::Ok &&
         teskra::platform::WriteFileAtomically(path, finished.content);
}
