#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/bolts/bolt_model.h"
#include "engine/forces/failure_modes.h"
#include "engine/scale_limits.h"
#include "model/bolt_type_params.h"
#include "model/scale_data_type.h"
#include "engine/wedge_analysis.h"
#include "foundation/geometry/point_in_polygon.h"
#include "foundation/geometry/vector_ops.h"
#include "tests/engine/one_scale_limit.h"
#include "tests/engine/square_tunnel.h"

namespace {

constexpr int kSlot8 = 8;
constexpr int kSlot9 = 9;

// The 10 x 10 square (trend 0, plunge 0: x' east, y' up, z' south) under
// joints dipping 60 degrees toward 0, 120 and 240. The end faces are vertical
// east-west planes. On them the joint dipping north traces a horizontal line,
// the joints dipping toward 120 and 240 (upward normals (+-0.75, -0.433, 0.5))
// trace lines of slope -+1.5. The end wedges' footprints are therefore
// isosceles triangles with a horizontal side and a height of 1.5 times half
// that side; the largest one inside the square has the side 10 (the width)
// and the height 7.5 (< 10): area 37.5.
//
// Depth: from the footprint's top corner the line of joints 2 and 3 (along
// n2 x n3 = (0, -0.75, -0.6495) globally) falls 0.866 per unit run north or
// south, while joint 1 rises tan 60 = 1.732 per unit run away from the
// footprint's bottom side, 7.5 lower. They meet after s = 7.5 / (1.732 +
// 0.866) = 5 / sqrt 3 = 2.886751: the apex height. Volume = A s / 3 =
// 37.5 * 2.886751 / 3 = 36.08439, weight 2.6 times that.
constexpr double kFootprintArea = 37.5;
const double kApexHeight = 5.0 / std::sqrt(3.0);
const double kVolume = kFootprintArea * kApexHeight / 3.0;

std::array<CJointProperty, 3> Frictional(double friction_angle)
{
    std::array<CJointProperty, 3> properties = {CJointProperty(0), CJointProperty(1), CJointProperty(2)};
    for (CJointProperty& p : properties) {
        p.SetCohesion(0.0);
        p.SetFrictionAngle(friction_angle);
    }
    return properties;
}

double FacesArea(const CWedgeFaceList& faces)
{
    double area = 0.0;
    for (CWedgeFace face : faces) {
        face.ComputeAreaAndNormal();
        area += face.GetArea();
    }
    return area;
}

TEST(EndWedges, SquareTunnelEndWedgesMatchTheHandGeometry)
{
    const auto engine = SquareTunnel{}.Compute();
    double minimum = 0.0;
    double maximum = 0.0;
    engine->GetAxialExtent(minimum, maximum);
    const CPoint2DArray section = {{-5.0, -5.0}, {5.0, -5.0}, {5.0, 5.0}, {-5.0, 5.0}};

    for (const int slot : {kSlot8, kSlot9}) {
        SCOPED_TRACE(slot);
        const CWedge& wedge = *engine->GetSlot(slot);
        ASSERT_TRUE(wedge.formed);
        EXPECT_TRUE(wedge.end_wedge);
        EXPECT_NEAR(kApexHeight, wedge.apex_height, 1e-6);
        EXPECT_NEAR(kFootprintArea, wedge.excavation_face.area, 1e-6);
        EXPECT_NEAR(kVolume, wedge.volume, 1e-5);
        EXPECT_NEAR(2.6 * kVolume, wedge.weight, 1e-5);
        // The footprint lies inside the square.
        for (int k = 0; k < 3; ++k) {
            const CPoint3D& p = wedge.excavation_face.outline[k];
            EXPECT_TRUE(PointInPolygon2D(p.x, p.y, section, kOnEdgeInside, 1e-6)) << p.x << ", " << p.y;
        }
        // The centroid of a tetrahedron: the mean of its corners.
        const CPoint3DArray& o = wedge.excavation_face.outline;
        const CPoint3D mean = (o[0] + o[1] + o[2] + wedge.apex) * 0.25;
        EXPECT_NEAR(0.0, Distance3D(mean, wedge.centroid), 1e-6);
        // Every joint face points out of the wedge, the footprint into it.
        for (int j = 0; j < 3; ++j) {
            const CWedgeFaceGroup& group = wedge.face_groups[j];
            EXPECT_EQ(j, group.joint_index);
            EXPECT_LT(DotProduct3DVec(group.normal, wedge.centroid - group.outline[0]), 0.0);
        }
        EXPECT_GT(DotProduct3DVec(wedge.excavation_face.polygons[0].GetNormal(), wedge.apex - o[0]), 0.0);
        // The end face around the footprint: the square less the footprint,
        // which the mesh pulls in by 0.1 % to keep it off the square's sides
        // it touches (area times 0.999 squared).
        EXPECT_NEAR(100.0 - 0.999 * 0.999 * kFootprintArea, FacesArea(wedge.wall_faces), 1e-6);
    }
    // Slot 8 lies beyond the axial maximum, slot 9 beyond the minimum, each
    // with its footprint and the end face around it on that end.
    const CWedge& far_end = *engine->GetSlot(kSlot8);
    const CWedge& near_end = *engine->GetSlot(kSlot9);
    EXPECT_NEAR(maximum + kApexHeight, far_end.apex.z, 1e-6);
    EXPECT_NEAR(minimum - kApexHeight, near_end.apex.z, 1e-6);
    for (const CWedgeFace& face : far_end.wall_faces)
        for (const CPoint3D& p : face.GetPoints())
            EXPECT_EQ(maximum, p.z);
    for (const CWedgeFace& face : near_end.wall_faces)
        for (const CPoint3D& p : face.GetPoints())
            EXPECT_EQ(minimum, p.z);
    // The two ends hold point images of each other: every joint digit flips.
    for (int l = 0; l < 3; ++l)
        EXPECT_EQ(1, far_end.joint_digits[l] + near_end.joint_digits[l]);

    CWedgeResult result;
    engine->GetWedgeResult(kSlot8, result);
    EXPECT_TRUE(result.formed);
    EXPECT_NEAR(kVolume, result.volume, 1e-5);
    CPoint3DArray vertices;
    EXPECT_TRUE(engine->GetWedgeVertices(kSlot8, vertices, kSectionFrame));
    EXPECT_EQ(4u, vertices.size());
    CWedgeFaceList faces;
    EXPECT_EQ(4, engine->GetJointStressTriangles(kSlot9, faces, kSectionFrame));
}

// Cohesionless joints of friction angle 35 degrees.
// Slot 8 (south end) rests on joint 1 alone, which dips 60 toward the
// tunnel; joints 2 and 3 open as it slides down the dip. Limit equilibrium
// with the weight alone: N = W cos 60, S = W sin 60, FS = tan 35 / tan 60 =
// 0.700208 / 1.732051 = 0.404265.
// Slot 9 (north end) rests on joints 2 and 3 and slides along their line,
// plunging psi with tan psi = 0.6495 / 0.75 = sqrt 3 / 2. By symmetry both
// carry N; their inward normals sum to N (0, -0.866, 1) globally, of length
// N sqrt 1.75, which balances W cos psi: N = W cos psi / sqrt 1.75, and
// FS = 2 N tan 35 / (W sin psi) = 2 tan 35 / (sqrt 1.75 tan psi)
//    = 4 tan 35 / sqrt 5.25 = 1.745743 * 0.700208 = 1.222383.
TEST(EndWedges, FactorsOfSafetyMatchLimitEquilibrium)
{
    SquareTunnel tunnel;
    tunnel.properties = Frictional(35.0);
    const auto engine = tunnel.Compute();
    const double tan35 = std::tan(35.0 * M_PI / 180.0);

    CWedgeResult result;
    engine->GetWedgeResult(kSlot8, result);
    ASSERT_TRUE(result.formed);
    EXPECT_EQ(kModeSlidingJoint1, result.failure_mode);
    EXPECT_NEAR(tan35 / std::tan(60.0 * M_PI / 180.0), result.factor_of_safety, 1e-9);
    EXPECT_NEAR(0.404265, result.factor_of_safety, 1e-6);

    engine->GetWedgeResult(kSlot9, result);
    ASSERT_TRUE(result.formed);
    EXPECT_EQ(kModeSlidingJoints23, result.failure_mode);
    EXPECT_NEAR(4.0 * tan35 / std::sqrt(5.25), result.factor_of_safety, 1e-9);
}

// An end bolt from the centre of slot 8's footprint straight along +z' into
// the rock crosses a joint face before the apex (5 / sqrt 3 beyond the end)
// and pushes the wedge with its simple force T = 10 along +z'. With friction
// 20 degrees the wedge slides on joint 1 (dip 60 toward the tunnel; in the
// section frame the joint pushes on the wedge along (0, 0.5, -0.866) and the
// wedge slides along (0, -0.866, -0.5)). The weight presses the wedge onto
// joint 1 with W cos 60; the bolt, pushing it up the joint's rise, presses
// it on with T sin 60 and opposes the sliding with T cos 60:
//   FS = ((W cos 60 + T sin 60) tan 20 + T cos 60) / (W sin 60)
// with W = 2.6 * 36.08439 = 93.81942: (46.90971 + 8.66025) * 0.363970 + 5
// = 25.22580 over 81.25000 gives 0.310472 (0.210138 without the bolt).
TEST(EndWedges, EndBoltHoldsTheEndWedge)
{
    SquareTunnel tunnel;
    tunnel.properties = Frictional(20.0);
    const CPoint2DArray footprint = tunnel.Compute()->GetEndWedgeTriangle(0);
    ASSERT_EQ(3u, footprint.size());
    double minimum = 0.0;
    double maximum = 0.0;
    auto engine = tunnel.Fill();
    {
        auto probe = tunnel.Compute();
        probe->GetAxialExtent(minimum, maximum);
        EXPECT_NEAR(0.210138, probe->GetSlot(kSlot8)->factor_of_safety, 1e-6);
    }
    const CPoint2D centre = (footprint[0] + footprint[1] + footprint[2]) * (1.0 / 3.0);
    CBoltProperty property;
    property.SetType(kBoltSimpleForce);
    property.GetSimpleBoltForce().SetForce(10.0);
    CBoltPropertyList properties;
    properties.SetSize(0);
    properties.Add(property);
    engine->SetBoltProperties(properties);
    CInstalledBolt record;
    record.m_bolt_property = 0;
    record.m_collar_points.push_back(CPoint3D(centre.x, centre.y, maximum));
    record.m_tip_points.push_back(CPoint3D(centre.x, centre.y, maximum + 6.0));
    engine->AddEndBolts(record);
    engine->Compute();

    const CWedge& wedge = *engine->GetSlot(kSlot8);
    ASSERT_EQ(1u, wedge.bolt_models.size());
    EXPECT_TRUE(wedge.bolt_models[0]->IsEndBolt());
    EXPECT_TRUE(engine->GetSlot(kSlot9)->bolt_models.empty());
    EXPECT_NEAR(10.0, wedge.loads.bolts.z, 1e-9);
    EXPECT_EQ(kModeSlidingJoint1, wedge.force_analysis.GetMode());
    const double w = 2.6 * kVolume;
    const double tan20 = std::tan(20.0 * M_PI / 180.0);
    const double expected = ((w * 0.5 + 10.0 * std::sqrt(0.75)) * tan20 + 5.0) / (w * std::sqrt(0.75));
    EXPECT_NEAR(expected, wedge.factor_of_safety, 1e-9);
    EXPECT_NEAR(0.310472, wedge.factor_of_safety, 1e-6);
}

// A volume limit of V / 8 on the end wedges: the volume goes with the cube
// of the scale, so each shrinks by (1/8)^(1/3) = 0.5 about its footprint's
// centroid (scaled-by code 7, volume): footprint area 37.5 / 4, apex height
// (5 / sqrt 3) / 2, volume V / 8, footprint centroid unchanged. The
// perimeter wedges, outside the group, keep their size.
TEST(EndWedges, VolumeLimitHalvesTheEndWedges)
{
    CWedgeScaleInfo info;
    info.GetWedgeFlags() = CWedgeFlags(false);
    info.GetWedgeFlags().Set(kSlot8, true);
    info.GetWedgeFlags().Set(kSlot9, true);
    CScaleEntry& entry = *info.EditScaleEntry(kScaleWedgeVolume);
    entry.SetEnabled(true);
    entry.SetScaledValue(kVolume / 8.0);
    CScaleWedgeSettings settings;
    settings.Add(info);

    const auto full = SquareTunnel{}.Compute();
    auto engine = SquareTunnel{}.Fill();
    engine->SetScaleWedgeSettings(settings);
    engine->Compute();
    for (const int slot : {kSlot8, kSlot9}) {
        SCOPED_TRACE(slot);
        const CWedge& wedge = *engine->GetSlot(slot);
        ASSERT_TRUE(wedge.formed);
        EXPECT_NEAR(0.5, wedge.scale_factor, 1e-12);
        EXPECT_EQ(kScaleWedgeVolume, wedge.scaled_by);
        EXPECT_NEAR(kFootprintArea / 4.0, wedge.excavation_face.area, 1e-6);
        EXPECT_NEAR(kApexHeight / 2.0, wedge.apex_height, 1e-6);
        EXPECT_NEAR(kVolume / 8.0, wedge.volume, 1e-6);
        const CPoint3DArray& before = full->GetSlot(slot)->excavation_face.outline;
        const CPoint3DArray& after = wedge.excavation_face.outline;
        EXPECT_NEAR(0.0, Distance3D((before[0] + before[1] + before[2]) * (1.0 / 3.0),
                                    (after[0] + after[1] + after[2]) * (1.0 / 3.0)), 1e-9);
        EXPECT_EQ(full->GetSlot(slot)->apex, wedge.unscaled_apex);
    }
    for (int slot = 0; slot < CWedgeAnalysis::kPerimeterSlotCount; ++slot)
        EXPECT_EQ(full->GetSlot(slot)->volume, engine->GetSlot(slot)->volume);
}

// Each end wedge goes by its own limits (a limit on the near end, slot 8,
// leaves the far end as it is without it), and a limit that asks for a
// wedge smaller than the analysis builds keeps the wedge at the smallest
// scale at which it is still built, rather than losing both ends.
//
// Hand values: the analysis builds no wedge of volume 1e-12 S^3 or less,
// S = 10 the section's size: 1e-9 m3. The end wedges (volume V = 36.08439,
// see above) shrink about their footprint's centroid, so the volume goes
// with the cube of the scale: the smallest that is built is
// s0 = (1e-9 / V)^(1/3) = 3.0264e-4, found from above within a factor
// 1.00002. A wedge within 1e-4 of the scale its limit asks for meets the
// limit, so one limited to 1e-9 itself is not named. The face on joint 1 traces the footprint's horizontal side, 10
// long: a trace limit of 0.0031 asks for 3.1e-4 (> s0, met exactly, volume
// V 3.1e-4^3 = 1.0751e-9), 0.003 for 3e-4 (< s0). A volume limit of 1e-12
// asks for 3.07e-5, one of 1e-9 for s0 itself, which is not built (the
// volume must exceed the least); V / 8 asks for 0.5. A limit of 0 is not
// applied: nothing is scaled.
TEST(EndWedges, EachEndWedgeTakesItsOwnScaleOrTheSmallestBuildable)
{
    constexpr double kSmallest = -1.0;
    constexpr int kNone = -1;
    const double s0 = std::cbrt(1e-9 / kVolume);
    CWedgeFlags near_end(false);
    near_end.Set(kSlot8, true);
    const struct Row {
        const char* name;
        CScaleWedgeSettings settings;
        // kSmallest: the smallest built scale.
        std::array<double, 2> scale;
        std::array<int, 2> scaled_by;
        // How each end misses its limit, or kNone when it meets it.
        std::array<int, 2> miss;
    } rows[] = {
        {"all, trace 0.0031", OneLimit(kScaleJointOneTraceLength, 0.0031), {3.1e-4, 3.1e-4},
         {kScaleJointOneTraceLength, kScaleJointOneTraceLength}, {kNone, kNone}},
        {"all, trace 0.003", OneLimit(kScaleJointOneTraceLength, 0.003), {kSmallest, kSmallest},
         {kScaleJointOneTraceLength, kScaleJointOneTraceLength},
         {int(ScaleLimitMiss::kSmallestWedge), int(ScaleLimitMiss::kSmallestWedge)}},
        {"all, volume 1e-12", OneLimit(kScaleWedgeVolume, 1e-12), {kSmallest, kSmallest},
         {kScaleWedgeVolume, kScaleWedgeVolume},
         {int(ScaleLimitMiss::kSmallestWedge), int(ScaleLimitMiss::kSmallestWedge)}},
        {"near end, volume 1e-9", OneLimit(kScaleWedgeVolume, 1e-9, near_end), {kSmallest, 1.0},
         {kScaleWedgeVolume, kNone}, {kNone, kNone}},
        {"near end, volume V/8", OneLimit(kScaleWedgeVolume, kVolume / 8.0, near_end), {0.5, 1.0},
         {kScaleWedgeVolume, kNone}, {kNone, kNone}},
        {"all, apex height 0", OneLimit(kScaleApexHeight, 0.0), {1.0, 1.0}, {kNone, kNone},
         {int(ScaleLimitMiss::kNotApplied), int(ScaleLimitMiss::kNotApplied)}},
    };
    const auto full = SquareTunnel{}.Compute();
    EXPECT_NEAR(10.0, full->GetSlot(kSlot8)->JointFaceGroup(0)->trace_length, 1e-9);
    EXPECT_NEAR(10.0, full->GetSlot(kSlot9)->JointFaceGroup(0)->trace_length, 1e-9);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto engine = SquareTunnel{}.Fill();
        engine->SetScaleWedgeSettings(row.settings);
        engine->Compute();
        const std::vector<CUnreachedScaleLimit> unreached =
            FindUnreachedScaleLimits(row.settings, [&engine](int slot) {
                CWedgeResult result;
                engine->GetWedgeResult(slot, result);
                return result;
            });
        for (int end = 0; end < 2; ++end) {
            const int slot = kSlot8 + end;
            SCOPED_TRACE(slot);
            const CWedge& wedge = *engine->GetSlot(slot);
            ASSERT_TRUE(wedge.formed);
            const double s = wedge.scale_factor;
            if (row.scale[end] == kSmallest) {
                EXPECT_GE(s, s0 * (1.0 - 1e-12));
                EXPECT_LE(s, 1.00002 * s0);
                EXPECT_GT(wedge.volume, 1e-9);
            } else {
                EXPECT_NEAR(row.scale[end], s, 1e-9 * row.scale[end]);
            }
            EXPECT_EQ(row.scaled_by[end], wedge.scaled_by);
            EXPECT_NEAR(kVolume * s * s * s, wedge.volume, 1e-9 * wedge.volume);
            EXPECT_NEAR(10.0 * s, wedge.JointFaceGroup(0)->trace_length, 1e-9 * s);
            // The end face around the footprint (37.5 s^2; pulled in by 0.1 %
            // where it touches the square at full size).
            EXPECT_NEAR(100.0 - kFootprintArea * s * s, FacesArea(wedge.wall_faces), 0.1);
            if (s == 1.0)
                EXPECT_EQ(full->GetSlot(slot)->volume, wedge.volume) << "as without the limit";
            const auto named = std::find_if(unreached.begin(), unreached.end(),
                                            [slot](const CUnreachedScaleLimit& limit) { return limit.slot == slot; });
            if (row.miss[end] == kNone) {
                EXPECT_EQ(named, unreached.end());
                continue;
            }
            ASSERT_NE(named, unreached.end());
            EXPECT_EQ(row.miss[end], int(named->miss));
        }
        // The perimeter wedges keep forming; a limit of 0 scales none.
        for (const double side : {1.0, -1.0}) {
            const int slot = SlotWithApexSide(*engine, side);
            ASSERT_GE(slot, 0);
            if (row.miss[0] == int(ScaleLimitMiss::kNotApplied)) {
                EXPECT_EQ(1.0, engine->GetSlot(slot)->scale_factor);
            }
        }
    }
}

