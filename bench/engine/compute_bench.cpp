#include "engine/wedge_analysis.h"
#include "model/bolt_type_params.h"
#include "tests/engine/square_tunnel_source.h"
#include "tests/engine/stress/field_stress_model.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// A 10 x 10 square under a tunnel of trend 20 with joints dipping 45, 70 and
// 60 toward 30, 150 and 270: four perimeter wedges form (the most a random
// search of square models found), and the end wedges as Compute forms them.
// One pattern of radial simple-force bolts, 1.5 apart around the wall and
// along 30 of the axis, 4 long.
class SquareModelSource : public SquareTunnelSource {
public:
    explicit SquareModelSource(bool field_stress) : m_field_stress(field_stress)
    {
        CBoltProperty property;
        property.SetType(kBoltSimpleForce);
        property.GetSimpleBoltForce().SetForce(10.0);
        m_support.bolt_properties.Add(property);
        CInstalledBolt pattern;
        pattern.m_bolt_property = 1;
        const CPoint2D corners[] = {{-5, -5}, {5, -5}, {5, 5}, {-5, 5}};
        for (int side = 0; side < 4; ++side) {
            const CPoint2D& a = corners[side];
            const CPoint2D& b = corners[(side + 1) % 4];
            // Outward normal of a counter-clockwise edge.
            const CPoint2D out((b.y - a.y) / 10.0, -(b.x - a.x) / 10.0);
            for (double s = 0.75; s < 10.0; s += 1.5)
                for (double z = -15.0; z <= 15.0; z += 1.5) {
                    const CPoint2D p(a.x + (b.x - a.x) * s / 10.0, a.y + (b.y - a.y) * s / 10.0);
                    pattern.m_collar_points.emplace_back(p.x, p.y, z);
                    pattern.m_tip_points.emplace_back(p.x + 4.0 * out.x, p.y + 4.0 * out.y, z);
                }
        }
        m_support.perimeter_bolts.push_back(pattern);
    }

    std::vector<CAnalysedJoint> GetAnalysedJoints() const override
    {
        const double dips[] = {45.0, 70.0, 60.0};
        const double directions[] = {30.0, 150.0, 270.0};
        std::vector<CAnalysedJoint> joints;
        for (int c = 0; c < 3; ++c) {
            CAnalysedJoint joint{CJointSet(c), CJointProperty(c)};
            joint.set.SetDip(dips[c]);
            joint.set.SetDipDirection(directions[c]);
            joints.push_back(joint);
        }
        return joints;
    }
    CProjectSettings GetProjectSettings() const override
    {
        CProjectSettings project = SquareTunnelSource::GetProjectSettings();
        project.SetTrend(20.0);
        return project;
    }
    CInstalledSupport GetInstalledSupport(const CBoltPlacementRange&) const override { return m_support; }
    // Sigma 1 vertical 20, sigma 3 horizontal 10, 15 along the axis; 50
    // boundary elements and 100 sample points per joint face.
    CFieldStressSettings GetFieldStressSettings() const override
    {
        if (!m_field_stress)
            return CFieldStressSettings();
        CFieldStressSettings settings = SectionAlignedFieldStress(20.0, 10.0, 15.0, 50);
        settings.SetNumJointSamplePoints(100);
        return settings;
    }

private:
    bool m_field_stress;
    CInstalledSupport m_support;
};

int FormedSlots(const CWedgeAnalysis& engine)
{
    int formed = 0;
    for (int slot = 0; slot < CWedgeAnalysis::kSlotCount; ++slot)
        formed += engine.GetSlot(slot)->formed;
    return formed;
}

// The whole Compute of the square model: arg 0 without field stress, arg 1
// with it (section analysis, joint face sampling and the stressed pass).
void BM_ComputeSquareModel(benchmark::State& state)
{
    SquareModelSource source(state.range(0) == 1);
    int formed = 0;
    int bolts = 0;
    for (auto _ : state) {
        CWedgeAnalysis engine(&source);
        engine.LoadInputs(source);
        engine.Compute();
        formed = FormedSlots(engine);
        bolts = engine.GetBoltModelCount();
        benchmark::DoNotOptimize(engine.GetSlot(0)->factor_of_safety);
    }
    state.counters["wedges"] = formed;
    state.counters["bolt models"] = bolts;
}
BENCHMARK(BM_ComputeSquareModel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One slot's factor of safety with its stress pass (sampling, field points,
// stressed and unstressed evaluation): the step the required-pressure search
// repeats once per trial pressure.
void BM_StressedFactorOfSafetyOfOneWedge(benchmark::State& state)
{
    SquareModelSource source(true);
    CWedgeAnalysis engine(&source);
    engine.LoadInputs(source);
    engine.Compute();
    int slot = 0;
    while (slot < CWedgeAnalysis::kPerimeterSlotCount && !engine.GetSlot(slot)->formed)
        ++slot;
    for (auto _ : state) {
        engine.ComputeFactorOfSafety(slot);
        benchmark::DoNotOptimize(engine.GetSlot(slot)->factor_of_safety);
    }
}
BENCHMARK(BM_StressedFactorOfSafetyOfOneWedge)->Unit(benchmark::kMillisecond);

}  // namespace
