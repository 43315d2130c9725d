/*
 * Pins the generator to known integer sequences for given seeds, then checks that the uniform
 * values derive from the same draws and span the closed range 0 to 1.
 */
#include "stress/mesh/random_generator.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> Draw(CRandomGenerator& generator, int count)
{
    std::vector<int> values;
    for (int i = 0; i < count; ++i)
        values.push_back(generator.NextRaw());
    return values;
}

} // namespace

// The recurrence state = state * 214013 + 2531011 (mod 2^32), output bits 16..30.
// From state 1: 1 * 214013 + 2531011 = 2745024, 2745024 >> 16 = 41; the next
// states follow by the same arithmetic, worked modulo 2^32.
TEST(RandomGenerator, StartsFromStateOne)
{
    CRandomGenerator generator;
    EXPECT_EQ(Draw(generator, 3), (std::vector<int>{41, 18467, 6334}));
}

TEST(RandomGenerator, MeshSeedSequence)
{
    CRandomGenerator generator;
    EXPECT_EQ(generator.SetSeed(10116), 10116);
    EXPECT_EQ(Draw(generator, 5), (std::vector<int>{305, 14374, 19676, 26214, 17778}));

    // A second generator with the same seed repeats the draws above, scaled by 32767: 305 / 32767
    // = 0.0093081. The tolerance is half a unit in the seventh decimal.
    CRandomGenerator uniform;
    uniform.SetSeed(10116);
    const double expected[5] = {0.0093081, 0.4386731, 0.6004822, 0.8000122, 0.5425581};
    for (double value : expected)
        EXPECT_NEAR(uniform.NextUniform(), value, 5e-8);
}

// Seed 0: the first state is just the increment 2531011, and 2531011 >> 16 = 38.
TEST(RandomGenerator, SeedZeroIsAccepted)
{
    CRandomGenerator generator;
    EXPECT_EQ(generator.SetSeed(0), 0);
    EXPECT_EQ(generator.NextRaw(), 38);
}

// Reaching exactly 0 and 1 takes the raw values 0 and 32767. With 32768 possible values, 200000
// draws give about six chances for each.
TEST(RandomGenerator, UniformReachesBothEnds)
{
    CRandomGenerator generator;
    generator.SetSeed(10116);
    double low = 1.0, high = 0.0;
    for (int i = 0; i < 200000; ++i) {
        const double u = generator.NextUniform();
        ASSERT_GE(u, 0.0);
        ASSERT_LE(u, 1.0);
        low = std::min(low, u);
        high = std::max(high, u);
    }
    EXPECT_EQ(low, 0.0);
    EXPECT_DOUBLE_EQ(high, 1.0);
}
