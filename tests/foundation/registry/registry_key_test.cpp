/*
 * Exercises the registry key wrapper against a store in memory: the byte layout of each value
 * type, the defaults returned for unsuitable values, and the opening, deleting and grouping of
 * writes. Most checks write through the key and inspect the raw bytes with Stored(), or plant raw
 * values with Put() and read them through the key. The Exchange methods use one call for both
 * directions, and SetStoring decides which one applies. The last tests work without the fixture,
 * to run with no store or with one passed to the constructor.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/registry/registry_key.h"
#include "foundation/registry/registry_store_access.h"
#include "platform/memory_registry_store.h"

namespace {

using teskra::platform::Hive;
using teskra::platform::MemoryRegistryStore;
using teskra::platform::RegistryValue;

const std::string kKey = "Software\\Test\\Values";

// A key in a fresh store in memory, opened for writing.
class RegistryKeyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Storing makes the Exchange methods write; tests that load switch it off first. The true
        // passed to OpenKey allows the key to be created, which a fresh store needs.
        key.SetStoring(true);
        ASSERT_TRUE(key.OpenKey(kKey, true));
    }
    // Writes to the store directly, so tests can plant types and sizes that the key's own write
    // methods would not produce.
    void Put(const std::string& name, RegistryValue value)
    {
        ASSERT_EQ(store.SetValue(Hive::CurrentUser, kKey, name, std::move(value)),
                  teskra::platform::RegistryStatus::Ok);
    }
    std::vector<std::uint8_t> Stored(const std::string& name)
    {
        // A missing value makes value() throw, which fails the test instead of comparing with
        // empty bytes.
        return store.ReadValue(Hive::CurrentUser, kKey, name).value().data;
    }

    // The order of these members matters: the scope takes the address of the store, and the key,
    // built without a store of its own, works on the one the scope installs. Destruction runs the
    // other way round, so the store outlives both.
    MemoryRegistryStore store;
    CRegistryStoreScope scope{&store};
    CRegistryKey key;
};

TEST_F(RegistryKeyTest, FixedWidthValuesAreLittleEndianBinary)
{
    // -2 is 0xFFFFFFFE in two's complement, so the lowest byte FE comes first.
    ASSERT_TRUE(key.WriteInt("int", -2));
    ASSERT_TRUE(key.WriteColour("colour", 0x00123456));
    ASSERT_TRUE(key.WriteDouble("double", 1.0));
    ASSERT_TRUE(key.WriteBool("flag", 1));

    EXPECT_EQ(key.GetValueType("int"), REG_BINARY);
    EXPECT_EQ(Stored("int"), (std::vector<std::uint8_t>{0xFE, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(Stored("colour"), (std::vector<std::uint8_t>{0x56, 0x34, 0x12, 0x00}));
    // 1.0 is 0x3FF0000000000000 in binary64.
    EXPECT_EQ(Stored("double"), (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
    EXPECT_EQ(Stored("flag"), (std::vector<std::uint8_t>{1, 0, 0, 0}));

    EXPECT_EQ(key.ReadInt("int", 0), -2);
    EXPECT_EQ(key.ReadColour("colour", 0), 0x00123456u);
    EXPECT_EQ(key.ReadDouble("double", 0), 1.0);
    // The four stored bytes must be sign-extended where long has 64 bits; otherwise this would
    // read 4294967294.
    EXPECT_EQ(key.ReadLong("int", 0), -2L);
}

TEST_F(RegistryKeyTest, ValueOfAnotherSizeReadsAsTheDefault)
{
    Put("sixteen", RegistryValue::Binary(std::vector<std::uint8_t>(16, 0)));
    Put("short", RegistryValue::Binary({1, 2}));
    Put("dword", RegistryValue::Dword(1234));
    Put("text", RegistryValue::String("abc")); // 4 bytes with its terminator

    // A double needs exactly 8 bytes and an int exactly 4. Longer data is not cut down and shorter
    // data is not padded; both give the caller's default.
    EXPECT_EQ(key.ReadDouble("sixteen", 7.5), 7.5);
    EXPECT_EQ(key.ReadDouble("short", 7.5), 7.5);
    EXPECT_EQ(key.ReadInt("short", 9), 9);
    EXPECT_EQ(key.ReadInt("sixteen", 9), 9);
    EXPECT_EQ(key.ReadInt("dword", 9), 1234) << "a 4-byte DWORD is an int as well";
    EXPECT_EQ(key.ReadInt("text", 9), 9) << "text must never be taken for a number";
    EXPECT_EQ(key.ReadString("dword", "default"), "default");
    EXPECT_EQ(key.ReadInt("missing", 9), 9);
}

TEST_F(RegistryKeyTest, NonFiniteDoubleReadsAsTheDefault)
{
    // Writing a non-finite number succeeds; it is the read that turns it into the default.
    ASSERT_TRUE(key.WriteDouble("nan", std::numeric_limits<double>::quiet_NaN()));
    ASSERT_TRUE(key.WriteDouble("inf", -std::numeric_limits<double>::infinity()));
    EXPECT_EQ(key.ReadDouble("nan", 0.25), 0.25);
    EXPECT_EQ(key.ReadDouble("inf", 0.25), 0.25);
}

TEST_F(RegistryKeyTest, StringsUpTo254Bytes)
{
    const std::string fits(254, 'a');
    ASSERT_TRUE(key.WriteString("text", fits));
    EXPECT_EQ(key.ReadString("text", ""), fits);
    EXPECT_EQ(key.GetValueType("text"), REG_SZ);

    EXPECT_FALSE(key.WriteString("text", std::string(255, 'b')));
    EXPECT_EQ(key.ReadString("text", ""), fits) << "a refused write leaves the old value";

    // Put() gets round the length limit of WriteString. The overlong text then reads as the
    // default, not as its first 254 bytes.
    Put("long", RegistryValue::String(std::string(300, 'c')));
    EXPECT_EQ(key.ReadString("long", "default"), "default");
    Put("expand", RegistryValue::ExpandString("%HOME%\\x"));
    EXPECT_EQ(key.ReadString("expand", ""), "%HOME%\\x") << "read as stored, never expanded";
}

TEST_F(RegistryKeyTest, FlagsCountOnlyPositiveValues)
{
    // The stored numbers are unsigned bit patterns: 0xFFFFFFFF reads back as the int -1, which is
    // not zero but still counts as false.
    struct Row {
        const char* name;
        std::uint32_t stored;
        bool expected;
    } rows[] = {{"minus one", 0xFFFFFFFFu, false}, {"two", 2, true}, {"zero", 0, false}, {"one", 1, true}};
    key.SetStoring(false);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The number is split by hand into four bytes, lowest first, to match the layout that the
        // key reads.
        Put(row.name, RegistryValue::Binary({static_cast<std::uint8_t>(row.stored), static_cast<std::uint8_t>(row.stored >> 8),
                                             static_cast<std::uint8_t>(row.stored >> 16),
                                             static_cast<std::uint8_t>(row.stored >> 24)}));
        // The flag starts as the opposite of the expected result, so an exchange that left it
        // alone would fail.
        bool flag = !row.expected;
        key.ExchangeBool(row.name, flag);
        EXPECT_EQ(flag, row.expected);
        // 5 is neither 0 nor 1, so the check shows that loading sets the flag and also reduces a
        // stored 2 to 1.
        int intFlag = 5;
        key.ExchangeBOOL(row.name, intFlag);
        EXPECT_EQ(intFlag, row.expected ? 1 : 0);
    }
}

TEST_F(RegistryKeyTest, ExchangeInBothDirections)
{
    bool flag = true;
    // intFlag is 7 to show that the two directions differ: storing keeps the 7, while loading
    // turns any positive number into 1.
    int number = 42, intFlag = 7;
    long count = 100000;
    COLORREF colour = 0x98FB98;
    double modulus = 500000.0;
    std::string title = "Wedges";
    // The same calls serve for saving and loading, as in a settings class; only SetStoring changes
    // between the runs.
    const auto exchangeAll = [&] {
        key.ExchangeBool("flag", flag);
        key.ExchangeBOOL("intFlag", intFlag);
        key.ExchangeInt("number", number);
        key.ExchangeLong("count", count);
        key.ExchangeColour("colour", colour);
        key.ExchangeDouble("modulus", modulus);
        key.ExchangeString("title", title);
    };
    exchangeAll();
    EXPECT_EQ(Stored("intFlag"), (std::vector<std::uint8_t>{7, 0, 0, 0})) << "stored unchanged";

    // All fields are cleared first, so the values checked below can only have come from the store.
    flag = false, number = 0, intFlag = 0, count = 0, colour = 0, modulus = 0, title.clear();
    key.SetStoring(false);
    exchangeAll();
    EXPECT_TRUE(flag);
    EXPECT_EQ(intFlag, 1);
    EXPECT_EQ(number, 42);
    EXPECT_EQ(count, 100000);
    EXPECT_EQ(colour, 0x98FB98u);
    EXPECT_EQ(modulus, 500000.0);
    EXPECT_EQ(title, "Wedges");

    // Missing values keep the fields.
    ASSERT_TRUE(key.OpenKey("Software\\Test\\Empty", true));
    exchangeAll();
    EXPECT_EQ(number, 42);
    EXPECT_EQ(title, "Wedges");
}

TEST_F(RegistryKeyTest, LongThatDoesNotFit32BitsIsNotWritten)
{
    // 1L << 40 needs a 64-bit long. Where long has 32 bits, as on Windows, each value fits and
    // there is nothing to refuse.
    if constexpr (sizeof(long) > 4) {
        EXPECT_FALSE(key.WriteLong("big", 1L << 40));
        EXPECT_FALSE(key.ValueExists("big"));
    }
    EXPECT_TRUE(key.WriteLong("small", -5));
    EXPECT_EQ(key.ReadLong("small", 0), -5);
}

TEST_F(RegistryKeyTest, DateTimeIsTwelveBytes)
{
    const COleDateTime when{45000.75, 0};
    ASSERT_TRUE(key.WriteDateTime("when", when));
    EXPECT_EQ(Stored("when").size(), 12u);
    EXPECT_EQ(key.ReadDateTime("when", {}), when);
    // Eight bytes would be enough for the date number alone, but without the status the value is
    // incomplete, so the whole default comes back, including its status 1.
    Put("short", RegistryValue::Binary(std::vector<std::uint8_t>(8, 0)));
    EXPECT_EQ(key.ReadDateTime("short", COleDateTime{1.5, 1}), (COleDateTime{1.5, 1}));
}

TEST_F(RegistryKeyTest, FontsRoundTripAsSixtyBytes)
{
    CLogFont font = CLogFont::Make("Tahoma", 80, 400);
    // These two fields are changed after Make, so the comparison below also covers the single-byte
    // members and not just the name, height and weight.
    font.italic = 1;
    font.charSet = 204;
    ASSERT_TRUE(key.WriteFont("font", font));
    EXPECT_EQ(Stored("font").size(), 60u);
    CLogFont read;
    ASSERT_TRUE(key.ReadFont("font", read));
    EXPECT_EQ(read, font);

    CLogFont untouched = CLogFont::Make("Arial", 100, 400);
    // 59 bytes is one short of a full font. The read must refuse it without copying part of it
    // into the caller's font.
    Put("short", RegistryValue::Binary(std::vector<std::uint8_t>(59, 65)));
    EXPECT_FALSE(key.ReadFont("short", untouched));
    EXPECT_FALSE(key.ReadFont("missing", untouched));
    EXPECT_EQ(untouched, CLogFont::Make("Arial", 100, 400));
}

TEST_F(RegistryKeyTest, EnumerationListsOnlyPlainStrings)
{
    Put("binary", RegistryValue::Binary({1}));
    Put("name", RegistryValue::String("text"));
    Put("expand", RegistryValue::ExpandString("x"));
    // The old entries must be gone afterwards: the enumeration replaces the contents of both
    // vectors and does not append to them.
    std::vector<std::string> names{"stale"}, texts{"stale"};
    ASSERT_TRUE(key.EnumStringValues(names, texts));
    EXPECT_EQ(names, std::vector<std::string>{"name"});
    EXPECT_EQ(texts, std::vector<std::string>{"text"});

    ASSERT_TRUE(key.DeleteAllStringValues());
    EXPECT_FALSE(key.ValueExists("name"));
    EXPECT_TRUE(key.ValueExists("binary"));
    EXPECT_TRUE(key.ValueExists("expand"));
    EXPECT_TRUE(key.DeleteAllStringValues()) << "nothing left to delete";
}

TEST_F(RegistryKeyTest, KeysOpenOnlyWhenAllowedToCreate)
{
    CRegistryKey loader;
    EXPECT_FALSE(loader.OpenKey("Software\\Test\\Missing", false));
    EXPECT_FALSE(loader.KeyExists("Software\\Test\\Missing"));
    EXPECT_EQ(loader.GetKeyPath(), "");
    // A successful open comes first, so that the failed one after it has a path to preserve.
    ASSERT_TRUE(loader.OpenKey(kKey, false));
    EXPECT_FALSE(loader.OpenKey("Software\\Test\\Missing", false));
    EXPECT_EQ(loader.GetKeyPath(), kKey) << "a failed open keeps the key path";

    EXPECT_TRUE(loader.OpenKey("", false));
    EXPECT_EQ(loader.GetKeyPath(), "") << "an empty path is the root itself";

    // The root can be opened with an empty path but not created with one.
    EXPECT_FALSE(loader.CreateKey(""));
    EXPECT_TRUE(loader.CreateKey("Software\\Test\\Missing"));
    EXPECT_TRUE(store.KeyExists(Hive::CurrentUser, "Software\\Test\\Missing"));
}

TEST_F(RegistryKeyTest, RootsAreTheFourPredefinedOnes)
{
    CRegistryKey other;
    // The first and last handles lie outside the predefined range, and the two in the middle come
    // right after the four accepted roots, 0x80000000 to 0x80000003. A refused handle leaves the
    // earlier root in place.
    for (HKEY bad : {0u, 0x80000004u, 0x80000005u, 0x7FFFFFFFu}) {
        EXPECT_FALSE(other.SetRootKey(bad)) << bad;
        EXPECT_EQ(other.GetRootKey(), HKEY_CURRENT_USER);
    }
    EXPECT_TRUE(other.SetRootKey(HKEY_LOCAL_MACHINE));
    EXPECT_TRUE(other.OpenKey("Software\\Machine", true));
    EXPECT_TRUE(store.KeyExists(Hive::LocalMachine, "Software\\Machine"));
    // SetUp created kKey under the current user, so it is not found under the local machine root.
    // Passing a root to KeyExists overrides the key's own for that call.
    EXPECT_FALSE(other.KeyExists(kKey));
    EXPECT_TRUE(other.KeyExists(kKey, HKEY_CURRENT_USER));

    // Choosing this root succeeds; the failure only appears when a key is opened below it.
    EXPECT_TRUE(other.SetRootKey(HKEY_USERS));
    EXPECT_FALSE(other.OpenKey("Anything", true)) << "the store keeps no such hive";

    other.Reset();
    EXPECT_EQ(other.GetRootKey(), HKEY_CURRENT_USER);
    EXPECT_EQ(other.GetKeyPath(), "");
}

TEST_F(RegistryKeyTest, SubKeysAreDeletedOneLevelOnly)
{
    // A parent that does not exist counts as success, since the child is already absent.
    EXPECT_TRUE(key.DeleteSubKey("Software\\Nowhere", "Child"));
    ASSERT_TRUE(key.CreateKey("Software\\Test\\Parent\\Child\\Grandchild"));
    // Child still contains Grandchild, so it is refused. A tree has to be deleted from its deepest
    // key upwards, as the next two calls do.
    EXPECT_FALSE(key.DeleteSubKey("Software\\Test\\Parent", "Child"));
    EXPECT_TRUE(key.DeleteSubKey("Software\\Test\\Parent\\Child", "Grandchild"));
    EXPECT_TRUE(key.DeleteSubKey("Software\\Test\\Parent", "Child"));
    EXPECT_FALSE(store.KeyExists(Hive::CurrentUser, "Software\\Test\\Parent\\Child"));
}

TEST_F(RegistryKeyTest, DeletingValues)
{
    ASSERT_TRUE(key.WriteInt("n", 1));
    EXPECT_TRUE(key.DeleteValue("n"));
    // Deleting a value that is already gone reports failure, unlike deleting a subkey below a
    // missing parent.
    EXPECT_FALSE(key.DeleteValue("n"));
    EXPECT_EQ(key.GetValueType("n"), REG_NONE);
}

TEST(RegistryKeyWithoutStore, ReadsDefaultsAndWritesNothing)
{
    // Installing a null store stands for a program that has no registry: each call must fail or
    // return its default without using the pointer.
    CRegistryStoreScope none(nullptr);
    CRegistryKey key;
    EXPECT_FALSE(key.OpenKey("Software\\Test", true));
    EXPECT_EQ(key.ReadInt("n", 3), 3);
    EXPECT_FALSE(key.WriteInt("n", 4));
    std::vector<std::string> names, texts;
    EXPECT_FALSE(key.EnumStringValues(names, texts));
}

TEST(RegistryKeyWithoutStore, WritesFailWhenTheStoreRefuses)
{
    MemoryRegistryStore store;
    CRegistryKey key(&store);
    ASSERT_TRUE(key.OpenKey("Software\\Test", true));
    // Refusal starts after the key has been opened, so it is the write itself that fails.
    store.SetFailWrites(true);
    EXPECT_FALSE(key.WriteDouble("d", 1.0));
    EXPECT_FALSE(key.ValueExists("d"));
}

} // namespace

namespace {

TEST(RegistryKeyGroupedWrites, AllOrNothingReachesTheStore)
{
    teskra::platform::MemoryRegistryStore store;
    CRegistryKey key(&store);
    ASSERT_TRUE(key.OpenKey("Software\\Test", true));
    // From here on writes are only queued. They return true although the store is unchanged, so
    // the real outcome is known only from CommitWrites().
    key.BeginWrites();
    EXPECT_TRUE(key.WriteInt("a", 1));
    EXPECT_TRUE(key.WriteString("b", "two"));
    EXPECT_FALSE(key.ValueExists("a")) << "nothing is written before the commit";
    EXPECT_TRUE(key.CommitWrites());
    EXPECT_EQ(key.ReadInt("a", 0), 1);
    EXPECT_EQ(key.ReadString("b", ""), "two");

    key.BeginWrites();
    // The failing group changes an existing value and adds a new one. Afterwards "a" must still be
    // 1, not 5, and "c" must not exist.
    key.WriteInt("a", 5);
    key.WriteInt("c", 6);
    store.SetFailWrites(true);
    EXPECT_FALSE(key.CommitWrites());
    store.SetFailWrites(false);
    EXPECT_EQ(key.ReadInt("a", 0), 1);
    EXPECT_FALSE(key.ValueExists("c"));
    // A failed commit also ends the group and drops its writes, so they cannot be retried by
    // committing again.
    EXPECT_FALSE(key.CommitWrites()) << "no group is open any more";
}

} // namespace
