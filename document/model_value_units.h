#pragma once

#include <string>

class CUnitSystem;

// The unit a model-file value is given in. Nothing converts between the unit
// systems, so a number the reader keeps in place of a damaged one means a
// different weight or stress in each; its message names the unit.
enum class EModelUnit
{
    None,
    Length,
    SmallLength,
    Stress,
    UnitWeight,
};

// The short unit of the model's unit system ("MN/m3"); empty for None.
std::string ModelUnitText(EModelUnit unit, const CUnitSystem& units);
