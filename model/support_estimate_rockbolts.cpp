/*
 * A constant table gives the capacity of a bolt type at 1 m spacing, and the pattern's capacity is
 * that figure divided by the spacing twice. The type index is stored unchecked and tested at
 * lookup, so an index outside the table yields zero capacity. The display names are a copy of one
 * table column, picked by the unit flag at the moment BuildNames runs.
 */
#include "model/support_estimate_rockbolts.h"

#include <array>

namespace {

struct CRockboltType {
    const char* metric_name;
    const char* imperial_name;
    double capacity;  // MPa for a 1 m x 1 m pattern
};

// The bolt diameters in inches are the metric ones over 25.4 (34 mm = 1.33 in).
constexpr std::array<CRockboltType, 10> kRockboltTypes{{
    {"34 mm Rockbolt", "1.33 in Rockbolt", 0.354},
    {"25 mm Rockbolt", "1.00 in Rockbolt", 0.267},
    {"19 mm Rockbolt", "0.75 in Rockbolt", 0.184},
    {"17 mm Rockbolt", "0.66 in Rockbolt", 0.1},
    {"SS39 Split set", "SS39 Split set", 0.05},
    {"EXX Swellex", "EXX Swellex", 0.11},
    {"20 mm Rebar", "0.79 in Rebar", 0.17},
    {"22 mm Fiberglass", "0.86 in Fiberglass", 0.26},
    {"Plain Cable", "Plain Cable", 0.15},
    {"Birdcage Cable", "Birdcage Cable", 0.3},
}};

const CRockboltType* FindType(int type)
{
    if (type < 0 || type >= static_cast<int>(kRockboltTypes.size()))
        return nullptr;
    return &kRockboltTypes[static_cast<std::size_t>(type)];
}

}  // namespace

CRockboltEstimate::CRockboltEstimate()
{
    // The unit flag still has its member default of false here, so the names come out metric even
    // though Reset runs afterwards.
    BuildNames();
    Reset();
}

void CRockboltEstimate::Reset()
{
    ResetCommon();
    m_type = 0;
    m_spacing = 1.0;
}

void CRockboltEstimate::CopyFrom(const CRockboltEstimate& other)
{
    CopyCommonFrom(other);
    m_type = other.m_type;
    m_spacing = other.m_spacing;
}

void CRockboltEstimate::BuildNames()
{
    m_names.clear();
    for (const CRockboltType& type : kRockboltTypes)
        m_names.emplace_back(IsImperial() ? type.imperial_name : type.metric_name);
}

double CRockboltEstimate::GetCapacity() const
{
    const CRockboltType* type = FindType(m_type);
    const double spacing = ToMetres(m_spacing);
    if (type == nullptr || !IsUsableLength(spacing))
        return 0.0;
    // Type 0 at a spacing of 2 m gives 0.354 / 2 / 2 = 0.0885 MPa.
    return type->capacity / spacing / spacing;
}

int CRockboltEstimate::GetTypeCount()
{
    return static_cast<int>(kRockboltTypes.size());
}

std::string CRockboltEstimate::GetTypeName(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_names.size()))
        return {};
    return m_names[static_cast<std::size_t>(index)];
}
