/*
 * Translates the kind of a model-file value into the matching unit name of the given unit system.
 */
#include "document/model_value_units.h"

#include "foundation/units/unit_system.h"

std::string ModelUnitText(EModelUnit unit, const CUnitSystem& units)
{
    switch (unit) {
    case EModelUnit::Length:
        return units.GetLengthUnit();
    case EModelUnit::SmallLength:
        return units.GetSmallLengthUnit();
    case EModelUnit::Stress:
        return units.GetStressUnit(kUnitFormShort);
    case EModelUnit::UnitWeight:
        return units.GetUnitWeightUnit(kUnitFormShort);
    case EModelUnit::None:
        break;
    }
    // None ends here, and so would a number outside the enumeration.
    return {};
}
