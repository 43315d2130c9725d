#pragma once

#include <string>
#include <vector>

#include "foundation/report/report.h"
#include "foundation/report/report_section.h"

// A section's lines as the report shows them, one string per line: two blanks
// per indent level, then the text; blank lines stay as empty strings (with
// their indentation) so the layout is compared line for line.
inline std::vector<std::string> SectionLines(const CReportSection& section)
{
    std::vector<std::string> lines;
    for (int r = 0; r <= section.GetLastRowIndex(); ++r) {
        for (const CReportLine& line : section.GetRow(r))
            lines.push_back(IndentText(line.GetIndentLevel()) + line.GetText());
    }
    return lines;
}

// The format code of every line, in order.
inline std::vector<int> SectionFormats(const CReportSection& section)
{
    std::vector<int> codes;
    for (int r = 0; r <= section.GetLastRowIndex(); ++r) {
        for (const CReportLine& line : section.GetRow(r))
            codes.push_back(line.GetFormatCode());
    }
    return codes;
}
