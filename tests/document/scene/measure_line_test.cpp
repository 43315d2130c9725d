#include "scene_fixture.h"

#include "drawing/testing/fake_view_services.h"
#include "drawing/view_services.h"
#include "drawing/view_transform.h"
#include "foundation/geometry/vector_ops.h"
#include "foundation/units/unit_system.h"
#include "render3d/recording_backend.h"

#include <cmath>

namespace {

// A document as the 3D view sees it: a link the view holds, and the
// scene's view of the document.
class LinkedHost : public CDocumentLink, public FakeSceneHost {};

class MeasureLine : public testing::Test {
protected:
    MeasureLine()
    {
        ClearOptionProviders(providers);
        RegisterOptionProvider(providers, &host.options, 0);
        host.options.m_decimal_places.GetDecimalsRef(kQuantityLength) = 2;
        host.options.m_decimal_places.GetDecimalsRef(kQuantityCoordinates) = 1;
        host.options.m_decimal_places.GetDecimalsRef(kQuantityAngle) = 1;
        viewport.SetViewSource(&view, &units, nullptr, &providers, "", 120);
        line.SetStart({1.0, 2.0, 3.0}, "Apex");
        line.SetEnd({4.0, 6.0, 3.0}, "");
    }

    LinkedHost host;
    COptionProviderTable providers{};
    CUnitSystem units{kUnitsMetricTonnes};
    CFakeViewServices view;
    CViewTransform viewport;
    CEnt_MeasureLine line;
};

// d = (3, 4, 0): |d| = 5; a_xy = atan2(4, 3) = 53.13 degrees, a_yz =
// atan2(4, 0) = 90, a_xz = atan2(0, 3) = 0. Without a document there is no
// trend and plunge: the angles line starts with the bare separator.
TEST_F(MeasureLine, LengthsAndAnglesFollowThePane)
{
    struct Row {
        int projection;
        const char* lengths;
        const char* angles;
    };
    const Row rows[] = {
        {kProjectionTop, "Length: 5.00m,  X length: 3.00m,  Z length: 0.00m", ",  ,  Angle: 0.0\u00B0"},
        {kProjectionFront, "Length: 5.00m,  X length: 3.00m,  Y length: 4.00m", ",  ,  Angle: 53.1\u00B0"},
        {kProjectionSide, "Length: 5.00m,  Z length: 0.00m,  Y length: 4.00m", ",  ,  Angle: 90.0\u00B0"},
        {kProjectionPerspective, "Length: 5.00m", ",  "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.projection);
        const CMeasureTexts texts = line.GetMeasureTexts(viewport, row.projection);
        EXPECT_EQ(row.lengths, texts.lengths);
        EXPECT_EQ(row.angles, texts.angles);
        EXPECT_EQ("Start: 1.0, 2.0, 3.0 (snapped to Apex)", texts.start);
        EXPECT_EQ("End: 4.0, 6.0, 3.0", texts.end);
    }
}

// With the document the line's direction is taken into global coordinates
// (x east, y north, z up) through the section frame. Tunnel trend 30,
// plunge 10: x' = (sin 120, cos 120, 0) = (0.86603, -0.5, 0) and y' the
// direction of trend 30 rising 80 degrees, (cos 80 sin 30, cos 80 cos 30,
// sin 80) = (0.08682, 0.15038, 0.98481). d = 3 x' + 4 y' = (2.94538,
// -0.89846, 3.93923), |d| = 5: plunge = -asin(3.93923 / 5) = -51.98 and
// trend = atan2(2.94538, -0.89846) = 106.96. A tunnel plunge of -20 tips
// y' to trend 210 rising 70: d = (2.59808 - 0.68404, -1.5 - 1.18479,
// 3.75877), plunge = -asin(3.75877 / 5) = -48.74, trend = atan2(1.91404,
// -2.68479) = 144.51.
TEST_F(MeasureLine, DocumentAddsTrendAndPlungeOfTheLine)
{
    view.SetDocument(&host);
    host.project.SetTrend(30.0);
    host.project.SetPlunge(10.0);
    EXPECT_EQ("Trend: 107.0\u00B0,  Plunge: -52.0\u00B0", line.GetMeasureTexts(viewport, kProjectionPerspective).angles);
    host.project.SetPlunge(-20.0);
    EXPECT_EQ("Trend: 144.5\u00B0,  Plunge: -48.7\u00B0", line.GetMeasureTexts(viewport, kProjectionPerspective).angles);
}

// The plunge is the angle of the line below the horizontal in the global
// frame, not an angle within the section: a line drawn at 45 degrees across
// the section of a level tunnel plunges 45 (it used to read 90). Worked by
// hand from the section frame:
//   trend 30, plunge 0: x' = trend 120 level, y' = up, z' = trend 210 level;
//   trend 0, plunge 30: x' = (1, 0, 0), y' = (0, sin 30, cos 30),
//     z' = (0, -cos 30, sin 30), so -z' is the tunnel's own direction;
//   trend 40, plunge 90: z' = up, y' = trend 40 level, x' = y' x z' =
//     (cos 40, -sin 40, 0) = trend 130 level.
TEST_F(MeasureLine, PlungeIsTheGlobalAngleBelowTheHorizontal)
{
    view.SetDocument(&host);
    struct Row {
        const char* name;
        double tunnel_trend, tunnel_plunge;
        CPoint3D d;
        const char* angles;
    };
    const Row rows[] = {
        {"across the section, rising 45", 30, 0, {1, 1, 0}, "Trend: 120.0\u00B0,  Plunge: -45.0\u00B0"},
        {"across the section, falling 45", 30, 0, {1, -1, 0}, "Trend: 120.0\u00B0,  Plunge: 45.0\u00B0"},
        {"across the section, level, to the left", 30, 0, {-2, 0, 0}, "Trend: 300.0\u00B0,  Plunge: 0.0\u00B0"},
        {"along the tunnel", 30, 0, {0, 0, -7}, "Trend: 30.0\u00B0,  Plunge: 0.0\u00B0"},
        {"along a plunging tunnel", 0, 30, {0, 0, -1}, "Trend: 0.0\u00B0,  Plunge: 30.0\u00B0"},
        // y' = (0, 0.5, 0.86603): rising 60 towards north.
        {"section's up in a plunging tunnel", 0, 30, {0, 2, 0}, "Trend: 0.0\u00B0,  Plunge: -60.0\u00B0"},
        // (1, 0.5, 0.86603) / sqrt 2: plunge -asin(0.61237) = -37.76,
        // trend atan2(1, 0.5) = 63.43.
        {"diagonal in a plunging tunnel", 0, 30, {1, 1, 0}, "Trend: 63.4\u00B0,  Plunge: -37.8\u00B0"},
        {"axis of a vertical tunnel", 40, 90, {0, 0, 3}, "Trend: 0.0\u00B0,  Plunge: -90.0\u00B0"},
        {"section's up in a vertical tunnel", 40, 90, {0, 1, 0}, "Trend: 40.0\u00B0,  Plunge: 0.0\u00B0"},
        {"section's x in a vertical tunnel", 40, 90, {1, 0, 0}, "Trend: 130.0\u00B0,  Plunge: 0.0\u00B0"},
        // Measured on the unit direction: a line 1e-8 long reads as
        // a long one.
        {"a very short line", 30, 0, {1e-8, -1e-8, 0}, "Trend: 120.0\u00B0,  Plunge: 45.0\u00B0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        host.project.SetTrend(row.tunnel_trend);
        host.project.SetPlunge(row.tunnel_plunge);
        line.SetStart({1.0, 2.0, 3.0}, "");
        line.SetEnd(CPoint3D(1.0, 2.0, 3.0) + row.d, "");
        EXPECT_EQ(row.angles, line.GetMeasureTexts(viewport, kProjectionPerspective).angles);
    }
}

TEST_F(MeasureLine, CoincidentEndsMeasureNothing)
{
    CEnt_MeasureLine unset;
    EXPECT_TRUE(unset.IsDegenerate());
    CViewTransform plain;
    const CMeasureTexts texts = unset.GetMeasureTexts(plain, kProjectionFront);
    EXPECT_EQ("Length: 0.000,  X length: 0.000,  Y length: 0.000", texts.lengths);
    EXPECT_FALSE(line.IsDegenerate());
}

CRgba Rgba(COLORREF colour)
{
    return {RedOf(colour) / 255.0, GreenOf(colour) / 255.0, BlueOf(colour) / 255.0, 1.0};
}

// The line (0,0,0)-(3,4,12) is 13 long. Its start snapped to a point gets a
// solid red cube 1.5 times the marker size; its free end a dashed blue cube
// of the marker size; the line itself takes the document's measuring colour.
TEST_F(MeasureLine, DrawsTheLineWithASolidSnappedStartAndADashedFreeEnd)
{
    CRecordingRenderBackend backend;
    const CRenderBackendScope scope(backend);
    backend.Enable(ECapability::Lighting);
    line.SetStart({0, 0, 0}, "wedge vertex");
    line.SetEnd({3, 4, 12}, "");
    line.SetMarkerSize(0.2);
    line.DrawOverlay(viewport);

    const auto& drawn = backend.Primitives();
    ASSERT_EQ(drawn.size(), 25u);
    EXPECT_EQ(drawn[0].colour, Rgba(host.options.m_colour_gl_measure_line));
    EXPECT_DOUBLE_EQ(Distance3D(drawn[0].vertices[0].point, drawn[0].vertices[1].point), 13.0);
    struct Cube {
        const char* name;
        std::size_t first;
        CPoint3D centre;
        COLORREF colour;
        double edge;
        bool dashed;
    };
    const Cube cubes[] = {{"snapped start", 1, {0, 0, 0}, 0x0000FF, 0.3, false},
                          {"free end", 13, {3, 4, 12}, 0xFF0000, 0.2, true}};
    for (const Cube& cube : cubes) {
        SCOPED_TRACE(cube.name);
        for (std::size_t i = cube.first; i < cube.first + 12; ++i) {
            const auto& edge = drawn[i];
            EXPECT_NEAR(Distance3D(edge.vertices[0].point, edge.vertices[1].point), cube.edge, 1e-12);
            EXPECT_NEAR(std::fabs(edge.vertices[0].point.x - cube.centre.x), cube.edge / 2, 1e-12);
            EXPECT_EQ(edge.colour, Rgba(cube.colour));
            EXPECT_EQ(edge.stipple.has_value(), cube.dashed);
        }
    }
    for (const auto& primitive : drawn)
        EXPECT_FALSE(primitive.lighting);
    EXPECT_TRUE(backend.IsEnabled(ECapability::Lighting));
    EXPECT_FALSE(backend.IsEnabled(ECapability::LineStipple));
    EXPECT_EQ(backend.MisuseCount(), 0);
}

TEST_F(MeasureLine, LineColourFallsBackWithoutProviderAndFollowsTheColourMode)
{
    CRecordingRenderBackend backend;
    const CRenderBackendScope scope(backend);
    CViewTransform plain;
    line.DrawOverlay(plain);
    ASSERT_FALSE(backend.Primitives().empty());
    EXPECT_EQ(backend.Primitives()[0].colour, Rgba(0x00FFFF));

    backend.ClearRecords();
    viewport.SetColorMode(kColourModeBlackWhite);
    line.DrawOverlay(viewport);
    for (const auto& primitive : backend.Primitives())
        EXPECT_EQ(primitive.colour, Rgba(0x000000));

    backend.ClearRecords();
    CEnt_MeasureLine unset;
    unset.DrawOverlay(viewport);
    line.SetEnd(line.GetStart(), "");
    line.DrawOverlay(viewport);
    EXPECT_EQ(backend.CallCount(), 0) << "coinciding ends draw nothing";
}

}  // namespace
