#pragma once

#include <cstdint>

// The mesh generator's own pseudo-random source: a fixed linear congruential
// recurrence, never seeded from the clock, so the same input meshes the same
// way on every run and on every thread.
class CRandomGenerator {
public:
    CRandomGenerator() = default;

    // Stores the seed as the state and returns it.
    std::int32_t SetSeed(std::int32_t seed);
    // Advances the state once; bits 16 to 30 of the new state (0..32767).
    int NextRaw();
    // One NextRaw scaled to [0, 1]; both ends are reachable.
    double NextUniform();

private:
    std::uint32_t m_state = 1;
};
