#pragma once

#include <string>

#include "document/rtf_text.h"

class CInfoFilterList;
class CReport;
class CTeskraDoc;
class CVTRDatabase;

// Turns a report's sections into RTF paragraphs, one per report line, styled
// by the line's format code. Nothing it holds is owned; with both outputs set
// the viewer's is used.
class CReportRtfWriter {
public:
    void SetDatabase(const CVTRDatabase* database) { m_database = database; }
    void SetViewer(IReportRtfOutput* viewer) { m_viewer = viewer; }
    void SetDocument(const CTeskraDoc* document) { m_document = document; }
    void SetRichEdit(IReportRtfOutput* richEdit) { m_richEdit = richEdit; }

    // The database (when set) adds its entities' sections to the report
    // first; sections the filter hides write nothing, every other section is
    // followed by an empty line.
    void WriteReport(CReport* report, const CInfoFilterList* filter) const;
    // Format codes other than 1 to 6 write nothing.
    void WriteLine(const std::string& text, int formatCode, int indent) const;

private:
    IReportRtfOutput* Output() const { return m_viewer != nullptr ? m_viewer : m_richEdit; }

    const CVTRDatabase* m_database = nullptr;
    IReportRtfOutput* m_viewer = nullptr;
    const CTeskraDoc* m_document = nullptr;
    IReportRtfOutput* m_richEdit = nullptr;
};
