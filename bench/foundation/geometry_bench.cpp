#include "foundation/geometry/ear_clipping.h"
#include "foundation/geometry/point_in_polygon.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// A star-shaped outline with `count` vertices, alternating radii 1 and 0.6.
CPoint2DArray Star(int count)
{
    CPoint2DArray points;
    for (int i = 0; i < count; ++i) {
        const double a = 6.283185307179586 * i / count;
        const double r = i % 2 ? 0.6 : 1.0;
        points.emplace_back(r * std::cos(a), r * std::sin(a));
    }
    return points;
}

// The stress engine tests every sample point against the opening's outline.
void BM_PointInPolygon(benchmark::State& state)
{
    const CPoint2DArray star = Star(static_cast<int>(state.range(0)));
    double y = -1.0;
    for (auto _ : state) {
        y = y > 1.0 ? -1.0 : y + 0.001;
        benchmark::DoNotOptimize(
            PointInPolygonPts(0.3, y, static_cast<int>(star.size()), star.data(), kOnEdgeByCrossing, 0.0));
    }
}
BENCHMARK(BM_PointInPolygon)->Arg(16)->Arg(256);

void BM_PointInTriangle(benchmark::State& state)
{
    double x = 0.0;
    for (auto _ : state) {
        x = x > 1.0 ? 0.0 : x + 0.001;
        benchmark::DoNotOptimize(PointInTriangle2D(0, 0, 1, 0, 0, 1, x, 0.25, kOnEdgeInside));
    }
}
BENCHMARK(BM_PointInTriangle);

// Wedge faces and boundary outlines are triangulated once per analysis.
void BM_EarClipping(benchmark::State& state)
{
    const CPoint2DArray star = Star(static_cast<int>(state.range(0)));
    CPoint2DArray triangles;
    std::vector<int> indices;
    for (auto _ : state)
        benchmark::DoNotOptimize(TriangulatePolygonEars(star, triangles, &indices));
}
BENCHMARK(BM_EarClipping)->Arg(16)->Arg(128);

} // namespace
