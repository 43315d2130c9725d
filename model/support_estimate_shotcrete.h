#pragma once

#include <optional>

#include "model/support_estimate_part.h"

// One shotcrete or concrete lining as the estimator lists it: thickness (mm,
// or in when imperial), age (days) and uniaxial compressive strength (MPa, or
// ksf).
struct CShotcreteKindProperties {
    int thickness = 0;
    double age = 0.0;
    double ucs = 0.0;
};

// A shotcrete or concrete lining: one of seven kinds, each holding
// C · D^(-k) (MPa, D in metres). The kinds have no names; the estimator
// shows them by their properties.
class CShotcreteEstimate : public CSupportEstimatePart
{
public:
    static constexpr int kNoKind = -1;

    CShotcreteEstimate() { Reset(); }

    // Disabled, kind 0, D = 1, metric.
    void Reset();
    // Enabled flag, kind and diameter; the unit flag stays the receiver's.
    void CopyFrom(const CShotcreteEstimate& other);

    // MPa; 0 for a kind outside the table and for a diameter that is not a
    // positive number.
    double GetCapacity() const;

    static int GetKindCount();
    // The kind's row of the unit system of the flag; none for a kind outside
    // the table.
    std::optional<CShotcreteKindProperties> GetKindProperties(int kind) const;

    int GetKind() const { return m_kind; }
    void SetKind(int kind) { m_kind = kind; }

    bool operator==(const CShotcreteEstimate&) const = default;

private:
    int m_kind = 0;
};
