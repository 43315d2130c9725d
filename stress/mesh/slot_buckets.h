#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

// Items (node or segment numbers) filed under the grid slots where they may
// matter, so that a question about one slot looks at its own items only.
class CSlotBuckets {
public:
    // Slots and items are not negative.
    void Add(int slot, int item) { m_entries.emplace_back(slot, item); }
    // Call once after the last Add, before Items.
    void Finish()
    {
        SortEntries();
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
    using Entry = std::pair<int, int>;

    // In (slot, item) order, as std::sort would put them: a stable radix sort
    // by item (skipped when the items came in order, as they do) and then by
    // slot, a byte at a time, for the few hundred entries of a face's mesh
    // that a comparison sort took several times as long over.
    void SortEntries()
    {
        const auto item = [](const Entry& e) { return static_cast<unsigned>(e.second); };
        const auto slot = [](const Entry& e) { return static_cast<unsigned>(e.first); };
        if (!std::is_sorted(m_entries.begin(), m_entries.end(),
                            [](const Entry& a, const Entry& b) { return a.second < b.second; }))
            RadixSortBy(item);
        RadixSortBy(slot);
    }

    template <typename Key>
    void RadixSortBy(Key key)
    {
        unsigned largest = 0;
        for (const Entry& e : m_entries)
            largest = std::max(largest, key(e));
        m_scratch.resize(m_entries.size());
        for (unsigned shift = 0; shift < 32 && (largest >> shift) != 0; shift += 8) {
            std::array<std::size_t, 257> start{};
            for (const Entry& e : m_entries)
                ++start[((key(e) >> shift) & 0xFFu) + 1];
            for (std::size_t d = 1; d < start.size(); ++d)
                start[d] += start[d - 1];
            for (const Entry& e : m_entries)
                m_scratch[start[(key(e) >> shift) & 0xFFu]++] = e;
            m_entries.swap(m_scratch);
        }
    }

    std::vector<Entry> m_entries; // (slot, item)
    std::vector<Entry> m_scratch;
    std::vector<int> m_items;                   // the items in the order of m_entries
};
