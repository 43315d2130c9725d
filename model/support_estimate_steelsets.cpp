/*
 * Finds a rib by its type and size in one constant table and works out both the capacity and the
 * listed dimensions from that row. The chosen pair is stored unchecked, and a pair without a row
 * gives zero capacity or no properties. The unit flag acts in two directions: typed feet become
 * metres on the way into the formula, and the table's metric dimensions become inches and pounds
 * per foot on the way out.
 */
#include "model/support_estimate_steelsets.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The position of a name is the type code used in the rows below, so the two orders must agree.
constexpr std::array<const char*, 5> kTypeNames{
    "Wide flange rib", "I section rib", "TH section rib", "3 bar lattice girder", "4 bar lattice girder"};

// Type and size together are the key. A pair must occur once, as the search stops at the first
// match, and the sizes of a type must run from 0 without gaps, as GetSizeCount counts rows.
struct CSteelSetRow {
    int type;
    int size;
    int width_mm;
    int depth_mm;
    int weight_kg_per_m;
    double capacity;  // C of C · D^(-k) / s, MPa with metres
    double exponent;  // k
};

// Both sizes of a lattice girder carry alike: the constants were fitted to
// the girder type, not its size.
constexpr std::array<CSteelSetRow, 11> kSteelSetRows{{
    {0, 0, 305, 305, 97, 19.9, 1.23},
    {0, 1, 203, 203, 67, 13.2, 1.3},
    {0, 2, 150, 150, 32, 7.0, 1.4},
    {1, 0, 203, 254, 82, 17.6, 1.29},
    {1, 1, 152, 203, 52, 11.1, 1.33},
    {2, 0, 171, 138, 38, 15.5, 1.24},
    {2, 1, 124, 108, 21, 8.8, 1.27},
    {3, 0, 220, 190, 19, 8.6, 1.03},
    {3, 1, 140, 130, 18, 8.6, 1.03},
    {4, 0, 220, 280, 29, 18.3, 1.02},
    {4, 1, 140, 200, 26, 18.3, 1.02},
}};

constexpr double kInchesPerMillimetre = 1.0 / 25.4;
constexpr double kPoundsPerFootPerKgPerMetre = 0.67056;

const CSteelSetRow* FindRow(int type, int size)
{
    const auto row = std::find_if(kSteelSetRows.begin(), kSteelSetRows.end(),
                                  [&](const CSteelSetRow& r) { return r.type == type && r.size == size; });
    return row == kSteelSetRows.end() ? nullptr : &*row;
}

// Two decimals, cut rather than rounded (7.992 in shows as 7.99). A value
// that is a whole number of hundredths but lands a rounding error below it
// (254 mm = 10 in) keeps that number.
double CutToHundredths(double value)
{
    const double hundredths = value * 100.0;
    const double nearest = std::round(hundredths);
    // The tolerance grows with the value, as rounding error does, but does not shrink below 1e-9
    // near zero.
    if (std::fabs(hundredths - nearest) <= 1e-9 * std::max(1.0, std::fabs(nearest)))
        return nearest / 100.0;
    return std::floor(hundredths) / 100.0;
}

}  // namespace

void CSteelSetEstimate::Reset()
{
    ResetCommon();
    m_type = 0;
    m_size = 0;
    m_spacing = 1.0;
}

void CSteelSetEstimate::CopyFrom(const CSteelSetEstimate& other)
{
    CopyCommonFrom(other);
    m_type = other.m_type;
    m_size = other.m_size;
    m_spacing = other.m_spacing;
}

double CSteelSetEstimate::GetCapacity() const
{
    const CSteelSetRow* row = FindRow(m_type, m_size);
    const double spacing = ToMetres(m_spacing);
    const double diameter = ToMetres(GetDiameter());
    if (row == nullptr || !IsUsableLength(spacing) || !IsUsableLength(diameter))
        return 0.0;
    // Type 0, size 0 at D = 10 m and 1 m spacing gives 10^-1.23 · 19.9, about 1.17 MPa; 2 m
    // spacing halves it.
    return std::pow(diameter, -row->exponent) * row->capacity / spacing;
}

int CSteelSetEstimate::GetTypeCount()
{
    return static_cast<int>(kTypeNames.size());
}

std::string CSteelSetEstimate::GetTypeName(int index)
{
    if (index < 0 || index >= GetTypeCount())
        return {};
    return kTypeNames[static_cast<std::size_t>(index)];
}

int CSteelSetEstimate::GetSizeCount(int type)
{
    const auto count = std::count_if(kSteelSetRows.begin(), kSteelSetRows.end(),
                                     [type](const CSteelSetRow& row) { return row.type == type; });
    return count == 0 ? -1 : static_cast<int>(count);
}

std::optional<CSteelSetSizeProperties> CSteelSetEstimate::GetSizeProperties(int type, int size) const
{
    const CSteelSetRow* row = FindRow(type, size);
    if (row == nullptr)
        return std::nullopt;
    if (!IsImperial())
        return CSteelSetSizeProperties{static_cast<double>(row->width_mm), static_cast<double>(row->depth_mm),
                                       row->weight_kg_per_m};
    // The cast drops the fraction of the weight: 52 kg/m is 34.87 lb/ft and is listed as 34.
    return CSteelSetSizeProperties{CutToHundredths(row->width_mm * kInchesPerMillimetre),
                                   CutToHundredths(row->depth_mm * kInchesPerMillimetre),
                                   static_cast<int>(row->weight_kg_per_m * kPoundsPerFootPerKgPerMetre)};
}
