#include <memory>
#include <vector>

#include "document/optimization_settings.h"
#include "model/opening_section_entity.h"
#include "model/view_kinds.h"
#include "tests/document/document_fixture.h"

namespace {

constexpr const char* kSquareExample = "tunnel_square_three_joints.tkx";

// What the document allows, kind by kind, for 110 to 122.
std::vector<int> ShownKinds(const CTeskraDoc& document)
{
    std::vector<int> kinds;
    for (int kind = 110; kind <= 122; ++kind) {
        if (document.CanShowView(kind))
            kinds.push_back(kind);
    }
    return kinds;
}

class DocumentViewSelection : public DocumentTest
{
protected:
    std::unique_ptr<CTeskraDoc> OpenSquare(IDocumentHost& on_host)
    {
        auto document = std::make_unique<CTeskraDoc>(on_host);
        EXPECT_TRUE(document->OnOpenDocument(ExampleModel(kSquareExample)));
        return document;
    }
};

TEST_F(DocumentViewSelection, ANewModelShowsOnlyTheViewsThatNeedNoSection)
{
    CTeskraDoc document(host);
    ASSERT_TRUE(document.OnNewDocument());
    EXPECT_EQ(ShownKinds(document), (std::vector<int>{111, 112, 115}));
}

TEST_F(DocumentViewSelection, ASectionOpensEveryViewAndTheSettingsCloseSome)
{
    auto document = OpenSquare(host);
    document->GetContent().project_settings.SetComputeEndWedges(true);
    COptimizationSettings both = document->GetOptimizationSettings();
    both.SetRangeType(kRangeOfTrendAndPlunge);
    document->GetContent().optimization = both;
    EXPECT_EQ(ShownKinds(*document), (std::vector<int>{111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121}));

    document->GetContent().project_settings.SetComputeEndWedges(false);
    EXPECT_EQ(ShownKinds(*document), (std::vector<int>{111, 112, 113, 114, 115, 116, 118, 120, 121}));

    // Contours need a scan over trend and plunge; the chart takes either alone.
    for (const int range : {kRangeOfTrend, kRangeOfPlunge}) {
        SCOPED_TRACE(range);
        document->GetContent().optimization.SetRangeType(range);
        EXPECT_FALSE(document->CanShowView(kViewOptimizationContours));
        EXPECT_TRUE(document->CanShowView(kViewOptimizationChart));
    }

    document->GetContent().optimization.SetRangeType(kRangeOfTrendAndPlunge);
    document->SetSuppressPlots(true);
    EXPECT_FALSE(document->CanShowView(kViewOptimizationContours));
    EXPECT_FALSE(document->CanShowView(kViewOptimizationChart));
    EXPECT_TRUE(document->CanShowView(kView3DWedges));
    document->SetSuppressPlots(false);
    EXPECT_TRUE(document->CanShowView(kViewOptimizationContours));
}

// A host that asks the document what it allows while its scan runs.
class CScanWatchingHost : public CHeadlessDocumentHost
{
public:
    bool StepProgress(int step) override
    {
        if (document != nullptr) {
            contours_during_scan.push_back(document->CanShowView(kViewOptimizationContours));
            chart_during_scan.push_back(document->CanShowView(kViewOptimizationChart));
        }
        return CHeadlessDocumentHost::StepProgress(step);
    }

    const CTeskraDoc* document = nullptr;
    std::vector<bool> contours_during_scan;
    std::vector<bool> chart_during_scan;
};

TEST_F(DocumentViewSelection, TheContoursAreRefusedWhileTheScanRuns)
{
    CScanWatchingHost watching;
    auto document = OpenSquare(watching);
    COptimizationSettings settings = document->GetOptimizationSettings();
    settings.SetRangeType(kRangeOfTrendAndPlunge);
    ASSERT_TRUE(settings.SetNumTrend(3));
    ASSERT_TRUE(settings.SetNumPlunge(3));
    document->GetContent().optimization = settings;
    watching.document = document.get();
    ASSERT_TRUE(document->RunOrientationScan());
    ASSERT_FALSE(watching.contours_during_scan.empty());
    EXPECT_EQ(watching.contours_during_scan, std::vector<bool>(watching.contours_during_scan.size(), false));
    EXPECT_EQ(watching.chart_during_scan, std::vector<bool>(watching.chart_during_scan.size(), true));
    EXPECT_TRUE(document->CanShowView(kViewOptimizationContours));
}

// A host that notes, at each re-check of the frames, whether the
// orientation plots were refused and whether a section was there.
class CRefreshWatchingHost : public CHeadlessDocumentHost
{
public:
    void RefreshViewFrames(const CTeskraDoc& document) override
    {
        CHeadlessDocumentHost::RefreshViewFrames(document);
        plots_allowed.push_back(document.CanShowView(kViewOptimizationChart));
        section_there.push_back(document.HasOpeningSection());
    }
    std::vector<bool> plots_allowed;
    std::vector<bool> section_there;
};

// The frames re-check their kinds where the model may have lost a view:
// after a model is read, after the section is deleted (with the section
// already gone), and when the orientation results are thrown away (with
// the plots refused for that one re-check only). Dropping results that do
// not exist asks nothing.
TEST_F(DocumentViewSelection, TheFramesRecheckWhereTheModelMayLoseAView)
{
    CRefreshWatchingHost watching;
    auto document = OpenSquare(watching);
    EXPECT_EQ(watching.frame_refreshes, 1);
    EXPECT_EQ(document->GetViewKindToCreate(), kViewOpeningSection);

    COptimizationSettings settings = document->GetOptimizationSettings();
    settings.SetRangeType(kRangeOfTrend);
    ASSERT_TRUE(settings.SetNumTrendOnly(3));
    document->GetContent().optimization = settings;
    ASSERT_TRUE(document->RunOrientationScan());
    const int before_discard = watching.frame_refreshes;
    document->DiscardOrientationScan();
    EXPECT_EQ(watching.frame_refreshes, before_discard + 1);
    EXPECT_FALSE(watching.plots_allowed.back());
    EXPECT_TRUE(document->CanShowView(kViewOptimizationChart));
    document->DiscardOrientationScan();
    EXPECT_EQ(watching.frame_refreshes, before_discard + 1);

    document->DeleteOpeningSection();
    EXPECT_GT(watching.frame_refreshes, before_discard + 1);
    EXPECT_FALSE(watching.section_there.back());
}

TEST_F(DocumentViewSelection, AnEntityChangeReachesTheViewsWithItsHint)
{
    auto document = OpenSquare(host);
    host.update_hints.clear();
    const CEntity* section = document->GetOpeningSection();
    document->UpdateAllViews(section);
    document->UpdateAllViewsAndSideBar();
    EXPECT_EQ(host.update_hints, (std::vector<const CEntity*>{section, nullptr}));
}

}  // namespace
