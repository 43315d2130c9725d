#include "stress/mesh/bc_mesh.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

// Triangulation of n random nodes without a boundary. The point location walk
// costs about sqrt(n) steps per node, so ten times the nodes should take well
// under 40 times as long (a scan over all elements per node would take 100).
static void BM_TriangulateRandomNodes(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    std::mt19937 engine(2024);
    std::uniform_real_distribution<double> coordinate(0.0, 1000.0);
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < count; ++i) {
        const double x = coordinate(engine);
        points.emplace_back(x, coordinate(engine));
    }
    for (auto _ : state) {
        BCMesh mesh;
        for (const auto& [x, y] : points)
            mesh.AddNode(x, y, 1, 0);
        mesh.GenerateMesh(kMeshNoInterior, kElementTriangle, 0.0);
        benchmark::DoNotOptimize(mesh.CountElements(false));
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_TriangulateRandomNodes)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

// Triangulation of an n-vertex circle outline without interior nodes, as an
// opening's section too twisted for ear clipping is meshed. A quarter of the
// outline's nodes meet at each far corner, so a turn through a corner's whole
// fan per inserted node, or a scan over all nodes per outline point, would
// make the work grow with the square of n.
static void BM_TriangulateCircleOutline(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    CPoint2DArray outline;
    for (int i = 0; i < count; ++i) {
        const double angle = 2.0 * std::numbers::pi * i / count;
        outline.emplace_back(5.0 * std::cos(angle), 5.0 * std::sin(angle));
    }
    for (auto _ : state) {
        BCMesh mesh;
        mesh.SetOuterBoundary(outline, true);
        mesh.GenerateMesh(kMeshNoInterior, kElementTriangle, 0.0);
        benchmark::DoNotOptimize(mesh.CountElements(true));
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_TriangulateCircleOutline)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