// Without three joints that meet in a point there is no end wedge: two equal
// joints (their line of intersection undefined) or a missing joint leave
// slots 8 and 9 unformed.
TEST(EndWedges, JointsWithoutACornerFormNoEndWedge)
{
    SquareTunnel twins;
    twins.dip_directions = {0.0, 0.0, 240.0};
    const auto engine = twins.Compute();
    EXPECT_FALSE(engine->GetSlot(kSlot8)->formed);
    EXPECT_FALSE(engine->GetSlot(kSlot9)->formed);

    CWedgeAnalysis two_joints;
    for (int c = 0; c < 2; ++c) {
        CJointSet joint(c);
        joint.SetDip(60.0);
        joint.SetDipDirection(120.0 * c);
        two_joints.AddJoint(joint, CJointProperty(c));
    }
    for (const CPoint2D& p : {CPoint2D(-5, -5), CPoint2D(5, -5), CPoint2D(5, 5), CPoint2D(-5, 5), CPoint2D(-5, -5)})
        two_joints.AddSectionVertex(p.x, p.y);
    two_joints.Compute();
    EXPECT_FALSE(two_joints.GetSlot(kSlot8)->formed);
    EXPECT_FALSE(two_joints.GetSlot(kSlot9)->formed);
}

// In a section with a re-entrant corner (an L of legs 4 wide in a 10 x 10
// box) each footprint stays inside: its corners within the section and no
// section corner strictly inside it.
TEST(EndWedges, FootprintsStayInsideASectionWithAReentrantCorner)
{
    CWedgeAnalysis l_section;
    for (int c = 0; c < 3; ++c) {
        CJointSet joint(c);
        joint.SetDip(60.0);
        joint.SetDipDirection(120.0 * c);
        l_section.AddJoint(joint, CJointProperty(c));
    }
    const CPoint2DArray section = {{-5, -5}, {5, -5}, {5, -1}, {-1, -1}, {-1, 5}, {-5, 5}, {-5, -5}};
    for (const CPoint2D& p : section)
        l_section.AddSectionVertex(p.x, p.y);
    CProjectSettings project;
    project.SetRockUnitWeight(2.6);
    l_section.SetProjectSettings(project);
    l_section.Compute();
    for (const int slot : {kSlot8, kSlot9}) {
        SCOPED_TRACE(slot);
        const CWedge& wedge = *l_section.GetSlot(slot);
        ASSERT_TRUE(wedge.formed);
        CPoint2DArray footprint;
        for (int k = 0; k < 3; ++k)
            footprint.emplace_back(wedge.excavation_face.outline[k].x, wedge.excavation_face.outline[k].y);
        for (const CPoint2D& p : footprint)
            EXPECT_TRUE(PointInPolygon2D(p.x, p.y, section, kOnEdgeInside, 1e-6)) << p.x << ", " << p.y;
        for (const CPoint2D& q : section)
            EXPECT_FALSE(PointInPolygon2D(q.x, q.y, footprint, kOnEdgeOutside, 1e-6)) << q.x << ", " << q.y;
        EXPECT_GT(wedge.volume, 0.0);
    }
}

