/*
 * Gives each registry test its own in-memory store and helpers to plant and inspect raw values.
 * GoogleTest builds a new fixture object for every test, so nothing stored carries over, while the
 * defaults keys are set through static calls and get the same string each time.
 */
#pragma once

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "foundation/registry/registry_store_access.h"
#include "foundation/settings/decimal_places.h"
#include "foundation/settings/display_options.h"
#include "foundation/settings/field_stress_settings.h"
#include "foundation/settings/project_settings.h"
#include "platform/memory_registry_store.h"

// A fresh registry in memory for every test, with the settings classes
// pointed at the program's defaults key, as the application does at start-up.
class SettingsRegistryTest : public ::testing::Test {
protected:
    static constexpr const char* kDefaultsKey = "Software\\Stravik\\Teskra 3.0\\Defaults";

    void SetUp() override
    {
        CProjectSettings::SetDefaultsKey(kDefaultsKey);
        CFieldStressSettings::SetDefaultsKey(kDefaultsKey);
        CDisplayOptions::SetDefaultsKey(kDefaultsKey);
        CDecimalPlaces::SetDefaultsKey(kDefaultsKey);
    }

    // Plain concatenation, so a subkey has to start with its own backslash, as in
    // "\\DecimalPlaces".
    static std::string KeyOf(const std::string& subKey) { return std::string(kDefaultsKey) + subKey; }

    std::optional<teskra::platform::RegistryValue> Stored(const std::string& subKey, const std::string& name) const
    {
        return store.ReadValue(teskra::platform::Hive::CurrentUser, KeyOf(subKey), name);
    }

    void Put(const std::string& subKey, const std::string& name, teskra::platform::RegistryValue value)
    {
        // The key is created before the value is set, and creating one that exists is fine, so
        // tests may call Put repeatedly. A failed ASSERT leaves only this function and not the
        // calling test.
        ASSERT_EQ(store.CreateKey(teskra::platform::Hive::CurrentUser, KeyOf(subKey)),
                  teskra::platform::RegistryStatus::Ok);
        ASSERT_EQ(store.SetValue(teskra::platform::Hive::CurrentUser, KeyOf(subKey), name, std::move(value)),
                  teskra::platform::RegistryStatus::Ok);
    }

    // Must stay above scope, which takes its address: members are built in this order and
    // destroyed in reverse.
    teskra::platform::MemoryRegistryStore store;
    CRegistryStoreScope scope{&store};
};
