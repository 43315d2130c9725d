#include <benchmark/benchmark.h>

#include "engine/bolts/grouted_dowel_bolt_model.h"
#include "engine/forces/failure_modes.h"

namespace {

// Every bolt on a wedge is evaluated on each pass of the factor of safety,
// and the required-pressure search repeats the pass.
void BM_BondLawForce(benchmark::State& state)
{
    CGroutedDowelBoltModel model;
    model.SetUp({0, 0, 0}, {0, 0, 10}, 10, 3, 2, 10, true, 2, false, 0);
    model.SetCrossingPoint({0, 0, 2});
    model.SetSlidingDirection({0, 0.6, -0.8});
    model.SetFailureMode(kModeSlidingJoint1);
    CPoint3D force;
    int mode = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(model.ComputeForce(force, mode, nullptr));
}
BENCHMARK(BM_BondLawForce);

// The 3D view samples each bolt's force diagram (51 evaluations) once.
void BM_BondLawForceDiagram(benchmark::State& state)
{
    CGroutedDowelBoltModel model;
    model.SetUp({0, 0, 0}, {0, 0, 10}, 10, 3, 2, 10, true, 2, false, 0);
    model.SetSlidingDirection({0, 0.6, -0.8});
    model.SetFailureMode(kModeSlidingJoint1);
    for (auto _ : state) {
        CPoint3DArray points;
        std::vector<double> forces;
        std::vector<int> modes;
        benchmark::DoNotOptimize(model.SampleForceDiagram(points, forces, modes));
    }
}
BENCHMARK(BM_BondLawForceDiagram);

}  // namespace
