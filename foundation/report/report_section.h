#pragma once

#include <string>
#include <vector>

#include "foundation/report/report_line.h"

class CReportIndent;

// Section ids; the report keeps its sections in ascending id order.
inline constexpr int kReportSectionTooltip = -1;
inline constexpr int kReportSectionTitle = 0;
inline constexpr int kReportSectionDocumentName = 1;
inline constexpr int kReportSectionProjectSettings = 2;
inline constexpr int kReportSectionGeneralInput = 3;
inline constexpr int kReportSectionSeismic = 4;
inline constexpr int kReportSectionScaleWedges = 5;
inline constexpr int kReportSectionJointOrientations = 6;
inline constexpr int kReportSectionJointProperties = 7;
inline constexpr int kReportSectionBoltProperties = 8;
inline constexpr int kReportSectionShotcreteProperties = 9;
inline constexpr int kReportSectionSupportSummary = 10;
inline constexpr int kReportSectionWedgeInformation = 11;

// n times two blanks: the indentation of a report line.
std::string IndentText(int n);

// One section of a report: rows of lines, each line tagged with the indent
// level the section had when it was added.
class CReportSection {
public:
    using Row = std::vector<CReportLine>;

    explicit CReportSection(int sectionId) : m_sectionId(sectionId) {}
    virtual ~CReportSection() = default;

    int GetSectionId() const { return m_sectionId; }

    void Clear();
    // Appends to the last row, creating the first row when there is none.
    void AddLine(int formatCode, const std::string& text);
    // The compiler checks the arguments against the format, which must be a
    // literal of our own: user text goes in through "%s" or AddLine.
    void AddFormattedLine(int formatCode, const char* format, ...) __attribute__((format(printf, 3, 4)));
    void AddBlankLine();
    void NewRow();

    void Indent() { ++m_indentLevel; }
    // Never goes below 0; returns the level reached.
    int Unindent();
    int GetIndentLevel() const { return m_indentLevel; }
    CReportIndent BeginIndent();

    int GetLastRowIndex() const { return static_cast<int>(m_rows.size()) - 1; }
    const Row& GetRow(int index) const { return m_rows[static_cast<std::size_t>(index)]; }

    // Lines joined by line feeds, each led by its indentation; an empty line
    // adds its indentation but no break of its own.
    std::string FormatAsText() const;

private:
    std::vector<Row> m_rows;
    int m_sectionId;
    int m_indentLevel = 0;
};

// Raises a section's indent level for the life of the scope.
class CReportIndent {
public:
    explicit CReportIndent(CReportSection* section);
    ~CReportIndent();

    CReportIndent(const CReportIndent&) = delete;
    CReportIndent& operator=(const CReportIndent&) = delete;

    int GetLevelAtEntry() const { return m_levelAtEntry; }

private:
    CReportSection* m_section;
    int m_levelAtEntry = 0;
};
