/*
 * Checks how a frame maps points between its own axes and the global ones, and how opacity and the
 * shown flag together decide whether a wedge face is drawn. MapPoint applies the axes while the
 * global flag is set, and MapGlobalPoint goes the other way while it is clear; in the opposite
 * state each returns its point unchanged.
 */
#include "render3d/frame3d.h"
#include "render3d/wedge_face_base.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void ExpectPoint(const CPoint3D& actual, const CPoint3D& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-12);
    EXPECT_NEAR(actual.y, expected.y, 1e-12);
    EXPECT_NEAR(actual.z, expected.z, 1e-12);
}

// The frame of a tunnel trending 90 (east) and level: x' = south, y' = up,
// z' = west. Its axes are orthonormal, so the two mappings undo each other.
CFrame3D EastTunnelFrame()
{
    return CFrame3D({0, -1, 0}, {0, 0, 1}, {-1, 0, 0});
}

TEST(Frame3D, MapsLocalPointsThroughTheAxesOnlyWhenShownGlobally)
{
    CFrame3D frame = EastTunnelFrame();
    const CPoint3D local(1.0, 2.0, 3.0);
    ExpectPoint(frame.MapPoint(local), local);
    frame.SetGlobal(1);
    // 1 * (0,-1,0) + 2 * (0,0,1) + 3 * (-1,0,0)
    ExpectPoint(frame.MapPoint(local), {-3.0, -1.0, 2.0});
}

TEST(Frame3D, GlobalPointsComeBackIntoTheAnalysisFrame)
{
    CFrame3D frame = EastTunnelFrame();
    const double s = std::sqrt(0.5);
    // A turn of 45 degrees about z: (0.3, -2, 7.5) maps to (2.3 s, -1.7 s, 7.5), about (1.626,
    // -1.202, 7.5).
    frame = CFrame3D({s, s, 0}, {-s, s, 0}, {0, 0, 1});
    frame.SetGlobal(1);
    const CPoint3D local(0.3, -2.0, 7.5);
    const CPoint3D global = frame.MapPoint(local);
    frame.SetGlobal(0);
    ExpectPoint(frame.MapGlobalPoint(global), local);
    frame.SetGlobal(1);
    ExpectPoint(frame.MapGlobalPoint(global), global);
}

TEST(Frame3D, ClearedFrameSendsEveryPointToTheOriginWhenGlobal)
{
    CFrame3D frame = EastTunnelFrame();
    frame.Clear();
    EXPECT_EQ(frame.global, 0);
    const CPoint3D p(4.0, 5.0, 6.0);
    ExpectPoint(frame.MapPoint(p), p);
    // With the flag clear this direction does use the axes, so their zeros show here, while
    // MapPoint above passes p through.
    ExpectPoint(frame.MapGlobalPoint(p), {0, 0, 0});
    frame.SetGlobal(1);
    ExpectPoint(frame.MapPoint(p), {0, 0, 0});
}

TEST(WedgeFaceBase, DefaultsCopyAndVisibility)
{
    CWedgeFaceBase face;
    EXPECT_EQ(face.GetOpacity(), 40);
    EXPECT_FALSE(face.IsSelected());
    EXPECT_TRUE(face.IsShown());
    EXPECT_TRUE(face.IsDrawn());

    face.SetOpacity(0);
    EXPECT_FALSE(face.IsDrawn()) << "an opacity of 0 hides a shown face";

    CWedgeFaceBase other;
    other.SetOpacity(75);
    other.SetSelected(true);
    other.SetShown(false);
    // The copy brings the hidden state along, so the face now stays undrawn in spite of its
    // opacity of 75.
    face.CopyFrom(other);
    EXPECT_EQ(face.GetOpacity(), 75);
    EXPECT_TRUE(face.IsSelected());
    EXPECT_FALSE(face.IsDrawn());
}

}  // namespace
