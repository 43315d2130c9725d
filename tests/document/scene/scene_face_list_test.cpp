#include "scene_drawing_support.h"

#include "foundation/settings/field_stress_names.h"
#include "tests/engine/stress/field_stress_model.h"

#include <functional>

namespace {

constexpr COLORREF kGiven = 0x336699;
constexpr COLORREF kCyan = 0xFFFF00;

CWedgeFace Triangle(int owner, int opacity, bool selected, int segment = -1)
{
    CWedgeFace face(CPoint3DArray{{0, 5, 0}, {1, 5, 0}, {0, 5, 1}});
    face.SetOwnerCode(owner);
    face.SetOpacity(opacity);
    face.SetSelected(selected);
    face.SetSectionSegment(segment);
    return face;
}

class SceneFaceList : public SceneDrawing {
protected:
    CWedgeDrawContext Context()
    {
        return {&scene, &viewport, &host.options, 0, -1, 10.0, scene.HasStressContours(), {}};
    }
};

// How each face of a list is drawn: in the given colour with its own opacity
// or the list's, cyan when selected, not at all at opacity 0 or when its kind
// is switched off, in its joint's colour and unlit when coloured by joint,
// in the outermost shotcrete layer's colour on a shotcreted segment.
TEST_F(SceneFaceList, EachFaceTakesTheColourAndOpacityItsKindAndStateGive)
{
    CShotcreteProperty inner, outer;
    inner.SetColour(0x0000AA);
    outer.SetColour(0x00AA00);
    host.layer_properties = {inner, outer};
    host.segment_layers = {{}, {}, {0, 1}, {0}};
    RebuildSquareTunnel(scene);

    struct Row {
        const char* name;
        CWedgeFace face;
        int list_opacity;
        std::function<void(CDisplayOptions&)> options;
        bool drawn;
        COLORREF colour;
        double alpha;
        bool lit;
    };
    const auto none = [](CDisplayOptions&) {};
    const Row rows[] = {
        {"own opacity", Triangle(0, 40, false), -100, none, true, kGiven, 0.4, true},
        {"selected", Triangle(0, 40, true), -100, none, true, kCyan, 0.4, true},
        {"opacity 0, selected", Triangle(0, 0, true), -100, none, false, 0, 0, false},
        {"list opacity", Triangle(-2, 40, false), 70, none, true, kGiven, 0.7, true},
        {"list opacity, face hidden", Triangle(-2, 0, false), 70, none, false, 0, 0, false},
        {"excavation face shown", Triangle(-1, 40, false), -100, none, true, kGiven, 0.4, true},
        {"excavation face off", Triangle(-1, 40, false), -100,
         [](CDisplayOptions& o) { o.m_opengl_excavation_face = 0; }, false, 0, 0, false},
        {"joint colour", Triangle(1, 40, false), -100, [](CDisplayOptions& o) { o.SetColourByJoint(true); }, true,
         0x0000FF, 0.4, false},
        {"tunnel colour beside joints", Triangle(-1, 40, false), -100,
         [](CDisplayOptions& o) { o.SetColourByJoint(true); }, true, 0x98FB98, 0.4, true},
        {"outermost shotcrete", Triangle(-1, 40, false, 2), -100, none, true, 0x00AA00, 0.4, true},
        {"shotcrete on wedges off", Triangle(-1, 40, false, 2), -100,
         [](CDisplayOptions& o) { o.m_opengl_shotcrete_wedges = 0; }, true, kGiven, 0.4, true},
        {"shotcrete on the opening", Triangle(-2, 40, false, 3), 40, none, true, 0x0000AA, 0.4, true},
        {"segment without shotcrete", Triangle(-2, 40, false, 1), 40, none, true, kGiven, 0.4, true},
        {"wire frame hides wedge faces", Triangle(0, 40, false), -100,
         [](CDisplayOptions& o) { o.m_wireframe_wedges = 1; }, false, 0, 0, false},
        {"wire frame keeps the opening", Triangle(-2, 0, false), 40,
         [](CDisplayOptions& o) { o.m_wireframe_wedges = 1; }, true, kGiven, 0.4, true},
    };
    backend.Enable(ECapability::Lighting);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CDisplayOptions saved = host.options;
        row.options(host.options);
        backend.ClearRecords();
        CWedgeDisplay::DrawFaceList(Context(), {row.face}, kGiven, CPoint3D(0, 1, 0), row.list_opacity);
        host.options = saved;
        if (!row.drawn) {
            EXPECT_TRUE(backend.Primitives().empty());
            continue;
        }
        ASSERT_EQ(backend.Primitives().size(), 1u);
        const Recorded& face = backend.Primitives()[0];
        EXPECT_EQ(face.front_material, Rgba(row.colour, row.alpha));
        EXPECT_EQ(face.lighting, row.lit);
        EXPECT_EQ(face.vertices[0].point, CPoint3D(0, 6, 0)) << "moved by the offset";
        EXPECT_TRUE(backend.IsEnabled(ECapability::Lighting));
    }
}

