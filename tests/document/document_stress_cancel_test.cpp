#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "document/combination_analysis.h"
#include "document/optimization_settings.h"
#include "document/orientation_scan.h"
#include "document/scene/wedges_entity.h"
#include "document/stress_progress.h"
#include "engine/wedge_analysis.h"
#include "foundation/report/report.h"
#include "tests/document/document_fixture.h"
#include "tests/document/stressed_example.h"

// A model may ask for up to 100000 boundary elements, whose solution grows
// with the cube of their number: 2000 elements took a quarter of an hour
// that nobody could stop. A solution that takes long now shows its progress
// window, whose Cancel leaves the model plainly without results - never with
// those of the model before the change, nor with wedges analysed without
// their stress.

namespace {

// Counts the progress steps and cancels at the given one (never when negative).
class CCancellingHost : public CHeadlessDocumentHost {
public:
    bool StepProgress(int step) override
    {
        CHeadlessDocumentHost::StepProgress(step);
        phases_seen.push_back(progress_text);
        return cancel_at_call < 0 || ++calls <= cancel_at_call;
    }
    int cancel_at_call = -1;
    int calls = 0;
    std::vector<std::string> phases_seen;
};

class StressCancel : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        document = std::make_unique<CTeskraDoc>(cancelling);
        ASSERT_TRUE(document->OnOpenDocument(ExampleModel("tunnel_square_three_joints.tkx")));
        SetSquareExampleStress(document->GetContent().field_stress);
        document->Compute();
        small_results = Results();
        ASSERT_GT(small_results.size(), 0u);
        EXPECT_TRUE(cancelling.progress_caption.empty()) << "a window opened for a quick solution";
    }
    // The factors of safety of the formed wedges.
    std::vector<double> Results() const
    {
        std::vector<double> values;
        for (int slot = 0; slot < CWedgeAnalysis::kSlotCount; ++slot) {
            const CWedgeResult result = document->GetWedges()->GetWedgeResult(slot);
            if (result.formed)
                values.push_back(result.factor_of_safety);
        }
        return values;
    }
    std::string ReportText() const
    {
        CReport report(&document->GetContent().project_settings.GetUnitSystem(),
                       &document->GetDisplayOptions().m_decimal_places);
        document->WriteInfoReport(report);
        return document->FormatInfoReport(report);
    }
    // Many elements solved by elimination: hundreds of questions to the window.
    void AskForALargeSolution()
    {
        CFieldStressSettings& stress = document->GetContent().field_stress;
        stress.SetNumElements(240);
        stress.SetSolver(kSolverGaussianElimination);
    }

    CCancellingHost cancelling;
    std::unique_ptr<CTeskraDoc> document;
    std::vector<double> small_results;
};

} // namespace

// Cancel in the assembly, in the first step of the in-plane elimination and
// late in it: the window closes, one message says what happened, the scene
// and the report say "not computed", and the next computation has results.
TEST_F(StressCancel, CancelLeavesTheModelWithoutResults)
{
    struct Row {
        const char* name;
        int cancel_at_call;
    } rows[] = {{"at the first step", 0}, {"in the elimination", 5}, {"late in the elimination", 60}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        document->SetStressProgressDelay(std::chrono::milliseconds(0));
        AskForALargeSolution();
        cancelling.cancel_at_call = row.cancel_at_call;
        cancelling.calls = 0;
        const int ends_before = cancelling.progress_ends;
        const size_t messages_before = cancelling.prompts.MessageTexts().size();
        document->Compute();

        EXPECT_EQ(cancelling.calls, row.cancel_at_call + 1) << "went on after Cancel";
        EXPECT_EQ(cancelling.progress_caption, CStressProgress::kCaption);
        EXPECT_EQ(cancelling.progress_ends, ends_before + 1);
        const std::vector<std::string> messages = cancelling.prompts.MessageTexts();
        ASSERT_EQ(messages.size(), messages_before + 1);
        EXPECT_EQ(messages.back(), CTeskraDoc::kMessageStressCancelled);
        EXPECT_TRUE(document->GetWedges()->WasCancelled());
        EXPECT_TRUE(Results().empty());
        EXPECT_NE(ReportText().find("Not Available (the computation was cancelled)"), std::string::npos);

        // Back to 50 elements: the model computes as before the large request.
        cancelling.cancel_at_call = -1;
        SetSquareExampleStress(document->GetContent().field_stress);
        document->GetContent().field_stress.SetSolver(kSolverBiConjugateGradient);
        document->Compute();
        EXPECT_FALSE(document->GetWedges()->WasCancelled());
        EXPECT_EQ(Results(), small_results);
        EXPECT_EQ(cancelling.prompts.MessageTexts().size(), messages_before + 1);
    }
}

