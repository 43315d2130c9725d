#include "model/joint_property_list.h"

#include <algorithm>
#include <memory>

#include "foundation/report/report.h"
#include "model/checked_index.h"

CJointPropertyList::CJointPropertyList()
{
    SetDefaults(1);
}

void CJointPropertyList::SetDefaults(int unitSystem)
{
    m_properties.clear();
    m_properties.emplace_back(0, unitSystem);
}

void CJointPropertyList::SetUnitDefaults(int unitSystem)
{
    for (CJointProperty& property : m_properties)
        property.SetUnitDefaults(unitSystem);
}

void CJointPropertyList::SetSize(int count)
{
    m_properties.resize(static_cast<size_t>(std::max(count, 0)), CJointProperty(0, 1));
}

void CJointPropertyList::RemoveAt(int index)
{
    if (index >= 0 && index < GetSize())
        m_properties.erase(m_properties.begin() + index);
}

const CJointProperty* CJointPropertyList::GetProperty(int index) const
{
    return ElementAt(m_properties, index);
}

CJointProperty* CJointPropertyList::GetProperty(int index)
{
    return ElementAt(m_properties, index);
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
    return std::max(FindByName(name), 0);
}

bool CJointPropertyList::IsEqual(const CJointPropertyList& other) const
{
    return std::equal(m_properties.begin(), m_properties.end(), other.m_properties.begin(),
                      other.m_properties.end(),
                      [](const CJointProperty& a, const CJointProperty& b) { return a.IsEqual(b); });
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
