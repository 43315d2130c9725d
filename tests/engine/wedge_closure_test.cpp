/*
 * Runs the whole analysis for six settings of joints, tunnel axis and section shape, then treats
 * each formed perimeter wedge as a bare set of triangles. The outline from Section goes into the
 * engine together with three joints and the project settings, and Compute runs last, once
 * everything is loaded. Area vector and volume are then summed again from the stored faces,
 * independently of the engine's own figures. The same outline serves to place the apex and the
 * footprint.
 */
#include "engine/wedge_analysis.h"

#include "foundation/geometry/point_in_polygon.h"
#include "foundation/geometry/vector_ops.h"
#include "foundation/settings/project_settings.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Many orientations over a round and a horseshoe section. Whatever forms must
// be a closed solid outside the opening: its outward triangle areas cancel
// (the vector area of a closed surface is zero), its volume is positive and
// does not depend on where the origin is, and its apex lies outside the section.
struct Case {
    // The cases below are brace-initialised by position, so the order of these members matters.
    // Entry j of dips and of directions together describe joint j.
    const char* name;
    double dips[3];
    double directions[3];
    double trend, plunge;
    bool horseshoe;
};

CPoint2DArray Section(bool horseshoe)
{
    CPoint2DArray section;
    if (horseshoe) {
        section = {{-4, -3}, {4, -3}, {4, 1}};
        // Runs from 1 to 15 only: i = 0 would give (4, 1) and i = 16 would give (-4, 1), the two
        // arch ends that are added by hand.
        for (int i = 1; i < 16; ++i) {
            const double a = M_PI * i / 16.0;
            section.emplace_back(4 * std::cos(a), 1 + 4 * std::sin(a));
        }
        section.emplace_back(-4, 1);
    } else {
        for (int i = 0; i < 24; ++i) {
            const double a = 2 * M_PI * i / 24.0;
            section.emplace_back(5 * std::cos(a), 5 * std::sin(a));
        }
    }
    // Copying the first point closes the ring exactly, where a computed point at 2 pi would differ
    // by rounding.
    section.push_back(section.front());
    return section;
}

class WedgeClosure : public ::testing::TestWithParam<Case> {};

TEST_P(WedgeClosure, FormedWedgesAreClosedSolidsOutsideTheOpening)
{
    const Case& c = GetParam();
    CWedgeAnalysis engine;
    for (int j = 0; j < 3; ++j) {
        CJointSet joint(j);
        joint.SetDip(c.dips[j]);
        joint.SetDipDirection(c.directions[j]);
        engine.AddJoint(joint, CJointProperty(j));
    }
    const CPoint2DArray section = Section(c.horseshoe);
    for (const CPoint2D& p : section)
        engine.AddSectionVertex(p.x, p.y);
    CProjectSettings project;
    project.SetTrend(c.trend);
    project.SetPlunge(c.plunge);
    project.SetRockUnitWeight(2.7);
    engine.SetProjectSettings(project);
    engine.Compute();

    int formed = 0;
    for (int slot = 0; slot < CWedgeAnalysis::kPerimeterSlotCount; ++slot) {
        const CWedge& wedge = *engine.GetSlot(slot);
        if (!wedge.formed)
            continue;
        SCOPED_TRACE(slot);
        ++formed;
        CPoint3D vector_area;
        double surface = 0.0;
        double shifted_volume = 0.0;
        const CPoint3D shift(17.0, -9.0, 4.0);
        // Adds one triangle, with its vertices ordered so that the normal points out. The volume
        // is summed from tetrahedra over the shifted corners; if the surface had a gap, the shift
        // would change the sum by shift . vector_area / 3.
        auto add = [&](CPoint3D a, CPoint3D b, CPoint3D c3) {
            CPoint3D n;
            CrossProduct3D(b - a, c3 - a, n);
            vector_area += n * 0.5;
            surface += 0.5 * Length3D(n);
            const CPoint3D sa = a + shift, sb = b + shift, sc = c3 + shift;
            CPoint3D bc;
            CrossProduct3D(sb, sc, bc);
            shifted_volume += DotProduct3DVec(sa, bc) / 6.0;
        };
        for (int g = 0; g < 3; ++g)
            for (const CWedgeFace& f : wedge.face_groups[g].faces)
                add(f.GetPoints()[0], f.GetPoints()[1], f.GetPoints()[2]);
        // Excavation polygons are stored with the opposite winding, so their vertices are passed
        // backwards to make these normals point outward too.
        for (const CWedgeFace& f : wedge.excavation_face.polygons)
            add(f.GetPoints()[2], f.GetPoints()[1], f.GetPoints()[0]);

        EXPECT_LT(Length3D(vector_area), 1e-9 * surface);
        EXPECT_GT(wedge.volume, 0.0);
        EXPECT_NEAR(shifted_volume, wedge.volume, 1e-9 * (1.0 + wedge.volume));
        EXPECT_NEAR(wedge.weight, 2.7 * wedge.volume, 1e-12 * wedge.weight);
        EXPECT_FALSE(PointInPolygon2D(wedge.apex.x, wedge.apex.y, section, 0, 0.0));
        EXPECT_GT(wedge.apex_height, 0.0);
        // The footprint lies on the wall: every excavation outline point is on
        // a section edge.
        for (const CPoint3D& p : wedge.excavation_face.outline)
            EXPECT_TRUE(PointInPolygon2D(p.x, p.y, section, 1, 1e-9));
    }
    // Without this check an engine that formed no wedge at all would pass every case.
    EXPECT_GT(formed, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Orientations, WedgeClosure,
    ::testing::Values(Case{"round, symmetric", {60, 60, 60}, {0, 120, 240}, 0, 0, false},
                      Case{"round, skew", {70, 45, 30}, {20, 150, 275}, 35, 10, false},
                      Case{"round, steep axis", {55, 65, 40}, {80, 200, 330}, 300, 60, false},
                      Case{"horseshoe, symmetric", {60, 60, 60}, {0, 120, 240}, 0, 0, true},
                      Case{"horseshoe, skew", {80, 35, 50}, {45, 170, 290}, 120, -15, true},
                      Case{"horseshoe, vertical axis", {50, 60, 70}, {10, 130, 250}, 40, 90, true}),
    [](const ::testing::TestParamInfo<Case>& info) {
        // Test names may hold only letters, digits and underscores, so "round, symmetric" becomes
        // "round__symmetric". Names must still differ after that replacement.
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

}  // namespace
