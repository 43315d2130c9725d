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

// A circular opening of radius 5 m with `count` vertices: every vertex convex.
CPoint2DArray Circle(int count)
{
    CPoint2DArray points;
    for (int i = 0; i < count; ++i) {
        const double a = 6.283185307179586 * i / count;
        points.emplace_back(5.0 * std::cos(a), 5.0 * std::sin(a));
    }
    return points;
}

// A horseshoe of `count` vertices: an outer arc over 240 degrees and an inner
// arc of 0.6 its radius back, every inner vertex reflex.
CPoint2DArray Horseshoe(int count)
{
    const double first = -0.5235987755982988, sweep = 4.1887902047863905;
    const int outer = count / 2, inner = count - outer;
    CPoint2DArray points;
    for (int i = 0; i < outer; ++i) {
        const double a = first + sweep * i / (outer - 1);
        points.emplace_back(5.0 * std::cos(a), 5.0 * std::sin(a));
    }
    for (int i = 0; i < inner; ++i) {
        const double a = first + sweep - sweep * i / (inner - 1);
        points.emplace_back(3.0 * std::cos(a), 3.0 * std::sin(a));
    }
    return points;
}

// A section may hold up to 100,000 vertices; its outline is clipped into ears
// on every compute of the wedges.
void BM_EarClippingOutline(benchmark::State& state, CPoint2DArray (*outline)(int))
{
    const CPoint2DArray polygon = outline(static_cast<int>(state.range(0)));
    CPoint2DArray triangles;
    std::vector<int> indices;
    for (auto _ : state)
        benchmark::DoNotOptimize(TriangulatePolygonEars(polygon, triangles, &indices));
}
BENCHMARK_CAPTURE(BM_EarClippingOutline, circle, Circle)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EarClippingOutline, horseshoe, Horseshoe)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
