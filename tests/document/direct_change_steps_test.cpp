// Changes written straight into the model by no command of their own (the
// side bar's inputs, an axis picked on a plot, the study settings) once went
// into whatever step came next: a trend typed in the side bar and then
// "Define stresses" were one step, and Undo took both back. Each settled
// change is now a step of its own, named after what changed.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/side_bar_orientation.h"
#include "document/teskra_doc.h"
#include "tests/document/document_fixture.h"

namespace {

constexpr const char* kSquare = "tunnel_square_three_joints.tkx";

// The model's direct change and whether the model holds it.
struct DirectChange {
    const char* name;
    const char* step;
    void (*make)(CTeskraDoc&);
    bool (*made)(const CTeskraDoc&);
};

void SideBarTrend(CTeskraDoc& document)
{
    CSideBarOrientation orientation = CSideBarOrientation::Read(document);
    orientation.trend = 122.0;
    orientation.Apply(document, false);
}

void SideBarDip(CTeskraDoc& document)
{
    CSideBarOrientation orientation = CSideBarOrientation::Read(document);
    orientation.dip[1] = 60.0;
    orientation.Apply(document, false);
}

void SmallStudy(CTeskraDoc& document)
{
    COptimizationSettings settings = document.GetOptimizationSettings();
    settings.SetNumTrend(3);
    settings.SetNumPlunge(2);
    document.SetOptimizationSettings(settings);
}

const DirectChange kChanges[] = {
    {"side bar trend", CTeskraDoc::kStepTunnelAxis, SideBarTrend,
     [](const CTeskraDoc& d) { return d.GetProjectSettings().GetTrend() == 122.0; }},
    {"side bar dip", CTeskraDoc::kStepJointOrientation, SideBarDip,
     [](const CTeskraDoc& d) { return d.GetContent().joint_sets.GetJointSet(1)->GetDip() == 60.0; }},
    {"axis picked on a plot", CTeskraDoc::kStepTunnelAxis, [](CTeskraDoc& d) { d.SetTunnelAxis(122.0, 5.0); },
     [](const CTeskraDoc& d) {
         return d.GetProjectSettings().GetTrend() == 122.0 && d.GetProjectSettings().GetPlunge() == 5.0;
     }},
    {"study settings", CTeskraDoc::kStepStudySettings, SmallStudy,
     [](const CTeskraDoc& d) { return d.GetOptimizationSettings().GetNumTrend() == 3; }},
};

class DirectChangeSteps : public DocumentTest {
protected:
    std::unique_ptr<CTeskraDoc> OpenSquare()
    {
        auto document = std::make_unique<CTeskraDoc>(host);
        EXPECT_TRUE(document->OnOpenDocument(ExampleModel(kSquare)));
        return document;
    }
    // Analysis > Field Stress... with a constant stress, closed with OK.
    static void DefineStresses(CTeskraDoc& document)
    {
        CFieldStressSettings stress = document.GetFieldStressSettings();
        stress.SetStressType(kStressTypeConstant);
        stress.SetSigma1(10.0);
        stress.SetSigma2(6.0);
        stress.SetSigma3(4.0);
        const bool modified = document.IsModified();
        ASSERT_TRUE(document.ApplyFieldStressSettings(stress));
        document.EndAppliedSettingsEdit(true, modified, "Define stresses");
    }
    static bool HasStresses(const CTeskraDoc& document) { return document.GetFieldStressSettings().IsFieldStressOn(); }
    // The steps Undo offers, the latest first.
    static std::vector<std::string> Steps(const CTeskraDoc& document)
    {
        return document.GetUndoManager().GetActionList(true);
    }
};

} // namespace

// The change, then Define stresses: Undo takes back the stresses only, a
// second Undo the change, and Redo brings both back in turn.
TEST_F(DirectChangeSteps, UndoTakesBackOnlyTheStepItNames)
{
    for (const DirectChange& change : kChanges) {
        SCOPED_TRACE(change.name);
        const auto document = OpenSquare();
        ASSERT_FALSE(change.made(*document));
        change.make(*document);
        ASSERT_TRUE(change.made(*document));
        EXPECT_EQ(Steps(*document), std::vector<std::string>{change.step});
        DefineStresses(*document);
        EXPECT_EQ(Steps(*document), (std::vector<std::string>{"Define stresses", change.step}));

        document->OnEditUndo();
        EXPECT_TRUE(change.made(*document)) << "the change outlives the undo of the step after it";
        EXPECT_FALSE(HasStresses(*document));
        EXPECT_TRUE(document->IsModified());
        document->OnEditUndo();
        EXPECT_FALSE(change.made(*document));
        EXPECT_FALSE(document->IsModified()) << "back at the opened model";
        document->OnEditRedo();
        EXPECT_TRUE(change.made(*document));
        EXPECT_FALSE(HasStresses(*document));
        document->OnEditRedo();
        EXPECT_TRUE(change.made(*document));
        EXPECT_TRUE(HasStresses(*document));
    }
}

