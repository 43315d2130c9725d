// An undo step gives back every value it changed. Three of them have no key
// in a saved model: the field stress's contour count, the Scale Wedges
// dialog's last wedge and the limits typed for entries left unticked. Undo
// reset them to their defaults; snapshots now carry them inside the
// sections they belong to, and saved models stay as they were.

#include <cfloat>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/side_bar_orientation.h"
#include "document/teskra_doc.h"
#include "tests/document/document_fixture.h"
#include "tests/document/model_file_fixtures.h"
#include "tests/document/supported_model.h"

namespace {

// What a snapshot of FillEveryInput with FillScaleChoices and a contour
// count of 40 adds to the saved model, each with the line that follows it:
// the count as the stresses' last key, each unticked limit as a block of its
// own among the ticked ones, and the wedge shown last as the scale section's
// last key.
struct SAdded
{
    std::string text;
    std::string followed_by;
};
const SAdded kAdded[] = {
    {"  contour count: 40\r\n", "end stresses:"},
    {"\r\n  scale info:\r\n      wedge selection: 0 0 0 1 0 0 0 0 0 0 \r\n      data type: Wedge Weight\r\n"
     "      scaled value: 0.30000000000000004\r\n      enabled: no\r\n  end scale info:\r\n",
     "\r\n  scale info:"},
    {"\r\n  scale info:\r\n      wedge selection: 1 1 1 1 1 1 1 1 1 1 \r\n      data type: Joint One Trace Length\r\n"
     "      scaled value: 0\r\n      enabled: no\r\n  end scale info:\r\n",
     "\r\n  scale info:"},
    {"  wedge to scale: Wedge 3\r\n", "\r\nend scale wedge info:"},
};

class SnapshotValues : public testing::Test
{};

} // namespace

// The snapshot is the saved model with the added lines inside the stresses
// and scale sections: nothing follows the geometry, whose vertex lines the
// reader counts, and nothing else differs.
TEST_F(SnapshotValues, ASnapshotIsTheSavedModelWithTheValuesItAddsInsideTheirSections)
{
    const std::string saved = WriteFullModel(false);
    std::string snapshot = WriteFullModel(true);
    for (const std::string line : {"contour count", "wedge to scale", "enabled: no"})
        EXPECT_EQ(saved.find(line), std::string::npos) << line;
    for (const SAdded& added : kAdded) {
        const std::size_t at = snapshot.find(added.text);
        ASSERT_NE(at, std::string::npos) << added.text;
        EXPECT_EQ(snapshot.find(added.text, at + 1), std::string::npos) << "once: " << added.text;
        EXPECT_EQ(snapshot.compare(at + added.text.size(), added.followed_by.size(), added.followed_by), 0)
            << added.text;
        snapshot.erase(at, added.text.size());
    }
    EXPECT_EQ(snapshot, saved) << "the snapshot adds nothing else, and the geometry still ends it";
}

