#pragma once

#include <string>

// How the report view shows a line.
inline constexpr int kReportFormatDefault = 1;
inline constexpr int kReportFormatText = 2;
inline constexpr int kReportFormatTitle = 3;
inline constexpr int kReportFormatHeading = 4;
inline constexpr int kReportFormatSubHeading = 5;
inline constexpr int kReportFormatSummaryHeading = 6;

// One line of a report section.
class CReportLine {
public:
    CReportLine() = default;
    CReportLine(int formatCode, std::string text, int indentLevel)
        : m_formatCode(formatCode), m_indentLevel(indentLevel), m_text(std::move(text)) {}

    int GetFormatCode() const { return m_formatCode; }
    int GetIndentLevel() const { return m_indentLevel; }
    const std::string& GetText() const { return m_text; }

    bool operator==(const CReportLine&) const = default;

private:
    int m_formatCode = kReportFormatDefault;
    int m_indentLevel = 0;
    std::string m_text;
};

// The name the report's readers use for an entry of a row.
using CReportItem = CReportLine;
