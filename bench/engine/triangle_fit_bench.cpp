#include "engine/triangle_fit.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// The end-wedge footprint of the square tunnel under joints dipping 60
// degrees toward 0, 120 and 240: a triangle with a horizontal side and a
// height of 1.5 times half that side.
const CPoint2DArray kFootprint = {{1.0, -1.0}, {0.0, 0.5}, {-1.0, -1.0}};

// 0: the 10 x 10 square; 1: a 64-sided round section of radius 5;
// 2: a horseshoe-like L of six corners (not convex).
CPoint2DArray Section(int kind)
{
    if (kind == 0)
        return {{-5, -5}, {5, -5}, {5, 5}, {-5, 5}, {-5, -5}};
    if (kind == 2)
        return {{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}, {0, 0}};
    CPoint2DArray round;
    for (int i = 0; i <= 64; ++i) {
        const double a = 2 * M_PI * (i % 64) / 64;
        round.emplace_back(5 * std::cos(a), 5 * std::sin(a));
    }
    return round;
}

void BM_TriangleFitSearch(benchmark::State& state)
{
    const CPoint2DArray section = Section(static_cast<int>(state.range(0)));
    CPoint2DArray copy;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CTriangleFitSearch(section, kFootprint).Search(copy));
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(BM_TriangleFitSearch)->Arg(0)->Arg(1)->Arg(2);

}  // namespace
