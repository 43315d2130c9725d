// What every registry store must do, run against each implementation.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/memory_registry_store.h"
#include "tests/platform/registry_store_factories.h"

namespace teskra::platform {
namespace {

// Each test gets a store of its own: SetUp makes one through the factory given as parameter, and
// it goes with the fixture when the test ends. Tests that expect a key to be absent rely on this
// fresh start.
class RegistryStoreContract : public ::testing::TestWithParam<RegistryStoreFactory> {
 protected:
  void SetUp() override { store_ = GetParam().make(); }
  RegistryStore& store() { return *store_; }

 private:
  std::unique_ptr<RegistryStore> store_;
};

constexpr Hive kUser = Hive::CurrentUser;
constexpr const char* kApp = "Software\\Stravik\\Teskra 3.0";

TEST_P(RegistryStoreContract, NamesAreFoundWithoutRegardToCaseAndKeptAsWritten) {
  // Only the deepest key is created here, yet its parents must appear too: the check for
  // "software\\STRAVIK" below passes only if CreateKey fills in the missing levels.
  ASSERT_EQ(store().CreateKey(kUser, "Software\\Stravik\\Teskra 3.0\\Defaults"), RegistryStatus::Ok);
  ASSERT_EQ(store().SetValue(kUser, "SOFTWARE\\stravik\\TESKRA 3.0\\defaults", "m_Trend_Min",
                             RegistryValue::String("12.5")),
            RegistryStatus::Ok);
  EXPECT_TRUE(store().KeyExists(kUser, "software\\STRAVIK"));
  EXPECT_EQ(store().ReadValue(kUser, "Software\\Stravik\\Teskra 3.0\\Defaults", "M_TREND_MIN"),
            RegistryValue::String("12.5"));
  // The path is asked for in lower case, but the name comes back as CreateKey first spelled it,
  // not as the later SetValue wrote it in "SOFTWARE\\stravik".
  EXPECT_EQ(store().ListSubKeys(kUser, "software"), std::vector<std::string>{"Stravik"});
  const auto values = store().ListValues(kUser, "Software\\Stravik\\Teskra 3.0\\Defaults");
  ASSERT_TRUE(values.has_value());
  ASSERT_EQ(values->size(), 1u);
  EXPECT_EQ(values->front().name, "m_Trend_Min");
  // Writing under another spelling replaces the value and keeps the first spelling.
  ASSERT_EQ(store().SetValue(kUser, kApp, "Flag", RegistryValue::Dword(1)), RegistryStatus::Ok);
  ASSERT_EQ(store().SetValue(kUser, kApp, "FLAG", RegistryValue::Dword(2)), RegistryStatus::Ok);
  const auto flags = store().ListValues(kUser, kApp);
  ASSERT_EQ(flags->size(), 1u);
  EXPECT_EQ(flags->front().name, "Flag");
  EXPECT_EQ(flags->front().value.AsUint32(), 2u);
}

TEST_P(RegistryStoreContract, ValuesKeepTheirTypeAndWriteOrder) {
  ASSERT_EQ(store().CreateKey(kUser, kApp), RegistryStatus::Ok);
  // The names are deliberately out of alphabetical order, so a store that sorts its values fails
  // the comparison at the end.
  const std::vector<NamedRegistryValue> written = {
      {"zeta", RegistryValue::String("last letter, first written")},
      {"Path", RegistryValue::ExpandString("%HOME%\\models")},
      {"count", RegistryValue::Dword(0xFFFFFFFFu)},
      {"alpha", RegistryValue::Binary({0x00, 0x01, 0xFE, 0xFF})},
      {"", RegistryValue::String("default value")},
      {"empty", RegistryValue::Binary({})},
  };
  for (const auto& value : written) ASSERT_EQ(store().SetValue(kUser, kApp, value.name, value.value), RegistryStatus::Ok);
  // Rewriting the first value must leave it in first place: only the content of expected[0]
  // changes, so a store that removes and appends would list "zeta" last and fail.
  ASSERT_EQ(store().SetValue(kUser, kApp, "zeta", RegistryValue::String("rewritten")), RegistryStatus::Ok);
  auto expected = written;
  expected[0].value = RegistryValue::String("rewritten");
  EXPECT_EQ(store().ListValues(kUser, kApp), expected);
}

TEST_P(RegistryStoreContract, SubKeysAreListedInNameOrder) {
  for (const char* name : {"Preferences", "animation", "Defaults", "Dialogs"}) {
    ASSERT_EQ(store().CreateKey(kUser, std::string(kApp) + "\\" + name), RegistryStatus::Ok);
  }
  // The order ignores case. Plain byte order would put the capitals first and give Defaults,
  // Dialogs, Preferences, animation.
  EXPECT_EQ(store().ListSubKeys(kUser, kApp),
            (std::vector<std::string>{"animation", "Defaults", "Dialogs", "Preferences"}));
  // A missing key gives nullopt, which callers can tell apart from an existing key with an empty
  // list.
  EXPECT_EQ(store().ListSubKeys(kUser, "Software\\Nobody"), std::nullopt);
  EXPECT_EQ(store().ListValues(kUser, "Software\\Nobody"), std::nullopt);
}

TEST_P(RegistryStoreContract, HivesAreSeparate) {
  ASSERT_EQ(store().CreateKey(Hive::LocalMachine, kApp), RegistryStatus::Ok);
  ASSERT_EQ(store().SetValue(Hive::LocalMachine, kApp, "Version", RegistryValue::String("3.009")), RegistryStatus::Ok);
  EXPECT_FALSE(store().KeyExists(kUser, kApp));
  EXPECT_FALSE(store().KeyExists(Hive::ClassesRoot, kApp));
  EXPECT_EQ(store().ReadValue(Hive::LocalMachine, kApp, "version"), RegistryValue::String("3.009"));
}

TEST_P(RegistryStoreContract, ChangesNeedWhatTheyChangeToExist) {
  // SetValue does not create its key, and the next line checks that the refused write left no key
  // behind.
  EXPECT_EQ(store().SetValue(kUser, kApp, "x", RegistryValue::Dword(1)), RegistryStatus::KeyNotFound);
  EXPECT_FALSE(store().KeyExists(kUser, kApp));
  ASSERT_EQ(store().CreateKey(kUser, std::string(kApp) + "\\Defaults"), RegistryStatus::Ok);
  // Creating "Defaults" has also made kApp, so the key is now found and the answer is
  // ValueNotFound instead of KeyNotFound.
  EXPECT_EQ(store().DeleteValue(kUser, kApp, "x"), RegistryStatus::ValueNotFound);
  EXPECT_EQ(store().DeleteKey(kUser, kApp), RegistryStatus::KeyHasSubKeys);
  EXPECT_EQ(store().DeleteKey(kUser, "Software\\Nobody"), RegistryStatus::KeyNotFound);
  // The empty path stands for the root of the hive. It cannot be deleted, and it still exists at
  // the end of this test, after the whole "Software" tree has gone.
  EXPECT_EQ(store().DeleteKey(kUser, ""), RegistryStatus::InvalidName);
  EXPECT_EQ(store().CreateKey(kUser, "Software\\bad\nname"), RegistryStatus::InvalidName);
  EXPECT_EQ(store().SetValue(kUser, kApp, "two\nlines", RegistryValue::Dword(1)), RegistryStatus::InvalidName);
  // DeleteKey takes only a key without subkeys, so the child goes first and then kApp, which was
  // refused above. The parent "Software\\Stravik" stays, while DeleteKeyTree removes a key with
  // everything below it.
  EXPECT_EQ(store().DeleteKey(kUser, std::string(kApp) + "\\Defaults"), RegistryStatus::Ok);
  EXPECT_EQ(store().DeleteKey(kUser, kApp), RegistryStatus::Ok);
  EXPECT_TRUE(store().KeyExists(kUser, "Software\\Stravik"));
  EXPECT_EQ(store().DeleteKeyTree(kUser, "Software"), RegistryStatus::Ok);
  EXPECT_FALSE(store().KeyExists(kUser, "Software"));
  EXPECT_TRUE(store().KeyExists(kUser, ""));
}

TEST_P(RegistryStoreContract, AFailingBatchChangesNothing) {
  ASSERT_EQ(store().CreateKey(kUser, kApp), RegistryStatus::Ok);
  ASSERT_EQ(store().SetValue(kUser, kApp, "kept", RegistryValue::Dword(7)), RegistryStatus::Ok);
  RegistryBatch batch(kUser);
  // The first two steps could succeed alone and the last one cannot. The failure therefore has to
  // cancel earlier steps as well: "New" must not exist and "kept" must still be 7, not 8.
  batch.CreateKey(std::string(kApp) + "\\New")
      .SetValue(kApp, "kept", RegistryValue::Dword(8))
      .DeleteValue(kApp, "missing");
  EXPECT_EQ(store().Apply(batch), RegistryStatus::ValueNotFound);
  EXPECT_FALSE(store().KeyExists(kUser, std::string(kApp) + "\\New"));
  EXPECT_EQ(store().ReadValue(kUser, kApp, "kept"), RegistryValue::Dword(7));

  RegistryBatch good(kUser);
  // The second step writes into the key that the first one makes, so steps must take effect in
  // order within the batch. Checked against the store as it was before, the write would end in
  // KeyNotFound.
  good.CreateKey(std::string(kApp) + "\\New").SetValue(std::string(kApp) + "\\New", "a", RegistryValue::Dword(1));
  EXPECT_EQ(store().Apply(good), RegistryStatus::Ok);
  EXPECT_EQ(store().ReadValue(kUser, std::string(kApp) + "\\New", "a"), RegistryValue::Dword(1));
}

TEST_P(RegistryStoreContract, ValuesHoldAnyTextAndBytes) {
  ASSERT_EQ(store().CreateKey(kUser, kApp), RegistryStatus::Ok);
  // Data is kept byte for byte and not checked against its type: a Dword of 3 bytes, a type number
  // given by a cast and a String without terminator must come back unchanged, neither padded nor
  // completed. Line breaks are allowed in the data, though the names above refuse them.
  const std::vector<NamedRegistryValue> written = {
      {"quotes \"and\" \\backslashes\\", RegistryValue::String("\"C:\\path\\\" = 'x'")},
      {"two lines", RegistryValue::String("first\r\nsecond\n")},
      {"expand with break", RegistryValue::ExpandString("a\nb")},
      {"unicode", RegistryValue::String("Bergstraße ñ 岩")},
      {"long binary", RegistryValue::Binary(std::vector<std::uint8_t>(300, 0xAB))},
      {"dword of 3 bytes", RegistryValue{RegistryValueType::Dword, {1, 2, 3}}},
      {"multi string", RegistryValue{static_cast<RegistryValueType>(7), {'a', 0, 'b', 0, 0}}},
      {"string without terminator", RegistryValue{RegistryValueType::String, {'a', 'b'}}},
  };
  for (const auto& value : written) ASSERT_EQ(store().SetValue(kUser, kApp, value.name, value.value), RegistryStatus::Ok);
  EXPECT_EQ(store().ListValues(kUser, kApp), written);
}

// Runs each test once per factory. The factory's name ends the test's name, as in
// AllStores/RegistryStoreContract.HivesAreSeparate/Memory, so it must be unique and free of spaces
// and punctuation.
INSTANTIATE_TEST_SUITE_P(AllStores, RegistryStoreContract, ::testing::ValuesIn(AllRegistryStoreFactories()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace teskra::platform
