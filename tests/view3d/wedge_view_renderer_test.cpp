#include "document/scene/measure_line_entity.h"
#include "document/scene/wedge_scene_host.h"
#include "document/scene/wedges_entity.h"
#include "drawing/testing/fake_view_services.h"
#include "model/view_kinds.h"
#include "render3d/recording_backend.h"
#include "tests/document/document_fixture.h"
#include "view3d/pane_layouts.h"
#include "view3d/wedge_view_renderer.h"

#include <cmath>
#include <memory>

namespace {

CRgba Rgba(COLORREF colour)
{
    return {RedOf(colour) / 255.0, GreenOf(colour) / 255.0, BlueOf(colour) / 255.0, 1.0};
}

// A pane of the square example drawn into a recording backend: 800 x 400
// device pixels, 96 pixels an inch, lists from 1000 on. Text extents in the
// recording backend are 8 pixels a character and 16 a line.
class RendererTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        document = std::make_unique<CTeskraDoc>(host);
        ASSERT_TRUE(document->OnOpenDocument(ExampleModel("tunnel_square_three_joints.tkx")));
    }

    // A pane of a layout, attached and drawn.
    std::unique_ptr<CWedgeViewRenderer> Pane(int view_kind, std::size_t index)
    {
        const CPaneSetup& setup = FindPaneLayout(view_kind)->panes.at(index);
        auto pane = std::make_unique<CWedgeViewRenderer>();
        pane->SetupPane(setup.row, setup.column, setup.projection, setup.wedge, setup.end_wedges, view_kind);
        pane->Attach(document.get(), &view, "3D Wedge View");
        pane->SetTextLists(1000);
        return pane;
    }

    void Render(CWedgeViewRenderer& pane)
    {
        backend.ClearRecords();
        pane.RenderScene(client, true, device);
    }

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& t : backend.Texts())
            texts.push_back(t.text);
        return texts;
    }

    const CRecordingRenderBackend::Text* FindText(const std::string& text) const
    {
        for (const auto& t : backend.Texts())
            if (t.text == text)
                return &t;
        return nullptr;
    }

    std::unique_ptr<CTeskraDoc> document;
    CRecordingRenderBackend backend;
    CRenderBackendScope scope{backend};
    CFakeViewServices view{{0, 0, 800, 400}, kView3DWedges};
    const CPixelRect client{0, 0, 800, 400};
    CPaneDevice device;
};

// Each pane of "4 Views" sets the viewport and loads its camera's matrices
// for the document's scene box, with the head light after them; the pass
// starts from a cleared white background with the depth test on.
TEST_F(RendererTest, EveryPaneLoadsItsCamerasMatrices)
{
    const CSceneExtents extents = document->GetSceneExtents();
    for (std::size_t i = 0; i < 4; ++i) {
        auto pane = Pane(kView3DWedges, i);
        SCOPED_TRACE(pane->GetCamera().GetProjectionCode());
        Render(*pane);
        CCamera3D camera(pane->GetCamera().GetProjectionCode());
        const CCamera3D::CBox box{extents.minimum, extents.maximum};
        EXPECT_EQ(backend.GetMatrix(EMatrixMode::Projection), camera.SetProjection(800, 400, box));
        EXPECT_EQ(backend.GetViewport(), (CGLViewport{0, 0, 800, 400}));
        ASSERT_EQ(backend.HeadLights().size(), 1u);
        EXPECT_EQ(backend.HeadLights()[0].modelview,
                  camera.SetModelView(camera.GetProjectionCode(), {20, 20, 0}, 0.0, box));
        ASSERT_FALSE(backend.Clears().empty());
        EXPECT_EQ(backend.Clears()[0], Rgba(0xFFFFFF));
        EXPECT_TRUE(backend.IsEnabled(ECapability::DepthTest));
        EXPECT_EQ(backend.FinishCount(), 1);
        EXPECT_EQ(backend.MisuseCount(), 0);
        EXPECT_TRUE(pane->GetPassSnapshot().IsValid());
    }
}