// A marker dragged over the contour plot moves the axis at every step of
// the drag; the axis it is dropped on is one step. A drag not yet dropped
// when Undo comes is settled first, so Undo takes back the drag and no more.
TEST_F(DirectChangeSteps, ADragIsOneStepWhenDroppedOrUndone)
{
    const auto document = OpenSquare();
    for (const double trend : {40.0, 50.0, 60.0})
        document->SetTunnelAxis(trend, 0.0, false);
    EXPECT_TRUE(Steps(*document).empty()) << "no step while the marker is held";
    document->SettleDirectChange();
    EXPECT_EQ(Steps(*document), std::vector<std::string>{CTeskraDoc::kStepTunnelAxis});
    document->SettleDirectChange();
    EXPECT_EQ(Steps(*document).size(), 1u) << "a drop settles once";

    document->SetTunnelAxis(70.0, 0.0, false);
    document->OnEditUndo();
    EXPECT_EQ(document->GetProjectSettings().GetTrend(), 60.0);
    document->OnEditUndo();
    EXPECT_EQ(document->GetProjectSettings().GetTrend(), 30.0);
}

// A save settles a drag still held, so the saved state is a step of its own
// and Undo after the save goes back to the state before the drag.
TEST_F(DirectChangeSteps, ASaveSettlesAHeldDrag)
{
    const auto document = OpenSquare();
    document->SetTunnelAxis(45.0, 0.0, false);
    ASSERT_TRUE(document->OnSaveDocument(folder / "saved.tkx"));
    EXPECT_EQ(Steps(*document).front(), CTeskraDoc::kStepTunnelAxis);
    EXPECT_FALSE(document->IsModified());
    document->OnEditUndo();
    EXPECT_EQ(document->GetProjectSettings().GetTrend(), 30.0);
    EXPECT_TRUE(document->IsModified());
}

// Values equal to the model's change nothing and record no step; a dialog's
// Apply still waits for the step the dialog records as it closes.
TEST_F(DirectChangeSteps, NothingChangedAndDialogAppliesRecordNoStep)
{
    const auto document = OpenSquare();
    CSideBarOrientation::Read(*document).Apply(*document, false);
    document->SetTunnelAxis(30.0, 0.0);
    EXPECT_TRUE(Steps(*document).empty());
    EXPECT_FALSE(document->IsModified());

    CFieldStressSettings stress = document->GetFieldStressSettings();
    stress.SetStressType(kStressTypeConstant);
    ASSERT_TRUE(document->ApplyFieldStressSettings(stress));
    EXPECT_TRUE(Steps(*document).empty());
    EXPECT_TRUE(document->IsModified());
}

namespace {

// The trend typed into the side bar's box as the edit's first change or a
// later one.
void SideBarTrendTo(CTeskraDoc& document, double trend, EDirectEdit edit)
{
    CSideBarOrientation orientation = CSideBarOrientation::Read(document);
    orientation.trend = trend;
    orientation.Apply(document, false, edit);
}

std::size_t CountOf(const std::vector<std::string>& steps, const std::string& name)
{
    return static_cast<std::size_t>(std::count(steps.begin(), steps.end(), name));
}

} // namespace