// A layer of end shotcrete (unit weight 2.4, 10 cm = 0.1 m thick in the
// metric units) weighs 2.4 * 0.1 * 37.5 = 9 on each footprint, straight down
// (-y' for the level tunnel); two layers twice that.
TEST(EndWedges, EndShotcreteWeighsOnTheFootprints)
{
    for (const std::vector<int>& layers : {std::vector<int>{0}, std::vector<int>{0, 0}}) {
        SCOPED_TRACE(layers.size());
        auto engine = SquareTunnel{}.Fill();
        CShotcretePropertyList shotcrete;
        shotcrete.GetProperty(0)->SetUnitWeight(2.4);
        shotcrete.GetProperty(0)->SetThickness(10.0);
        engine->SetShotcreteProperties(shotcrete);
        engine->SetEndShotcrete(layers);
        engine->Compute();
        for (const int slot : {kSlot8, kSlot9}) {
            const CWedge& wedge = *engine->GetSlot(slot);
            ASSERT_TRUE(wedge.formed);
            EXPECT_NEAR(-9.0 * layers.size(), wedge.loads.shotcrete_weight.y, 1e-9);
            EXPECT_NEAR(0.0, std::hypot(wedge.loads.shotcrete_weight.x, wedge.loads.shotcrete_weight.z), 1e-9);
        }
    }
}

