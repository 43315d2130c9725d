#include <memory>
#include <string>
#include <vector>

#include "document/optimization_settings.h"
#include "document/wedge_selection.h"
#include "model/view_kinds.h"
#include "tests/document/document_fixture.h"

namespace {

// Counts the computations (each shows the wait cursor once) and the
// orientation scans (each shows its progress window).
class CountingHost : public CHeadlessDocumentHost
{
public:
    void BeginProgress(const std::string& caption, int steps) override
    {
        if (caption == "Analyzing Tunnel Orientations...")
            ++scans;
        CHeadlessDocumentHost::BeginProgress(caption, steps);
    }
    int scans = 0;
};

// The Input Data roll-up applied its data (one computation) and then
// recorded its step at closing with a second computation of the same model,
// and with an orientation view open a second scan. The step now reuses the
// results of the commit, unless the model changed since.
class DocumentComputations : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        OpenExample();
    }
    void OpenExample()
    {
        document = std::make_unique<CTeskraDoc>(counting);
        ASSERT_TRUE(document->OnOpenDocument(ExampleModel("tunnel_square_three_joints.tkx")));
        // A small scan: three trends of the axis, all wedges.
        COptimizationSettings settings;
        settings.SetRangeType(kRangeOfTrend);
        ASSERT_TRUE(settings.SetNumTrendOnly(3));
        ASSERT_TRUE(settings.SetWedgeSelection(kWedgeSelectionAll));
        document->GetContent().optimization = settings;
    }
    // The roll-up's records with the design factor of safety changed.
    CInputDataRecords OneChange() const
    {
        const CModelContent& content = document->GetContent();
        CInputDataRecords records{content.project_settings, content.joint_properties, content.joint_sets,
                                  content.seismic};
        records.project.SetDesignFactorOfSafety(2.0);
        return records;
    }
    int Computations() const { return counting.wait_cursor_begins; }
    int UndoSteps() const { return document->GetUndoManager().GetCurrentIndex(); }

    CountingHost counting;
    std::unique_ptr<CTeskraDoc> document;
};

