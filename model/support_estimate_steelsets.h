#pragma once

#include <optional>
#include <string>

#include "model/support_estimate_part.h"

// One size of steel set as the estimator lists it: flange width and section
// depth (mm, or in when imperial) and weight (kg/m, or lb/ft).
struct CSteelSetSizeProperties {
    double width = 0.0;
    double depth = 0.0;
    int weight = 0;
};

// Steel sets at an out-of-plane spacing s: one of five rib types in one of
// its sizes, each holding C · D^(-k) / s (MPa, D and s in metres).
class CSteelSetEstimate : public CSupportEstimatePart
{
public:
    static constexpr int kNoType = -1;
    static constexpr int kNoSize = -1;

    CSteelSetEstimate() { Reset(); }

    // Disabled, type 0, size 0, spacing 1, D = 1, metric.
    void Reset();
    // Enabled flag, type, size, spacing and diameter; the unit flag stays
    // the receiver's.
    void CopyFrom(const CSteelSetEstimate& other);

    // MPa; 0 for a (type, size) pair outside the table, and for a spacing or
    // diameter that is not a positive number.
    double GetCapacity() const;

    static int GetTypeCount();
    // Empty for an index outside the table.
    static std::string GetTypeName(int index);
    // 3 for type 0, 2 for types 1-4, -1 for any other type.
    static int GetSizeCount(int type);
    // The size in the unit system of the flag; none for a pair outside the
    // table. Imperial widths and depths are cut (not rounded) to hundredths
    // and weights to whole pounds per foot, as the tables print them.
    std::optional<CSteelSetSizeProperties> GetSizeProperties(int type, int size) const;

    int GetType() const { return m_type; }
    void SetType(int type) { m_type = type; }
    int GetSize() const { return m_size; }
    void SetSize(int size) { m_size = size; }
    // Metres, or feet when imperial.
    double GetSpacing() const { return m_spacing; }
    void SetSpacing(double spacing) { m_spacing = spacing; }

    bool operator==(const CSteelSetEstimate&) const = default;

private:
    int m_type = 0;
    int m_size = 0;
    double m_spacing = 1.0;
};