// The bottom line names the pane, and " *" marks only the active pane; it
// sits 5 pixels in from the left and 5 up from the bottom, at a pixel
// centre: OpenGL window (5.5, 5.5).
TEST_F(RendererTest, BottomLineIsThePaneTitleStarredInTheActivePane)
{
    struct Row {
        std::size_t pane;
        bool active;
        const char* text;
    };
    const Row rows[] = {{0, false, "Top"}, {1, true, "Perspective *"}, {1, false, "Perspective"},
                        {2, false, "Front"}, {3, true, "Side *"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        auto pane = Pane(kView3DWedges, row.pane);
        device.active = row.active;
        Render(*pane);
        const auto* text = FindText(row.text);
        ASSERT_NE(text, nullptr);
        EXPECT_NEAR(text->position.window.x, 5.5, 1e-6);
        EXPECT_NEAR(text->position.window.y, 5.5, 1e-6);
        EXPECT_EQ(text->colour, Rgba(0x000000)) << "black on the white background";
        EXPECT_FALSE(text->lighting);
    }
}

// A vertex 372 km out (y = 372267, from a damaged file) gives wedges that
// fill the panes, and the panes' titles used to vanish behind them: the
// titles were drawn with the depth test on, half way into the scene. Every
// pane writes its title at its place, over the scene.
TEST_F(RendererTest, PaneTitlesStayOverTheSceneWhateverTheModelsExtent)
{
    document = std::make_unique<CTeskraDoc>(host);
    ASSERT_TRUE(document->OnOpenDocument(
        WriteExampleWithLine("tunnel_square_three_joints.tkx", "    3, 6\r\n", "    3, 372267\r\n", "far.tkx")));
    document->Compute();
    for (const auto& [index, title] : {std::pair{0, "Top"}, std::pair{1, "Perspective"}, std::pair{2, "Front"},
                                      std::pair{3, "Side"}}) {
        SCOPED_TRACE(title);
        auto pane = Pane(kView3DWedges, static_cast<std::size_t>(index));
        Render(*pane);
        const auto* drawn = FindText(title);
        ASSERT_NE(drawn, nullptr);
        EXPECT_TRUE(drawn->position.valid);
        EXPECT_NEAR(drawn->position.window.x, 5.5, 1e-3);
        EXPECT_NEAR(drawn->position.window.y, 5.5, 1e-3);
        EXPECT_FALSE(drawn->depth_test) << "drawn over the scene";
    }
}

// A steep tunnel's top pane looks along the axis, its front pane down.
TEST_F(RendererTest, SteepTunnelRetitlesTopAndFront)
{
    document->GetContent().project_settings.SetPlunge(75.0);
    auto top = Pane(kView3DWedges, 0);
    Render(*top);
    EXPECT_NE(FindText("Side"), nullptr);
    auto front = Pane(kView3DWedges, 2);
    Render(*front);
    EXPECT_NE(FindText("Top"), nullptr);
}

TEST_F(RendererTest, BottomTextIsWhiteOnlyBelowLightBackgrounds)
{
    auto pane = Pane(kView3DWedges, 1);
    for (COLORREF background : {MakeColour(128, 128, 127), MakeColour(128, 128, 128)}) {
        document->GetDisplayOptions().m_colour_background_opengl = background;
        Render(*pane);
        const auto* text = FindText("Perspective");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->colour, Rgba(background == MakeColour(128, 128, 127) ? 0xFFFFFF : 0x000000));
    }
}

// "8 Views": the square example forms four perimeter wedges, so the panes of
// the second row have no wedge and show only the button face; the panes of
// the first row show their wedge, named in the top lines.
TEST_F(RendererTest, EightViewsPanesWithoutAWedgeShowTheButtonFace)
{
    device.button_face = MakeColour(240, 240, 240);
    for (std::size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        auto pane = Pane(kViewMultiPerspective, i);
        Render(*pane);
        EXPECT_EQ(pane->IsPaneEmpty(), i >= 4);
        if (i >= 4) {
            ASSERT_EQ(backend.Clears().size(), 1u);
            EXPECT_EQ(backend.Clears()[0], Rgba(MakeColour(240, 240, 240)));
            EXPECT_TRUE(backend.Primitives().empty());
            EXPECT_TRUE(backend.Texts().empty());
        } else {
            const int slot = document->GetWedges()->FindFormedWedge(static_cast<int>(i), false);
            EXPECT_NE(FindText(document->GetWedges()->GetWedgeNameLabel(slot)), nullptr);
            EXPECT_FALSE(backend.Primitives().empty());
        }
    }
    device.printing = true;
    auto printed = Pane(kViewMultiPerspective, 5);
    Render(*printed);
    EXPECT_EQ(backend.Clears()[0], Rgba(document->GetDisplayOptions().m_colour_background_opengl));
}

