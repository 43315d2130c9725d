#include <functional>

#include "document/scene/wedges_entity.h"
#include "drawing/view_transform.h"
#include "tests/document/document_fixture.h"

namespace {

// The square example, computed, as the display commands find it.
class DocumentDisplayCommands : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        document = std::make_unique<CTeskraDoc>(host);
        ASSERT_TRUE(document->OnOpenDocument(ExampleModel("tunnel_square_three_joints.tkx")));
        undo_index = document->GetUndoManager().GetCurrentIndex();
    }

    // The command changed how the model is shown, not the model.
    void ExpectNoModelChange()
    {
        EXPECT_EQ(document->GetUndoManager().GetCurrentIndex(), undo_index) << "no undo step";
        EXPECT_FALSE(document->IsModified());
    }

    std::unique_ptr<CTeskraDoc> document;
    int undo_index = 0;
};

// New options reach every user of them: the entities through the option
// providers, the Input Data roll-up, the side bar and all views.
TEST_F(DocumentDisplayCommands, ApplyDisplayOptionsReachesEveryUser)
{
    CDisplayOptions options = document->GetDisplayOptions();
    options.m_colour_tunnel = 0x102030;
    options.m_decimal_places.GetDecimalsRef(kQuantityVolume) = 7;
    const int updates = host.view_updates;
    const int side_bar = host.side_bar_refreshes;
    document->ApplyDisplayOptions(options);
    EXPECT_EQ(document->GetDisplayOptions(), options);
    EXPECT_EQ(host.display_option_notices, 1);
    EXPECT_EQ(host.view_updates, updates + 1);
    EXPECT_EQ(host.side_bar_refreshes, side_bar + 1);
    EXPECT_EQ(host.update_hints.back(), nullptr) << "anything may have changed";
    ExpectNoModelChange();
}

// The switches of the View and Developer menus, each a toggle (or a
// choice) with the redraw it needs.
TEST_F(DocumentDisplayCommands, SwitchesToggleAndRedraw)
{
    const struct {
        const char* name;
        std::function<void(CTeskraDoc&)> command;
        std::function<bool(const CTeskraDoc&)> changed;
        bool redraws_3d;
    } rows[] = {
        {"grayscale", [](CTeskraDoc& d) { d.OnGrayscale(); },
         [](const CTeskraDoc& d) { return d.GetDisplayOptions().IsGrayscale(); }, false},
        {"stress elements off", [](CTeskraDoc& d) { d.OnDisplayElements(); },
         [](const CTeskraDoc& d) { return d.GetDisplayOptions().m_opengl_stress_show_elements == 0; }, true},
        {"centroids show the wedges as wire frames", [](CTeskraDoc& d) { d.OnDeveloperWedgeCentroids(); },
         [](const CTeskraDoc& d) {
             return d.GetDisplayOptions().m_wedge_centroids && d.GetDisplayOptions().m_wireframe_wedges == 1;
         },
         true},
        {"shrink polygons", [](CTeskraDoc& d) { d.OnDeveloperShrinkPolygons(); },
         [](const CTeskraDoc& d) { return d.GetDisplayOptions().m_shrink_polygons; }, true},
        {"normals", [](CTeskraDoc& d) { d.OnDeveloperNormals(); },
         [](const CTeskraDoc& d) { return d.GetDisplayOptions().m_show_normals; }, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const CDisplayOptions before = document->GetDisplayOptions();
        const int redraws = host.gl_redraws;
        const int updates = host.view_updates;
        row.command(*document);
        EXPECT_TRUE(row.changed(*document));
        EXPECT_EQ(host.gl_redraws - redraws, row.redraws_3d ? 1 : 0);
        EXPECT_EQ(host.view_updates - updates, row.redraws_3d ? 0 : 1);
        row.command(*document);
        EXPECT_FALSE(row.changed(*document)) << "a second time switches it back";
        document->ApplyDisplayOptions(before);
    }
    ExpectNoModelChange();
}

// Switching the centroids off leaves the wire frames as the user has them.
TEST_F(DocumentDisplayCommands, CentroidsOffKeepTheWireFrames)
{
    document->OnDeveloperWedgeCentroids();
    document->OnDeveloperWedgeCentroids();
    EXPECT_EQ(document->GetDisplayOptions().m_wireframe_wedges, 1);
}

TEST_F(DocumentDisplayCommands, DataTipsTakeTheChosenMode)
{
    for (const int mode : {kDataTipNone, kDataTipMinimum, kDataTipMaximum}) {
        SCOPED_TRACE(mode);
        const int updates = host.view_updates;
        document->SetDataTipMode(mode);
        EXPECT_EQ(document->GetDatabase().GetDataTipMode(), mode);
        EXPECT_EQ(host.view_updates, updates + 1);
    }
    ExpectNoModelChange();
}

// Close Menu cancels the selection mode through the main window and does
// nothing in any other mode.
TEST_F(DocumentDisplayCommands, CloseMenuCancelsOnlyTheSelectionMode)
{
    for (const int mode : {0, 1, 2, 28}) {
        SCOPED_TRACE(mode);
        host.main_frame_commands.clear();
        document->SetEditMode(mode);
        document->OnCloseMenu();
        EXPECT_EQ(host.main_frame_commands, mode == 1 ? std::vector<int>{44068} : std::vector<int>{});
    }
}

// The wedge and bolt data filters are shared by every document and kept
// for the next run; the report views rebuild with them.
TEST_F(DocumentDisplayCommands, InformationFiltersAreSharedAndKept)
{
    CInfoFilterList wedge;
    CEnt_Wedges::GetWedgeDataFilter(wedge);
    ASSERT_GT(wedge.GetSize(), 2);
    wedge[1].shown = !wedge[1].shown;
    CInfoFilterList bolt;
    CEnt_Wedges::GetBoltDataFilter(bolt);
    ASSERT_GT(bolt.GetSize(), 1);
    bolt[0].shown = !bolt[0].shown;
    const int generation = document->GetInfoViewerGeneration();
    document->SetWedgeInformationFilter(wedge);
    document->SetBoltInformationFilter(bolt);
    EXPECT_EQ(document->GetInfoViewerGeneration(), generation + 2);

    CInfoFilterList reread;
    CEnt_Wedges::ResetDataFilters();
    CTeskraDoc second(host);
    CEnt_Wedges::GetWedgeDataFilter(reread);
    ASSERT_EQ(reread.GetSize(), wedge.GetSize());
    EXPECT_EQ(reread[1].shown, wedge[1].shown) << "read back from the settings";
    CEnt_Wedges::GetBoltDataFilter(reread);
    EXPECT_EQ(reread[0].shown, bolt[0].shown);
    ExpectNoModelChange();
    // The next test's entities read the filters from their own settings.
    CEnt_Wedges::ResetDataFilters();
}

} // namespace
