#pragma once

#include <array>
#include <cfloat>
#include <string>
#include <vector>

#include "engine/wedge_result.h"

class CClipboard;
class CDecimalPlaces;
class CUnitSystem;

inline constexpr int kCombinationWedgeSlots = 10;
// The engine's failure mode of a wedge that cannot move.
inline constexpr int kFailureModeStable = 1;
// A factor of safety of FLT_MAX stands for a stable wedge; DBL_MAX in a
// summary value means no selected wedge formed.
inline constexpr double kStableFactorOfSafety = FLT_MAX;

// The factor of safety a wedge summary (the engine's record of one slot)
// compares in the combination list: FLT_MAX for a stable wedge.
inline double GetComparedFactorOfSafety(const CWedgeSummary& wedge)
{
    return wedge.failure_mode == kFailureModeStable ? kStableFactorOfSafety : wedge.factor_of_safety;
}

// The ten wedges of one combination of three joint sets, and the two values
// that summarise them in the combination list.
struct CCombinationResult
{
    int joint_a = -1;
    int joint_b = -1;
    int joint_c = -1;
    double value_1 = DBL_MAX;
    double value_2 = DBL_MAX;
    int combination_index = -1;
    bool ascending_1 = false;
    bool ascending_2 = false;
    double design_factor_of_safety = DBL_MAX;
    std::array<CWedgeSummary, kCombinationWedgeSlots> wedges{};

    // Records with a first value before those without; then by the first
    // value, ties by the second, each in this record's direction.
    bool SortsBefore(const CCombinationResult& other) const;
};

// "Joints 1, 2, 4": a combination as the list and the run's messages name
// it, from the three joint sets' indices (from 0).
std::string FormatJointCombination(int joint_a, int joint_b, int joint_c);

// The text of a summary value: the number with the quantity's decimals and
// unit label, "stable" or "no wedges formed" (then the blank label), empty
// for an unknown quantity code.
std::string FormatCombinationValue(const CDecimalPlaces& decimals, const CUnitSystem& units, int quantity,
                                   double value);

// The records of a joint-combination analysis.
class CCombinationResults
{
public:
    std::vector<CCombinationResult>& GetResults() { return m_results; }
    const std::vector<CCombinationResult>& GetResults() const { return m_results; }

    // Value 1 summarises the first quantity over the selected wedges that
    // formed; value 2 is the second quantity of the same wedge, or its own
    // summary when value 1 comes from no single wedge.
    static void ComputeSummary(CCombinationResult& record, int firstQuantity, int secondQuantity, int selection);
    void ComputeSummaries(int firstQuantity, int secondQuantity, int selection);
    void SetSortFlags(bool ascending1, bool ascending2);
    // Equal records keep their order.
    void Sort();

    // The list as tab-separated text: a header, then one row per record with
    // its number, the joints (from 1) and the two values, each value followed
    // by its unit in a column of its own. Blanks become underscores.
    std::string GetExportText(const CDecimalPlaces& decimals, const CUnitSystem& units, int firstQuantity,
                              int secondQuantity) const;

private:
    std::vector<CCombinationResult> m_results;
};