TEST_F(DocumentComputations, InputDataOkWithOneChangeComputesOnceAndScansOnce)
{
    const struct {
        const char* name;
        std::vector<int> open_views;
        int scans;
    } rows[] = {{"no orientation view", {}, 0}, {"contour view open", {kViewOptimizationContours}, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        OpenExample();
        counting.open_view_kinds = row.open_views;
        document->Compute();
        const int computations = Computations();
        const int scans = counting.scans;
        const int steps = UndoSteps();
        // OK: the roll-up applies its data, then records its step as it closes.
        ASSERT_TRUE(document->ApplyInputData(OneChange()));
        EXPECT_TRUE(document->AreResultsCurrent());
        document->FinishInputDataEdit(true);
        EXPECT_EQ(Computations(), computations + 1);
        EXPECT_EQ(counting.scans, scans + row.scans);
        EXPECT_EQ(UndoSteps(), steps + 1);
        EXPECT_EQ(document->GetUndoManager().GetActionName(true), "Change Input Data");
        EXPECT_EQ(document->GetProjectSettings().GetDesignFactorOfSafety(), 2.0);
        EXPECT_TRUE(document->IsModified());
        // The same records again change nothing and compute nothing.
        EXPECT_FALSE(document->ApplyInputData(OneChange()));
        EXPECT_EQ(Computations(), computations + 1);
    }
}

// A change that reached the model after the last computation is computed
// when the step is recorded: the step's results are those of its model.
TEST_F(DocumentComputations, TheStepComputesAModelChangedSinceTheCommit)
{
    counting.open_view_kinds = {kViewOptimizationContours};
    ASSERT_TRUE(document->ApplyInputData(OneChange()));
    const int computations = Computations();
    const int scans = counting.scans;
    document->GetContent().project_settings.SetDesignFactorOfSafety(3.0);
    EXPECT_FALSE(document->AreResultsCurrent());
    document->RecordAppliedStep("Change Input Data");
    EXPECT_EQ(Computations(), computations + 1);
    EXPECT_EQ(counting.scans, scans + 1);
    EXPECT_TRUE(document->AreResultsCurrent());
}

// The roll-up's step holds the model as its last Apply left it, whatever
// changed since: a command's change made before its own step (a title
// here) stays out of it and goes to that step. Each Undo then takes back
// one of the two. The step itself computes nothing.
TEST_F(DocumentComputations, TheInputDataStepHoldsTheAppliedDataAlone)
{
    const std::string title = document->GetProjectSettings().GetTitle();
    const int steps = UndoSteps();
    ASSERT_TRUE(document->ApplyInputData(OneChange()));
    document->GetContent().project_settings.SetTitle("Retitled after the Apply");
    const int computations = Computations();
    document->FinishInputDataEdit(true);
    EXPECT_EQ(Computations(), computations);
    EXPECT_EQ(UndoSteps(), steps + 1);
    EXPECT_EQ(document->GetProjectSettings().GetTitle(), "Retitled after the Apply");
    EXPECT_TRUE(document->IsModified());
    document->RecordUndoableAction("Project Settings");
    EXPECT_EQ(UndoSteps(), steps + 2);

    document->OnEditUndo();
    EXPECT_EQ(document->GetProjectSettings().GetTitle(), title);
    EXPECT_EQ(document->GetProjectSettings().GetDesignFactorOfSafety(), 2.0);
    document->OnEditUndo();
    EXPECT_EQ(document->GetProjectSettings().GetDesignFactorOfSafety(), 1.5);
}

// The close records a step only for data applied and not yet in a step:
// none after Cancel, none when a step came between, which holds the data.
TEST_F(DocumentComputations, TheInputDataCloseRecordsOnlyDataNotInAStep)
{
    const struct {
        const char* name;
        bool step_between;
        bool applied;
        std::vector<std::string> steps;
    } rows[] = {
        {"OK", false, true, {"Change Input Data"}},
        {"Cancel", false, false, {}},
        {"a step between", true, true, {"Project Settings"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        OpenExample();
        const std::vector<std::string> before = document->GetUndoManager().GetActionList(true);
        ASSERT_TRUE(document->ApplyInputData(OneChange()));
        if (row.step_between)
            document->RecordUndoableAction("Project Settings");
        document->FinishInputDataEdit(row.applied);
        std::vector<std::string> added = document->GetUndoManager().GetActionList(true);
        added.resize(added.size() - before.size());
        EXPECT_EQ(added, row.steps);
    }
}

// Redo waits while applied data waits for its step: a Redo then once closed
// the roll-up, wrote the step and so ended the redo history it came for.
// Cancel puts the data back without a step, and Redo offers what it offered
// before; OK's step is a new step, which ends the redo history.
TEST_F(DocumentComputations, RedoWaitsForTheInputDataStep)
{
    const struct {
        const char* name;
        bool ok;
        std::vector<std::string> redo_after;
    } rows[] = {
        {"Cancel", false, {"Project Settings"}},
        {"OK", true, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        OpenExample();
        const std::string title = document->GetProjectSettings().GetTitle();
        document->GetContent().project_settings.SetTitle("Retitled");
        document->RecordUndoableAction("Project Settings");
        document->OnEditUndo();
        ASSERT_EQ(document->GetUndoManager().GetActionList(false), std::vector<std::string>{"Project Settings"});
        const CModelContent& content = document->GetContent();
        const CInputDataRecords attached{content.project_settings, content.joint_properties, content.joint_sets,
                                         content.seismic};

        ASSERT_TRUE(document->ApplyInputData(OneChange()));
        EXPECT_EQ(document->GetUndoManager().GetActionName(true), CTeskraDoc::kStepInputData);
        EXPECT_FALSE(document->GetUndoManager().CanRedo());
        const int steps = UndoSteps();
        document->OnEditRedo();
        EXPECT_EQ(UndoSteps(), steps) << "no step written, none redone";
        EXPECT_EQ(document->GetProjectSettings().GetTitle(), title);
        EXPECT_EQ(document->GetProjectSettings().GetDesignFactorOfSafety(), 2.0) << "the applied data stays";
        EXPECT_EQ(document->GetUndoManager().GetActionName(true), CTeskraDoc::kStepInputData);

        if (!row.ok) {
            ASSERT_TRUE(document->ApplyInputData(attached));
        }
        document->FinishInputDataEdit(row.ok);
        EXPECT_EQ(document->GetUndoManager().GetActionList(false), row.redo_after);
        EXPECT_EQ(document->GetUndoManager().CanRedo(), !row.ok);
    }
}

}  // namespace
