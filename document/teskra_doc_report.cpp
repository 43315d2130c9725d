/*
 * Builds the information report from the model's records and turns it into text. WriteInfoReport
 * has each record add its own part, then adds the header and the database summary.
 * FormatInfoReport works on a finished report and applies the viewer's filter, so hidden sections
 * are still in the report itself.
 */
#include <memory>

#include "document/scene/wedges_entity.h"
#include "document/teskra_doc.h"
#include "foundation/report/report.h"

namespace {

constexpr int kTitleSection = 0;
constexpr int kDocumentNameSection = 1;
// Line formats of the report view.
constexpr int kFormatText = 2;
constexpr int kFormatTitle = 3;
constexpr int kFormatHeading = 4;

} // namespace

void CTeskraDoc::WriteReportHeader(CReport& report) const
{
    // The report takes ownership of the section; the returned pointer is only for filling it.
    CReportSection* title = report.AddSection(std::make_unique<CReportSection>(kTitleSection));
    title->AddLine(kFormatTitle, "Teskra Analysis Information");
    CReportSection* name = report.AddSection(std::make_unique<CReportSection>(kDocumentNameSection));
    name->AddLine(kFormatHeading, "Document Name");
    name->Indent();
    name->AddBlankLine();
    name->AddLine(kFormatText, "File Name: " + GetTitle());
}

void CTeskraDoc::WriteInfoReport(CReport& report)
{
    m_content.project_settings.AddToInfoReport(report);
    m_content.joint_properties.AddToReport(report);
    m_content.shotcrete_properties.AddToInfoReport(report);
    m_content.seismic.AddToInfoReport(report);
    m_scale_wedges.AddToInfoReport(report, m_wedges, m_content.joint_sets);
    m_content.joint_sets.AddToReport(report);
    m_content.bolt_properties.AddToInfoReport(report);
    WriteReportHeader(report);
    m_database.WriteInfoSummary(report);
}

std::string CTeskraDoc::FormatInfoReport(const CReport& report) const
{
    // Done before the loop, which asks the filter about section ids.
    RegisterInfoViewerSections();
    std::string text;
    // The bound is the last index, not a count, hence <=.
    for (int i = 0; i <= report.GetLastSectionIndex(); ++i) {
        const CReportSection* section = report.GetSection(i);
        // The filter goes by section id, not by position i; a hidden section leaves no blank line.
        if (GetInfoViewerFilter().IsShown(section->GetSectionId()))
            text += section->FormatAsText() + "\n";
    }
    return text;
}
