#include <gtest/gtest.h>

#include "engine/wedge_analysis.h"
#include "foundation/geometry/vector_ops.h"
#include "tests/engine/square_tunnel.h"
#include "tests/engine/stress/field_stress_model.h"
#include "tests/stress/bem/bem_test_support.h"

#include <cfloat>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

double SampleArea(const CWedgeFaceGroup& group)
{
    double area = 0.0;
    for (const CJointStressSample& sample : group.stress_samples)
        area += sample.area;
    return area;
}

// A hydrostatic field p pushes on every plane with the traction p n, so each
// sample of each joint face has normal stress p and no shear, and the joint's
// normal force is p times the face area along its inward normal.
TEST(JointFaceStress, HydrostaticFieldWithoutElements)
{
    const double p = 10.0;
    auto engine = SquareTunnel{}.Fill();
    engine->SetFieldStressSettings(HydrostaticFieldStress(p, 0));
    engine->Compute();
    EXPECT_EQ(nullptr, engine->GetStressEngine());

    for (double side : {1.0, -1.0}) {
        SCOPED_TRACE(side);
        CWedge& wedge = *engine->GetSlot(SlotWithApexSide(*engine, side));
        CPoint3D total;
        std::array<CPoint3D, 3> forces;
        wedge.ComputeJointStressForces(*engine, total, forces);
        for (int joint = 0; joint < 3; ++joint) {
            const CWedgeFaceGroup& group = *wedge.JointFaceGroup(joint);
            ASSERT_FALSE(group.stress_samples.empty());
            for (const CJointStressSample& sample : group.stress_samples) {
                ASSERT_TRUE(sample.valid);
                EXPECT_NEAR(p, sample.normal_stress, 1e-9);
                EXPECT_NEAR(0.0, sample.shear_stress, 1e-9);
            }
            EXPECT_NEAR(RoofPyramid::JointFaceArea(), SampleArea(group), 1e-6);
            const CPoint3D expected = -p * RoofPyramid::JointFaceArea() * group.normal;
            EXPECT_NEAR(0.0, Length3D(forces[joint] - expected), 1e-6);
        }
        // The joint faces and the wall face close the wedge, so the joints'
        // inward area vectors sum to the wall face's outward one: p times the
        // footprint area, pushing the wedge into the opening.
        EXPECT_NEAR(0.0, total.x, 1e-6);
        EXPECT_NEAR(-side * p * RoofPyramid::FootprintArea(), total.y, 1e-6);
        EXPECT_NEAR(0.0, total.z, 1e-6);
    }
}

// sigma_v = 30 (y'), sigma_h = 10 (x'), sigma_axial = 20 (z'). Joint 1 dips
// 60 toward north: its normal (0, sin 60, cos 60) in global axes is
// n' = (0, 1/2, -sqrt3/2) in the section frame (z' points south). Traction
// T = (0, 15, -10 sqrt 3), sigma_n = 7.5 + 15 = 22.5, |T|^2 = 525, tau =
// sqrt(525 - 22.5^2) = sqrt(18.75). Joints 2 and 3 (toward 120 and 240):
// n' = (+-3/4, 1/2, sqrt3/4), T = (+-7.5, 15, 5 sqrt 3), sigma_n = 5.625 +
// 7.5 + 3.75 = 16.875, tau = sqrt(356.25 - 16.875^2).
struct ContourRow {
    int type;
    double joint1;
    double joints23;
};

TEST(JointFaceStress, ContouredSampleTrianglesOfAnAnisotropicField)
{
    const double tau1 = std::sqrt(525.0 - 22.5 * 22.5);
    const double tau23 = std::sqrt(356.25 - 16.875 * 16.875);
    const std::vector<ContourRow> rows = {
        {kContourDataNormalStress, 22.5, 16.875}, {kContourDataShearStress, tau1, tau23},
        {kContourDataSigmaOne, 30.0, 30.0},       {kContourDataSigmaThree, 10.0, 10.0},
        {kContourDataSigmaX, 10.0, 10.0},         {kContourDataSigmaY, 30.0, 30.0},
        {kContourDataTauXY, 0.0, 0.0},
    };
    SquareTunnel tunnel;
    // Strong joints, so the shear stress is not limited.
    for (CJointProperty& joint : tunnel.properties)
        joint.SetCohesion(100.0);
    for (const ContourRow& row : rows) {
        SCOPED_TRACE(row.type);
        auto engine = tunnel.Fill();
        CFieldStressSettings settings = SectionAlignedFieldStress(30.0, 10.0, 20.0, 0);
        settings.SetContourDataType(row.type);
        engine->SetFieldStressSettings(settings);
        engine->Compute();
        const int roof = SlotWithApexSide(*engine, 1.0);
        const CWedge& wedge = *engine->GetSlot(roof);

        CWedgeFaceList faces;
        const int count = engine->GetJointStressTriangles(roof, faces, kSectionFrame);
        size_t samples = 0;
        for (int g = 0; g < 3; ++g)
            samples += wedge.face_groups[g].stress_samples.size();
        ASSERT_EQ(wedge.excavation_face.polygons.size() + samples, static_cast<size_t>(count));
        for (size_t k = wedge.excavation_face.polygons.size(); k < faces.size(); ++k) {
            const int joint = faces[k].GetOwnerCode();
            ASSERT_TRUE(joint >= 0 && joint < 3);
            EXPECT_NEAR(joint == 0 ? row.joint1 : row.joints23, faces[k].GetContourValue(), 1e-9);
        }
    }
}