// One edit, one step: the applies of one side-bar box being typed in (trend
// 1, then 12, then 122) replace the step the first one recorded, so one Undo
// takes the whole edit back. Another step, a save or an undo in between ends
// the edit's step: the next apply is a step of its own.
TEST_F(DirectChangeSteps, AnEditGoingOnReplacesItsOwnStepOnly)
{
    struct Between {
        const char* name;
        std::function<void(CTeskraDoc&)> act;
        std::size_t axis_steps;
        double trend_after_undo;
    };
    const Between cases[] = {
        {"nothing", [](CTeskraDoc&) {}, 1, 30.0},
        {"another step", [](CTeskraDoc& d) { DefineStresses(d); }, 2, 1.0},
        {"a save", [this](CTeskraDoc& d) { ASSERT_TRUE(d.OnSaveDocument(folder / "edit.tkx")); }, 2, 1.0},
        {"an undo and a redo",
         [](CTeskraDoc& d) {
             d.OnEditUndo();
             d.OnEditRedo();
         },
         2, 1.0},
    };
    for (const Between& between : cases) {
        SCOPED_TRACE(between.name);
        const auto document = OpenSquare();
        SideBarTrendTo(*document, 1.0, EDirectEdit::Begins);
        between.act(*document);
        SideBarTrendTo(*document, 12.0, EDirectEdit::GoesOn);
        SideBarTrendTo(*document, 122.0, EDirectEdit::GoesOn);
        const std::vector<std::string> steps = Steps(*document);
        ASSERT_FALSE(steps.empty());
        EXPECT_EQ(steps.front(), CTeskraDoc::kStepTunnelAxis);
        EXPECT_EQ(CountOf(steps, CTeskraDoc::kStepTunnelAxis), between.axis_steps);
        EXPECT_TRUE(document->IsModified());
        document->OnEditUndo();
        EXPECT_EQ(document->GetProjectSettings().GetTrend(), between.trend_after_undo);
        document->OnEditRedo();
        EXPECT_EQ(document->GetProjectSettings().GetTrend(), 122.0) << "the step holds the last value";
    }
}

// A marker dragged and dropped where it was picked up leaves the model as it
// was: no step, and the modified flag as it was before the drag.
TEST_F(DirectChangeSteps, ADragDroppedWhereItStartedIsNoStep)
{
    for (const bool modified_before : {false, true}) {
        SCOPED_TRACE(modified_before ? "after a step" : "as opened");
        const auto document = OpenSquare();
        if (modified_before)
            DefineStresses(*document);
        const std::vector<std::string> before = Steps(*document);
        for (const double trend : {40.0, 50.0, 30.0})
            document->SetTunnelAxis(trend, 0.0, false);
        EXPECT_TRUE(document->IsModified()) << "while held the change counts";
        EXPECT_FALSE(document->SettleDirectChange());
        EXPECT_EQ(Steps(*document), before);
        EXPECT_EQ(document->IsModified(), modified_before);
    }
}

// A drag still held when another change comes is settled first as its own
// step: undoing the other change keeps the dragged axis.
TEST_F(DirectChangeSteps, AHeldDragIsSettledBeforeAnyOtherStep)
{
    const DirectChange others[] = {kChanges[1], kChanges[3],
                                   {"define stresses", "Define stresses", [](CTeskraDoc& d) { DefineStresses(d); },
                                    [](const CTeskraDoc& d) { return HasStresses(d); }}};
    for (const DirectChange& other : others) {
        SCOPED_TRACE(other.name);
        const auto document = OpenSquare();
        document->SetTunnelAxis(45.0, 0.0, false);
        other.make(*document);
        EXPECT_EQ(Steps(*document), (std::vector<std::string>{other.step, CTeskraDoc::kStepTunnelAxis}));
        document->OnEditUndo();
        EXPECT_FALSE(other.made(*document));
        EXPECT_EQ(document->GetProjectSettings().GetTrend(), 45.0);
        document->OnEditUndo();
        EXPECT_EQ(document->GetProjectSettings().GetTrend(), 30.0);
    }
}

