/*
 * The constructor calls SetDefaults, so a new list already holds one property of unit system 1.
 * Lookup by name is a linear search, and the fallback lookup only reinterprets its -1. The report
 * method writes the heading and leaves the lines to each property.
 */
#include "model/joint_property_list.h"

#include <algorithm>
#include <memory>

#include "foundation/report/report.h"

CJointPropertyList::CJointPropertyList()
{
    SetDefaults(1);
}

void CJointPropertyList::SetDefaults(int unitSystem)
{
    m_properties.clear();
    m_properties.emplace_back(0, unitSystem);
}

void CJointPropertyList::SetSize(int count, int unitSystem)
{
    // A negative count becomes 0 before the cast, as it would otherwise turn into a huge size_t.
    // Properties that stay keep their values.
    m_properties.resize(static_cast<size_t>(std::max(count, 0)), CJointProperty(0, unitSystem));
}

int CJointPropertyList::FindByName(const std::string& name) const
{
    if (name.empty())
        return -1;
    for (int i = 0; i < GetSize(); ++i) {
        if (m_properties[i].GetName() == name)
            return i;
    }
    return -1;
}

int CJointPropertyList::FindByNameOrFirst(const std::string& name) const
{
    // An empty list also gives 0, so the result is a valid index only while the list holds a
    // property.
    return std::max(FindByName(name), 0);
}

void CJointPropertyList::AddToReport(CReport& report) const
{
    CReportSection* section = report.AddSection(std::make_unique<CReportSection>(kReportSectionJointProperties));
    section->AddLine(kReportFormatHeading, "Joint Properties");
    CReportIndent properties(section);
    section->AddBlankLine();
    for (const CJointProperty& property : m_properties)
        property.AddToReport(*section, report);
}
