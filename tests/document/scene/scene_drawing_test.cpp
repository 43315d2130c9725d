#include "scene_drawing_support.h"

#include "foundation/geometry/vector_ops.h"
#include "render3d/render_capture.h"

#include <cmath>

namespace {

// What used to go wrong when drawing the scene: colours of the wrong
// wedge, faces drawn through their depth, the depth test left off after the
// section outlines, state leaking out of the pass.

TEST_F(SceneDrawing, ShownWedgesDrawTheirFacesInTheirColourAndTheOpeningBlended)
{
    ASSERT_NE(roof, -1);
    Draw();
    int shown = 0;
    for (int slot = 0; slot < CEnt_Wedges::kPerimeterSlotCount; ++slot) {
        const CWedgeDisplay& wedge = *scene.GetWedge(slot);
        if (!wedge.IsFormed())
            continue;
        ++shown;
        SCOPED_TRACE(slot);
        // Every face has the default opacity 40: alpha 0.4.
        const auto faces = FacesOfColour(Rgba(host.options.GetWedgeColour(slot), 0.4));
        const CWedgeFaceList& own = wedge.GetFaces(0);
        ASSERT_EQ(faces.size(), own.size());
        for (std::size_t f = 0; f < faces.size(); ++f) {
            const CPoint3DArray& v = own[f].GetPoints();
            ASSERT_EQ(faces[f].vertices.size(), v.size());
            EXPECT_EQ(faces[f].vertices.back().point, v.back());
            EXPECT_FALSE(faces[f].blend);
            // The normal (C - B) x (A - B) of the first three vertices.
            CPoint3D normal;
            CrossProduct3D(v[2] - v[1], v[0] - v[1], normal);
            EXPECT_EQ(faces[f].vertices[0].normal, normal);
        }
    }
    EXPECT_EQ(shown, 2) << "the roof and the floor wedge";
    // The opening: two triangles on each of the four walls, drawn blended
    // with the tunnel opacity (40 %).
    const auto tunnel = FacesOfColour(Rgba(host.options.GetTunnelColour(), 0.4));
    ASSERT_EQ(tunnel.size(), 8u);
    for (const Recorded& face : tunnel)
        EXPECT_TRUE(face.blend);
    EXPECT_FALSE(backend.IsEnabled(ECapability::Blend));
}

TEST_F(SceneDrawing, CaptureRecordsNoCall)
{
    host.options.m_sliding_vector = 1;
    host.options.m_bolt_force_diagram = 1;
    scene.SetTextListBase(1000);
    backend.ClearRecords();
    {
        const CGLCaptureGuard capture;
        scene.DrawOverlay(viewport);
    }
    EXPECT_EQ(backend.CallCount(), 0);
}

// A moved wedge is drawn displaced along its sliding direction by the
// movement distance; the opening stays where it is.
TEST_F(SceneDrawing, MovedWedgeIsDrawnAlongItsSlidingDirection)
{
    const CWedgeDisplay& wedge = *scene.GetWedge(roof);
    CPoint3D direction = wedge.GetResultRef().local_points.points[CWedgePointSet::kSlidingDirection];
    ASSERT_FALSE(direction.IsUnset());
    Normalize3DVec(direction);
    scene.SetWedgeMovement(3.0, roof);
    Draw();
    const auto faces = FacesOfColour(Rgba(host.options.GetWedgeColour(roof), 0.4));
    ASSERT_EQ(faces.size(), wedge.GetFaces(0).size());
    for (std::size_t f = 0; f < faces.size(); ++f)
        for (std::size_t i = 0; i < faces[f].vertices.size(); ++i) {
            const CPoint3D moved = faces[f].vertices[i].point - wedge.GetFaces(0)[f].GetPoints()[i];
            EXPECT_NEAR(Distance3D(moved, direction * 3.0), 0.0, 1e-12);
        }
    EXPECT_EQ(FacesOfColour(Rgba(host.options.GetTunnelColour(), 0.4)).size(), 8u);
}

// The outlines at both ends of the opening are drawn over everything: the
// depth test is off for them only, and back on for what follows.
TEST_F(SceneDrawing, SectionOutlinesSwitchTheDepthTestOffOnlyForThemselves)
{
    backend.Enable(ECapability::DepthTest);
    backend.Enable(ECapability::Lighting);
    Draw();
    const CRgba edges = Rgba(host.options.m_colour_tunnel_edges);
    int outline_segments = 0, corner_lines = 0;
    for (const Recorded& line : LinesOfColour(edges)) {
        if (line.line_width == 2.0f) {
            ++outline_segments;
            EXPECT_FALSE(line.depth_test);
            EXPECT_FALSE(line.lighting);
            EXPECT_EQ(line.vertices[0].point.z, line.vertices[1].point.z);
        } else if (line.line_width == 1.0f) {
            // The opening's edges along its axis at the square's corners.
            ++corner_lines;
            EXPECT_TRUE(line.depth_test);
            EXPECT_DOUBLE_EQ(std::fabs(line.vertices[0].point.x), 5.0);
            EXPECT_DOUBLE_EQ(std::fabs(line.vertices[0].point.y), 5.0);
            EXPECT_EQ(line.vertices[0].point.x, line.vertices[1].point.x);
            EXPECT_NE(line.vertices[0].point.z, line.vertices[1].point.z);
        }
    }
    // Four segments of the closed square at each end, none back to the start.
    EXPECT_EQ(outline_segments, 8);
    // Each corner edge belongs to two wall triangles.
    EXPECT_EQ(corner_lines, 8);
    for (const Recorded& face : FacesOfColour(Rgba(host.options.GetWedgeColour(roof), 0.4)))
        EXPECT_TRUE(face.depth_test);
    EXPECT_TRUE(backend.IsEnabled(ECapability::DepthTest));
    EXPECT_TRUE(backend.IsEnabled(ECapability::Lighting));
}

// In wire frame a wedge shows its edges: the lines from the apex and its
// outline on the opening, in the tunnel-edge colour while it sits in place
// and in its own colour once moved. Its faces are not drawn.
TEST_F(SceneDrawing, WireframeOutlineTakesTheEdgeColourUntilTheWedgeMoves)
{
    host.options.m_wireframe_wedges = 1;
    const CRgba wedge_colour = Rgba(host.options.GetWedgeColour(roof));
    const CRgba edge_colour = Rgba(host.options.m_colour_tunnel_edges);
    const auto outline_of = [&](const CRgba& colour) {
        int strips = 0;
        for (const Recorded& p : LinesOfColour(colour))
            if (p.line_width == 3.0f && p.vertices.size() > 2)
                ++strips;
        return strips;
    };
    Draw();
    EXPECT_TRUE(FacesOfColour(Rgba(host.options.GetWedgeColour(roof), 0.4)).empty());
    const CWedgePointSet& points = scene.GetWedge(roof)->GetResultRef().local_points;
    int base_vertices = 0;
    for (int i = CWedgePointSet::kFirstReferenceVertex; i < CWedgePointSet::kPointCount; ++i)
        base_vertices += points.points[static_cast<std::size_t>(i)].IsUnset() ? 0 : 1;
    int apex_lines = 0;
    for (const Recorded& line : LinesOfColour(wedge_colour))
        if (line.line_width == 3.0f && line.vertices[0].point == points.points[CWedgePointSet::kApex])
            ++apex_lines;
    EXPECT_EQ(apex_lines, base_vertices);
    EXPECT_EQ(outline_of(edge_colour), 2) << "both wedges in place";

    scene.SetWedgeMovement(1.0, roof);
    Draw();
    EXPECT_EQ(outline_of(wedge_colour), 1);
    EXPECT_EQ(outline_of(edge_colour), 1);
    EXPECT_EQ(FacesOfColour(Rgba(host.options.GetTunnelColour(), 0.4)).size(), 8u) << "the opening still shows";
}

// A view of x -40..40 and y -20..20 over 400 x 200 pixels: 5 pixels a unit.
class SceneLabels : public SceneDrawing {
protected:
    SceneLabels()
    {
        backend.SetViewport({0, 0, 400, 200});
        backend.LoadMatrix(EMatrixMode::Projection, CGLMatrix::Ortho(-40, 40, -20, 20, -100, 100));
        scene.SetTextListBase(1000);
    }
};

// The number goes beside the apex on the side away from the centroid: its
// text starts at the apex's window point moved by the text extent along that
// direction, less 0.32 of the width and 0.24 of the height (centring it).
TEST_F(SceneLabels, NumberSitsBesideTheApexAwayFromTheCentroid)
{
    Draw();
    const CWedgeDisplay& wedge = *scene.GetWedge(roof);
    const CPoint3D apex = wedge.GetResultRef().local_points.points[CWedgePointSet::kApex];
    const CPoint3D centroid = wedge.GetResultRef().local_points.points[CWedgePointSet::kCentroid];
    const std::string number = std::to_string(roof + 1);
    const CRecordingRenderBackend::Text* text = nullptr;
    for (const auto& t : backend.Texts())
        if (t.text == number)
            text = &t;
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->base, 1000);
    EXPECT_FALSE(text->lighting);
    EXPECT_EQ(text->colour, Rgba(host.options.GetWedgeColour(roof)));
    // Window point of the apex: (200 + 5 x, 100 + 5 y); the text extent of
    // one character is 8 x 16 pixels in the recording backend.
    const double a = std::atan2(apex.y - centroid.y, apex.x - centroid.x);
    const double cx = 8.0 * static_cast<double>(number.size()), cy = 16.0;
    EXPECT_NEAR(text->position.window.x, 200 + 5 * apex.x + std::cos(a) * cx - 0.32 * cx, 1e-9);
    EXPECT_NEAR(text->position.window.y, 100 + 5 * apex.y + std::sin(a) * cy - 0.24 * cy, 1e-9);
    EXPECT_EQ(backend.GetRasterPosition(), (CRasterPosition{}));
    EXPECT_EQ(backend.Texts().size(), 2u) << "one number per shown wedge";

