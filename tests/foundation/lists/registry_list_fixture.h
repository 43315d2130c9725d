#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/registry/registry_store_access.h"
#include "platform/memory_registry_store.h"

// A fresh registry store in memory, installed for the test, with helpers that
// look at the stored values directly rather than through the code under test.
class RegistryListTest : public ::testing::Test {
protected:
    using Hive = teskra::platform::Hive;
    using RegistryValue = teskra::platform::RegistryValue;

    static constexpr const char* kKey = "Software\\Stravik\\Teskra 3.0\\UserDataEquations";

    void Put(const std::string& name, RegistryValue value)
    {
        ASSERT_EQ(store.CreateKey(Hive::CurrentUser, kKey), teskra::platform::RegistryStatus::Ok);
        ASSERT_EQ(store.SetValue(Hive::CurrentUser, kKey, name, std::move(value)),
                  teskra::platform::RegistryStatus::Ok);
    }

    // (name, text) of every value of the key in stored order; binary values as "<binary>".
    std::vector<std::pair<std::string, std::string>> Stored() const
    {
        std::vector<std::pair<std::string, std::string>> result;
        const auto values = store.ListValues(Hive::CurrentUser, kKey);
        for (const auto& v : values.value_or(std::vector<teskra::platform::NamedRegistryValue>{}))
            result.emplace_back(v.name, v.value.IsText() ? v.value.Text() : "<binary>");
        return result;
    }

    teskra::platform::MemoryRegistryStore store;
    CRegistryStoreScope scope{&store};
};