// Let run to its end, the window shows each phase in turn and the results
// are those of a run that showed no window. (A quick solution, 50 elements
// with the default delay, opened no window in SetUp.)
TEST_F(StressCancel, WindowShowsThePhasesAndChangesNoResult)
{
    AskForALargeSolution();
    document->SetStressProgressDelay(std::chrono::hours(1));
    document->Compute();
    const std::vector<double> unwatched = Results();
    EXPECT_TRUE(cancelling.progress_caption.empty());

    document->SetStressProgressDelay(std::chrono::milliseconds(0));
    document->Compute();
    EXPECT_EQ(cancelling.progress_caption, CStressProgress::kCaption);
    EXPECT_EQ(Results(), unwatched);
    EXPECT_FALSE(document->GetWedges()->WasCancelled());
    const std::vector<std::string> expected = {CStressProgress::PhaseText(EStressPhase::assembly),
                                               CStressProgress::PhaseText(EStressPhase::inPlaneSolution),
                                               CStressProgress::PhaseText(EStressPhase::outOfPlaneSolution)};
    std::vector<std::string> phases;
    for (const std::string& text : cancelling.phases_seen)
        if (phases.empty() || phases.back() != text)
            phases.push_back(text);
    EXPECT_EQ(phases, expected);
    EXPECT_EQ(cancelling.progress_last_step, 99) << "the antiplane elimination's last column";
}

// A study's Cancel reaches the stress solutions its workers have under way.
// The combination analysis hands its monitor to the analysis: a stopped
// solution leaves every slot unformed, never wedges analysed without their
// stress. A scan of 2000 elements by elimination per sample (in a debug
// build minutes per solution) cancelled at its first progress step ends
// within the assembly's first blocks of rows instead of after its solutions.
TEST_F(StressCancel, StudiesStopTheSolutionsUnderWay)
{
    CCombinationAnalysis combinations(document->MakeAnalysisInput(), document->GetContent().joint_sets,
                                      document->GetContent().joint_properties);
    ASSERT_EQ(combinations.GetCount(), 1);
    const CCombinationResult unwatched = combinations.Analyse(0);
    std::atomic<bool> stop{true};
    CStopFlagMonitor stopped(stop);
    const CCombinationResult cancelled = combinations.Analyse(0, &stopped);
    int formed = 0;
    for (size_t slot = 0; slot < unwatched.wedges.size(); ++slot) {
        formed += unwatched.wedges[slot].formed ? 1 : 0;
        EXPECT_FALSE(cancelled.wedges[slot].formed) << slot;
    }
    EXPECT_GT(formed, 0);

    CFieldStressSettings& stress = document->GetContent().field_stress;
    stress.SetNumElements(2000);
    stress.SetSolver(kSolverGaussianElimination);
    COptimizationSettings grid;
    grid.SetRangeType(kRangeOfTrendAndPlunge);
    ASSERT_TRUE(grid.SetNumTrend(2));
    ASSERT_TRUE(grid.SetNumPlunge(2));
    COrientationScan scan(document->MakeAnalysisInput(), grid);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(scan.Run(2, [](int) { return false; }));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60))
        << "the scan waited for the solutions it had cancelled";
}