// Without contours (data type None) the scene gets the plain joint face
// triangles even though the faces hold stress samples.
TEST(JointFaceStress, NoContoursGiveThePlainJointFaces)
{
    auto engine = SquareTunnel{}.Fill();
    CFieldStressSettings settings = HydrostaticFieldStress(10.0, 0);
    settings.SetContourDataType(kContourDataNone);
    engine->SetFieldStressSettings(settings);
    engine->Compute();
    const int roof = SlotWithApexSide(*engine, 1.0);
    const CWedge& wedge = *engine->GetSlot(roof);
    ASSERT_FALSE(wedge.face_groups[0].stress_samples.empty());
    size_t plain = wedge.excavation_face.polygons.size();
    for (int g = 0; g < 3; ++g)
        plain += wedge.face_groups[g].faces.size();
    CWedgeFaceList faces;
    EXPECT_EQ(plain, static_cast<size_t>(engine->GetJointStressTriangles(roof, faces, kSectionFrame)));
    for (const CWedgeFace& face : faces)
        EXPECT_EQ(DBL_MAX, face.GetContourValue());
}

// The shear a sample stores is limited by the joint's strength at the
// sample's normal stress: c + sigma_n tan(phi) = 22.5 tan 10 = 3.97 on
// joint 1, where tau = 4.33 acts. In tension only a stress above the cut-off counts:
// under sigma = -1 everywhere, joint 2 (cut-off -0.5) stores nothing, joint 3
// (cut-off -2) is pulled with -1 times its area along its inward normal.
TEST(JointFaceStress, ShearLimitedByStrengthAndTensionCutOff)
{
    SquareTunnel tunnel;
    for (CJointProperty& joint : tunnel.properties) {
        joint.SetCohesion(0.0);
        joint.SetFrictionAngle(10.0);
    }
    tunnel.properties[1].SetTensileStrength(0.5);
    tunnel.properties[2].SetTensileStrength(2.0);
    auto engine = tunnel.Fill();
    engine->SetFieldStressSettings(SectionAlignedFieldStress(30.0, 10.0, 20.0, 0));
    engine->Compute();
    const CWedge& roof = *engine->GetSlot(SlotWithApexSide(*engine, 1.0));
    const CJointStressSample& sample = roof.JointFaceGroup(0)->stress_samples.front();
    EXPECT_NEAR(22.5 * std::tan(std::numbers::pi / 18.0), sample.shear_stress, 1e-9);

    // The same slot, first pressed (all samples at +10), then pulled.
    auto pulled = tunnel.Fill();
    pulled->SetFieldStressSettings(HydrostaticFieldStress(10.0, 0));
    pulled->Compute();
    CWedge& wedge = *pulled->GetSlot(SlotWithApexSide(*pulled, 1.0));
    pulled->SetFieldStressSettings(HydrostaticFieldStress(-1.0, 0));
    wedge.ComputeJointStressSamples(*pulled);
    CPoint3D total;
    std::array<CPoint3D, 3> forces;
    wedge.ComputeJointStressForces(*pulled, total, forces);
    for (const CJointStressSample& s : wedge.JointFaceGroup(1)->stress_samples) {
        EXPECT_EQ(0.0, s.normal_stress);
        EXPECT_EQ(0.0, s.shear_stress);
    }
    for (const CJointStressSample& s : wedge.JointFaceGroup(2)->stress_samples)
        EXPECT_NEAR(-1.0, s.normal_stress, 1e-12);
    EXPECT_EQ(0.0, Length3D(forces[0]));
    EXPECT_EQ(0.0, Length3D(forces[1]));
    const CPoint3D pull = RoofPyramid::JointFaceArea() * wedge.JointFaceGroup(2)->normal;
    EXPECT_NEAR(0.0, Length3D(forces[2] - pull), 1e-6);
    EXPECT_NEAR(0.0, Length3D(total - pull), 1e-6);
}

