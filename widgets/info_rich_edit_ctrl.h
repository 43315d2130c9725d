#pragma once

#include <string>

#include "document/rtf_text.h"
#include "widgets/printable_rich_edit.h"

// The report control of printed page layouts: the report writer's paragraphs
// gather in an RTF buffer until the flush loads them, kept until the next begin.
class CInfoRichEditCtrl : public CPrintableRichEdit, public IReportRtfOutput {
    Q_OBJECT
public:
    explicit CInfoRichEditCtrl(QWidget* parent = nullptr) : CPrintableRichEdit(parent) {}

    void BeginRtf() { m_rtf.Begin(); }
    void AddParagraph(const std::string& text, int points, int indent, bool bold, bool italic,
                      bool underline) override
    {
        m_rtf.AddParagraph(text, points, indent, bold, italic, underline);
    }
    // Ends the buffer and replaces the whole content by it.
    void FlushRtf();

    const std::string& GetRtf() const { return m_rtf.GetText(); }

private:
    CReportRtfBuffer m_rtf;
};
