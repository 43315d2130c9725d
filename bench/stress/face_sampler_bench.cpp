// Speed of the joint-face sampler: the quadtree mesh of one face with about
// 100 sample triangles, on an ordinary face and on the sliver that made one
// joint combination of the stressed horseshoe take seconds.

#include "stress/face/face_triangulator.h"
#include "tests/stress/face/joint_faces.h"

#include <benchmark/benchmark.h>

namespace
{
void SampleFace(benchmark::State& state, const CPoint3DArray& face)
{
    std::vector<CFaceTriangulatorTriangle> triangles;
    for (auto _ : state)
    {
        CFaceTriangulator triangulator;
        triangulator.SetMode(CFaceTriangulator::kSampled);
        triangulator.SetSampleCount(100);
        triangulator.SetPolygon(face);
        if (!triangulator.Triangulate())
            state.SkipWithError("the face was not sampled");
        triangulator.GetTriangles(triangles);
        benchmark::DoNotOptimize(triangles.data());
    }
    state.counters["samples"] = static_cast<double>(triangles.size());
}

void BM_SamplePyramidFace(benchmark::State& state) { SampleFace(state, joint_faces::PyramidFace()); }
void BM_SampleSliverFace(benchmark::State& state) { SampleFace(state, joint_faces::HorseshoeSliverFace()); }
}

BENCHMARK(BM_SamplePyramidFace)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SampleSliverFace)->Unit(benchmark::kMillisecond);
