/*
 * Collects lines into rows and flattens them to indented text. A line copies the indent level when
 * it is added, so later level changes leave it where it is. CReportIndent pairs Indent with
 * Unindent for a scope.
 */
#include "foundation/report/report_section.h"

#include "foundation/text/printf_text.h"

std::string IndentText(int n)
{
    return n > 0 ? std::string(2 * static_cast<std::size_t>(n), ' ') : std::string();
}

void CReportSection::Clear()
{
    m_rows.clear();
    m_indentLevel = 0;
}

void CReportSection::AddLine(int formatCode, const std::string& text)
{
    // Calling back() on an empty vector is undefined, so a fresh or cleared section gets its first
    // row here.
    if (m_rows.empty())
        NewRow();
    m_rows.back().emplace_back(formatCode, text, m_indentLevel);
}

void CReportSection::AddFormattedLine(int formatCode, const char* format, ...)
{
    std::va_list args;
    va_start(args, format);
    std::string text = FormatTextV(format, args);
    va_end(args);
    AddLine(formatCode, text);
}

void CReportSection::AddBlankLine()
{
    AddLine(kReportFormatText, std::string());
}

void CReportSection::NewRow()
{
    m_rows.emplace_back();
}

int CReportSection::Unindent()
{
    if (m_indentLevel > 0)
        --m_indentLevel;
    return m_indentLevel;
}

CReportIndent CReportSection::BeginIndent()
{
    return CReportIndent(this);
}

std::string CReportSection::FormatAsText() const
{
    std::string text;
    for (const Row& row : m_rows) {
        for (const CReportLine& line : row) {
            // The break goes before a line, not after it, so "A", "", "B" at level 0 gives "A\nB".
            if (!text.empty() && !line.GetText().empty())
                text += '\n';
            text += IndentText(line.GetIndentLevel());
            text += line.GetText();
        }
    }
    return text;
}

CReportIndent::CReportIndent(CReportSection* section) : m_section(section)
{
    if (!m_section)
        return;
    m_levelAtEntry = m_section->GetIndentLevel();
    m_section->Indent();
}

CReportIndent::~CReportIndent()
{
    // Steps down one level instead of restoring m_levelAtEntry, so other level changes made inside
    // the scope persist.
    if (m_section)
        m_section->Unindent();
}