// With stress contours on, a joint face shows its stress in the legend
// colour, unlit and outlined in black; a joint face without a stress value
// is left out; other faces keep the given colour.
TEST_F(SceneFaceList, StressContoursColourJointFacesAndDropThoseWithoutValue)
{
    host.stress = SectionAlignedFieldStress(30.0, 10.0, 20.0, 0);
    host.stress.SetContourDataType(kContourDataNormalStress);
    SquareTunnel tunnel;
    auto engine = tunnel.Fill();
    engine->SetFieldStressSettings(host.stress);
    engine->Compute();
    scene.Rebuild(engine.get());
    ASSERT_TRUE(scene.HasStressContours());

    CWedgeFace valued = Triangle(0, 40, false);
    valued.SetContourValue(22.5);
    const CWedgeFace unvalued = Triangle(1, 40, false);
    const CWedgeFace excavation = Triangle(-1, 40, false);
    CWedgeDisplay::DrawFaceList(Context(), {valued, unvalued, excavation}, kGiven, CPoint3D(), -100);

    std::vector<Recorded> faces, outline;
    for (const Recorded& p : backend.Primitives())
        (p.kind == EPrimitive::Face ? faces : outline).push_back(p);
    ASSERT_EQ(faces.size(), 2u);
    EXPECT_EQ(faces[0].front_material, Rgba(scene.GetStressColour(22.5), 0.4));
    EXPECT_FALSE(faces[0].lighting);
    EXPECT_EQ(faces[1].front_material, Rgba(kGiven, 0.4));
    ASSERT_EQ(outline.size(), 3u) << "the three edges of the stressed triangle";
    for (const Recorded& edge : outline) {
        EXPECT_EQ(edge.colour, Rgba(0x000000));
        EXPECT_EQ(edge.line_width, 2.0f);
    }

    backend.ClearRecords();
    host.options.m_opengl_stress_show_elements = 0;
    CWedgeDisplay::DrawFaceList(Context(), {valued}, kGiven, CPoint3D(), -100);
    EXPECT_EQ(backend.Primitives().size(), 1u) << "no outline";
}

// The limit points east (1, 0) and west (-1, 0) of the centre make both
// limit planes face south (-y): only what lies below the centre stays. With
// one of the points unset nothing is hidden and no limit line is drawn.
TEST_F(SceneFaceList, VisibilityLimitsHideWhatLiesBehindBothPlanes)
{
    CEnt_MeasureLine limits;
    limits.SetStart({1, 0, 0}, "");
    limits.SetEnd({-1, 0, 0}, "");
    host.limit_line = &limits;
    EXPECT_TRUE(scene.IsPointVisible({0, -1, 0}));
    EXPECT_FALSE(scene.IsPointVisible({0, 1, 0}));
    EXPECT_FALSE(scene.IsPointVisible({3, 0, 7}));
    Draw();
    EXPECT_TRUE(FacesOfColour(Rgba(host.options.GetWedgeColour(roof), 0.4)).empty());
    int floor_slot = -1;
    for (int slot = 0; slot < CEnt_Wedges::kPerimeterSlotCount; ++slot)
        if (slot != roof && scene.GetWedge(slot)->IsFormed())
            floor_slot = slot;
    ASSERT_NE(floor_slot, -1);
    EXPECT_FALSE(FacesOfColour(Rgba(host.options.GetWedgeColour(floor_slot), 0.4)).empty());
    // Of the opening only the two floor triangles (y = -5 throughout).
    EXPECT_EQ(FacesOfColour(Rgba(host.options.GetTunnelColour(), 0.4)).size(), 2u);
    const auto limit_lines = LinesOfColour(Rgba(host.options.m_colour_gl_measure_line));
    ASSERT_EQ(limit_lines.size(), 2u);
    EXPECT_EQ(limit_lines[0].vertices[0].point, scene.GetSectionCentre());
    EXPECT_EQ(limit_lines[0].vertices[1].point, CPoint3D(1, 0, scene.GetSectionCentre().z));

    limits.SetEnd(CPoint3D::Unset(), "");
    EXPECT_TRUE(scene.IsPointVisible({0, 1, 0}));
    Draw();
    EXPECT_TRUE(LinesOfColour(Rgba(host.options.m_colour_gl_measure_line)).empty());
    EXPECT_EQ(FacesOfColour(Rgba(host.options.GetTunnelColour(), 0.4)).size(), 8u);
}

}  // namespace
