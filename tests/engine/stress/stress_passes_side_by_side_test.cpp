#include <gtest/gtest.h>

#include "engine/wedge_analysis.h"
#include "stress/bem/parallel_rows.h"
#include "tests/engine/square_tunnel.h"
#include "tests/engine/stress/field_stress_model.h"

#include <memory>
#include <string>
#include <thread>

// The perimeter wedges' stress passes run side by side on the cores of a
// single analysis, and one after another on a thread that already shares out
// a larger work (a study's worker). Both must give every wedge the same
// samples, stresses, forces and factor of safety, to the last bit: a pass
// written into another wedge, or a sample solved against another wedge's
// points, would show here.

namespace {

// Enough samples per face that the passes of the square's wedges are worth
// sharing out; an inclined field so that every stress component is at work.
CFieldStressSettings InclinedFieldStress()
{
    CFieldStressSettings settings = SectionAlignedFieldStress(20.0, 10.0, 15.0, 60);
    settings.SetSigma1Trend(30.0);
    settings.SetSigma1Plunge(60.0);
    settings.SetSigma3Trend(120.0);
    settings.SetNumJointSamplePoints(300);
    return settings;
}

std::unique_ptr<CWedgeAnalysis> Compute(const SquareTunnel& tunnel)
{
    auto engine = tunnel.Fill();
    engine->SetFieldStressSettings(InclinedFieldStress());
    engine->Compute();
    return engine;
}

}  // namespace

TEST(StressPasses, SideBySideEqualOneAfterAnother)
{
    const SquareTunnel tunnel = FrictionalTunnel();
    const std::unique_ptr<CWedgeAnalysis> shared = Compute(tunnel);
    std::unique_ptr<CWedgeAnalysis> alone;
    std::thread worker([&] {
        const CKeepRowsOnThisThread serial;
        alone = Compute(tunnel);
    });
    worker.join();
    ASSERT_NE(nullptr, shared->GetStressEngine());

    int sampled = 0;
    for (int slot = 0; slot < CWedgeAnalysis::kPerimeterSlotCount; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        const CWedge& a = *shared->GetSlot(slot);
        const CWedge& b = *alone->GetSlot(slot);
        ASSERT_EQ(a.formed, b.formed);
        if (!a.formed)
            continue;
        EXPECT_EQ(a.factor_of_safety, b.factor_of_safety);
        ASSERT_EQ(a.stress_forces.has_value(), b.stress_forces.has_value());
        if (a.stress_forces) {
            EXPECT_EQ(a.stress_forces->total.x, b.stress_forces->total.x);
            EXPECT_EQ(a.stress_forces->total.y, b.stress_forces->total.y);
            EXPECT_EQ(a.stress_forces->total.z, b.stress_forces->total.z);
        }
        for (int g = 0; g < 3; ++g) {
            const auto& sa = a.face_groups[g].stress_samples;
            const auto& sb = b.face_groups[g].stress_samples;
            ASSERT_EQ(sa.size(), sb.size());
            for (size_t k = 0; k < sa.size(); ++k) {
                ASSERT_EQ(sa[k].valid, sb[k].valid) << "face " << g << " sample " << k;
                ASSERT_EQ(sa[k].stress, sb[k].stress) << "face " << g << " sample " << k;
                ASSERT_EQ(sa[k].normal_stress, sb[k].normal_stress) << "face " << g << " sample " << k;
                ASSERT_EQ(sa[k].shear_stress, sb[k].shear_stress) << "face " << g << " sample " << k;
            }
            sampled += static_cast<int>(sa.size());
        }
    }
    EXPECT_GT(sampled, 600) << "the passes sampled too little to be shared out";
}
