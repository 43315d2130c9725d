#pragma once

#include <string>
#include <vector>

#include "model/support_estimate_part.h"

// Rock bolts on a square pattern of spacing s x s: one of ten bolt types,
// each holding C / s² (MPa, s in metres). The diameter is kept with the
// other parts but the bolts' capacity does not depend on it.
class CRockboltEstimate : public CSupportEstimatePart
{
public:
    static constexpr int kNoType = -1;

    // Type 0, spacing 1, disabled, metric names.
    CRockboltEstimate();

    // Disabled, type 0, spacing 1, D = 1, metric; the names are left as they are.
    void Reset();
    // Enabled flag, type, spacing and diameter; the unit flag and the names
    // stay the receiver's.
    void CopyFrom(const CRockboltEstimate& other);
    // The ten names by the unit flag ("34 mm Rockbolt" or "1.33 in Rockbolt"...);
    // whoever sets the flag calls it afterwards.
    void BuildNames();

    // MPa; 0 for no type or a type outside the table, and for a spacing that
    // is not a positive number.
    double GetCapacity() const;

    static int GetTypeCount();
    // Empty for an index outside the table.
    std::string GetTypeName(int index) const;

    // 0-9, kNoType while none is chosen.
    int GetType() const { return m_type; }
    void SetType(int type) { m_type = type; }
    // Metres, or feet when imperial.
    double GetSpacing() const { return m_spacing; }
    void SetSpacing(double spacing) { m_spacing = spacing; }

    bool operator==(const CRockboltEstimate&) const = default;

private:
    int m_type = 0;
    double m_spacing = 1.0;
    std::vector<std::string> m_names;
};
