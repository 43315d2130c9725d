#include <memory>
#include <string>
#include <vector>

#include "document/optimization_settings.h"
#include "document/wedge_selection.h"
#include "model/bolt_patterns_entity.h"
#include "model/opening_section_entity.h"
#include "tests/document/document_fixture.h"

namespace {

// Notes what the document asked while the wait cursor was up, and what it
// had when it asked the frames to re-check their view kinds. A 3D repaint
// flips the document's wedge-view lock, as a pane's paint may.
class WatchingHost : public CHeadlessDocumentHost
{
public:
    bool Busy() const { return wait_cursor_begins > wait_cursor_ends; }
    teskra::platform::Prompts& GetPrompts() override
    {
        busy_at_message.push_back(Busy());
        return CHeadlessDocumentHost::GetPrompts();
    }
    void BeginProgress(const std::string& caption, int steps) override
    {
        busy_at_progress.push_back(Busy());
        CHeadlessDocumentHost::BeginProgress(caption, steps);
    }
    void RedrawOpenGLViews(const CTeskraDoc& document) override
    {
        CHeadlessDocumentHost::RedrawOpenGLViews(document);
        if (flipped != nullptr)
            flipped->SetWedgeViewLocked(!flipped->GetWedgeViewLocked());
    }
    void RefreshViewFrames(const CTeskraDoc& document) override
    {
        CHeadlessDocumentHost::RefreshViewFrames(document);
        scan_at_refresh.push_back(document.GetOptimizationData() != nullptr);
    }

    std::vector<bool> busy_at_message;
    std::vector<bool> busy_at_progress;
    std::vector<bool> scan_at_refresh;
    CTeskraDoc* flipped = nullptr;
};

COptimizationSettings ThreeTrends()
{
    COptimizationSettings settings;
    settings.SetRangeType(kRangeOfTrend);
    EXPECT_TRUE(settings.SetNumTrendOnly(3));
    EXPECT_TRUE(settings.SetWedgeSelection(kWedgeSelectionAll));
    return settings;
}

class DocumentHostCalls : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        document = std::make_unique<CTeskraDoc>(watching);
        ASSERT_TRUE(document->OnOpenDocument(ExampleModel("tunnel_square_three_joints.tkx")));
    }
    WatchingHost watching;
    std::unique_ptr<CTeskraDoc> document;
};

// Each computation shows the wait cursor once and takes it away, also with
// no section to analyse.
TEST_F(DocumentHostCalls, EveryComputationShowsTheWaitCursorOnce)
{
    const int before = watching.wait_cursor_begins;
    document->Compute();
    EXPECT_EQ(watching.wait_cursor_begins, before + 1);
    document->GetOpeningSection()->RemoveAllVertices();
    document->Compute();
    EXPECT_EQ(watching.wait_cursor_begins, before + 2);
    EXPECT_FALSE(watching.Busy());
}

// A computation that has something to tell and an open orientation plot to
// rescan: the message box and the scan's progress window come after the
// wait cursor is gone, so neither shows a busy cursor.
TEST_F(DocumentHostCalls, MessagesAndProgressComeWithoutTheWaitCursor)
{
    CBoltPattern roof;
    roof.SetStartPoint({3, 6});
    roof.SetEndPoint({-3, 6});
    roof.SetBoltPropertyIndex(0);
    ASSERT_EQ(document->GetBoltPatterns()->AddPattern(roof), 0);
    document->GetBoltPatterns()->GetPattern(0)->SetOutOfPlaneSpacing(0.0005);  // left out: over the limit
    document->GetContent().optimization = ThreeTrends();
    watching.open_view_kinds = {kViewOptimizationContours};
    watching.busy_at_message.clear();
    const int before = watching.wait_cursor_begins;

    document->RecordUndoableAction("Edit bolt pattern");
    EXPECT_EQ(watching.wait_cursor_begins, before + 1) << "the scan's samples show no cursor of their own";
    EXPECT_FALSE(watching.Busy());
    EXPECT_EQ(watching.busy_at_progress, std::vector<bool>{false});
    ASSERT_FALSE(watching.busy_at_message.empty());
    EXPECT_EQ(watching.busy_at_message, std::vector<bool>(watching.busy_at_message.size(), false));
    EXPECT_EQ(watching.prompts.MessageTexts().size(), 2u) << "the computation's message and the scan's";
}

// A pick in an orientation plot that changes the axis repaints the 3D views
// at once; a pick of the current axis does nothing. The repaint leaves the
// wedge-view lock as it was.
TEST_F(DocumentHostCalls, AxisPickRepaintsThe3DViewsAtOnce)
{
    watching.flipped = document.get();
    document->SetWedgeViewLocked(true);
    document->SetTunnelAxis(30.0, 0.0);
    EXPECT_EQ(watching.gl_redraws, 0);
    document->SetTunnelAxis(45.0, 10.0);
    EXPECT_EQ(watching.gl_redraws, 1);
    EXPECT_TRUE(document->GetWedgeViewLocked());
    EXPECT_EQ(document->GetTunnelTrend(), 45.0);
}

// New plot settings rescan, and then the frames re-check their view kinds
// (a cancelled scan leaves nothing to plot); the same settings again do
// nothing.
TEST_F(DocumentHostCalls, NewPlotSettingsRescanThenRecheckTheFrames)
{
    // Opening the model re-checked them once already.
    watching.scan_at_refresh.clear();
    watching.frame_refreshes = 0;
    document->SetOptimizationSettings(ThreeTrends());
    EXPECT_EQ(watching.scan_at_refresh, std::vector<bool>{true});
    EXPECT_EQ(document->GetViewKindToCreate(), kViewOpeningSection);
    document->SetOptimizationSettings(ThreeTrends());
    EXPECT_EQ(watching.frame_refreshes, 1);

    COptimizationSettings other = ThreeTrends();
    ASSERT_TRUE(other.SetNumTrendOnly(4));
    watching.cancel_progress = true;
    document->SetOptimizationSettings(other);
    // The cancelled scan discards the earlier results (a re-check with the
    // plots refused), then the new settings re-check once more.
    EXPECT_EQ(watching.scan_at_refresh, (std::vector<bool>{true, false, false}));
}

} // namespace
