/*
 * Turns a model into a text listing of its wedge information and compares two such listings line
 * by line. WriteResultsForFile puts the listing beside the model, and CompareResultFiles looks for
 * it under the same name, so it has to be written first. Differing lines go to the sheet through
 * the writer.
 */
#include "app/wedge_results_compare_tool.h"

#include <strings.h>

#include "app/cell_range.h"
#include "app/excel_writer.h"
#include "document/headless_document_host.h"
#include "document/scene/wedges_entity.h"
#include "document/teskra_doc.h"
#include "foundation/files/file_name_helpers.h"
#include "foundation/report/report.h"
#include "platform/atomic_file.h"
#include "platform/file_input_stream.h"

namespace {

constexpr int kOldLineColumn = 4;
constexpr int kHeaderColumn = 5;

// One item a line lets the comparison single out one changed value; a blank line ends the listing.
std::string ListingText(const CReportSection& section) {
  std::string text;
  for (int row = 0; row <= section.GetLastRowIndex(); ++row) {
    for (const CReportItem& item : section.GetRow(row)) text += item.GetText() + "\n";
  }
  return text + "\n";
}

}  // namespace

// Case does not matter: "tkx" and "TKX" both give 2, other extensions 0.
int CWedgeResultsCompareTool::LinesToSkip(const std::string& extension) const {
  return strcasecmp(extension.c_str(), kModelExtension) == 0 ? 2 : 0;
}

bool CWedgeResultsCompareTool::CompareResultFiles(const std::string& old_path, const std::string& new_path,
                                                  CExcelWriter& writer, CCellRange& cursor) {
  teskra::platform::FileInputStream old_file(ReplaceFileExtension(old_path, kResultsExtension));
  teskra::platform::FileInputStream new_file(ReplaceFileExtension(new_path, kResultsExtension));
  const int row = cursor.m_row1;
  // This returns true as well: the failure shows only as text in the sheet, and the cursor stays
  // put.
  if (!old_file.is_open() || !new_file.is_open()) {
    writer.WriteText("Error Opening Files", CCellRange(row, kOldLineColumn));
    return true;
  }
  std::string header;
  std::string old_line;
  std::string new_line;
  while (GetTextLine(old_file, old_line) && GetTextLine(new_file, new_line)) {
    // Taken before the comparison, so a differing heading is labelled with itself; both labels use
    // the old listing's heading.
    if (old_line.find("wedge [") != std::string::npos) header = old_line;
    if (old_line == new_line) continue;
    // From row 5 the cursor goes to 7 and the pair fills rows 8 and 9; the next pair fills 10 and
    // 11.
    cursor.MoveDown(2);
    const int old_row = cursor.m_row1 + 1;
    writer.WriteText(old_line, CCellRange(old_row, kOldLineColumn));
    writer.WriteText(new_line, CCellRange(old_row + 1, kOldLineColumn));
    writer.WriteText("Old: " + header, CCellRange(old_row, kHeaderColumn));
    writer.WriteText("New: " + header, CCellRange(old_row + 1, kHeaderColumn));
  }
  return true;
}

void CWedgeResultsCompareTool::WriteResultsForFile(const std::string& model_path) {
  CHeadlessDocumentHost host;
  CTeskraDoc document(host);
  if (!document.OnOpenDocument(model_path) || document.GetWedges() == nullptr) return;
  CReport report(&document.GetContent().project_settings.GetUnitSystem(),
                 &document.GetDisplayOptions().m_decimal_places);
  document.GetWedges()->WriteInfoSummary(report);
  const CReportSection* section = report.FindSection(kReportSectionWedgeInformation);
  if (section == nullptr) return;
  teskra::platform::WriteFileAtomically(ReplaceFileExtension(model_path, kResultsExtension), ListingText(*section));
}
