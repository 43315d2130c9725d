/*
 * Keeps the list of support pressures and, derived from it, a table of perimeter points in which
 * record j opens the stretch up to record j + 1 and lists the pressures on it. The stretch
 * queries, the arrow factors and the export to the analysis read that table and use its payload as
 * indices into the list. A change to the list therefore needs RebuildPressureTable before they are
 * called again.
 */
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
    // Each arrow runs from its point on the perimeter to its outer point,
    // which carries a slim head.
    m_arrows.SetAngle(13.0);
    m_arrows.SetLabelOffsets(true, 4, 4);
    m_arrows.SetProportions(0.18, 0.16, 1.0);
    m_arrows.SetHeadAtStart(false);
}

void CEnt_SupportPressure::SetSection(const CPolygon* section, bool rebuild)
{
    // Only the pointer is kept, so the section must stay alive for as long as it is set here.
    m_section = section;
    if (rebuild)
        RebuildVertexTable();
}

bool CEnt_SupportPressure::GetTraction(int i, CTraction& out) const
{
    const CTraction* traction = ElementAt(m_items, i);
    if (traction)
        out = *traction;
    return traction != nullptr;
}

void CEnt_SupportPressure::SetTractions(const CTractionArray& tractions)
{
    m_items = tractions;
    for (CTraction& traction : m_items)
        traction.SetComplete(true);
    // Both are indices into the list just replaced. The table holds such indices too and is not
    // rebuilt here.
    m_current = -1;
    m_hover = -1;
}

bool CEnt_SupportPressure::AddWholePerimeterTraction(double pressure, bool passive)
{
    if (!m_items.empty())
        return false;
    CTraction traction;
    traction.SetPressure(pressure);
    traction.SetPassive(passive);
    traction.SetComplete(true);
    // Both ends at the same anchor give a pressure of no length, which RebuildItemTable takes as
    // the whole perimeter while it is alone.
    traction.SetStartAnchor({0, 0.0});
    traction.SetEndAnchor({0, 0.0});
    if (m_section)
        traction.UpdatePointsFromAnchors(*m_section);
    m_items.push_back(traction);
    RebuildPressureTable();
    return true;
}

void CEnt_SupportPressure::RebuildItemTable()
{
    // Among several pressures one of no length covers nothing; alone it
    // covers the whole perimeter.
    const bool several = m_items.size() > 1;
    m_table = BuildPerimeterPointTable(m_vertices, ItemEnds([several](const CTraction& traction) {
        return traction.IsComplete() && !(several && IsSamePoint2D(traction.GetStartPoint(), traction.GetEndPoint()));
    }));
    for (CPerimeterPoint& record : m_table)
        record.factor = 1.0;
    // Comes last because it finds the pressure of a stretch through the new table. Uncovered
    // stretches keep the 1.0.
    ApplyRelativeMagnitudes();
}

void CEnt_SupportPressure::ApplyRelativeMagnitudes()
{
    // Signs are dropped: pressures of 50 and -200 give a largest of 200 and factors of 0.25 and
    // 1.0.
    double largest = -DBL_MAX;
    for (const CTraction& traction : m_items)
        largest = std::max(largest, std::fabs(traction.GetPressure()));
    for (size_t j = 0; j + 1 < m_table.size(); ++j) {
        const CTraction* traction = ElementAt(m_items, GetStretchTraction(static_cast<int>(j)));
        // With every pressure zero the arrows keep their full size rather
        // than dividing zero by zero.
        if (traction)
            m_table[j].factor = largest > 0.0 ? std::fabs(traction->GetPressure()) / largest : 1.0;
    }
}

int CEnt_SupportPressure::GetStretchTraction(int j) const
{
    // The last record only closes the perimeter: with 6 records the stretches are 0 to 4, and j =
    // 5 gives -1.
    if (j < 0 || j + 1 >= static_cast<int>(m_table.size()))
        return -1;
    const std::vector<int>& payload = m_table[static_cast<size_t>(j)].payload;
    return payload.empty() ? -1 : payload.back();
}

bool CEnt_SupportPressure::OverlapsAnother(int n) const
{
    if (m_items.size() < 2)
        return false;
    // The table cannot show this case, because RebuildItemTable leaves out pressures of no length
    // once there are several. Unset points are passed over so that two of them do not count as one
    // place.
    const bool whole_perimeter = std::any_of(m_items.begin(), m_items.end(), [](const CTraction& traction) {
        return !traction.GetStartPoint().IsUnset() && IsSamePoint2D(traction.GetStartPoint(), traction.GetEndPoint());
    });
    if (whole_perimeter)
        return true;
    for (std::size_t j = 0; j + 1 < m_table.size(); ++j) {
        const std::vector<int>& payload = m_table[j].payload;
        // A payload of {0, 2} is an overlap for pressures 0 and 2 but not for 1.
        if (payload.size() > 1 && std::find(payload.begin(), payload.end(), n) != payload.end())
            return true;
    }
    return false;
}

void CEnt_SupportPressure::GetPressureStretches(CPoint2DArray& starts, CPoint2DArray& ends,
                                                std::vector<double>& pressures,
                                                std::vector<unsigned char>& passive) const
{
    // The four arrays run in parallel with one entry per covered stretch, so a pressure that spans
    // two stretches gives two entries.
    starts.clear();
    ends.clear();
    pressures.clear();
    passive.clear();
    for (size_t j = 0; j + 1 < m_table.size(); ++j) {
        const CTraction* traction = ElementAt(m_items, GetStretchTraction(static_cast<int>(j)));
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
    // From an entity of another type only the base part is taken over.
    const auto* source = dynamic_cast<const CEnt_SupportPressure*>(&other);
    if (!source)
        return;
    CopyItemsFrom(*source);
    m_arrows = source->m_arrows;
}
