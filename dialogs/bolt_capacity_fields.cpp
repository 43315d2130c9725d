/*
 * Describes the numeric fields of the bolt dialog as one constant table, each row joining a
 * control to a range, a unit and a pair of accessors on one bolt type's parameter set. The dialog
 * walks the table to create, load, check and store its edits, so a row's index also finds its
 * edit, unit label and value there. A bolt type is turned into a page number by its position in
 * the shared page list.
 */
#include "dialogs/bolt_capacity_fields.h"

#include <iterator>

#include "model/bolt_property.h"

namespace {

using Unit = EBoltFieldUnit;

// The accessors of one value of one parameter set, as plain functions.
#define BOLT_VALUE(set_getter, value)                                                       \
  [](const CBoltProperty& p) { return p.set_getter().Get##value(); },                       \
      [](CBoltProperty& p, double v) { p.set_getter().Set##value(v); }

// Rows stand in the order of checking, not of display: the cable bolt's bond strength comes before
// its tensile capacity here, yet has row 2 against 0. The dialog's arrays hold kFieldCount (16)
// entries and are indexed by position in this table, so a new row needs that count raised too. The
// accessor lambdas capture nothing, which lets them convert to the plain function pointers of get
// and set.
const CBoltCapacityField kFields[] = {
    {16171, kBoltSimpleForce, 0, "Force:", "Bolt Force", model_range::kMagnitude, Unit::kForce,
     BOLT_VALUE(GetSimpleBoltForce, Force)},
    {16151, kBoltMechanicallyAnchored, 2, "Anchor Capacity:", "Anchor Capacity", model_range::kMagnitude, Unit::kForce,
     BOLT_VALUE(GetMechanicallyAnchored, AnchorCapacity)},
    {16181, kBoltGroutedDowel, 2, "Bond Strength:", "Bond Strength", model_range::kMagnitude, Unit::kForcePerLength,
     BOLT_VALUE(GetGroutedDowel, BondStrength)},
    {16199, kBoltCableBolt, 2, "Bond Strength:", "Bond Strength", model_range::kMagnitude, Unit::kForcePerLength,
     BOLT_VALUE(GetCableBolt, BondStrength)},
    {16205, kBoltSplitSet, 1, "Bond Strength:", "Bond Strength", model_range::kMagnitude, Unit::kForcePerLength,
     BOLT_VALUE(GetSplitSet, BondStrength)},
    {16211, kBoltSwellex, 1, "Bond Strength:", "Bond Strength", model_range::kMagnitude, Unit::kForcePerLength,
     BOLT_VALUE(GetSwellex, BondStrength)},
    {kBondLengthPercentId, kBoltGroutedDowel, 0, "Percent of Length:", "", model_range::kPercent, Unit::kPercent,
     BOLT_VALUE(GetGroutedDowel, BondLengthPercent)},
    {kBondLengthId, kBoltGroutedDowel, 1, "Length:", "", model_range::kLength, Unit::kLength,
     BOLT_VALUE(GetGroutedDowel, BondLengthPhysical)},
    {16193, kBoltCableBolt, 1, "Plate Capacity:", "Plate Capacity", model_range::kMagnitude, Unit::kForce,
     BOLT_VALUE(GetCableBolt, PlateCapacity)},
    {16175, kBoltGroutedDowel, 1, "Plate Capacity:", "Plate Capacity", model_range::kMagnitude, Unit::kForce,
     BOLT_VALUE(GetGroutedDowel, PlateCapacity)},
    {16150, kBoltMechanicallyAnchored, 1, "Plate Capacity:", "Plate Capacity", model_range::kMagnitude, Unit::kForce,
     BOLT_VALUE(GetMechanicallyAnchored, PlateCapacity)},
    {16158, kBoltCableBolt, 0, "Tensile Capacity:", "Tensile Capacity", model_range::kMagnitude, Unit::kForce,
     BOLT_VALUE(GetCableBolt, TensileCapacity)},
    {16157, kBoltGroutedDowel, 0, "Tensile Capacity:", "Tensile Capacity", model_range::kMagnitude, Unit::kForce,
     BOLT_VALUE(GetGroutedDowel, TensileCapacity)},
    {16149, kBoltMechanicallyAnchored, 0, "Tensile Capacity:", "Tensile Capacity", model_range::kMagnitude, Unit::kForce,
     BOLT_VALUE(GetMechanicallyAnchored, TensileCapacity)},
    {16161, kBoltSplitSet, 0, "Tensile Capacity:", "Tensile Capacity", model_range::kMagnitude, Unit::kForce,
     BOLT_VALUE(GetSplitSet, TensileCapacity)},
    {16165, kBoltSwellex, 0, "Tensile Capacity:", "Tensile Capacity", model_range::kMagnitude, Unit::kForce,
     BOLT_VALUE(GetSwellex, TensileCapacity)},
};

#undef BOLT_VALUE

}  // namespace

// The span refers to the static table, so it stays valid after the call and copies no rows.
std::span<const CBoltCapacityField> BoltCapacityFields() { return kFields; }

// The grouted dowel, second in kBoltTypePages, gives 1. Callers must test for -1 before using the
// result as a page index.
int BoltTypePage(int bolt_type) {
  for (int page = 0; page < static_cast<int>(std::size(kBoltTypePages)); ++page) {
    if (kBoltTypePages[page] == bolt_type) return page;
  }
  return -1;
}