// The triad: three axes from the origin in red, green and blue, a label at
// each axis's end except the one pointing at the eye; drawn in a viewport
// of 0.84 inch in the lower right corner of whichever device the pass draws.
TEST_F(RendererTest, TriadIsSizedForTheDeviceAndLabelsTheAxesAcrossTheView)
{
    document->GetDisplayOptions().m_opengl_axes = 1;
    struct Row {
        std::size_t pane;
        const char* missing;
    };
    const Row rows[] = {{0, "Y"}, {2, "Z"}, {3, "X"}, {1, ""}};
    for (const Row& row : rows) {
        auto pane = Pane(kView3DWedges, row.pane);
        SCOPED_TRACE(pane->GetCamera().GetProjectionCode());
        Render(*pane);
        int axes = 0;
        for (const auto& p : backend.Primitives())
            if (p.vertices.size() == 2 && p.vertices[0].point == CPoint3D(0, 0, 0) &&
                std::fabs(p.vertices[1].point.x + p.vertices[1].point.y + p.vertices[1].point.z - 0.7) < 1e-12)
                ++axes;
        EXPECT_EQ(axes, 3);
        for (const char* label : {"X", "Y", "Z"})
            EXPECT_EQ(FindText(label) == nullptr, std::string(label) == row.missing) << label;
        EXPECT_EQ(backend.GetViewport(), (CGLViewport{0, 0, 800, 400})) << "the full viewport back";
    }
    // On a 300 dpi page the triad is 252 pixels: its X label lies within
    // the last 252 columns.
    device.pixels_per_inch_x = device.pixels_per_inch_y = 300;
    auto pane = Pane(kView3DWedges, 1);
    Render(*pane);
    ASSERT_NE(FindText("X"), nullptr);
    EXPECT_GT(FindText("X")->position.window.x, 800 - 252);
    device.pixels_per_inch_x = device.pixels_per_inch_y = 96;
    Render(*pane);
    EXPECT_GT(FindText("X")->position.window.x, 800 - 80) << "80 pixels on the screen";
}

// The north arrow in the top pane's upper right corner: the arrow and the N
// as two black line strips; no arrow in the other panes.
TEST_F(RendererTest, NorthArrowOnlyInTheTopPane)
{
    for (std::size_t i = 0; i < 4; ++i) {
        auto pane = Pane(kView3DWedges, i);
        SCOPED_TRACE(pane->GetCamera().GetProjectionCode());
        Render(*pane);
        int strips = 0;
        for (const auto& p : backend.Primitives())
            if (p.colour == Rgba(0x000000) && (p.vertices.size() == 6 || p.vertices.size() == 4) &&
                p.line_width == 1.0f && !p.lighting)
                ++strips;
        EXPECT_EQ(strips, i == 0 ? 2 : 0);
    }
}

// Whether segments ab and cd cross or touch: c and d are not strictly on one
// side of ab, nor a and b strictly on one side of cd.
bool SegmentsMeet(const CPoint2D& a, const CPoint2D& b, const CPoint2D& c, const CPoint2D& d)
{
    const auto side = [](const CPoint2D& p, const CPoint2D& q, const CPoint2D& r) {
        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    return side(a, b, c) * side(a, b, d) <= 0 && side(c, d, a) * side(c, d, b) <= 0;
}

// For print the triad's axes and the north arrow are not drawn into the
// picture, whose one-pixel lines print as hairlines and drop out of a
// shrunk preview: the pass hands them to the page as strokes in the
// picture's pixels (y down): three axes in the triad's corner, 0.84 inch
// (81 pixels at 96 dpi) square 5 pixels above the bottom, in red, green and
// blue; the arrow and its N in black in the upper right quarter, the N
// crossing the arrow's shaft so that the two make one shape. The screen's
// pass hands over none.
TEST_F(RendererTest, APrintPassHandsTheTriadAndTheNorthArrowToThePage)
{
    document->GetDisplayOptions().m_opengl_axes = 1;
    auto top = Pane(kView3DWedges, 0);
    ASSERT_EQ(top->GetCamera().GetProjectionCode(), 101);
    Render(*top);
    EXPECT_TRUE(top->GetPrintStrokes().empty());

    device.printing = true;
    Render(*top);
    for (const auto& p : backend.Primitives())
        EXPECT_FALSE(p.colour == Rgba(0x000000) && !p.lighting && (p.vertices.size() == 6 || p.vertices.size() == 4))
            << "no arrow in the picture";
    const std::vector<CPrintStroke>& strokes = top->GetPrintStrokes();
    ASSERT_EQ(strokes.size(), 5u);
    const COLORREF axis_colours[] = {0x0000FF, 0x008000, 0xFF0000};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(strokes[i].colour, axis_colours[i]);
        ASSERT_EQ(strokes[i].points.size(), 2u);
        for (const CPoint2D& p : strokes[i].points) {
            EXPECT_GE(p.x, 800 - 81);
            EXPECT_LE(p.x, 800);
            EXPECT_GE(p.y, 400 - 5 - 81);
            EXPECT_LE(p.y, 400 - 5);
        }
    }
    const CPrintStroke& arrow = strokes[3];
    const CPrintStroke& letter = strokes[4];
    ASSERT_EQ(arrow.points.size(), 6u);
    ASSERT_EQ(letter.points.size(), 4u);
    for (const CPrintStroke* shape : {&arrow, &letter}) {
        EXPECT_EQ(shape->colour, 0x000000u);
        for (const CPoint2D& p : shape->points) {
            EXPECT_GT(p.x, 400);
            EXPECT_LT(p.y, 200);
        }
    }
    bool meet = false;
    for (std::size_t i = 0; i + 1 < letter.points.size(); ++i)
        meet = meet || SegmentsMeet(arrow.points[0], arrow.points[1], letter.points[i], letter.points[i + 1]);
    EXPECT_TRUE(meet) << "the N crosses the arrow's shaft";
}

