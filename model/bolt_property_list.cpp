/*
 * Keeps the bolt properties and the force diagrams, which user-defined bolts name by position.
 * Because those references are plain indices, removing a diagram also renumbers the ones held in
 * the properties. Lookups go through a checked index, so a bad one yields false or null.
 */
#include "model/bolt_property_list.h"

#include <algorithm>
#include <memory>

#include "foundation/report/report.h"
#include "foundation/text/printf_text.h"
#include "model/checked_index.h"

CBoltPropertyList::CBoltPropertyList()
{
    SetDefaults(1);
}

void CBoltPropertyList::SetDefaults(int unitSystem)
{
    m_properties.clear();
    CBoltProperty property(unitSystem);
    property.SetName(FormatText("Bolt Property %d", 1));
    m_properties.push_back(property);
}

void CBoltPropertyList::SetSize(int count)
{
    // A negative count is raised to zero first, as the cast would otherwise turn it into a huge
    // size.
    m_properties.resize(static_cast<size_t>(std::max(count, 0)), CBoltProperty(1));
}

bool CBoltPropertyList::GetForceDiagramPoints(int index, CBoltForceDiagram& diagram) const
{
    const CBoltForceDiagram* found = ElementAt(m_diagrams, index);
    if (!found)
        return false;
    diagram = *found;
    return true;
}

bool CBoltPropertyList::SetForceDiagram(int index, const CBoltForceDiagram& diagram)
{
    CBoltForceDiagram* found = ElementAt(m_diagrams, index);
    if (!found)
        return false;
    *found = diagram;
    return true;
}

bool CBoltPropertyList::RemoveForceDiagram(int index)
{
    // The index must be checked before the erase, which is undefined for a position outside the
    // array.
    if (!ElementAt(m_diagrams, index))
        return false;
    m_diagrams.erase(m_diagrams.begin() + index);
    // Without this a user-defined bolt would silently take the next diagram's
    // capacities.
    for (CBoltProperty& property : m_properties) {
        // The set is updated whatever the property's current type, so the reference is still right
        // if the type is switched to user-defined later. Removing diagram 1 turns the ids 0, 1, 2
        // and 3 into 0, -1, 1 and 2, while an id of -1 stays as it is.
        CUserDefinedBoltParams& params = property.GetUserDefined();
        const int id = params.GetBoltForceDiagramId();
        if (id == index)
            params.SetBoltForceDiagramId(-1);
        else if (id > index)
            params.SetBoltForceDiagramId(id - 1);
    }
    return true;
}

const CBoltForceDiagram* CBoltPropertyList::GetForceDiagram(int index) const
{
    return ElementAt(m_diagrams, index);
}

int CBoltPropertyList::CountForceDiagramPoints() const
{
    std::size_t points = 0;
    for (const CBoltForceDiagram& diagram : m_diagrams)
        points += diagram.points.size();
    return static_cast<int>(points);
}

void CBoltPropertyList::AddToInfoReport(CReport& report) const
{
    // Ownership of the section passes to the report, and the lines are added through the pointer
    // it returns.
    CReportSection* section = report.AddSection(std::make_unique<CReportSection>(kReportSectionBoltProperties));
    section->AddLine(kReportFormatHeading, "Bolt Properties");
    CReportIndent properties(section);
    for (const CBoltProperty& property : m_properties) {
        section->AddBlankLine();
        section->AddLine(kReportFormatSubHeading, property.GetName());
        CReportIndent details(section);
        property.AddToInfoReport(report, *section, this);
    }
}