// One edit typed back to where it began (trend 30, then 5, then 30 again in
// the same box) once left a "Tunnel Axis Orientation" step that changed
// nothing and the model marked modified, so closing asked to save an
// unchanged model. Such an edit is no step: the steps and the modified flag
// are those of before it, and typing on in the box is a new step again.
TEST_F(DirectChangeSteps, AnEditTypedBackToWhereItBeganIsNoStep)
{
    struct Before {
        const char* name;
        std::function<void(CTeskraDoc&)> act;
        bool modified;
    };
    const Before cases[] = {
        {"as opened", [](CTeskraDoc&) {}, false},
        {"after another step", [](CTeskraDoc& d) { DefineStresses(d); }, true},
        {"after a save", [this](CTeskraDoc& d) { ASSERT_TRUE(d.OnSaveDocument(folder / "typed_back.tkx")); }, false},
    };
    for (const Before& before : cases) {
        SCOPED_TRACE(before.name);
        const auto document = OpenSquare();
        before.act(*document);
        const std::vector<std::string> steps = Steps(*document);
        ASSERT_EQ(document->IsModified(), before.modified);

        SideBarTrendTo(*document, 5.0, EDirectEdit::Begins);
        ASSERT_EQ(Steps(*document).size(), steps.size() + 1);
        ASSERT_TRUE(document->IsModified());
        SideBarTrendTo(*document, 30.0, EDirectEdit::GoesOn);
        EXPECT_EQ(Steps(*document), steps);
        EXPECT_EQ(document->IsModified(), before.modified);
        EXPECT_EQ(document->GetProjectSettings().GetTrend(), 30.0);

        SideBarTrendTo(*document, 7.0, EDirectEdit::GoesOn);
        EXPECT_EQ(Steps(*document).size(), steps.size() + 1);
        EXPECT_TRUE(document->IsModified());
        document->OnEditUndo();
        EXPECT_EQ(document->GetProjectSettings().GetTrend(), 30.0);
        EXPECT_EQ(Steps(*document), steps);
        EXPECT_EQ(document->IsModified(), before.modified);
    }
}

// Changes applied by a dialog still open (stresses, whose step comes as it
// closes) are in the model before the edit and stay after it: the edit typed
// back leaves them still waiting for that dialog's step, which holds them.
TEST_F(DirectChangeSteps, AnEditTypedBackLeavesEarlierChangesToTheirOwnStep)
{
    const auto document = OpenSquare();
    CFieldStressSettings stress = document->GetFieldStressSettings();
    stress.SetStressType(kStressTypeConstant);
    stress.SetSigma1(10.0);
    ASSERT_TRUE(document->ApplyFieldStressSettings(stress));
    SideBarTrendTo(*document, 5.0, EDirectEdit::Begins);
    SideBarTrendTo(*document, 30.0, EDirectEdit::GoesOn);
    EXPECT_TRUE(Steps(*document).empty());
    EXPECT_TRUE(document->IsModified()) << "the applied stresses are unsaved";
    EXPECT_TRUE(HasStresses(*document));

    document->EndAppliedSettingsEdit(true, false, "Define stresses");
    EXPECT_EQ(Steps(*document), std::vector<std::string>{"Define stresses"});
    document->OnEditUndo();
    EXPECT_FALSE(HasStresses(*document));
    EXPECT_FALSE(document->IsModified());
    document->OnEditRedo();
    EXPECT_TRUE(HasStresses(*document));
}

// Stresses defined and undone, so Redo offers them; then a side-bar edit of
// the trend. Once its first apply took over the redo step's file and Redo
// was gone, even for an edit typed back to where it began. While the edit is
// open Redo offers nothing now, and how it ends decides: typed back, no step
// and Redo offers the stresses again; ended with a change, its step ends
// them as any step does.
TEST_F(DirectChangeSteps, AnOpenEditKeepsRedoUntilItEndsWithAChange)
{
    struct Ending {
        const char* name;
        double last_trend;
        std::vector<std::string> redo_after;
        bool modified_after;
    };
    const Ending endings[] = {
        {"typed back", 30.0, {"Define stresses"}, false},
        {"with a change", 7.0, {}, true},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        const auto document = OpenSquare();
        DefineStresses(*document);
        document->OnEditUndo();
        ASSERT_EQ(document->GetUndoManager().GetActionList(false), std::vector<std::string>{"Define stresses"});
        ASSERT_FALSE(document->IsModified());

        SideBarTrendTo(*document, 5.0, EDirectEdit::Begins);
        EXPECT_FALSE(document->GetUndoManager().CanRedo()) << "nothing to redo while the edit is open";
        EXPECT_EQ(Steps(*document), std::vector<std::string>{CTeskraDoc::kStepTunnelAxis});
        SideBarTrendTo(*document, ending.last_trend, EDirectEdit::GoesOn);
        document->EndDirectEdit();

        EXPECT_EQ(document->GetUndoManager().GetActionList(false), ending.redo_after);
        EXPECT_EQ(document->IsModified(), ending.modified_after);
        document->OnEditRedo();
        EXPECT_EQ(HasStresses(*document), !ending.redo_after.empty());
        EXPECT_EQ(document->GetProjectSettings().GetTrend(), ending.last_trend);
    }
}
