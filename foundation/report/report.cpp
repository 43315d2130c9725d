/*
 * Keeps a report's sections sorted by id as they are added, so that finding, indexing and
 * rendering simply walk one ordered list.
 */
#include "foundation/report/report.h"

#include <algorithm>

CReportSection* CReport::AddSection(std::unique_ptr<CReportSection> section)
{
    if (!section)
        return nullptr;
    const int id = section->GetSectionId();
    // Stopping at the first larger id puts a section behind those with the same id: adding another
    // 3 to 1, 3, 7 gives 1, 3, 3, 7, and FindSection(3) still returns the earlier one.
    const auto larger = std::find_if(m_sections.begin(), m_sections.end(),
                                     [id](const auto& existing) { return existing->GetSectionId() > id; });
    return m_sections.insert(larger, std::move(section))->get();
}

CReportSection* CReport::FindSection(int sectionId) const
{
    for (const auto& section : m_sections) {
        if (section->GetSectionId() == sectionId)
            return section.get();
    }
    return nullptr;
}

CReportSection* CReport::GetSection(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_sections.size()))
        return nullptr;
    return m_sections[static_cast<std::size_t>(index)].get();
}

std::string CReport::FormatAsText() const
{
    std::string text;
    for (const auto& section : m_sections) {
        text += section->FormatAsText();
        text += "\n\n";
    }
    return text;
}
