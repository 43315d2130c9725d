/*
 * Boils the ten wedge slots of each joint combination down to two numbers, orders the records by
 * them and writes them out as text. ComputeSummary fills value_1 and value_2, SetSortFlags copies
 * the directions into the records, and Sort reads both, so summaries and flags must be set before
 * sorting. GetExportText then lists the records in whatever order they stand. Two marker values
 * run through all of it: DBL_MAX for a missing number and FLT_MAX for a stable wedge; sorting and
 * formatting test for them exactly, which works because they are assigned, never calculated.
 */
#include "document/combination_result.h"

#include <algorithm>
#include <cmath>

#include "document/quantity_names.h"
#include "document/wedge_selection.h"
#include "foundation/settings/decimal_places.h"
#include "foundation/text/printf_text.h"
#include "foundation/units/unit_label_scope.h"
#include "foundation/units/unit_system.h"
#include "foundation/values/min_max.h"

namespace {

// Tells ComputeSummary that a value belongs to no single wedge.
constexpr int kNoSlot = -1;

// Running extremes of the selected wedges of one record, each remembering
// the slot it came from (ties keep the lower slot).
struct SSelectedWedges
{
    CMinMax volume;
    CMinMax weight;
    CMinMax pressure;
    CMinMax area;
    CMinMax factor_of_safety;
    int count = 0;
    // Counts moving wedges under the record's design factor of safety; it belongs to the whole
    // record, not to one slot.
    int below_design = 0;

    // The summary of one quantity with its slot; the slot is kNoSlot for the
    // count, for an unknown code and when no wedge gave a number.
    double Summarise(int quantity, int& slot) const
    {
        // Cleared first, so the count and the unknown code leave it at kNoSlot without doing
        // anything themselves.
        slot = kNoSlot;
        switch (quantity) {
        case kQuantityCodeWedgeVolume:
            return Extreme(volume, true, slot);
        case kQuantityCodeWedgeWeight:
            return Extreme(weight, true, slot);
        case kQuantityCodeFactorOfSafety:
            // The one quantity where the smallest value matters. Stable wedges enter as FLT_MAX,
            // so with factors 1.4 and FLT_MAX the result is 1.4, and "stable" comes out only when
            // no selected wedge has a lower factor.
            return Extreme(factor_of_safety, false, slot);
        case kQuantityCodeBelowDesignCount:
            return below_design;
        case kQuantityCodeSupportPressure:
            return Extreme(pressure, true, slot);
        case kQuantityCodeExcavationArea:
            return Extreme(area, true, slot);
        default:
            return DBL_MAX;
        }
    }

    // Picks one end of the range and lets only a slot from 0 to 9 through with its value. Any
    // other index becomes kNoSlot with DBL_MAX, so ComputeSummary can index the wedge array with
    // the slot without checking it again.
    static double Extreme(const CMinMax& values, bool largest, int& slot)
    {
        const double value = largest ? values.GetMax(&slot) : values.GetMin(&slot);
        if (slot >= 0 && slot < kCombinationWedgeSlots)
            return value;
        slot = kNoSlot;
        return DBL_MAX;
    }

    // The quantity of the one wedge in the slot.
    double ValueOf(const CWedgeSummary& wedge, int quantity) const
    {
        switch (quantity) {
        case kQuantityCodeWedgeVolume:
            return wedge.volume;
        case kQuantityCodeWedgeWeight:
            return wedge.weight;
        case kQuantityCodeFactorOfSafety:
            return GetComparedFactorOfSafety(wedge);
        case kQuantityCodeBelowDesignCount:
            // The same number whichever wedge is asked about, since the count is kept for the
            // whole selection.
            return below_design;
        case kQuantityCodeSupportPressure:
            return wedge.support_pressure;
        case kQuantityCodeExcavationArea:
            return wedge.excavation_face_area;
        default:
            return DBL_MAX;
        }
    }
};

// A value no wedge gave (NaN included) reads as "no wedges formed", so the
// order stays a strict one.
double Defined(double value)
{
    return std::isnan(value) ? DBL_MAX : value;
}

// Equal values give false in both directions, as std::stable_sort requires of its comparison.
bool ComesFirst(double a, double b, bool ascending)
{
    return ascending ? a < b : a > b;
}

}  // namespace

bool CCombinationResult::SortsBefore(const CCombinationResult& other) const
{
    // Without a first value this record can only precede another that lacks one too, and only if
    // it has a second value to show. Two such records that both have second values are ordered by
    // these.
    if (value_1 == DBL_MAX) {
        if (other.value_1 != DBL_MAX || value_2 == DBL_MAX)
            return false;
        if (other.value_2 == DBL_MAX)
            return true;
        return ComesFirst(value_2, other.value_2, ascending_2);
    }
    if (other.value_1 == DBL_MAX)
        return true;
    // Here both first values exist. For example, 1.2 against 1.2 is decided by the second values,
    // while 1.2 against 1.5 comes first only when ascending_1 is set. The directions are read from
    // this record alone, so all records must carry the same flags for the order to be consistent.
    if (value_1 == other.value_1)
        return ComesFirst(value_2, other.value_2, ascending_2);
    return ComesFirst(value_1, other.value_1, ascending_1);
}

std::string FormatJointCombination(int joint_a, int joint_b, int joint_c)
{
    return FormatText("Joints %d, %d, %d", joint_a + 1, joint_b + 1, joint_c + 1);
}