    host.options.m_numbers_beside_wedges = 0;
    Draw();
    EXPECT_TRUE(backend.Texts().empty());
}

// Rendering for a printed page collects the numbers instead: anchor, angle
// and the anchor's place as fractions of the label rectangle (y downwards).
TEST_F(SceneLabels, PrintedPageCollectsTheNumbersInsteadOfDrawingThem)
{
    scene.SetCollectLabels(true);
    scene.SetLabelRect(400, 200);
    host.scaled_slots = {roof};
    Draw();
    EXPECT_TRUE(backend.Texts().empty());
    ASSERT_EQ(scene.GetLabels().size(), 2u);
    const CWedgeDisplay& wedge = *scene.GetWedge(roof);
    const CPoint3D apex = wedge.GetResultRef().local_points.points[CWedgePointSet::kApex];
    const CPoint3D centroid = wedge.GetResultRef().local_points.points[CWedgePointSet::kCentroid];
    const CSceneLabel* label = nullptr;
    for (const CSceneLabel& l : scene.GetLabels())
        if (l.anchor == apex)
            label = &l;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, std::to_string(roof + 1)) << "the wedge formed unscaled: no 's'";
    EXPECT_NEAR(label->x_fraction, (200 + 5 * apex.x) / 400, 1e-12);
    EXPECT_NEAR(label->y_fraction, (100 - 5 * apex.y) / 200, 1e-12);
    // Window y runs downwards: the angle of (dx, -dy).
    EXPECT_NEAR(label->angle, std::atan2(-(apex.y - centroid.y), apex.x - centroid.x), 1e-12);
}

