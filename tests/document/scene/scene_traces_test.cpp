#include "scene_fixture.h"

#include "drawing/entity_codes.h"
#include "drawing/testing/fake_view_services.h"
#include "drawing/view_transform.h"
#include "model/view_kinds.h"
#include "platform/recording_surface.h"

#include <map>

// The wedge traces of the support designers, drawn on a recording surface:
// the square tunnel (width 10, joints dipping 60) with its roof and floor
// wedges and both end wedges. 400 x 400 pixels show the world from (-20,
// -20) to (20, 20), 10 pixels to the unit.
namespace {

constexpr int kFloor = 0;
constexpr int kRoof = 7;
constexpr int kNearEnd = 8;
constexpr int kFarEnd = 9;

class SceneTraces : public SceneTest {
protected:
    SceneTraces()
    {
        SquareTunnel model;
        for (CJointProperty& p : model.properties) {
            p.SetCohesion(0.0);
            p.SetFrictionAngle(35.0);
        }
        engine = model.Compute();
        scene.Rebuild(engine.get());
        scene.SetWedgeSelection(kSelectAllWedges);
        host.options.m_numbers_beside_wedges = 0;
    }

    void AttachTo(int view_kind)
    {
        view = std::make_unique<CFakeViewServices>(CPixelRect{0, 0, 400, 400}, view_kind);
        viewport = std::make_unique<CViewTransform>();
        viewport->SetScreenFromView(view.get());
        viewport->SetViewSource(view.get(), nullptr, nullptr, nullptr, "", view_kind);
        viewport->SetWorldRect(-20, -20, 20, 20);
    }
    // The lines the entity draws in one pass, by pen colour.
    std::map<COLORREF, std::vector<CRecordedCall>> DrawPass(int level)
    {
        CRecordingSurface surface;
        viewport->SetCurrentDrawLevel(level);
        scene.Draw(surface, *viewport);
        std::map<COLORREF, std::vector<CRecordedCall>> lines;
        for (const CRecordedCall& call : surface.CallsOf(SurfaceCallKind::Line))
            lines[call.state.pen.colour].push_back(call);
        return lines;
    }
    CPixelPoint Pixel(const CPoint2D& p) const { return viewport->WorldToScreen(p); }
    COLORREF Colour(int slot) const { return host.options.GetWedgeColour(slot); }
    // The pixel segments of a trace: first - second - third, and back to
    // the first for a closed one.
    std::vector<std::pair<CPixelPoint, CPixelPoint>> TraceSegments(int slot, bool closed) const
    {
        const std::array<CPoint2D, 3> t = scene.GetWedge(slot)->GetTracePoints();
        std::vector<std::pair<CPixelPoint, CPixelPoint>> segments{{Pixel(t[0]), Pixel(t[1])}, {Pixel(t[1]), Pixel(t[2])}};
        if (closed)
            segments.emplace_back(Pixel(t[2]), Pixel(t[0]));
        return segments;
    }
    static std::vector<std::pair<CPixelPoint, CPixelPoint>> Segments(const std::vector<CRecordedCall>& lines)
    {
        std::vector<std::pair<CPixelPoint, CPixelPoint>> segments;
        for (const CRecordedCall& line : lines)
            segments.emplace_back(line.points[0], line.points[1]);
        return segments;
    }

    std::unique_ptr<CWedgeAnalysis> engine;
    CEnt_Wedges scene{&host};
    std::unique_ptr<CFakeViewServices> view;
    std::unique_ptr<CViewTransform> viewport;
};

TEST_F(SceneTraces, SceneHasTheFourWedges)
{
    ASSERT_EQ((std::vector<int>{kFloor, kRoof, kNearEnd, kFarEnd}), FormedSlots(scene));
}

// The perimeter designer draws the roof and floor traces as open
// polylines at level 7100 and nothing at 7325; the end designer the end
// wedges, closed, at 7325 only. Each pass draws its wedges once.
TEST_F(SceneTraces, EachDesignerDrawsItsOwnWedgesInItsOwnPass)
{
    ASSERT_NE(Colour(kRoof), Colour(kFloor));
    AttachTo(kViewPerimeterDesigner);
    auto perimeter = DrawPass(kDrawLevelWedges);
    EXPECT_EQ(perimeter.size(), 2u);
    EXPECT_EQ(Segments(perimeter[Colour(kRoof)]), TraceSegments(kRoof, false));
    EXPECT_EQ(Segments(perimeter[Colour(kFloor)]), TraceSegments(kFloor, false));
    EXPECT_EQ(perimeter[Colour(kRoof)].front().state.pen.width, 2);
    EXPECT_TRUE(DrawPass(kDrawLevelWedgeTraces).empty());

    AttachTo(kViewEndSupportDesigner);
    EXPECT_TRUE(DrawPass(kDrawLevelWedges).empty());
    auto ends = DrawPass(kDrawLevelWedgeTraces);
    EXPECT_EQ(ends.size(), 2u);
    EXPECT_EQ(Segments(ends[Colour(kNearEnd)]), TraceSegments(kNearEnd, true));
    EXPECT_EQ(Segments(ends[Colour(kFarEnd)]), TraceSegments(kFarEnd, true));

    // The end designer showing the far end (slot 9) draws that one only.
    scene.SetWedgeSelection(kFarEnd);
    ends = DrawPass(kDrawLevelWedgeTraces);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends.begin()->first, Colour(kFarEnd));

    // Other views draw no trace.
    AttachTo(kViewOpeningSection);
    EXPECT_TRUE(DrawPass(kDrawLevelWedges).empty());
}

