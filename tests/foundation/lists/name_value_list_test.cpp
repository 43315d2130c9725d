/*
 * Checks that a list of name and value pairs can be written to a registry key as strings and read
 * back in the same order. A save replaces the strings already under the key, and one that fails
 * has to leave the earlier ones intact. MakeList and Contents convert between the list and plain
 * pairs, and Stored() reads the memory store without going through the list.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/lists/name_value_list.h"
#include "tests/foundation/lists/registry_list_fixture.h"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

CNameValueList MakeList(const Pairs& pairs)
{
    CNameValueList list;
    for (const auto& [name, value] : pairs)
        list.Add({name, value});
    return list;
}

Pairs Contents(const CNameValueList& list)
{
    Pairs pairs;
    for (int k = 0; k < list.GetSize(); ++k)
        pairs.emplace_back(list[k].name, list[k].value);
    return pairs;
}

using NameValueListTest = RegistryListTest;

// The equations are listed in the order the user made them, not sorted.
TEST_F(NameValueListTest, RoundTripsInListOrder)
{
    // The names are neither alphabetical nor in one case, so sorting in either direction of the
    // trip would show.
    const Pairs equations = {{"zeta", "fos*ww"}, {"Alpha", "if(fos<1.5, wv, 0)"}, {"mid", "sqrt(ea)"}};
    CNameValueList saved = MakeList(equations);
    ASSERT_TRUE(saved.Exchange(kKey, true));
    EXPECT_EQ(Stored(), equations);

    CNameValueList loaded;
    ASSERT_TRUE(loaded.Exchange(kKey, false));
    EXPECT_EQ(Contents(loaded), equations);
}

TEST_F(NameValueListTest, SavingALostEntryRemovesItsValueButKeepsOtherTypes)
{
    Put("colours", RegistryValue::Binary({1, 2, 3}));
    ASSERT_TRUE(MakeList({{"a", "1"}, {"b", "2"}, {"c", "3"}}).Exchange(kKey, true));
    // The second save drops "b" and puts "c" before "a". Overwriting values in place would leave
    // "a" first, so the expected order needs the old strings removed before the new ones are
    // written. The binary value stays in front because it is not a string.
    ASSERT_TRUE(MakeList({{"c", "3"}, {"a", "10"}}).Exchange(kKey, true));
    EXPECT_EQ(Stored(), (Pairs{{"colours", "<binary>"}, {"c", "3"}, {"a", "10"}}));

    CNameValueList loaded;
    ASSERT_TRUE(loaded.Exchange(kKey, false));
    EXPECT_EQ(Contents(loaded), (Pairs{{"c", "3"}, {"a", "10"}}));
}

// A list that cannot be written back whole must not cost the user the
// equations already saved.
TEST_F(NameValueListTest, AListThatCannotBeWrittenChangesNothing)
{
    const Pairs saved = {{"keep", "fos"}, {"also", "wv"}};
    ASSERT_TRUE(MakeList(saved).Exchange(kKey, true));
    // Every row must be refused as a whole: in the second one "short" could be written, but it
    // must not appear when "long" is refused.
    struct Row {
        const char* what;
        Pairs pairs;
    };
    const Row rows[] = {
        {"names equal without regard to case", {{"Volume", "wv"}, {"volume", "wv*2"}}},
        {"a text over 254 bytes", {{"long", std::string(255, '1')}, {"short", "1"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_FALSE(MakeList(row.pairs).Exchange(kKey, true));
        EXPECT_EQ(Stored(), saved);
    }
    // 254 bytes is the longest text accepted, one less than in the refused row.
    EXPECT_TRUE(MakeList({{"long", std::string(254, '1')}}).Exchange(kKey, true));
}

TEST_F(NameValueListTest, AStoreThatRefusesTheWriteKeepsTheSavedList)
{
    const Pairs saved = {{"keep", "fos"}};
    ASSERT_TRUE(MakeList(saved).Exchange(kKey, true));
    // Writes are refused only after the first save, which has to succeed so that there is a list
    // to lose.
    store.SetFailWrites(true);
    EXPECT_FALSE(MakeList({{"new", "ww"}}).Exchange(kKey, true));
    store.SetFailWrites(false);
    EXPECT_EQ(Stored(), saved);
}

TEST_F(NameValueListTest, LoadingAMissingKeyLeavesTheListAndCreatesNothing)
{
    CNameValueList list = MakeList({{"x", "1"}});
    EXPECT_FALSE(list.Exchange(kKey, false));
    EXPECT_EQ(Contents(list), (Pairs{{"x", "1"}}));
    EXPECT_FALSE(store.KeyExists(Hive::CurrentUser, kKey));
}

TEST_F(NameValueListTest, LoadingAKeyWithoutStringsGivesAnEmptyList)
{
    // The key exists but holds no string, so the load succeeds and empties the list. A missing
    // key, by contrast, makes the load fail and leaves the list alone.
    Put("binary", RegistryValue::Binary({0, 0, 0, 0}));
    Put("dword", RegistryValue::Dword(3));
    CNameValueList list = MakeList({{"x", "1"}});
    ASSERT_TRUE(list.Exchange(kKey, false));
    EXPECT_EQ(list.GetSize(), 0);
}

// A store that has the key but cannot list its values.
class UnlistableStore : public teskra::platform::MemoryRegistryStore {
public:
    std::optional<std::vector<teskra::platform::NamedRegistryValue>> ListValues(teskra::platform::Hive, std::string_view) const override
    {
        // No result means that listing failed; an empty vector would instead mean a key without
        // values, which loads as an empty list.
        return std::nullopt;
    }
};

TEST(NameValueListFailureTest, AFailedEnumerationIsReportedAndChangesNothing)
{
    UnlistableStore store;
    CRegistryStoreScope scope{&store};
    const std::string key = "Software\\Test";
    // The key must exist, otherwise the load would fail for a missing key and never reach the
    // listing.
    ASSERT_EQ(store.CreateKey(teskra::platform::Hive::CurrentUser, key), teskra::platform::RegistryStatus::Ok);
    CNameValueList list;
    list.Add({"x", "1"});
    EXPECT_FALSE(list.Exchange(key, false));
    ASSERT_EQ(list.GetSize(), 1);
    EXPECT_EQ(list[0], CNameValuePair("x", "1"));
    EXPECT_FALSE(list.Exchange(key, true));  // cannot see what it would replace
}

}  // namespace
