/*
 * Checks the shared path by which settings reach the registry. CDefaultsKey holds the base key,
 * and ExchangeSettings opens a subkey below it and hands it to a callback that reads or writes the
 * values. The callback is skipped when there is no base key, or when a load finds no subkey.
 */
#include <gtest/gtest.h>

#include "foundation/registry/registry_key.h"
#include "foundation/settings/settings_persistence.h"
#include "settings_registry_fixture.h"

namespace {

TEST(DefaultsKey, FirstKeyWins)
{
    CDefaultsKey key;
    key.Set("Software\\First\\Defaults");
    key.Set("Software\\Second\\Defaults");
    EXPECT_EQ(key.Get(), "Software\\First\\Defaults");
}

using SettingsPersistenceTest = SettingsRegistryTest;

TEST_F(SettingsPersistenceTest, NothingHappensWithoutADefaultsKey)
{
    const CDefaultsKey unset;
    bool called = false;
    // The flag true asks for a save, the case that would create a key, yet without a base key
    // nothing may appear even at the root.
    ExchangeSettings(unset, "\\Anything", true, [&](CRegistryKey&) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_FALSE(store.KeyExists(teskra::platform::Hive::CurrentUser, "\\Anything"));
    EXPECT_TRUE(store.ListSubKeys(teskra::platform::Hive::CurrentUser, "")->empty());
}

TEST_F(SettingsPersistenceTest, LoadingNeverCreatesTheKey)
{
    CDefaultsKey key;
    key.Set(kDefaultsKey);
    bool called = false;
    ExchangeSettings(key, "\\Missing", false, [&](CRegistryKey&) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_FALSE(store.KeyExists(teskra::platform::Hive::CurrentUser, KeyOf("\\Missing")));

    // The same call with the flag true creates the key first and passes a registry object in
    // storing mode.
    ExchangeSettings(key, "\\Missing", true, [&](CRegistryKey& registry) {
        called = true;
        EXPECT_TRUE(registry.IsStoring());
        registry.WriteInt("n", 1);
    });
    EXPECT_TRUE(called);
    EXPECT_TRUE(Stored("\\Missing", "n"));
}

TEST_F(SettingsPersistenceTest, ARefusedSaveLeavesTheOldValues)
{
    CProjectSettings settings;
    settings.SetTitle("Kept");
    settings.SaveToRegistry();
    settings.SetTitle("Lost");
    settings.SetComputeEndWedges(false);
    store.SetFailWrites(true);
    // The save reports nothing to its caller, so the refusal shows only on reading back: both
    // values must still be those of the first save.
    settings.SaveToRegistry();
    store.SetFailWrites(false);

    CProjectSettings loaded;
    loaded.LoadFromRegistry();
    EXPECT_EQ(loaded.GetTitle(), "Kept");
    EXPECT_TRUE(loaded.GetComputeEndWedges());
}

} // namespace
