#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/report/report_section.h"

class CUnitSystem;
class CDecimalPlaces;

// A document's information report: sections kept in ascending id order,
// filled by every report writer and rendered by the report view.
class CReport {
public:
    // Neither pointer is owned; writers take their labels and decimals from them.
    CReport(CUnitSystem* unitSystem, CDecimalPlaces* decimalPlaces)
        : m_unitSystem(unitSystem), m_decimalPlaces(decimalPlaces) {}
    virtual ~CReport() = default;

    CReport(const CReport&) = delete;
    CReport& operator=(const CReport&) = delete;

    // Inserts the section after every section whose id is not larger and
    // takes it over; returns it for the writer to fill (null when given null).
    CReportSection* AddSection(std::unique_ptr<CReportSection> section);
    CReportSection* FindSection(int sectionId) const;
    // Null when the index is out of range.
    CReportSection* GetSection(int index) const;
    int GetLastSectionIndex() const { return static_cast<int>(m_sections.size()) - 1; }

    // Every section as plain text in report order, each followed by one empty
    // line, as the report view lays them out.
    std::string FormatAsText() const;

    CUnitSystem* GetUnitSystem() const { return m_unitSystem; }
    CDecimalPlaces* GetDecimalPlaces() const { return m_decimalPlaces; }

private:
    CUnitSystem* m_unitSystem;
    CDecimalPlaces* m_decimalPlaces;
    std::vector<std::unique_ptr<CReportSection>> m_sections;
};