TEST_F(SceneDrawing, EveryStateComesBackAfterThePass)
{
    scene.SetTextListBase(1000);
    for (int* option : {&host.options.m_sliding_vector, &host.options.m_numbers_beside_wedges,
                        &host.options.m_rotate_paths, &host.options.m_bolt_force_diagram})
        *option = 1;
    backend.Enable(ECapability::DepthTest);
    backend.Enable(ECapability::Lighting);
    backend.SetLineWidth(1.5f);
    backend.LoadMatrix(EMatrixMode::Projection, CGLMatrix::Ortho(-20, 20, -10, 10, -100, 100));
    const CRasterPosition raster = backend.GetRasterPosition();
    for (bool wireframe : {false, true}) {
        host.options.m_wireframe_wedges = wireframe ? 1 : 0;
        scene.SetWedgeMovement(wireframe ? 0.5 : 0.0, kSelectAllWedges);
        Draw();
        EXPECT_EQ(backend.MisuseCount(), 0);
        EXPECT_EQ(backend.AttribStackDepth(), 0);
        EXPECT_EQ(backend.GetMatrixStackDepth(EMatrixMode::ModelView), 1);
        EXPECT_TRUE(backend.IsEnabled(ECapability::DepthTest));
        EXPECT_TRUE(backend.IsEnabled(ECapability::Lighting));
        EXPECT_FALSE(backend.IsEnabled(ECapability::Blend));
        EXPECT_FALSE(backend.IsEnabled(ECapability::LineStipple));
        EXPECT_EQ(backend.GetLineWidth(), 1.5f);
        EXPECT_EQ(backend.GetRasterPosition(), raster);
    }
}

}  // namespace