TEST(EndWedges, SwitchedOffTheEndSlotsStayUnformed)
{
    auto engine = SquareTunnel{}.Fill();
    engine->SetComputeEndWedges(false);
    engine->Compute();
    for (const int slot : {kSlot8, kSlot9}) {
        SCOPED_TRACE(slot);
        EXPECT_FALSE(engine->GetSlot(slot)->formed);
        CWedgeResult result;
        engine->GetWedgeResult(slot, result);
        EXPECT_FALSE(result.formed);
        CPoint3DArray vertices;
        EXPECT_FALSE(engine->GetWedgeVertices(slot, vertices, kSectionFrame));
        CWedgeFaceList faces;
        EXPECT_EQ(0, engine->GetExcavationSurfaceFaces(slot, faces, kSectionFrame));
    }
    EXPECT_TRUE(engine->GetEndWedgeTriangle(0).empty());
}

// The end support pressure acts on each footprint along its normal, into the
// rock: p A = 2 * 37.5 = 75 along +z' on slot 8 and -z' on slot 9.
TEST(EndWedges, EndSupportPressurePushesOnTheFootprints)
{
    for (const bool passive : {true, false}) {
        SCOPED_TRACE(passive);
        auto engine = SquareTunnel{}.Fill();
        engine->SetEndSupportPressure(2.0, passive);
        engine->Compute();
        for (const int slot : {kSlot8, kSlot9}) {
            const CWedge& wedge = *engine->GetSlot(slot);
            ASSERT_TRUE(wedge.formed);
            for (const CWedgeFace& polygon : wedge.excavation_face.polygons) {
                EXPECT_EQ(passive, polygon.IsPassivePressure());
                EXPECT_EQ(!passive, polygon.IsActivePressure());
                EXPECT_EQ(2.0, polygon.GetPressure());
            }
            const CPoint3D force = passive ? wedge.loads.passive_pressure : wedge.loads.active_pressure;
            EXPECT_NEAR(slot == kSlot8 ? 75.0 : -75.0, force.z, 1e-6);
            EXPECT_NEAR(0.0, std::hypot(force.x, force.y), 1e-9);
        }
    }
}

