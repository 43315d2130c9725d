#include "stress/mesh/exact_point_set.h"

#include <bit>

namespace {

constexpr std::uint64_t kEmpty = ~std::uint64_t{0}; // a NaN
// Tables up to this many slots (4 MB) stay with the thread.
constexpr std::size_t kMaxKeptSlots = std::size_t{1} << 18;

// The tables of the thread's last set.
struct KeptTables {
    std::vector<CExactPointSet::Slot> slots;
    std::vector<CExactPointSet::Slot> spare;
};

KeptTables& Kept()
{
    thread_local KeptTables kept;
    return kept;
}

void Keep(std::vector<CExactPointSet::Slot>& table, std::vector<CExactPointSet::Slot>& into)
{
    if (table.capacity() <= kMaxKeptSlots && table.capacity() > into.capacity())
        into.swap(table);
}

std::uint64_t Bits(double v)
{
    return std::bit_cast<std::uint64_t>(v + 0.0); // -0 + 0 is +0
}

// Every bit of the key moves about half the bits of the result: grid
// corners differ in few bits, and the set uses the result's lowest bits.
std::uint64_t Avalanche(std::uint64_t k)
{
    k ^= k >> 33;
    k *= 0xFF51AFD7ED558CCDULL;
    k ^= k >> 33;
    k *= 0xC4CEB9FE1A85EC53ULL;
    return k ^ (k >> 33);
}

std::uint64_t Mix(std::uint64_t x, std::uint64_t y)
{
    return Avalanche(x ^ Avalanche(y));
}

} // namespace

CExactPointSet::CExactPointSet(std::size_t expected)
    : m_slots(std::move(Kept().slots)), m_spare(std::move(Kept().spare))
{
    std::size_t size = 16;
    while (size < 2 * expected)
        size *= 2;
    m_slots.assign(size, {kEmpty, kEmpty});
}

CExactPointSet::~CExactPointSet()
{
    Keep(m_slots, Kept().slots);
    Keep(m_spare, Kept().spare);
}

bool CExactPointSet::Insert(double x, double y)
{
    if (2 * (m_count + 1) > m_slots.size())
        Grow();
    const std::uint64_t bx = Bits(x);
    const std::uint64_t by = Bits(y);
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = Mix(bx, by) & mask;; i = (i + 1) & mask) {
        Slot& slot = m_slots[i];
        if (slot.x == kEmpty) {
            slot = {bx, by};
            ++m_count;
            return true;
        }
        if (slot.x == bx && slot.y == by)
            return false;
    }
}

void CExactPointSet::Grow()
{
    m_spare.assign(m_slots.size() * 2, {kEmpty, kEmpty});
    m_spare.swap(m_slots);
    const std::size_t mask = m_slots.size() - 1;
    for (const Slot& slot : m_spare) {
        if (slot.x == kEmpty)
            continue;
        std::size_t i = Mix(slot.x, slot.y) & mask;
        while (m_slots[i].x != kEmpty)
            i = (i + 1) & mask;
        m_slots[i] = slot;
    }
}