// A snapshot reads back with the three values in both modes: as Undo reads
// it (every finite value) and as File > Open reads a model (ranges checked),
// which is how a recovery file or a snapshot opened by hand reads. A saved
// model gives the defaults back, as it always did.
TEST_F(SnapshotValues, TheValuesReadBackFromASnapshotInBothModesAndFromAModelAsDefaults)
{
    const std::string snapshot = WriteFullModel(true);
    const std::string saved = WriteFullModel(false);
    struct Case
    {
        const char* name;
        const std::string& text;
        bool ranges_checked;
        bool carried;
    };
    const Case cases[] = {
        {"snapshot read by Undo", snapshot, false, true},
        {"snapshot read as a model", snapshot, true, true},
        {"saved model", saved, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SupportedModel loadedModel;
        loadedModel.scaleTargets.SetDefaults();
        CModelFile loaded;
        loadedModel.Link(loaded);
        loaded.SetRangesChecked(c.ranges_checked);
        ASSERT_TRUE(loaded.ReadText(c.text)) << loaded.GetErrorMessage();
        EXPECT_EQ(loaded.GetWarningMessage(), "");
        EXPECT_EQ(loaded.m_content.field_stress.GetContourCount(), c.carried ? 40 : 16);
        CScaleWedgeSettings expected;
        if (c.carried) {
            FillScaleChoices(expected);
        } else {
            FillScaleTargets(expected);
        }
        EXPECT_TRUE(loadedModel.scaleTargets.IsEqual(expected));
        EXPECT_EQ(loadedModel.scaleTargets.GetWedgeSelection(), c.carried ? 3 : 6500);
        const CScaleEntry& weight = loadedModel.scaleTargets.GetInfo(3)->GetScaleEntry(kScaleWedgeWeight);
        EXPECT_FALSE(weight.IsEnabled());
        EXPECT_EQ(weight.GetScaledValue(), c.carried ? 0.1 + 0.2 : DBL_MAX);
        // The ticked limits are in both.
        EXPECT_TRUE(loadedModel.scaleTargets.GetInfo(2)->GetScaleEntry(kScaleWedgeVolume).IsEnabled());
    }
    // What a snapshot reads back is what it was written from: a second
    // snapshot is the same text.
    SupportedModel loadedModel;
    loadedModel.scaleTargets.SetDefaults();
    CModelFile loaded;
    loadedModel.Link(loaded);
    loaded.SetRangesChecked(false);
    ASSERT_TRUE(loaded.ReadText(snapshot));
    loaded.SetSnapshot(true);
    EXPECT_EQ(loaded.WriteText("3.009"), snapshot);
}

// A damaged value of the added keys keeps what the reader had and says so,
// as every other key does.
TEST_F(SnapshotValues, ADamagedAddedValueKeepsTheCurrentOneAndIsReported)
{
    struct Case
    {
        const char* name;
        const char* from;
        const char* to;
        const char* warning;
    };
    const Case cases[] = {
        {"count not a number", "  contour count: 40", "  contour count: many", "contour count"},
        {"wedge beyond the ten", "  wedge to scale: Wedge 3", "  wedge to scale: Wedge 12",
         "wedge to scale \"Wedge 12\" names no wedge; \"All Wedges\" is kept"},
        {"no wedge at all", "  wedge to scale: Wedge 3", "  wedge to scale:",
         "wedge to scale \"\" names no wedge"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = WriteFullModel(true);
        const std::size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, std::string(c.from).size(), c.to);
        SupportedModel loadedModel;
        loadedModel.scaleTargets.SetDefaults();
        CModelFile loaded;
        loadedModel.Link(loaded);
        ASSERT_TRUE(loaded.ReadText(text));
        EXPECT_NE(loaded.GetWarningMessage().find(c.warning), std::string::npos) << loaded.GetWarningMessage();
        const bool count_damaged = std::string(c.from).find("contour") != std::string::npos;
        EXPECT_EQ(loaded.m_content.field_stress.GetContourCount(), count_damaged ? 16 : 40);
        EXPECT_EQ(loadedModel.scaleTargets.GetWedgeSelection(), count_damaged ? 3 : 6500);
    }
}

namespace {

constexpr const char* kSquare = "tunnel_square_three_joints.tkx";

class SnapshotValuesUndo : public DocumentTest
{
protected:
    std::unique_ptr<CTeskraDoc> OpenSquare()
    {
        auto document = std::make_unique<CTeskraDoc>(host);
        EXPECT_TRUE(document->OnOpenDocument(ExampleModel(kSquare)));
        return document;
    }
    // Field Stress... with a constant stress, Sigma One contoured in that
    // many intervals, OK.
    static void DefineStresses(CTeskraDoc& document, int intervals = 40)
    {
        CFieldStressSettings stress = document.GetFieldStressSettings();
        stress.SetStressType(kStressTypeConstant);
        stress.SetContourDataType(kContourDataSigmaOne);
        stress.SetContourCount(intervals);
        ASSERT_TRUE(document.ApplyFieldStressSettings(stress));
        document.EndAppliedSettingsEdit(true, false, "Define stresses");
    }
    // The side bar's trend typed and settled as a step of its own.
    static void SideBarTrend(CTeskraDoc& document, double trend)
    {
        CSideBarOrientation orientation = CSideBarOrientation::Read(document);
        orientation.trend = trend;
        orientation.Apply(document, false);
        document.SettleDirectChange();
    }
    static int Count(const CTeskraDoc& document) { return document.GetFieldStressSettings().GetContourCount(); }
};

} // namespace

// Define stresses with 40 intervals, then another step (a side-bar trend, a
// change of units): the first Undo keeps 40, the second goes back to the 16
// the model had before "Define stresses", and each Redo brings 40 back.
TEST_F(SnapshotValuesUndo, UndoAndRedoGiveTheContourCountOfEachStep)
{
    struct LaterStep
    {
        const char* name;
        void (*make)(CTeskraDoc&);
        const char* step;
    };
    const LaterStep steps[] = {
        {"side-bar trend", [](CTeskraDoc& d) { SideBarTrend(d, 125.0); }, CTeskraDoc::kStepTunnelAxis},
        {"units", [](CTeskraDoc& d) {
             CProjectSettings project = d.GetProjectSettings();
             project.SetUnitSystem(3, false);
             ASSERT_TRUE(d.CommitProjectSettings(project));
         },
         "Project Settings"},
    };
    for (const LaterStep& later : steps) {
        SCOPED_TRACE(later.name);
        const auto document = OpenSquare();
        ASSERT_EQ(Count(*document), 16);
        DefineStresses(*document);
        later.make(*document);
        ASSERT_EQ(document->GetUndoManager().GetActionList(true),
                  (std::vector<std::string>{later.step, "Define stresses"}));
        const std::string after = document->GetModelText();

        document->OnEditUndo();
        EXPECT_NE(document->GetModelText(), after);
        EXPECT_TRUE(document->GetFieldStressSettings().IsFieldStressOn());
        EXPECT_EQ(Count(*document), 40);
        document->OnEditUndo();
        EXPECT_FALSE(document->GetFieldStressSettings().IsFieldStressOn());
        EXPECT_EQ(Count(*document), 16);
        document->OnEditRedo();
        EXPECT_EQ(Count(*document), 40);
        document->OnEditRedo();
        EXPECT_EQ(document->GetModelText(), after);
        EXPECT_EQ(Count(*document), 40);
    }
    EXPECT_EQ(host.prompts.MessageTexts(), std::vector<std::string>{});
}

// The Scale Wedges dialog's last wedge and a limit typed and left unticked
// survive the Undo of a later step, and go with the Undo of their own.
TEST_F(SnapshotValuesUndo, TheScaleWedgesChoiceAndAnUntickedLimitSurviveTheUndoOfAnotherStep)
{
    const auto document = OpenSquare();
    CScaleWedgeSettings settings = document->GetScaleWedgeSettings();
    settings.SetWedgeSelection(2);
    settings.GetInfo(2)->EditScaleEntry(kScaleWedgeVolume)->SetScaledValue(0.75);
    ASSERT_TRUE(document->SetScaleWedgeSettings(settings));
    document->RecordUndoableAction("Scale Wedges", true, false);
    SideBarTrend(*document, 125.0);

    document->OnEditUndo();
    EXPECT_EQ(document->GetProjectSettings().GetTrend(), 30.0);
    const CScaleWedgeSettings& kept = document->GetScaleWedgeSettings();
    EXPECT_EQ(kept.GetWedgeSelection(), 2);
    const CScaleEntry& volume = kept.GetInfo(2)->GetScaleEntry(kScaleWedgeVolume);
    EXPECT_FALSE(volume.IsEnabled());
    EXPECT_EQ(volume.GetScaledValue(), 0.75);

    document->OnEditUndo();
    EXPECT_EQ(document->GetScaleWedgeSettings().GetWedgeSelection(), CScaleWedgeSettings::kDefaultWedgeSelection);
    EXPECT_EQ(document->GetScaleWedgeSettings().GetInfo(2)->GetScaleEntry(kScaleWedgeVolume).GetScaledValue(),
              DBL_MAX);
    document->OnEditRedo();
    EXPECT_EQ(document->GetScaleWedgeSettings().GetWedgeSelection(), 2);
    EXPECT_EQ(document->GetScaleWedgeSettings().GetInfo(2)->GetScaleEntry(kScaleWedgeVolume).GetScaledValue(),
              0.75);
}

// A recovery file is a snapshot too: a model recovered after a crash keeps
// the count it had.
TEST_F(SnapshotValuesUndo, ARecoveredModelKeepsItsContourCount)
{
    const auto document = OpenSquare();
    DefineStresses(*document);
    CFieldStressSettings stress = document->GetFieldStressSettings();
    stress.SetContourCount(24);
    ASSERT_TRUE(document->ApplyFieldStressSettings(stress));  // applied, no step yet
    ASSERT_FALSE(host.recovery_requests.empty());
    clock.Set(clock.Now() + std::chrono::milliseconds(host.recovery_requests.back().delay_ms));
    document->WriteRecoverySnapshot();

    EndRunAsIfKilled();
    const std::vector<CRecoveryFile> files = ReadRecoveryFiles();
    ASSERT_EQ(files.size(), 1u);
    CTeskraDoc recovered(host);
    ASSERT_TRUE(recovered.OnOpenDocument(WithExtension(files[0].path, CTeskraDoc::kModelExtension), true));
    EXPECT_EQ(Count(recovered), 24);
}