// Whatever the axis, each end wedge lies beyond its end: footprint on the end
// face, apex beyond it, on the side of every joint that its digit names
// (digit 0: the side the joint's upward normal points to, seen from the apex,
// as for the perimeter wedges), and its volume a third of footprint area
// times apex height. Steep axes turn the private tunnel past the vertical
// (reversed); a vertical shaft (plunge 90) turns it to plunge 0.
TEST(EndWedges, EndWedgesLieBeyondTheirEndsForAnyAxis)
{
    struct Row {
        double trend;
        double plunge;
    };
    const Row rows[] = {{0.0, 0.0}, {200.0, 30.0}, {45.0, 60.0}, {300.0, 10.0}, {90.0, 89.0}, {30.0, 90.0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.trend << "/" << row.plunge);
        SquareTunnel tunnel;
        tunnel.trend = row.trend;
        tunnel.plunge = row.plunge;
        tunnel.dip_directions = {10.0, 130.0, 250.0};
        const auto engine = tunnel.Compute();
        double minimum = 0.0;
        double maximum = 0.0;
        engine->GetAxialExtent(minimum, maximum);
        auto expect_digit_sides = [&](const CWedge& wedge) {
            for (int l = 0; l < 3; ++l) {
                const CPlane& plane = engine->GetSlot(0)->joint_planes[l];
                const CPoint3D inside = wedge.centroid - wedge.apex;
                const double side = plane.a * inside.x + plane.b * inside.y + plane.c * inside.z;
                EXPECT_EQ(wedge.joint_digits[l] == 0, side > 0.0) << "joint " << l;
            }
        };
        for (int slot = 0; slot < CWedgeAnalysis::kPerimeterSlotCount; ++slot) {
            SCOPED_TRACE(slot);
            if (engine->GetSlot(slot)->formed)
                expect_digit_sides(*engine->GetSlot(slot));
        }
        for (const int slot : {kSlot8, kSlot9}) {
            SCOPED_TRACE(slot);
            const CWedge& wedge = *engine->GetSlot(slot);
            ASSERT_TRUE(wedge.formed);
            const double end = slot == kSlot8 ? maximum : minimum;
            for (const CPoint3D& p : wedge.excavation_face.outline)
                EXPECT_NEAR(end, p.z, 1e-9);
            EXPECT_NEAR(end + (slot == kSlot8 ? 1.0 : -1.0) * wedge.apex_height, wedge.apex.z, 1e-9);
            EXPECT_NEAR(wedge.excavation_face.area * wedge.apex_height / 3.0, wedge.volume, 1e-9 * wedge.volume);
            expect_digit_sides(wedge);
        }
    }
}

}  // namespace

