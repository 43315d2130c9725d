/*
 * Builds the fixed registry paths under which settings are kept.
 */
#include "foundation/registry/app_registry_key.h"

std::string GetAppRegistryKey()
{
    return "Software\\Stravik\\Teskra 3.0";
}

std::string GetAppDefaultsRegistryKey()
{
    return GetAppRegistryKey() + "\\Defaults";
}
