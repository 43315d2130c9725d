#include "model/support_pressure_entity.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "drawing/polygon.h"
#include "foundation/geometry/tolerance.h"
#include "model/checked_index.h"

CEnt_SupportPressure::CEnt_SupportPressure()
{
    SetTypeId(kTypeSupportPressures);
    SetDrawLevel(kDrawLevelSupportPressures);
    SetExtentKind(kExtentsAlwaysDrawn);
    SetEditable(true);
}

void CEnt_SupportPressure::SetSection(const CPolygon* section, bool rebuild)
{
    m_section = section;
    if (rebuild)
        RebuildVertexTable();
}

bool CEnt_SupportPressure::GetTraction(int i, CTraction& out) const
{
    const CTraction* traction = ElementAt(m_tractions, i);
    if (traction)
        out = *traction;
    return traction != nullptr;
}

void CEnt_SupportPressure::SetTractions(const CTractionArray& tractions)
{
    m_tractions = tractions;
    for (CTraction& traction : m_tractions)
        traction.SetComplete(true);
    m_current = -1;
    m_hover = -1;
}

bool CEnt_SupportPressure::AddWholePerimeterTraction(double pressure, bool passive)
{
    if (!m_tractions.empty())
        return false;
    CTraction traction;
    traction.SetPressure(pressure);
    traction.SetPassive(passive);
    traction.SetComplete(true);
    traction.SetStartAnchor({0, 0.0});
    traction.SetEndAnchor({0, 0.0});
    if (m_section)
        traction.UpdatePointsFromAnchors(*m_section);
    m_tractions.push_back(traction);
    RebuildPressureTable();
    return true;
}

void CEnt_SupportPressure::DeleteTraction(int i)
{
    if (ElementAt(m_tractions, i))
        m_tractions.erase(m_tractions.begin() + i);
    m_current = -1;
    m_hover = -1;
    RebuildPressureTable();
}

void CEnt_SupportPressure::DeleteSelectedTractions()
{
    std::erase_if(m_tractions, [](const CTraction& traction) { return traction.IsSelected(); });
    m_current = -1;
    m_hover = -1;
    RebuildPressureTable();
}

void CEnt_SupportPressure::DeleteAllTractions()
{
    m_tractions.clear();
    RebuildPressureTable();
}

void CEnt_SupportPressure::ClearSelection()
{
    m_hover = -1;
    for (CTraction& traction : m_tractions)
        traction.SetSelected(false);
}

void CEnt_SupportPressure::UpdateToSection()
{
    RebuildVertexTable();
    if (m_section) {
        for (CTraction& traction : m_tractions)
            traction.UpdatePointsFromAnchors(*m_section);
    }
    RebuildPressureTable();
}

void CEnt_SupportPressure::OnSectionVertexInserted(int index, int last, double split)
{
    for (CTraction& traction : m_tractions)
        traction.OnVertexInserted(index, last, split);
    UpdateToSection();
}

bool CEnt_SupportPressure::OnSectionVertexDeleted(int index, int last)
{
    bool removed = false;
    for (int i = GetTractionCount() - 1; i >= 0; --i) {
        if (m_tractions[static_cast<size_t>(i)].OnVertexDeleted(index, last)) {
            m_tractions.erase(m_tractions.begin() + i);
            removed = true;
        }
    }
    UpdateToSection();
    return removed;
}

void CEnt_SupportPressure::RebuildVertexTable()
{
    m_vertices.clear();
    ResetExtents();
    if (!m_section || m_section->GetVertexCount() == 0)
        return;
    m_vertices = BuildPerimeterVertexTable(*m_section);
    SetExtents(m_section->GetLeft(), m_section->GetTop(), m_section->GetRight(), m_section->GetBottom());
}

void CEnt_SupportPressure::RebuildPressureTable()
{
    std::vector<CPerimeterItemEnds> items;
    for (const CTraction& traction : m_tractions) {
        CPerimeterItemEnds item{traction.GetStartAnchor(), traction.GetEndAnchor(), traction.GetStartPoint(),
                                traction.GetEndPoint(), traction.IsComplete()};
        // Among several pressures one of no length covers nothing; alone it
        // covers the whole perimeter.
        if (m_tractions.size() > 1 && IsSamePoint2D(item.start_point, item.end_point))
            item.counts = false;
        items.push_back(item);
    }
    m_table = BuildPerimeterPointTable(m_vertices, items);
    for (CPerimeterPoint& record : m_table)
        record.factor = 1.0;
    ApplyRelativeMagnitudes();
}

void CEnt_SupportPressure::ApplyRelativeMagnitudes()
{
    double largest = -DBL_MAX;
    for (const CTraction& traction : m_tractions)
        largest = std::max(largest, std::fabs(traction.GetPressure()));
    for (size_t j = 0; j + 1 < m_table.size(); ++j) {
        const CTraction* traction = ElementAt(m_tractions, GetStretchTraction(static_cast<int>(j)));
        // With every pressure zero the arrows keep their full size rather
        // than dividing zero by zero.
        if (traction)
            m_table[j].factor = largest > 0.0 ? std::fabs(traction->GetPressure()) / largest : 1.0;
    }
}

int CEnt_SupportPressure::GetStretchTraction(int j) const
{
    if (j < 0 || j + 1 >= static_cast<int>(m_table.size()))
        return -1;
    const std::vector<int>& payload = m_table[static_cast<size_t>(j)].payload;
    return payload.empty() ? -1 : payload.back();
}

void CEnt_SupportPressure::GetExtraPerimeterPoints(CPoint2DArray& points, std::vector<int>& segments,
                                                   std::vector<double>& fractions) const
{
    for (size_t j = 0; j + 1 < m_table.size(); ++j) {
        const CPerimeterPoint& record = m_table[j];
        if (record.anchor.fraction > 0.0) {
            points.push_back(record.point);
            segments.push_back(record.anchor.segment);
            fractions.push_back(record.anchor.fraction);
        }
    }
}

void CEnt_SupportPressure::GetPressureStretches(CPoint2DArray& starts, CPoint2DArray& ends,
                                                std::vector<double>& pressures,
                                                std::vector<unsigned char>& passive) const
{
    starts.clear();
    ends.clear();
    pressures.clear();
    passive.clear();
    for (size_t j = 0; j + 1 < m_table.size(); ++j) {
        const CTraction* traction = ElementAt(m_tractions, GetStretchTraction(static_cast<int>(j)));
        if (!traction)
            continue;
        starts.push_back(m_table[j].point);
        ends.push_back(m_table[j + 1].point);
        pressures.push_back(traction->GetPressure());
        passive.push_back(traction->IsPassive() ? 1 : 0);
    }
}

void CEnt_SupportPressure::CopyFrom(const CEntity& other)
{
    CEntity::CopyFrom(other);
    const auto* source = dynamic_cast<const CEnt_SupportPressure*>(&other);
    if (!source)
        return;
    m_current = source->m_current;
    m_hover = source->m_hover;
    m_message = source->m_message;
    m_tractions = source->m_tractions;
    m_vertices = source->m_vertices;
    m_table = source->m_table;
    m_section = source->m_section;
}
