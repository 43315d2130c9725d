#pragma once

#include <cstdint>
#include <vector>

// A set of points compared exactly, coordinate by coordinate (0 and -0 are
// the same coordinate), for telling the first of equal grid corners from its
// repeats without a tree of nodes. Its tables are kept per thread for the
// next set, so that sampling one face after another does not fault in fresh
// memory for each.
class CExactPointSet {
public:
    // Room for `expected` points before the set grows.
    explicit CExactPointSet(std::size_t expected = 8);
    ~CExactPointSet();
    CExactPointSet(const CExactPointSet&) = delete;
    CExactPointSet& operator=(const CExactPointSet&) = delete;

    // True when the point was not in the set yet. Coordinates must be finite.
    bool Insert(double x, double y);

    // A slot holds the bits of a point's coordinates; an empty slot holds a
    // NaN, which no finite point has.
    struct Slot {
        std::uint64_t x;
        std::uint64_t y;
    };

private:
    void Grow();

    std::vector<Slot> m_slots;
    std::vector<Slot> m_spare; // the next table while the set grows
    std::size_t m_count = 0;
};
