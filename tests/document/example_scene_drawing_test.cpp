/*
 * Opens the horseshoe example as a document, lets its wedge scene draw into a backend that only
 * records, and compares the recorded primitives with what the scene and display options report.
 * Draw clears the earlier records first, so a test that changes an option has to draw again before
 * it looks. Wedge faces are matched by material colour, bolts by line width, colour and exact end
 * points. The expected bolt lines are worked out from the scene's own bolts, shortened as the
 * drawn ones are.
 */
#include <functional>
#include <memory>
#include <set>

#include "document/scene/wedges_entity.h"
#include "drawing/testing/fake_view_services.h"
#include "drawing/view_transform.h"
#include "engine/bolts/bolt_model.h"
#include "foundation/geometry/interpolation.h"
#include "foundation/geometry/vector_ops.h"
#include "model/bolt_property_list.h"
#include "model/shotcrete_layers_entity.h"
#include "model/shotcrete_property.h"
#include "render3d/recording_backend.h"
#include "render3d/render_capture.h"
#include "tests/document/document_fixture.h"

namespace {

// Scales each channel from 0..255 to 0..1, so 51 becomes 0.2. The tests compare the result with
// ==, so it must give the very doubles the drawing code records.
CRgba Rgba(COLORREF colour, double alpha = 1.0)
{
    return {RedOf(colour) / 255.0, GreenOf(colour) / 255.0, BlueOf(colour) / 255.0, alpha};
}

// The horseshoe example (roof bolts, shotcrete over walls and roof) drawn
// by its document's wedge scene into a recording backend.
class ExampleSceneDrawing : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        document = std::make_unique<CTeskraDoc>(host);
        ASSERT_TRUE(document->OnOpenDocument(ExampleModel("tunnel_horseshoe_rock_bolts.tkx")));
        scene = document->GetWedges();
        ASSERT_NE(scene, nullptr);
        viewport.SetViewSource(&view, nullptr, nullptr, nullptr, "", 120);
    }

    void Draw()
    {
        backend.ClearRecords();
        scene->DrawOverlay(viewport);
    }

    // The width-2 lines of the bolt property's colour, by their ends.
    std::multiset<std::array<double, 6>> DrawnBolts()
    {
        // The colour is that of bolt property 0 alone; lines drawn in another property's colour
        // would not be collected.
        Draw();
        const CRgba colour = Rgba(document->GetBoltProperties().GetProperty(0)->GetColour());
        // A multiset, so that two bolts with the same ends count twice and a line drawn once too
        // often shows.
        std::multiset<std::array<double, 6>> lines;
        for (const auto& p : backend.Primitives())
            if (p.kind == EPrimitive::LineStrip && p.line_width == 2.0f && p.colour == colour) {
                const CPoint3D& a = p.vertices[0].point;
                const CPoint3D& b = p.vertices[1].point;
                lines.insert({a.x, a.y, a.z, b.x, b.y, b.z});
            }
        return lines;
    }

    std::multiset<std::array<double, 6>> Expected(const std::function<bool(const CBoltModel&)>& filter) const
    {
        std::multiset<std::array<double, 6>> lines;
        for (int b = 0; b < scene->GetBoltCount(); ++b) {
            CPoint3D a, c;
            scene->GetBolt(b)->GetEndPoints(a, c);
            if (!filter(*scene->GetBolt(b)))
                continue;
            // The factor is a share of the length: 0.001 over a bolt 2 long gives 0.0005. The ends
            // are compared exactly, so this must stay the same arithmetic as the drawing's.
            ShrinkSegment3D(a, c, 0.001 / Distance3D(a, c));
            lines.insert({a.x, a.y, a.z, c.x, c.y, c.z});
        }
        return lines;
    }

    std::unique_ptr<CTeskraDoc> document;
    // Owned by the document; valid only while it lives.
    CEnt_Wedges* scene = nullptr;
    CRecordingRenderBackend backend;
    // Declared after the backend it refers to, so it ends before the backend is destroyed.
    CRenderBackendScope backend_scope{backend};
    CFakeViewServices view{{0, 0, 400, 300}, 120};
    CViewTransform viewport;
};

TEST_F(ExampleSceneDrawing, CaptureRecordsNoCall)
{
    {
        // The guard lives only to the end of the inner block. The second drawing, outside it,
        // shows that the zero count comes from the capture and not from an empty scene.
        const CGLCaptureGuard capture;
        scene->DrawOverlay(viewport);
    }
    EXPECT_EQ(backend.CallCount(), 0);
    Draw();
    EXPECT_GT(backend.CallCount(), 0);
}

// The faces of a shown wedge come in the wedge's colour at the default
// opacity (alpha 0.4), except where its face on the opening lies under
// shotcrete: those take the shotcrete's colour.
TEST_F(ExampleSceneDrawing, ShownWedgesFacesInTheirColourAndShotcrete)
{
    Draw();
    const CDisplayOptions& options = document->GetDisplayOptions();
    int shown = 0;
    for (int slot = 0; slot <= scene->GetLastWedgeIndex(); ++slot) {
        if (!scene->WedgeIsShown(slot))
            continue;
        ++shown;
        SCOPED_TRACE(slot);
        std::size_t unsprayed = 0;
        // An index of -1 means no shotcrete covers the face, so the face keeps the wedge's colour.
        for (const CWedgeFace& face : scene->GetWedge(slot)->GetFaces(0))
            unsprayed += scene->GetShotcreteIndex(face) == -1 ? 1 : 0;
        std::size_t drawn = 0;
        // Counts over the whole drawing, so the match holds only while no two shown wedges share a
        // colour.
        for (const auto& p : backend.Primitives())
            drawn += p.kind == EPrimitive::Face && p.front_material == Rgba(options.GetWedgeColour(slot), 0.4);
        EXPECT_EQ(drawn, unsprayed);
    }
    EXPECT_GT(shown, 0);
    const CShotcreteProperty* shotcrete = document->GetShotcreteLayerProperty(0);
    ASSERT_NE(shotcrete, nullptr);
    std::size_t sprayed = 0;
    for (const auto& p : backend.Primitives())
        sprayed += p.kind == EPrimitive::Face && p.front_material == Rgba(options.MapColour(shotcrete->GetColour()), 0.4);
    EXPECT_GT(sprayed, 0u);
}

TEST_F(ExampleSceneDrawing, BoltVisibilityAllShowsInstalledBoltsIntersectingShowsForceModels)
{
    // The type is tested first, so a wedge index is asked only of bolts that are force models.
    const auto installed = [](const CBoltModel& bolt) { return bolt.GetType() == CBoltModel::kDisplayOnlyType; };
    const auto force_of_shown = [&](const CBoltModel& bolt) {
        return !installed(bolt) && scene->WedgeIsShown(bolt.GetWedgeIndex());
    };
    document->GetDisplayOptions().SetBoltVisibility(kBoltVisibilityAll);
    const auto all = DrawnBolts();
    // Without this check, two empty sets would compare as equal.
    EXPECT_FALSE(all.empty());
    EXPECT_EQ(all, Expected(installed));

    document->GetDisplayOptions().SetBoltVisibility(kBoltVisibilityIntersecting);
    const auto intersecting = DrawnBolts();
    EXPECT_FALSE(intersecting.empty());
    EXPECT_LT(intersecting.size(), all.size());
    EXPECT_EQ(intersecting, Expected(force_of_shown));
}

}  // namespace