std::string FormatCombinationValue(const CDecimalPlaces& decimals, const CUnitSystem& units, int quantity,
                                   double value)
{
    // The markers are tested before the quantity, so they read as words whatever the quantity is,
    // and the huge numbers behind them never reach the number formatting.
    if (value == DBL_MAX)
        return "no wedges formed" + units.GetBlankLabel();
    if (value == kStableFactorOfSafety)
        return "stable" + units.GetBlankLabel();
    switch (quantity) {
    case kQuantityCodeWedgeVolume:
        return decimals.FormatLabelledValue(kQuantityVolume, "", value, units.GetVolumeLabel().c_str());
    case kQuantityCodeWedgeWeight:
        return decimals.FormatLabelledValue(kQuantityWeight, "", value, units.GetLongForceLabel().c_str());
    case kQuantityCodeFactorOfSafety:
        return decimals.FormatLabelledValue(kQuantitySafetyFactor, "", value, units.GetBlankLabel().c_str());
    case kQuantityCodeBelowDesignCount:
        // The count travels as a double like the other values and is printed without decimals.
        return FormatText("%.0f", value) + units.GetBlankLabel();
    case kQuantityCodeSupportPressure:
        return decimals.FormatLabelledValue(kQuantityForce, "", value,
                                            units.GetStressLabel(kUnitFormLong).c_str());
    case kQuantityCodeExcavationArea:
        return decimals.FormatLabelledValue(kQuantityArea, "", value, units.GetAreaLabel().c_str());
    default:
        return {};
    }
}

// One pass over the slots gathers all quantities, then the first value decides where the second
// comes from. Say two wedges have factors of safety 1.8 and 1.2 and volumes 4 and 3: with factor
// of safety first and volume second the values are 1.2 and 3, both from the second wedge. With the
// below-design count first there is no slot to follow, and the volume is the largest, 4.
void CCombinationResults::ComputeSummary(CCombinationResult& record, int firstQuantity, int secondQuantity,
                                         int selection)
{
    SSelectedWedges selected;
    for (int slot = 0; slot < kCombinationWedgeSlots; ++slot) {
        const CWedgeSummary& wedge = record.wedges[static_cast<std::size_t>(slot)];
        if (!wedge.formed || !IsSlotInWedgeSelection(slot, selection))
            continue;
        selected.volume.Add(wedge.volume, slot, 0);
        selected.weight.Add(wedge.weight, slot, 0);
        selected.pressure.Add(wedge.support_pressure, slot, 0);
        selected.area.Add(wedge.excavation_face_area, slot, 0);
        selected.factor_of_safety.Add(GetComparedFactorOfSafety(wedge), slot, 0);
        ++selected.count;
        // Stable wedges are excluded by their failure mode, so the raw factor can be compared
        // here. The test is strict: with a design factor of 1.5, a wedge at 1.2 counts and one at
        // exactly 1.5 does not.
        if (wedge.failure_mode != kFailureModeStable && wedge.factor_of_safety < record.design_factor_of_safety)
            ++selected.below_design;
    }
    // Reset before the early return, so a record summarised again under another selection keeps no
    // old numbers. It also makes a below-design count over no wedges read as "no wedges formed"
    // instead of 0.
    record.value_1 = DBL_MAX;
    record.value_2 = DBL_MAX;
    if (selected.count == 0)
        return;
    int slot = kNoSlot;
    // This call also sets the slot that the choice below depends on, so it has to come first.
    record.value_1 = Defined(selected.Summarise(firstQuantity, slot));
    int unused = kNoSlot;
    record.value_2 = Defined(slot == kNoSlot ? selected.Summarise(secondQuantity, unused)
                                 : selected.ValueOf(record.wedges[static_cast<std::size_t>(slot)], secondQuantity));
}

void CCombinationResults::ComputeSummaries(int firstQuantity, int secondQuantity, int selection)
{
    for (CCombinationResult& record : m_results)
        ComputeSummary(record, firstQuantity, secondQuantity, selection);
}

void CCombinationResults::SetSortFlags(bool ascending1, bool ascending2)
{
    // SortsBefore sees nothing but the two records, so the directions are stored in each of them.
    // A record added afterwards has both flags false until this is called again.
    for (CCombinationResult& record : m_results) {
        record.ascending_1 = ascending1;
        record.ascending_2 = ascending2;
    }
}

void CCombinationResults::Sort()
{
    std::stable_sort(m_results.begin(), m_results.end(),
                     [](const CCombinationResult& a, const CCombinationResult& b) { return a.SortsBefore(b); });
}

std::string CCombinationResults::GetExportText(const CDecimalPlaces& decimals, const CUnitSystem& units,
                                               int firstQuantity, int secondQuantity) const
{
    // The label scope works on a copy, which leaves the caller's units as they were. The tab it
    // puts before a label is what moves the unit into its own column. The copy is declared before
    // the scope and so outlives it.
    CUnitSystem tabbed = units;
    const CUnitLabelScope scope(&tabbed, "\t", "");
    std::string text = "Combination\tJoint_A\tJoint_B\tJoint_C\t" + GetQuantityName(firstQuantity, true) +
                       "\tUnits\t" + GetQuantityName(secondQuantity, true) + "\tUnits";
    int row = 0;
    for (const CCombinationResult& record : m_results) {
        // The row number is the position in the current order, not the record's combination_index,
        // so it changes after a sort. The line break leads each row, which leaves none at the end
        // of the text.
        text += FormatText("\r\n%d\t%d\t%d\t%d", ++row, record.joint_a + 1, record.joint_b + 1, record.joint_c + 1);
        text += "\t" + FormatCombinationValue(decimals, tabbed, firstQuantity, record.value_1);
        text += "\t" + FormatCombinationValue(decimals, tabbed, secondQuantity, record.value_2);
    }
    // Done last, over the whole text, so names, labels and words are all covered: "no wedges
    // formed" becomes "no_wedges_formed". Tabs and line breaks are untouched.
    std::replace(text.begin(), text.end(), ' ', '_');
    return text;
}
