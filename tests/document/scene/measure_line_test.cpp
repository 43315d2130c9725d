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

// With the document: trend = a_xz + 90 + tunnel trend = 0 + 90 + 30 = 120;
// plunge p = a_yz - 180 + tunnel plunge = 90 - 180 + 10 = -80, inside
// [-90, 90] already. A tunnel plunge of -20 gives -110, folded to
// -(-110 + 180) = -70.
TEST_F(MeasureLine, DocumentAddsTrendAndPlungeOfTheLine)
{
    view.SetDocument(&host);
    host.project.SetTrend(30.0);
    host.project.SetPlunge(10.0);
    EXPECT_EQ("Trend: 120.0\u00B0,  Plunge: -80.0\u00B0", line.GetMeasureTexts(viewport, kProjectionPerspective).angles);
    host.project.SetPlunge(-20.0);
    EXPECT_EQ("Trend: 120.0\u00B0,  Plunge: -70.0\u00B0", line.GetMeasureTexts(viewport, kProjectionPerspective).angles);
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
