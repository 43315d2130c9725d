#pragma once

#include <string>
#include <vector>

class CDecimalPlaces;
class COptimizationData;
class CUnitSystem;

// One result quantity of the orientation study as its data set shows it.
struct SStudyQuantity
{
    int code;
    std::string variableName;  // in user equations
    std::string shortName;
    std::string description;
    std::string unit;
    std::string format;  // printf text for one double
    bool axisSet;
};

// The sixteen quantities in the order the scan creates their sets. The
// design factor of safety appears in two names with the safety-factor
// decimals; "Min."/"Max." prefixes appear when the selection is a group of
// wedges (all, perimeter or ends) rather than one wedge.
std::vector<SStudyQuantity> MakeStudyQuantities(double designFactorOfSafety, const CDecimalPlaces& decimals,
                                                const CUnitSystem& units, int wedgeSelection);
// Adds a set for each quantity (the grid size must be set first).
void AddStudyDataSets(COptimizationData& data, const std::vector<SStudyQuantity>& quantities);
