#include "model/support_estimate_shotcrete.h"

#include <array>
#include <cmath>

namespace {

struct CShotcreteKind {
    CShotcreteKindProperties metric;
    // Rounded to the sizes sold in inches, so it is a table of its own rather
    // than a conversion: 150 mm and 100 mm both read 6 in.
    CShotcreteKindProperties imperial;
    double capacity;  // C of C · D^(-k), MPa with metres
    double exponent;  // k
};

constexpr std::array<CShotcreteKind, 7> kShotcreteKinds{{
    {{1000, 28, 35}, {40, 28, 730}, 57.8, 0.92},
    {{300, 28, 35}, {12, 28, 730}, 19.1, 0.92},
    {{150, 28, 35}, {6, 28, 730}, 10.6, 0.97},
    {{100, 28, 35}, {6, 28, 730}, 7.3, 0.98},
    {{50, 28, 35}, {3, 28, 730}, 3.8, 0.99},
    {{50, 3, 11}, {3, 3, 230}, 1.1, 0.97},
    {{50, 0.5, 6}, {3, 0.5, 125}, 0.6, 1.0},
}};

const CShotcreteKind* FindKind(int kind)
{
    if (kind < 0 || kind >= static_cast<int>(kShotcreteKinds.size()))
        return nullptr;
    return &kShotcreteKinds[static_cast<std::size_t>(kind)];
}

}  // namespace

void CShotcreteEstimate::Reset()
{
    ResetCommon();
    m_kind = 0;
}

void CShotcreteEstimate::CopyFrom(const CShotcreteEstimate& other)
{
    CopyCommonFrom(other);
    m_kind = other.m_kind;
}

double CShotcreteEstimate::GetCapacity() const
{
    const CShotcreteKind* kind = FindKind(m_kind);
    const double diameter = ToMetres(GetDiameter());
    if (kind == nullptr || !IsUsableLength(diameter))
        return 0.0;
    return std::pow(diameter, -kind->exponent) * kind->capacity;
}

int CShotcreteEstimate::GetKindCount()
{
    return static_cast<int>(kShotcreteKinds.size());
}

std::optional<CShotcreteKindProperties> CShotcreteEstimate::GetKindProperties(int kind) const
{
    const CShotcreteKind* found = FindKind(kind);
    if (found == nullptr)
        return std::nullopt;
    return IsImperial() ? found->imperial : found->metric;
}
