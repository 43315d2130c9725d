#include "engine/wedge_analysis.h"
#include "foundation/settings/project_settings.h"
#include "stress/face/face_triangulator.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// The square tunnel under three 60 degree joints at 0, 120 and 240: the roof
// and floor pyramids form. `sides` > 4 uses a round section of that many
// sides instead, whose wedge faces carry long traces.
void FillModel(CWedgeAnalysis& engine, int sides)
{
    for (int c = 0; c < 3; ++c) {
        CJointSet joint(c);
        joint.SetDip(60.0);
        joint.SetDipDirection(120.0 * c);
        engine.AddJoint(joint, CJointProperty(c));
    }
    if (sides == 4) {
        for (const auto& p : {CPoint2D(-5, -5), CPoint2D(5, -5), CPoint2D(5, 5), CPoint2D(-5, 5), CPoint2D(-5, -5)})
            engine.AddSectionVertex(p.x, p.y);
    } else {
        for (int i = 0; i <= sides; ++i) {
            const double a = 2 * M_PI * (i % sides) / sides;
            engine.AddSectionVertex(5 * std::cos(a), 5 * std::sin(a));
        }
    }
    CProjectSettings project;
    project.SetRockUnitWeight(2.6);
    engine.SetProjectSettings(project);
}

void BM_PerimeterWedgeFormation(benchmark::State& state)
{
    const int sides = static_cast<int>(state.range(0));
    for (auto _ : state) {
        CWedgeAnalysis engine;
        FillModel(engine, sides);
        engine.Compute();
        benchmark::DoNotOptimize(engine.GetSlot(0)->volume);
    }
}
BENCHMARK(BM_PerimeterWedgeFormation)->Arg(4)->Arg(64);

// The whole Compute of the round section with as many vertices as a section
// may hold: every step that visits the section list, the wedges' traces and
// their outlines has to stay near linear in the vertex count.
void BM_RoundSectionCompute(benchmark::State& state)
{
    const int sides = static_cast<int>(state.range(0));
    int formed = 0;
    for (auto _ : state) {
        CWedgeAnalysis engine;
        FillModel(engine, sides);
        engine.Compute();
        formed = 0;
        for (int slot = 0; slot < CWedgeAnalysis::kPerimeterSlotCount; ++slot)
            formed += engine.GetSlot(slot)->formed;
        benchmark::DoNotOptimize(engine.GetSlot(0)->volume);
    }
    state.counters["wedges"] = formed;
}
BENCHMARK(BM_RoundSectionCompute)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoundSectionCompute)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

// The largest joint face outline of the round model's roof wedge.
CPoint3DArray WedgeFaceOutline()
{
    CWedgeAnalysis engine;
    FillModel(engine, 64);
    engine.Compute();
    CPoint3DArray largest;
    for (int slot = 0; slot < CWedgeAnalysis::kPerimeterSlotCount; ++slot) {
        const CWedge& wedge = *engine.GetSlot(slot);
        if (!wedge.formed)
            continue;
        for (int g = 0; g < 3; ++g)
            if (wedge.face_groups[g].outline.size() > largest.size())
                largest = wedge.face_groups[g].outline;
    }
    return largest;
}

void TriangulateFace(benchmark::State& state, int mode, int samples)
{
    const CPoint3DArray outline = WedgeFaceOutline();
    for (auto _ : state) {
        CFaceTriangulator triangulator;
        triangulator.SetMode(mode);
        triangulator.SetSampleCount(samples);
        triangulator.SetPolygon(outline);
        benchmark::DoNotOptimize(triangulator.Triangulate());
    }
    state.counters["outline points"] = static_cast<double>(outline.size());
}

void BM_WedgeFaceEarClipping(benchmark::State& state)
{
    TriangulateFace(state, CFaceTriangulator::kEarClipping, 0);
}
BENCHMARK(BM_WedgeFaceEarClipping);

void BM_WedgeFaceSampledMesh(benchmark::State& state)
{
    TriangulateFace(state, CFaceTriangulator::kSampled, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_WedgeFaceSampledMesh)->Arg(100)->Arg(400);

}  // namespace
