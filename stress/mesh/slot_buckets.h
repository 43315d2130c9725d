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
        IndexSlots();
    }
    // The items of the slot in ascending order.
    std::span<const int> Items(int slot) const
    {
        if (m_index.empty())
            return {};
        for (std::size_t k = Hash(slot);; k = (k + 1) & (m_index.size() - 1)) {
            const Run& run = m_index[k];
            if (run.slot == slot)
                return {m_items.data() + run.first, static_cast<std::size_t>(run.end - run.first)};
            if (run.slot < 0)
                return {};
        }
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

    // A slot's items, m_items[first] up to m_items[end]; slot -1 marks a free place.
    struct Run {
        int slot = -1;
        int first = 0;
        int end = 0;
    };

    // Every slot's run in an open-addressed table at most half full: a
    // question is a hash and a step or two, where a binary search over the
    // entries took a dozen for each of the many cells that ask.
    void IndexSlots()
    {
        std::size_t runs = 0;
        for (std::size_t k = 0; k < m_entries.size(); ++k)
            runs += k == 0 || m_entries[k].first != m_entries[k - 1].first ? 1 : 0;
        std::size_t size = 4;
        while (size < 2 * runs)
            size *= 2;
        m_index.assign(runs == 0 ? 0 : size, Run{});
        for (std::size_t k = 0; k < m_entries.size();) {
            std::size_t end = k;
            while (end < m_entries.size() && m_entries[end].first == m_entries[k].first)
                ++end;
            std::size_t place = Hash(m_entries[k].first);
            while (m_index[place].slot >= 0)
                place = (place + 1) & (m_index.size() - 1);
            m_index[place] = {m_entries[k].first, static_cast<int>(k), static_cast<int>(end)};
            k = end;
        }
    }

    std::size_t Hash(int slot) const
    {
        return (static_cast<std::size_t>(static_cast<unsigned>(slot)) * 0x9E3779B97F4A7C15ull >> 20) &
               (m_index.size() - 1);
    }

    std::vector<Entry> m_entries; // (slot, item)
    std::vector<Entry> m_scratch;
    std::vector<Run> m_index;
    std::vector<int> m_items;                   // the items in the order of m_entries
};
