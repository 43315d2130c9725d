/*
 * Compares two sets of model records and moves one set to another unit system. The reset
 * overwrites values, so it has to run before a file's own values are read.
 */
#include "document/model_content.h"

bool IsEqual(const CModelContent& a, const CModelContent& b)
{
    return a.joint_sets.IsEqual(b.joint_sets) && a.joint_properties.IsEqual(b.joint_properties) &&
           a.seismic.IsEqual(b.seismic) && a.bolt_properties.IsEqual(b.bolt_properties) &&
           a.bolt_properties.GetForceDiagrams() == b.bolt_properties.GetForceDiagrams() &&
           a.shotcrete_properties.IsEqual(b.shotcrete_properties) && a.optimization.IsEqual(b.optimization) &&
           a.project_settings.IsEqual(b.project_settings) && a.field_stress.IsEqual(b.field_stress) &&
           a.combination.IsEqual(b.combination);
}

void ResetUnitDependentValues(CModelContent& content, int units)
{
    // The unit system is set first because SetUnitWeightDefaults takes no units argument; the
    // records after it are handed the units directly.
    content.project_settings.SetUnitSystem(units, false);
    content.project_settings.SetUnitWeightDefaults();
    content.joint_properties.SetUnitDefaults(units);
    content.bolt_properties.SetUnitDefaults(units);
    content.shotcrete_properties.SetUnitDefaults(units);
    content.field_stress.SetUnitDefaults(units);
}