// Faded fully, a trace takes the background colour and its number is
// written in that colour on white; half faded it lies half way.
TEST_F(SceneTraces, FadeBlendsTowardsTheBackground)
{
    AttachTo(kViewPerimeterDesigner);
    host.options.m_colour_background_opening_section = 0x202020;
    host.options.m_numbers_beside_wedges = 1;
    host.options.m_fade_items_percent = 100;
    CRecordingSurface surface;
    viewport->SetCurrentDrawLevel(kDrawLevelWedges);
    scene.Draw(surface, *viewport);
    for (const CRecordedCall& line : surface.CallsOf(SurfaceCallKind::Line))
        EXPECT_EQ(line.state.pen.colour, 0x202020u);
    std::vector<std::string> texts;
    for (const CRecordedCall& text : surface.CallsOf(SurfaceCallKind::Text)) {
        texts.push_back(text.text);
        EXPECT_EQ(text.state.text_colour, 0x202020u);
    }
    // The numbers of the floor (slot 0) and the roof (slot 7).
    EXPECT_EQ(texts, (std::vector<std::string>{"1", "8"}));
    bool white_box = false;
    for (const CRecordedCall& box : surface.CallsOf(SurfaceCallKind::Rectangle))
        white_box = white_box || box.state.brush.colour == 0xFFFFFFu;
    EXPECT_TRUE(white_box);

    // Each channel c + (0x20 - c) * 50 / 100, truncated.
    host.options.m_fade_items_percent = 50;
    host.options.m_numbers_beside_wedges = 0;
    const COLORREF roof = Colour(kRoof);
    const auto half = [](int c) { return c + (0x20 - c) * 50 / 100; };
    const COLORREF expected = MakeColour(half(RedOf(roof)), half(GreenOf(roof)), half(BlueOf(roof)));
    const auto lines = DrawPass(kDrawLevelWedges);
    EXPECT_EQ(lines.count(expected), 1u);
}

// A point inside the roof trace finds the roof in the perimeter designer
// only; an end wedge hidden from the end designer is not found there; a
// point outside every trace finds nothing and adds no data tip.
TEST_F(SceneTraces, PicksFollowTheDesignerAndItsShownWedge)
{
    const std::array<CPoint2D, 3> roof = scene.GetWedge(kRoof)->GetTracePoints();
    const CPoint2D inside_roof{(roof[0].x + roof[1].x + roof[2].x) / 3, (roof[0].y + roof[1].y + roof[2].y) / 3};
    EXPECT_EQ(scene.FindWedgeAtPoint(inside_roof, kViewPerimeterDesigner), scene.GetWedge(kRoof));
    EXPECT_EQ(scene.FindWedgeAtPoint(inside_roof, kViewEndSupportDesigner), nullptr);

    const std::array<CPoint2D, 3> near_end = scene.GetWedge(kNearEnd)->GetTracePoints();
    const CPoint2D inside_near{(near_end[0].x + near_end[1].x + near_end[2].x) / 3,
                               (near_end[0].y + near_end[1].y + near_end[2].y) / 3};
    EXPECT_NE(scene.FindWedgeAtPoint(inside_near, kViewEndSupportDesigner), nullptr);
    scene.SetWedgeSelection(kFarEnd);
    const CWedgeDisplay* found = scene.FindWedgeAtPoint(inside_near, kViewEndSupportDesigner);
    EXPECT_TRUE(found == nullptr || found == scene.GetWedge(kFarEnd));
    EXPECT_NE(found, scene.GetWedge(kNearEnd));

    scene.SetWedgeSelection(kSelectAllWedges);
    AttachTo(kViewPerimeterDesigner);
    std::string text;
    scene.get_data_tip_text(100.0, 100.0, kPickDataTip, viewport.get(), text);
    EXPECT_EQ(text, "");
    EXPECT_FALSE(scene.HitTest(viewport.get(), 100.0, 100.0, false));
    scene.get_data_tip_text(inside_roof.x, inside_roof.y, kPickDataTip, viewport.get(), text);
    EXPECT_NE(text.find(scene.GetWedgeNameLabel(kRoof)), std::string::npos) << text;
    EXPECT_TRUE(scene.IsPickable({0, 0}, viewport.get(), kPickDataTip));
    EXPECT_FALSE(scene.IsPickable({0, 0}, viewport.get(), kPickEdit));
}

// The DXF parts: the perimeter traces as three points, the end traces
// closed as four, each in its slot's colour on "WEDGES"; none with both
// switches off.
TEST_F(SceneTraces, ExportPartsFollowTheSwitches)
{
    EXPECT_EQ(scene.GetExportPartCount(), 0);
    scene.SetExportWedgeKinds(true, false);
    ASSERT_EQ(scene.GetExportPartCount(), 2);
    CPoint2DArray points;
    ASSERT_TRUE(scene.GetExportPart(1, points));
    const std::array<CPoint2D, 3> roof = scene.GetWedge(kRoof)->GetTracePoints();
    EXPECT_EQ(points, (CPoint2DArray{roof[0], roof[1], roof[2]}));
    EXPECT_EQ(scene.GetExportColor(1), Colour(kRoof));
    EXPECT_EQ(scene.GetExportLayer(1), "WEDGES");
    EXPECT_FALSE(scene.GetExportPart(2, points));

    scene.SetExportWedgeKinds(false, true);
    ASSERT_EQ(scene.GetExportPartCount(), 2);
    ASSERT_TRUE(scene.GetExportPart(0, points));
    const std::array<CPoint2D, 3> near_end = scene.GetWedge(kNearEnd)->GetTracePoints();
    EXPECT_EQ(points, (CPoint2DArray{near_end[0], near_end[1], near_end[2], near_end[0]}));
    scene.SetExportWedgeKinds(false, false);
    EXPECT_EQ(scene.GetExportPartCount(), 0);
}

}  // namespace
