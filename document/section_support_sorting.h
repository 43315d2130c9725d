#pragma once

#include <string>
#include <vector>

#include "document/model_repair_log.h"
#include "document/support_set_aside.h"
#include "foundation/text/printf_text.h"
#include "model/perimeter_anchor.h"

// A file's list of segment-anchored support (bolt patterns, shotcrete
// layers, support pressures) sorted onto the section read with it.
template <class Item>
struct SortedOntoSection {
    // The items the section carries, to be placed, in the file's order.
    std::vector<Item> placed;
    // Each placed item's place in the list a save writes (placed and kept
    // aside together), for one that later turns out not to fit either.
    std::vector<int> places;
};

// Those past the section's last segment are kept aside in `aside`, each at
// its place in the list a save writes; those on a segment no section has (a
// negative one, or one past the most vertices a section holds) go, the
// note naming their segments and ending with `removed`. `repair` mends the
// values of each item that stays (given the item's number from 1).
template <class Item, class Repair>
SortedOntoSection<Item> SortOntoSection(const std::vector<Item>& items, int vertex_count, const char* name,
                                        const char* removed, KeptAsideItems<Item>& aside, CModelRepairLog& repairs,
                                        Repair repair)
{
    SortedOntoSection<Item> sorted;
    for (std::size_t i = 0; i < items.size(); ++i) {
        Item item = items[i];
        const int number = static_cast<int>(i) + 1;
        const int start = item.GetStartAnchor().segment;
        const int end = item.GetEndAnchor().segment;
        if (!LiesOnSection(item, vertex_count) && !ReachesPastSection(item, vertex_count)) {
            repairs.Add(FormatText("%s %d: its ends lie on segments %d and %d, which the opening section does not "
                                   "have; %s",
                                   name, number, start, end, removed));
            continue;
        }
        repair(item, number);
        const int place = static_cast<int>(sorted.placed.size() + aside.size());
        if (LiesOnSection(item, vertex_count)) {
            sorted.placed.push_back(std::move(item));
            sorted.places.push_back(place);
            continue;
        }
        repairs.Add(DescribeItemPastSection(name, number, start, end, vertex_count));
        aside.emplace_back(place, std::move(item));
    }
    return sorted;
}
