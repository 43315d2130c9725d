/*
 * Turns a unit system code into the unit texts and labels printed beside numbers. A single table
 * holds the texts, and the lookups go through FindRow, which checks the code each time because the
 * class stores whatever code it is given. Compound units are joined from the force and length
 * texts, and the label getters wrap a unit in the prefix and suffix the object currently holds.
 */
#include "foundation/units/unit_system.h"

#include <cfloat>

namespace {

struct UnitSystemRow {
    const char* name;
    const char* description;
    const char* quantities;
    const char* length;
    const char* smallLength;
    const char* longForce;
    const char* shortForce;
    // Used for any form other than the two named ones.
    const char* otherForce;
    // Stress unit with a name of its own; null means force / area.
    const char* namedStress;
    // Factor from smallLength to length: 0.01 for cm to m, one twelfth for in to ft.
    double smallToLarge;
};

// The row order must follow the unit system codes, since FindRow uses the code less one as index:
// code 3 reads the third row, "Imperial tons".
constexpr UnitSystemRow kRows[] = {
    {"Metric Tonnes", "Metric, stress as tonnes/m2", "centimetres, metres, tonnes (1000 kg), tonnes/m3",
     "m", "cm", "tonnes", "t", "", nullptr, 0.01},
    {"Metric MPa", "Metric, stress as MPa", "centimetres, metres, MN, tonnes/m3",
     "m", "cm", "MN", "MN", "MN", "MPa", 0.01},
    {"Imperial tons", "Imperial, stress as tons/ft2", "inches, feet, short tons (2000 lb), short tons/ft3",
     "ft", "in", "tons", "t", "", nullptr, 0.08333333333333333},
    {"Imperial ksf", "Imperial, stress as ksf", "inches, feet, kips (1000 lb), kip/ft3",
     "ft", "in", "kips", "kips", "kips", "ksf", 0.08333333333333333},
};

const UnitSystemRow* FindRow(int type)
{
    if (!IsValidUnitSystemType(type))
        return nullptr;
    return &kRows[type - 1];
}

// The pointer to member picks the column, so one checked lookup serves them all. An unknown code
// gives an empty string.
std::string RowText(int type, const char* UnitSystemRow::*member)
{
    const UnitSystemRow* row = FindRow(type);
    return row ? row->*member : "";
}

} // namespace

// A plain range check, which holds only while the four codes stay consecutive.
bool IsValidUnitSystemType(int type)
{
    return type >= kUnitsMetricTonnes && type <= kUnitsImperialKsf;
}

std::string UnitSystemName(int type) { return RowText(type, &UnitSystemRow::name); }
std::string UnitSystemDescription(int type) { return RowText(type, &UnitSystemRow::description); }
std::string UnitSystemQuantities(int type) { return RowText(type, &UnitSystemRow::quantities); }

// False for an unknown code too, so false alone does not prove an imperial system.
bool CUnitSystem::IsMetric() const
{
    return m_type == kUnitsMetricTonnes || m_type == kUnitsMetricMPa;
}

void CUnitSystem::ExchangeName(Direction direction, std::string& text)
{
    if (direction == Direction::ToText) {
        text = UnitSystemName(m_type);
        return;
    }
    // On no match the caller gets no signal; comparing GetType before and after does not tell a
    // failure from a name already set.
    for (int type = kUnitsMetricTonnes; type <= kUnitsImperialKsf; ++type) {
        if (text == UnitSystemName(type)) {
            m_type = type;
            return;
        }
    }
}

// 250 cm gives 2.5 m, and 18 in gives 1.5 ft.
double CUnitSystem::SmallToLargeLength(double value) const
{
    const UnitSystemRow* row = FindRow(m_type);
    return row ? value * row->smallToLarge : DBL_MAX;
}

std::string CUnitSystem::GetLengthUnit() const { return RowText(m_type, &UnitSystemRow::length); }
std::string CUnitSystem::GetSmallLengthUnit() const { return RowText(m_type, &UnitSystemRow::smallLength); }
std::string CUnitSystem::GetAreaUnit() const { return GetLengthUnit() + "2"; }
std::string CUnitSystem::GetVolumeUnit() const { return GetLengthUnit() + "3"; }

std::string CUnitSystem::GetForceUnit(int form) const
{
    if (form == kUnitFormLong)
        return RowText(m_type, &UnitSystemRow::longForce);
    if (form == kUnitFormShort)
        return RowText(m_type, &UnitSystemRow::shortForce);
    return RowText(m_type, &UnitSystemRow::otherForce);
}

// A named stress unit wins whatever the form, so "MPa" and "ksf" ignore it. Otherwise the text is
// joined: for metric tonnes the long form gives "tonnes/m2" and the short form "t/m2".
std::string CUnitSystem::GetStressUnit(int form) const
{
    const UnitSystemRow* row = FindRow(m_type);
    if (row && row->namedStress)
        return row->namedStress;
    return GetForceUnit(form) + "/" + GetAreaUnit();
}

std::string CUnitSystem::GetStrengthUnit(int form) const { return GetStressUnit(form); }

std::string CUnitSystem::GetUnitWeightUnit(int form) const
{
    return GetForceUnit(form) + "/" + GetVolumeUnit();
}

std::string CUnitSystem::GetForcePerLengthUnit(int form) const
{
    return GetForceUnit(form) + "/" + GetLengthUnit();
}

// The decoration is added even around an empty unit; GetBlankLabel is the variant that drops a
// lone blank.
std::string CUnitSystem::Decorate(const std::string& unit) const
{
    return m_labelPrefix + unit + m_labelSuffix;
}

std::string CUnitSystem::GetLengthLabel() const { return Decorate(GetLengthUnit()); }
std::string CUnitSystem::GetSmallLengthLabel() const { return Decorate(GetSmallLengthUnit()); }
std::string CUnitSystem::GetAreaLabel() const { return Decorate(GetAreaUnit()); }
std::string CUnitSystem::GetVolumeLabel() const { return Decorate(GetVolumeUnit()); }
std::string CUnitSystem::GetLongForceLabel() const { return Decorate(GetForceUnit(kUnitFormLong)); }
std::string CUnitSystem::GetForceLabel(int form) const { return Decorate(GetForceUnit(form)); }
std::string CUnitSystem::GetStressLabel(int form) const { return Decorate(GetStressUnit(form)); }
std::string CUnitSystem::GetStrengthLabel(int form) const { return Decorate(GetStrengthUnit(form)); }
std::string CUnitSystem::GetUnitWeightLabel(int form) const { return Decorate(GetUnitWeightUnit(form)); }

std::string CUnitSystem::GetForcePerLengthLabel(int form) const
{
    return Decorate(GetForcePerLengthUnit(form));
}

std::string CUnitSystem::GetBlankLabel() const
{
    // Only a text of exactly one blank is dropped: a tab prefix survives, and so do two blanks.
    const auto part = [](const std::string& text) { return text == " " ? std::string() : text; };
    return part(m_labelPrefix) + part(m_labelSuffix);
}