// While measuring, the corner texts are the measuring line's: lengths and
// angles on the top lines, the end in blue on the bottom line and the start
// in red above it.
TEST_F(RendererTest, MeasuringModeShowsTheLinesTexts)
{
    document->GetMeasureLine()->SetStart({0, 0, 0}, "tunnel vertex");
    document->GetMeasureLine()->SetEnd({3, 4, 0}, "");
    document->SetEditMode(kEditModeMeasure);
    view.SetDocument(document.get());
    auto pane = Pane(kView3DWedges, 2);
    Render(*pane);
    const CMeasureTexts expected = document->GetMeasureLine()->GetMeasureTexts(*pane->GetOverlayTransform(), 102);
    const auto* end = FindText(expected.end);
    const auto* start = FindText(expected.start);
    ASSERT_NE(end, nullptr);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(end->colour, Rgba(0xFF0000));
    EXPECT_EQ(start->colour, Rgba(0x0000FF));
    EXPECT_NEAR(end->position.window.y, 5.5, 1e-6);
    EXPECT_NEAR(start->position.window.y, 16 + 5.5, 1e-6);
    // The view leads to the document, whose tunnel axis gives the trend
    // and plunge of the line.
    EXPECT_EQ(expected.angles.rfind("Trend: ", 0), 0u) << expected.angles;
    ASSERT_NE(FindText(expected.angles), nullptr);
    ASSERT_NE(FindText(expected.lengths), nullptr);
    EXPECT_NEAR(FindText(expected.lengths)->position.window.y, 400 - 16 + 0.5, 1e-6) << "the top line";
}

TEST_F(RendererTest, WithoutAnOpeningSectionOnlyTheBackgroundIsCleared)
{
    CTeskraDoc empty(host);
    ASSERT_TRUE(empty.OnNewDocument());
    CWedgeViewRenderer pane;
    pane.SetupPane(0, 1, 104, -1, false, kView3DWedges);
    pane.Attach(&empty, &view, "3D Wedge View");
    pane.RenderScene(client, true, device);
    EXPECT_EQ(backend.Clears().size(), 1u);
    EXPECT_TRUE(backend.Primitives().empty());
    EXPECT_TRUE(backend.Texts().empty());
}

}  // namespace

// The pane's lighting options reach the lights only once they are switched
// on: before, the head light's own grey levels 0.4 and 0.5 and no second
// light, whatever the record holds; after, the record's levels, and the spot
// light above, right and behind the eye with the record's cut-off and
// exponent, the faces shining with 128 x the first trackbar fraction.
TEST_F(RendererTest, LightingOptionsTakeOverTheLightsOnceSwitchedOn)
{
    auto pane = Pane(kView3DWedges, 1);
    COpenGLDisplayOptions& lighting = pane->GetLighting();
    lighting.SetAmbient(0.8);
    lighting.SetDiffuse(0.1);
    lighting.SetSpotCutOff(30.0);
    lighting.SetSpotExponent(5.0);
    lighting.SetFraction1(0.25);
    Render(*pane);
    ASSERT_EQ(backend.HeadLights().size(), 1u);
    EXPECT_EQ(backend.HeadLights()[0].ambient, (CRgba{0.4, 0.4, 0.4, 0.0}));
    EXPECT_EQ(backend.HeadLights()[0].diffuse, (CRgba{0.5, 0.5, 0.5, 0.0}));
    ASSERT_EQ(backend.SpotLights().size(), 1u);
    EXPECT_FALSE(backend.SpotLights()[0].has_value());

    pane->SetLightingEnabled(true);
    Render(*pane);
    ASSERT_EQ(backend.HeadLights().size(), 1u);
    EXPECT_EQ(backend.HeadLights()[0].ambient, (CRgba{0.8, 0.8, 0.8, 0.0}));
    EXPECT_EQ(backend.HeadLights()[0].diffuse, (CRgba{0.1, 0.1, 0.1, 0.0}));
    ASSERT_EQ(backend.SpotLights().size(), 1u);
    const CSpotLight expected{{0.7, 0.7, 0.7, 0.0}, {10.0, 10.0, 10.0, 1.0}, CPoint3D(-10.0, -10.0, -10.0),
                              30.0, 5.0, 32.0};
    EXPECT_EQ(backend.SpotLights()[0], expected);
}
