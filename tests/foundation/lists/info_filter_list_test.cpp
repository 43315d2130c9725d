/*
 * Saves and loads the shown flags of an information filter through an in-memory registry key and
 * checks both sides of the trip. Exchange(true) writes one text value for each distinct caption
 * and Exchange(false) reads them back into the items. Stored() looks at the registry directly,
 * while Flags() looks at the list, so a mistake in one direction cannot hide one in the other.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/lists/info_filter_list.h"
#include "tests/foundation/lists/registry_list_fixture.h"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Three report sections as the information viewer's filter holds them.
class InfoFilterListTest : public RegistryListTest {
protected:
    void SetUp() override
    {
        filter.Add({"Project Settings", 2, true, true});
        filter.Add({"Joint Properties", 7, false, true});
        filter.Add({"Wedge Information", 11, true, true});
        filter.SetRegistryKey(kKey);
    }
    std::vector<bool> Flags() const
    {
        std::vector<bool> flags;
        for (int k = 0; k < filter.GetSize(); ++k)
            flags.push_back(filter[k].shown);
        return flags;
    }
    CInfoFilterList filter;
};

TEST_F(InfoFilterListTest, StoresEachFlagAsOneOrZeroUnderItsCaption)
{
    ASSERT_TRUE(filter.Exchange(true));
    EXPECT_EQ(Stored(), (Pairs{{"Project Settings", "1"}, {"Joint Properties", "0"}, {"Wedge Information", "1"}}));

    // Both flags are flipped away from what was saved, so a load that did nothing would fail the
    // next check.
    filter[0].shown = false;
    filter[1].shown = true;
    ASSERT_TRUE(filter.Exchange(false));
    EXPECT_EQ(Flags(), (std::vector<bool>{true, false, true}));
}

TEST_F(InfoFilterListTest, OnlyOneAndZeroWithAnExactCaptionChangeAFlag)
{
    // Only this value may change a flag, from true to false. Joint Properties would turn true if
    // captions were matched without regard to case, and "yes" must leave Wedge Information true.
    Put("Project Settings", RegistryValue::String("0"));
    Put("JOINT PROPERTIES", RegistryValue::String("1"));  // differs in case only
    Put("Wedge Information", RegistryValue::String("yes"));
    Put("Unknown Section", RegistryValue::String("0"));
    ASSERT_TRUE(filter.Exchange(false));
    EXPECT_EQ(Flags(), (std::vector<bool>{false, false, true}));
}

TEST_F(InfoFilterListTest, ItemsSharingACaptionShareTheLaterFlag)
{
    // Items 0 and 3 now write to the same value name; item 3 comes later, so its false replaces
    // the "1" of item 0.
    filter.Add({"Project Settings", 99, false, false});
    ASSERT_TRUE(filter.Exchange(true));
    EXPECT_EQ(Stored(), (Pairs{{"Project Settings", "0"}, {"Joint Properties", "0"}, {"Wedge Information", "1"}}));
    filter[0].shown = true;
    ASSERT_TRUE(filter.Exchange(false));
    EXPECT_FALSE(filter[0].shown);
    EXPECT_FALSE(filter[3].shown);
}

TEST_F(InfoFilterListTest, WithoutAKeyNothingIsTouched)
{
    CInfoFilterList unkeyed;
    unkeyed.Add({"Project Settings", 2, true, true});
    EXPECT_FALSE(unkeyed.Exchange(true));
    EXPECT_FALSE(unkeyed.Exchange(false));
    EXPECT_TRUE(unkeyed[0].shown);
    EXPECT_FALSE(store.KeyExists(Hive::CurrentUser, kKey));
}

TEST_F(InfoFilterListTest, LoadingAMissingKeyKeepsEveryFlag)
{
    // SetUp gives the filter a key path but creates no key in the store, so the load has nothing
    // to open.
    EXPECT_FALSE(filter.Exchange(false));
    EXPECT_EQ(Flags(), (std::vector<bool>{true, false, true}));
}

}  // namespace