namespace {

double TriangleArea(const CPoint2DArray& t)
{
    return 0.5 * std::fabs((t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[1].y - t[0].y) * (t[2].x - t[0].x));
}

// A section with one vertex thrown far off (a damaged file, a stray DXF
// point): the 10 x 10 square with a needle 0.2 wide at its base up to
// y = 372267. Its end footprints once took a grid of 2.2 million lines; they
// are now found on the bounded grid and are the square's own: the needle
// adds no room for the footprint, whose width (10, side of the square)
// limits it, area 37.5 as above.
TEST(EndWedges, FarVertexLeavesTheSquaresFootprints)
{
    SquareTunnel needle;
    needle.section = {{-5, -5}, {5, -5}, {5, 5}, {0.1, 5}, {0, 372267}, {-0.1, 5}, {-5, 5}, {-5, -5}};
    const auto far = needle.Compute();
    const auto square = SquareTunnel{}.Compute();
    for (int end = 0; end < 2; ++end) {
        SCOPED_TRACE(end);
        const CPoint2DArray& expected = square->GetEndWedgeTriangle(end);
        const CPoint2DArray& actual = far->GetEndWedgeTriangle(end);
        ASSERT_EQ(3u, actual.size());
        EXPECT_NEAR(kFootprintArea, TriangleArea(actual), 1e-6);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(expected[k].x, actual[k].x, 1e-6);
            EXPECT_NEAR(expected[k].y, actual[k].y, 1e-6);
        }
    }
}

}  // namespace
