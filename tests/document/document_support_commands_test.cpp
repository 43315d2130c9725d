#include <memory>

#include "document/edit_modes.h"
#include "model/bolt_patterns_entity.h"
#include "model/end_bolt_patterns_entity.h"
#include "tests/document/document_fixture.h"

namespace {

constexpr const char* kHorseshoeExample = "tunnel_horseshoe_rock_bolts.tkx";

class SupportCommands : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        document = std::make_unique<CTeskraDoc>(host);
        ASSERT_TRUE(document->OnOpenDocument(ExampleModel(kHorseshoeExample)));
    }
    std::string UndoTop() const
    {
        const std::vector<std::string> list = document->GetUndoManager().GetActionList(true);
        return list.empty() ? std::string() : list.front();
    }
    std::size_t UndoCount() const { return document->GetUndoManager().GetActionList(true).size(); }
    int Computes() const { return host.wait_cursor_begins; }
    CEnt_BoltPatterns& Patterns() const { return *document->GetBoltPatterns(); }
    CEnt_Ends_BoltPatterns& EndPattern() const { return *document->GetEndBoltPattern(); }

    std::unique_ptr<CTeskraDoc> document;
};

// One step with one analysis; Undo brings the pattern back with its bolts.
// An index that names no pattern records nothing.
TEST_F(SupportCommands, DeletingAPerimeterPatternIsOneStep)
{
    ASSERT_EQ(Patterns().GetPatternCount(), 1);
    const CBoltPattern before = *Patterns().GetPattern(0);
    const std::size_t steps = UndoCount();
    document->DeletePerimeterBoltPattern(1);
    EXPECT_EQ(UndoCount(), steps);

    const int computes = Computes();
    document->DeletePerimeterBoltPattern(0);
    EXPECT_EQ(Patterns().GetPatternCount(), 0);
    EXPECT_EQ(UndoTop(), "Delete bolt pattern on perimeter");
    EXPECT_EQ(Computes(), computes + 1);
    document->OnEditUndo();
    ASSERT_EQ(Patterns().GetPatternCount(), 1);
    EXPECT_TRUE(Patterns().GetPattern(0)->IsSameAs(before));
    EXPECT_EQ(Patterns().GetPattern(0)->GetBoltCount(), before.GetBoltCount());
}

// A pattern being edited when another is deleted gets back what it had when
// its edit began: the half-done edit never reaches the step.
TEST_F(SupportCommands, DeletingAPatternPutsBackAnEditUnderWay)
{
    CBoltPattern copy = *Patterns().GetPattern(0);
    ASSERT_GE(Patterns().AddPattern(copy), 0);
    Patterns().BeginPatternEdit(1);
    CBoltPattern edited = copy;
    edited.SetBoltLength(9.0);
    ASSERT_TRUE(Patterns().SetCurrentPattern(edited));

    document->DeletePerimeterBoltPattern(0);
    ASSERT_EQ(Patterns().GetPatternCount(), 1);
    EXPECT_DOUBLE_EQ(Patterns().GetPattern(0)->GetBoltLength(), copy.GetBoltLength());
    EXPECT_FALSE(Patterns().HasCurrentPattern());
}

// The end pattern keeps its values but loses its bolts; Undo installs it
// again. Without an installed pattern nothing is recorded.
TEST_F(SupportCommands, DeletingTheEndPatternIsOneStep)
{
    ASSERT_TRUE(EndPattern().GetInstalledFlag());
    const std::size_t bolts = EndPattern().GetBoltPoints().size();
    ASSERT_EQ(bolts, 10u);
    const CEndBoltPattern values = EndPattern().GetPattern();
    const int ended = host.ended_commands;

    document->DeleteEndBoltPattern();
    EXPECT_EQ(host.ended_commands, ended + 1);
    EXPECT_FALSE(EndPattern().GetInstalledFlag());
    EXPECT_TRUE(EndPattern().GetBoltPoints().empty());
    EXPECT_TRUE(EndPattern().GetPattern().IsEqual(values));
    EXPECT_EQ(UndoTop(), "Delete bolt pattern on ends");

    const std::size_t steps = UndoCount();
    document->DeleteEndBoltPattern();
    EXPECT_EQ(UndoCount(), steps);

    document->OnEditUndo();
    EXPECT_TRUE(EndPattern().GetInstalledFlag());
    EXPECT_EQ(EndPattern().GetBoltPoints().size(), bolts);
}

// Edit End Bolt Pattern pressed twice: the second press only ends the mode.
// The first enters mode 28 with the pattern saved, so a Cancel after the
// dialog changed it puts it back; OK asking for the mouse goes on at the
// step that places the centre.
TEST_F(SupportCommands, EndPatternEditModeAndItsEnds)
{
    const CEndBoltPattern saved = EndPattern().GetPattern();
    ASSERT_TRUE(document->BeginEndBoltPatternEdit());
    EXPECT_EQ(document->GetEditMode(), kEditModeEditEndPattern);
    EXPECT_FALSE(document->BeginEndBoltPatternEdit());
    EXPECT_EQ(document->GetEditMode(), kEditModeNone);

    ASSERT_TRUE(document->BeginEndBoltPatternEdit());
    CEndBoltPattern changed = saved;
    changed.SetHorizontalSpacing(0.5);
    ASSERT_TRUE(EndPattern().SetPattern(changed));
    document->FinishEndBoltPatternEdit(false, false);
    EXPECT_EQ(document->GetEditMode(), kEditModeNone);
    EXPECT_TRUE(EndPattern().GetPattern().IsEqual(saved));

    ASSERT_TRUE(document->BeginEndBoltPatternEdit());
    document->FinishEndBoltPatternEdit(true, true);
    EXPECT_EQ(document->GetEditMode(), kEditModeEditEndPattern);
    EXPECT_EQ(document->GetEditStep(), kStepEndCentreWait);
}

TEST_F(SupportCommands, SpotBoltEditCommitsOnlyOnOk)
{
    const std::size_t steps = UndoCount();
    document->FinishSpotBoltEdit(false);
    EXPECT_EQ(UndoCount(), steps);
    document->FinishSpotBoltEdit(true);
    EXPECT_EQ(UndoCount(), steps + 1);
    EXPECT_EQ(UndoTop(), "Edit spot bolt");
}

} // namespace
