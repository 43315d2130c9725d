/*
 * Describes the result quantities of the orientation study and hands them to the optimization data
 * as data sets. Names, units and number formats are fixed as text when the list is built, so a
 * change of units, decimals or design factor needs a new list before the sets are added.
 */
#include "document/study_quantities.h"

#include "document/optimization_data.h"
#include "document/wedge_selection.h"
#include "foundation/settings/decimal_places.h"
#include "foundation/units/unit_system.h"

namespace {

constexpr const char* kDegree = "\xC2\xB0";
// Counts go through the same printf path as the other doubles, so 3 shows as 3.0.
constexpr const char* kCountFormat = "%.1f";

bool IsWedgeGroup(int selection)
{
    // A code that is none of these three counts as a single wedge and gets the plain names.
    return selection == kWedgeSelectionAll || selection == kWedgeSelectionPerimeter ||
           selection == kWedgeSelectionEnds;
}

SStudyQuantity Count(int code, const char* variable, std::string shortName, std::string description)
{
    return {code, variable, std::move(shortName), std::move(description), "", kCountFormat, false};
}

}  // namespace

std::vector<SStudyQuantity> MakeStudyQuantities(double designFactorOfSafety, const CDecimalPlaces& decimals,
                                                const CUnitSystem& units, int wedgeSelection)
{
    // Formatted once, so that the count and the pressure entries quote the same design factor.
    const std::string design = decimals.FormatValue(kQuantitySafetyFactor, designFactorOfSafety);
    const bool group = IsWedgeGroup(wedgeSelection);
    // A group is judged by its lowest factor of safety but its largest sizes. The blank belongs to
    // the prefix, so a single wedge's name does not start with one.
    const std::string smallest = group ? "Min. " : "";
    const std::string largest = group ? "Max. " : "";
    const std::string smallestLong = group ? "Minimum " : "";
    const std::string largestLong = group ? "Maximum " : "";
    const std::string angles = decimals.GetFormat(kQuantityOrientation);
    // The list order is not the code order: 8215 is followed by 8204 and then 8202, so find a
    // quantity by its code, not its position.
    return {
        {8200, "t", "Trend", "Trend", kDegree, angles, true},
        {8201, "p", "Plunge", "Plunge", kDegree, angles, true},
        Count(8206, "nf", "Num. Falling wedges", "Number of falling wedges"),
        Count(8207, "ns1", "Num. sliding on joint 1", "Number of wedges sliding on joint 1"),
        Count(8208, "ns2", "Num. sliding on joint 2", "Number of wedges sliding on joint 2"),
        Count(8209, "ns3", "Num. sliding on joint 3", "Number of wedges sliding on joint 3"),
        Count(8210, "ns12", "Num. sliding on joints 1 and 2",
              "Number of wedges sliding along intersection of joints 1 and 2"),
        Count(8211, "ns13", "Num. sliding on joints 1 and 3",
              "Number of wedges sliding along intersection of joints 1 and 3"),
        Count(8212, "ns23", "Num. sliding on joints 2 and 3",
              "Number of wedges sliding along intersection of joints 2 and 3"),
        Count(8213, "nl", "Num. Lifting wedges", "Number of lifting wedges"),
        Count(8215, "nfos", "Num. < FS=" + design, "Number of wedges less than design factor of safety = " + design),
        {8204, "fos", smallest + "Factor of Safety", smallestLong + "Factor of Safety", "",
         decimals.GetFormat(kQuantitySafetyFactor), false},
        {8202, "wv", largest + "Wedge Volume", largestLong + "Wedge Volume", units.GetVolumeLabel(),
         decimals.GetFormat(kQuantityVolume), false},
        {8203, "ww", largest + "Wedge Weight", largestLong + "Wedge Weight", units.GetLongForceLabel(),
         decimals.GetFormat(kQuantityWeight), false},
        {8217, "ea", largest + "Excavation Area", largestLong + "Excavation Area", units.GetAreaLabel(),
         decimals.GetFormat(kQuantityArea), false},
        {8216, "rsp", "Pressure for FS=" + design, "Pressure required for design factor of safety = " + design,
         units.GetStressLabel(kUnitFormLong), decimals.GetFormat(kQuantityForce), false},
    };
}

void AddStudyDataSets(COptimizationData& data, const std::vector<SStudyQuantity>& quantities)
{
    // The unit and format go before the names here, unlike in the struct; these are strings, so a
    // mix-up would still compile.
    for (const SStudyQuantity& q : quantities)
        data.AddDataSet(q.code, q.unit, q.format, q.variableName, q.shortName, q.description, q.axisSet);
}