// Kirsch's solution for a circular hole of radius a in plane strain under
// far-field px (x'), py (y') and pz (axis), compression positive, at (r, theta):
//   s_rr = (px + py)/2 (1 - a2/r2) + (px - py)/2 (1 - 4 a2/r2 + 3 a4/r4) cos 2t
//   s_tt = (px + py)/2 (1 + a2/r2) - (px - py)/2 (1 + 3 a4/r4) cos 2t
//   s_rt = -(px - py)/2 (1 + 2 a2/r2 - 3 a4/r4) sin 2t
//   s_zz = pz - 2 nu (px - py) a2/r2 cos 2t
CStressTensor Kirsch(double px, double py, double pz, double nu, double a, double x, double y)
{
    const double r = std::hypot(x, y);
    const double t = std::atan2(y, x);
    const double q = a * a / (r * r);
    const double mean = 0.5 * (px + py);
    const double half = 0.5 * (px - py);
    const double rr = mean * (1.0 - q) + half * (1.0 - 4.0 * q + 3.0 * q * q) * std::cos(2.0 * t);
    const double tt = mean * (1.0 + q) - half * (1.0 + 3.0 * q * q) * std::cos(2.0 * t);
    const double rt = -half * (1.0 + 2.0 * q - 3.0 * q * q) * std::sin(2.0 * t);
    CStressTensor s = FromPolar(rr, tt, rt, t);
    s.zz = pz - 2.0 * nu * (px - py) * q * std::cos(2.0 * t);
    return s;
}

// The samples of the roof wedge over a round opening (200 sides, radius 5)
// carry the boundary-element stress at their own centroids: away from the
// wall (r >= 1.2 a) it matches Kirsch's solution within 1.5 % of the largest
// field stress (the engine alone is within 0.7 % there at this resolution).
TEST(JointFaceStress, SamplesNearACircularOpeningFollowKirsch)
{
    const double a = 5.0, px = 10.0, py = 20.0, pz = 15.0, nu = 0.25;
    SquareTunnel tunnel;
    tunnel.section = RegularPolygon(200, a);
    auto model = tunnel.Fill();
    CWedgeAnalysis& engine = *model;
    CFieldStressSettings settings = SectionAlignedFieldStress(py, px, pz, 200);
    settings.SetPoissonRatio(nu);
    engine.SetFieldStressSettings(settings);
    engine.Compute();
    ASSERT_NE(nullptr, engine.GetStressEngine());

    // The roof pyramid: the wedge whose apex stands highest.
    const CWedge* roof = engine.GetSlot(0);
    for (int slot = 1; slot < CWedgeAnalysis::kPerimeterSlotCount; ++slot)
        if (engine.GetSlot(slot)->formed && (!roof->formed || engine.GetSlot(slot)->apex.y > roof->apex.y))
            roof = engine.GetSlot(slot);
    ASSERT_TRUE(roof->formed);
    int checked = 0;
    for (int g = 0; g < 3; ++g)
        for (const CJointStressSample& sample : roof->face_groups[g].stress_samples) {
            const CPoint3D c = sample.Centroid();
            if (!sample.valid || std::hypot(c.x, c.y) < 1.2 * a)
                continue;
            const CStressTensor expected = Kirsch(px, py, pz, nu, a, c.x, c.y);
            const CStressTensor got{sample.stress[0], sample.stress[4], sample.stress[8],
                                    sample.stress[1], sample.stress[2], sample.stress[5]};
            EXPECT_LT(LargestDifference(expected, got), 0.015 * py) << c.x << ", " << c.y;
            EXPECT_EQ(sample.stress[1], sample.stress[3]);
            ++checked;
        }
    EXPECT_GT(checked, 50);
}

