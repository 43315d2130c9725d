/*
 * Walks a report section by section, row by row and line by line, and hands each shown line to the
 * chosen output as a styled paragraph. The format code alone picks size and emphasis through a
 * fixed table; the indent passes through unchanged. An output must be set before writing, or
 * WriteLine drops every paragraph.
 */
#include "document/report_rtf_writer.h"

#include "drawing/vtr_database.h"
#include "foundation/lists/info_filter_list.h"
#include "foundation/report/report.h"

namespace {

struct ParagraphStyle {
    int points;
    bool bold;
    bool italic;
    bool underline;
};

// Null for a format code the report view does not show.
const ParagraphStyle* StyleOf(int formatCode)
{
    // The styles are static so that the returned pointers stay valid after the call. Sizes are in
    // points; CReportRtfBuffer doubles them for RTF.
    static const ParagraphStyle kText{10, false, false, false};
    static const ParagraphStyle kTitle{18, true, true, false};
    static const ParagraphStyle kHeading{12, true, false, true};
    static const ParagraphStyle kSubHeading{10, false, false, true};
    static const ParagraphStyle kSummaryHeading{10, true, false, false};
    switch (formatCode) {
    case kReportFormatDefault:
    case kReportFormatText:
        return &kText;
    case kReportFormatTitle:
        return &kTitle;
    case kReportFormatHeading:
        return &kHeading;
    case kReportFormatSubHeading:
        return &kSubHeading;
    case kReportFormatSummaryHeading:
        return &kSummaryHeading;
    default:
        return nullptr;
    }
}

}  // namespace

void CReportRtfWriter::WriteReport(CReport* report, const CInfoFilterList* filter) const
{
    if (report == nullptr || filter == nullptr)
        return;
    // This comes before the loop so that the sections the database adds are filtered and written
    // like the others.
    if (m_database != nullptr)
        m_database->WriteInfoSummary(*report);
    for (int s = 0; s <= report->GetLastSectionIndex(); ++s) {
        const CReportSection* section = report->GetSection(s);
        if (!filter->IsShown(section->GetSectionId()))
            continue;
        for (int r = 0; r <= section->GetLastRowIndex(); ++r)
            for (const CReportLine& line : section->GetRow(r))
                WriteLine(line.GetText(), line.GetFormatCode(), line.GetIndentLevel());
        // A shown section that has no lines still gets this empty paragraph.
        WriteLine(std::string(), kReportFormatText, 0);
    }
}

void CReportRtfWriter::WriteLine(const std::string& text, int formatCode, int indent) const
{
    const ParagraphStyle* style = StyleOf(formatCode);
    IReportRtfOutput* output = Output();
    if (style == nullptr || output == nullptr)
        return;
    output->AddParagraph(text, style->points, indent, style->bold, style->italic, style->underline);
}
