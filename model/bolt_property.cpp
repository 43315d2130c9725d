/*
 * Maps bolt type codes to their names and parameter sets, and answers questions that depend on the
 * current type. One table supplies the names and also decides which codes are accepted as a type.
 * The switch in GetTypeParams then picks the matching set, which the report uses for its lines.
 * All the sets exist side by side, so changing the type moves no data.
 */
#include "model/bolt_property.h"

#include "foundation/geometry/vector_ops.h"
#include "foundation/report/report_section.h"
#include "model/code_names.h"

namespace {

// Each row holds the code, the display name and the file name. A new type needs a row here and a
// case in GetTypeParams; with the row alone it would be accepted but have no parameter set.
const SCodeName kBoltTypes[] = {
    {kBoltMechanicallyAnchored, "Mechanically Anchored", "mechanically anchored"},
    {kBoltGroutedDowel, "Grouted Dowel", "grouted dowel"},
    {kBoltCableBolt, "Cable Bolt", "cable bolt"},
    {kBoltSplitSet, "Split Set", "split set"},
    {kBoltSwellex, "Swellex", "swellex"},
    {kBoltSimpleForce, "Simple Bolt Force", "simple bolt force"},
    {kBoltUserDefined, "User-Defined", "user-defined"},
};

// Callers may pass null when they don't need to know whether the lookup succeeded.
void SetFound(bool* found, bool value)
{
    if (found)
        *found = value;
}

} // namespace

CBoltProperty::CBoltProperty(int unitSystem)
    : m_mechanically_anchored(unitSystem), m_grouted_dowel(unitSystem), m_cable_bolt(unitSystem),
      m_split_set(unitSystem), m_swellex(unitSystem), m_simple_bolt_force(unitSystem),
      m_user_defined(unitSystem)
{
}

void CBoltProperty::SetType(int type)
{
    // An unknown code is ignored and the previous type stays.
    if (FindCodeName(kBoltTypes, type))
        m_type = type;
}

const CBoltTypeParams* CBoltProperty::GetTypeParams() const
{
    switch (m_type) {
    case kBoltMechanicallyAnchored:
        return &m_mechanically_anchored;
    case kBoltGroutedDowel:
        return &m_grouted_dowel;
    case kBoltCableBolt:
        return &m_cable_bolt;
    case kBoltSplitSet:
        return &m_split_set;
    case kBoltSwellex:
        return &m_swellex;
    case kBoltSimpleForce:
        return &m_simple_bolt_force;
    case kBoltUserDefined:
        return &m_user_defined;
    default:
        return nullptr;
    }
}

CBoltTypeParams* CBoltProperty::GetTypeParams()
{
    // The cast to const selects the other overload; without it this method would call itself
    // forever. Dropping const from the result is sound because this object is not const here.
    return const_cast<CBoltTypeParams*>(static_cast<const CBoltProperty*>(this)->GetTypeParams());
}

std::string CBoltProperty::GetTypeName(int type, bool display, bool* found)
{
    const SCodeName* entry = FindCodeName(kBoltTypes, type);
    SetFound(found, entry != nullptr);
    // The fallback row is in the table, so the entry is not null when it is read below.
    if (!entry)
        entry = FindCodeName(kBoltTypes, kBoltMechanicallyAnchored);
    return display ? entry->display : entry->file;
}

int CBoltProperty::ParseTypeName(const std::string& text, bool display, bool* found)
{
    const SCodeName* entry = MatchCodeName(kBoltTypes, text, display);
    SetFound(found, entry != nullptr);
    return entry ? entry->code : kBoltMechanicallyAnchored;
}

void CBoltProperty::SetUnitDefaults(int unitSystem)
{
    m_mechanically_anchored.SetUnitDefaults(unitSystem);
    m_grouted_dowel.SetUnitDefaults(unitSystem);
    m_cable_bolt.SetUnitDefaults(unitSystem);
    m_split_set.SetUnitDefaults(unitSystem);
    m_swellex.SetUnitDefaults(unitSystem);
    m_simple_bolt_force.SetUnitDefaults(unitSystem);
}

bool CBoltProperty::GetBondedPoint2D(const CPoint2D& collar, const CPoint2D& tip, CPoint2D& bonded) const
{
    if (m_type != kBoltGroutedDowel)
        return false;
    const double length = Distance2D(collar.x, collar.y, tip.x, tip.y);
    // The fraction is measured back from the tip. For a collar at (0, 0), a tip at (4, 0) and a
    // fraction of 0.25, the point is (4, 0) + (-4, 0) * 0.25 = (3, 0).
    bonded = tip + (collar - tip) * m_grouted_dowel.BondedFraction(length);
    return true;
}

bool CBoltProperty::GetBondedPoint3D(const CPoint3D& collar, const CPoint3D& tip, CPoint3D& bonded) const
{
    if (m_type != kBoltGroutedDowel)
        return false;
    const double length = Distance3D(collar, tip);
    bonded = tip + (collar - tip) * m_grouted_dowel.BondedFraction(length);
    return true;
}

void CBoltProperty::AddToInfoReport(CReport& report, CReportSection& section,
                                    const CBoltPropertyList* list) const
{
    section.AddFormattedLine(kReportFormatText, "Bolt Type: %s", GetTypeName(m_type, true).c_str());
    // A type without a parameter set gets the type line alone.
    if (const CBoltTypeParams* params = GetTypeParams())
        params->AddToInfoReport(report, section, list, m_type);
}