// A joint face whose outline cannot be cut keeps no samples, so the other
// faces' samples still take the stress at their own centroids.
TEST(JointFaceStress, AFaceThatCannotBeSampledKeepsNoSamples)
{
    auto engine = SquareTunnel{}.Fill();
    engine->SetFieldStressSettings(SectionAlignedFieldStress(20.0, 10.0, 15.0, 60));
    engine->Compute();
    CWedge& roof = *engine->GetSlot(SlotWithApexSide(*engine, 1.0));
    ASSERT_FALSE(roof.face_groups[0].stress_samples.empty());

    CPoint3DArray& outline = roof.face_groups[0].outline;
    outline.assign(outline.size(), outline.front());
    roof.ComputeJointStressSamples(*engine);
    EXPECT_TRUE(roof.face_groups[0].stress_samples.empty());

    CBoundaryElementEngine& stress = *engine->GetStressEngine();
    std::vector<const CJointStressSample*> samples;
    for (int g = 1; g < 3; ++g)
        for (const CJointStressSample& sample : roof.face_groups[g].stress_samples)
            samples.push_back(&sample);
    ASSERT_FALSE(samples.empty());
    stress.ClearFieldPoints();
    for (const CJointStressSample* sample : samples)
        stress.AddFieldPoint(CPoint2D(sample->Centroid().x, sample->Centroid().y));
    ASSERT_TRUE(stress.SolveFieldPoints());
    for (size_t k = 0; k < samples.size(); ++k) {
        const CFieldPoint& point = *stress.GetFieldPoint(static_cast<int>(k));
        if (!samples[k]->valid)
            continue;
        EXPECT_DOUBLE_EQ(point.sxx, samples[k]->stress[0]);
        EXPECT_DOUBLE_EQ(point.syy, samples[k]->stress[4]);
        EXPECT_DOUBLE_EQ(point.sxy, samples[k]->stress[1]);
    }
}

// A wedge smaller than the average boundary element (section perimeter over
// the element count) is not sampled; a larger one is. The square's perimeter
// is 40 and the roof wedge's apex height 5.
TEST(JointFaceStress, WedgesSmallerThanAnElementAreNotSampled)
{
    for (const auto& [elements, sampled] : {std::pair{4, false}, std::pair{8, false}, std::pair{9, true}}) {
        SCOPED_TRACE(elements);
        auto engine = SquareTunnel{}.Fill();
        engine->SetFieldStressSettings(HydrostaticFieldStress(10.0, elements));
        engine->Compute();
        ASSERT_NE(nullptr, engine->GetStressEngine());
        const CWedge& roof = *engine->GetSlot(SlotWithApexSide(*engine, 1.0));
        EXPECT_EQ(sampled, !roof.face_groups[0].stress_samples.empty());
    }
}

// A field stress that cannot give a tensor (sigma 1 and sigma 3 both
// vertical) fails on every face of every wedge, and is reported once.
TEST(JointFaceStress, AnUnusableFarFieldIsReportedOnce)
{
    auto engine = SquareTunnel{}.Fill();
    CFieldStressSettings settings = HydrostaticFieldStress(10.0, 0);
    settings.SetSigma3Plunge(90.0);
    engine->SetFieldStressSettings(settings);
    engine->Compute();
    const std::vector<std::string> expected = {
        "The directions of sigma 1 and sigma 3 are parallel: the field stress has no orientation"};
    EXPECT_EQ(expected, engine->GetOwnErrorMessages().GetMessages());
    for (int slot = 0; slot < CWedgeAnalysis::kPerimeterSlotCount; ++slot)
        for (const CWedgeFaceGroup& group : engine->GetSlot(slot)->face_groups)
            for (const CJointStressSample& sample : group.stress_samples)
                EXPECT_FALSE(sample.valid);
}

// The gravitational field at each sample's mean section elevation y: the
// vertical stress is gamma (surface - y), the horizontal ones the ratios
// times it.
TEST(JointFaceStress, GravitationalFieldAtEachSampleElevation)
{
    auto engine = SquareTunnel{}.Fill();
    CFieldStressSettings settings;
    settings.SetStressType(kStressTypeGravitational);
    settings.SetGroundElevation(100.0);
    settings.SetMajorStressTrend(90.0);
    settings.SetMajorHorizontalRatio(2.0);
    settings.SetMinorHorizontalRatio(0.5);
    settings.SetNumElements(0);
    engine->SetFieldStressSettings(settings);
    engine->Compute();
    const CWedge& roof = *engine->GetSlot(SlotWithApexSide(*engine, 1.0));
    for (const CJointStressSample& sample : roof.face_groups[1].stress_samples) {
        ASSERT_TRUE(sample.valid);
        const double vertical = 2.6 * (100.0 - sample.Centroid().y);
        EXPECT_NEAR(vertical, sample.stress[4], 1e-9);
        // Major horizontal stress along x' (east), minor along the axis.
        EXPECT_NEAR(2.0 * vertical, sample.stress[0], 1e-9);
        EXPECT_NEAR(0.5 * vertical, sample.stress[8], 1e-9);
        // The principal values come from the invariants, good to about 1e-7.
        EXPECT_NEAR(2.0 * vertical, sample.major_principal, 1e-6 * vertical);
        EXPECT_NEAR(0.5 * vertical, sample.minor_principal, 1e-6 * vertical);
    }
}

}  // namespace
