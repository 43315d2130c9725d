/*
 * Produces a repeatable number sequence in which raw and uniform draws advance one shared state.
 */
#include "stress/mesh/random_generator.h"

std::int32_t CRandomGenerator::SetSeed(std::int32_t seed)
{
    m_state = static_cast<std::uint32_t>(seed);
    return seed;
}

int CRandomGenerator::NextRaw()
{
    // Unsigned arithmetic wraps modulo 2^32, which is the recurrence's modulus.
    m_state = m_state * 214013u + 2531011u;
    // From state 1 the new state is 2745024, and its shift gives 41.
    return static_cast<int>((m_state >> 16) & 0x7FFFu);
}

double CRandomGenerator::NextUniform()
{
    constexpr double kInverseRawMax = 1.0 / 32767.0;
    return static_cast<double>(NextRaw()) * kInverseRawMax;
}
