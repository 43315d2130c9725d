/*
 * Passes one key to five settings classes, so that their defaults share a place; another class
 * keeping defaults there needs its own call in this function.
 */
#include "document/settings_defaults_key.h"

#include "document/optimization_settings.h"
#include "foundation/settings/decimal_places.h"
#include "foundation/settings/display_options.h"
#include "foundation/settings/field_stress_settings.h"
#include "foundation/settings/project_settings.h"

void SetSettingsDefaultsKey(const std::string& key)
{
    CDisplayOptions::SetDefaultsKey(key);
    CDecimalPlaces::SetDefaultsKey(key);
    CProjectSettings::SetDefaultsKey(key);
    CFieldStressSettings::SetDefaultsKey(key);
    COptimizationSettings::SetDefaultsKey(key);
}
