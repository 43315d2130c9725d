// The slot buckets of the face sampler's quadtree: every slot's items in
// ascending order and the slots in ascending order, exactly as a sort of the
// (slot, item) pairs gives them, whatever order the items came in.

#include "stress/mesh/slot_buckets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

// Random pairs go both into the buckets and into a plain vector, whose sorted order supplies the
// expected answer. Finish comes after the last Add and before anything is read.
TEST(SlotBuckets, ItemsAndSlotsInTheOrderOfTheSortedPairs)
{
    struct Row
    {
        const char* name;
        int count;
        int slots;
        bool itemsInOrder;
    } rows[] = {{"empty", 0, 1, true},
                {"one slot", 40, 1, true},
                {"a face's mesh, items in order", 600, 400, true},
                {"items out of order", 600, 400, false},
                {"slots beyond three bytes", 300, 1 << 26, false}};
    // A fixed start state makes the rows draw the same numbers on every run. The shift drops the
    // lowest bits, which repeat with short periods in a generator modulo 2^32.
    std::uint32_t state = 2024;
    const auto next = [&state](int bound) {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 4) % static_cast<std::uint32_t>(bound));
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        CSlotBuckets buckets;
        std::vector<std::pair<int, int>> pairs;
        for (int k = 0; k < row.count; ++k)
        {
            const int slot = next(row.slots);
            const int item = row.itemsInOrder ? k : next(1 << 20);
            buckets.Add(slot, item);
            pairs.emplace_back(slot, item);
        }
        buckets.Finish();
        std::sort(pairs.begin(), pairs.end());
        // Filling from sorted pairs leaves each vector ascending, and a pair drawn twice stays in
        // it twice.
        std::map<int, std::vector<int>> expected;
        for (const auto& [slot, item] : pairs)
            expected[slot].push_back(item);
        std::vector<int> expectedSlots;
        for (const auto& entry : expected)
            expectedSlots.push_back(entry.first);
        EXPECT_EQ(buckets.Slots(), expectedSlots);
        for (const auto& [slot, items] : expected)
        {
            const auto got = buckets.Items(slot);
            EXPECT_EQ(std::vector<int>(got.begin(), got.end()), items) << "slot " << slot;
        }
        // Draws stay below row.slots, so this slot was never filled.
        EXPECT_TRUE(buckets.Items(row.slots).empty());
    }
}
