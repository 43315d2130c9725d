#pragma once

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

// Items (node or segment numbers) filed under the grid slots where they may
// matter, so that a question about one slot looks at its own items only.
class CSlotBuckets {
public:
    void Add(int slot, int item) { m_entries.emplace_back(slot, item); }
    // Call once after the last Add, before Items.
    void Finish()
    {
        std::sort(m_entries.begin(), m_entries.end());
        m_items.clear();
        m_items.reserve(m_entries.size());
        for (const auto& entry : m_entries)
            m_items.push_back(entry.second);
    }
    // The items of the slot in ascending order.
    std::span<const int> Items(int slot) const
    {
        const auto first = std::lower_bound(m_entries.begin(), m_entries.end(), std::make_pair(slot, 0),
                                            [](const auto& a, const auto& b) { return a.first < b.first; });
        auto last = first;
        while (last != m_entries.end() && last->first == slot)
            ++last;
        return {m_items.data() + (first - m_entries.begin()), static_cast<std::size_t>(last - first)};
    }
    // Every slot that holds an item, ascending, once each.
    std::vector<int> Slots() const
    {
        std::vector<int> slots;
        for (const auto& entry : m_entries) {
            if (slots.empty() || slots.back() != entry.first)
                slots.push_back(entry.first);
        }
        return slots;
    }

private:
    std::vector<std::pair<int, int>> m_entries; // (slot, item)
    std::vector<int> m_items;                   // the items in the order of m_entries
};
