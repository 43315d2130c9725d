#include "engine/wedge_analysis.h"
#include "model/bolt_type_params.h"
#include "model/scale_data_type.h"
#include "tests/engine/square_tunnel.h"
#include "tests/engine/square_tunnel_source.h"

#include <benchmark/benchmark.h>

namespace {

// The square tunnel with a grid of n x n vertical simple-force bolts over
// the roof, 0.5 apart, each long enough to cross the roof wedge's faces.
class GridBoltSource : public SquareTunnelSource {
public:
    explicit GridBoltSource(int n)
    {
        CBoltProperty property;
        property.SetType(kBoltSimpleForce);
        property.GetSimpleBoltForce().SetForce(10.0);
        support.bolt_properties.Add(property);
        CInstalledBolt record;
        record.m_bolt_property = 1;
        for (int i = 0; i < n; ++i) {
            for (int k = 0; k < n; ++k) {
                const double x = -4.9 + 9.8 * i / (n - 1), z = -4.9 + 9.8 * k / (n - 1);
                record.m_collar_points.emplace_back(x, 5.0, z);
                record.m_tip_points.emplace_back(x, 11.0, z);
            }
        }
        support.perimeter_bolts.push_back(record);
    }
    CInstalledSupport GetInstalledSupport(const CBoltPlacementRange&) const override { return support; }

    CInstalledSupport support;
};

// Installation, intersection of every bolt with both wedges and their
// factors of safety with the bolts' forces.
void BM_ComputeWithBoltGrid(benchmark::State& state)
{
    GridBoltSource source(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CWedgeAnalysis engine(&source);
        engine.LoadInputs(source);
        engine.Compute();
        benchmark::DoNotOptimize(engine.GetBoltModelCount());
    }
}
BENCHMARK(BM_ComputeWithBoltGrid)->Arg(10)->Arg(30);

// The secant search of the required support pressure: linear for the
// tension-held roof wedge (arg 0), nonlinear for sliding wedges under a
// tunnel at trend 30 with 45 degree joints (arg 1).
void BM_ComputeWithRequiredPressure(benchmark::State& state)
{
    SquareTunnel tunnel;
    for (CJointProperty& joint : tunnel.properties) {
        joint.SetCohesion(0.0);
        joint.SetTensileStrength(2.0);
    }
    if (state.range(0) == 1) {
        tunnel.trend = 30.0;
        tunnel.dip = 45.0;
    }
    for (auto _ : state) {
        auto engine = tunnel.Fill();
        engine->SetDesignFactorOfSafety(1.5);
        engine->Compute();
        benchmark::DoNotOptimize(engine->GetSlot(0)->required_support_pressure);
    }
}
BENCHMARK(BM_ComputeWithRequiredPressure)->Arg(0)->Arg(1);

// Scaling both pyramids to an eighth of their volume: the first guess fits
// at once on the flat roof, so this is the cost of the centre candidates and
// the rebuilds.
void BM_ComputeWithVolumeLimit(benchmark::State& state)
{
    CWedgeScaleInfo info;
    info.GetWedgeFlags() = CWedgeFlags(true);
    CScaleEntry& entry = *info.EditScaleEntry(kScaleWedgeVolume);
    entry.SetEnabled(true);
    entry.SetScaledValue(9.0);
    CScaleWedgeSettings settings;
    settings.Add(info);
    for (auto _ : state) {
        auto engine = SquareTunnel{}.Fill();
        engine->SetScaleWedgeSettings(settings);
        engine->Compute();
        benchmark::DoNotOptimize(engine->GetSlot(0)->scale_factor);
    }
}
BENCHMARK(BM_ComputeWithVolumeLimit);

}  // namespace
