#include <gtest/gtest.h>

#include "document/support_entity_backup.h"
#include "tests/document/supported_model.h"

namespace {

CSectionSupportEntities LiveOf(SupportedModel& model)
{
    CSectionSupportEntities live;
    live.section = model.document.section;
    live.shotcrete_layers = &model.layers;
    live.bolt_patterns = model.document.patterns;
    live.spot_bolts = &model.spotBolts;
    live.support_pressures = &model.pressures;
    live.end_bolt_pattern = &model.endPattern;
    return live;
}

// A cancelled vertex edit must give back the section together with every
// support as anchored before it: restoring the vertices alone would leave the
// patterns anchored to segments that were re-numbered by the edit.
TEST(SupportEntityBackup, PutsTheSectionAndItsSupportsBackTogether)
{
    SupportedModel model;
    FillEverySupport(model);
    const CSectionSupportEntities live = LiveOf(model);
    CPoint2DArray section_before;
    live.section->GetPoints(section_before);
    const CBoltPattern roof_before = *live.bolt_patterns->GetPattern(1);
    const std::size_t end_bolts_before = model.endPattern.GetBolts().size();
    ASSERT_GT(end_bolts_before, 0u);

    auto backup = std::make_unique<CSupportEntityBackup>();
    backup->Capture(live);
    // The edit: the floor vertex deleted (the patterns re-anchor), then the
    // supports changed outright.
    ASSERT_TRUE(live.section->DeleteVertex(0));
    live.shotcrete_layers->DeleteAllLayers();
    live.support_pressures->DeleteAllTractions();
    live.spot_bolts->RemoveSpotBolt(0);
    live.end_bolt_pattern->ClearBolts();
    // The floor pattern lay on the deleted vertex's segments and went with it.
    ASSERT_EQ(live.bolt_patterns->GetPatternCount(), 1);

    ASSERT_TRUE(backup->Restore(live));
    CPoint2DArray section_after;
    live.section->GetPoints(section_after);
    EXPECT_EQ(section_after, section_before);
    ASSERT_EQ(live.bolt_patterns->GetPatternCount(), 2);
    ExpectSamePattern(*live.bolt_patterns->GetPattern(1), roof_before);
    EXPECT_EQ(live.shotcrete_layers->GetItemCount(), 1);
    EXPECT_EQ(live.support_pressures->GetItemCount(), 1);
    EXPECT_EQ(live.spot_bolts->GetLastIndex(), 1);
    EXPECT_EQ(live.end_bolt_pattern->GetBolts().size(), end_bolts_before);
    // The restored section still tells the database's supports of its edits.
    EXPECT_EQ(live.section->GetDatabase(), &model.document.database);
}

TEST(SupportEntityBackup, ACopyOfOtherEntitiesIsNotRestored)
{
    SupportedModel taken;
    FillEverySupport(taken);
    auto backup = std::make_unique<CSupportEntityBackup>();
    backup->Capture(LiveOf(taken));

    SupportedModel other;
    const CSectionSupportEntities live = LiveOf(other);
    EXPECT_FALSE(backup->Restore(live));
    EXPECT_EQ(other.document.section->GetVertexCount(), 4);
    EXPECT_EQ(other.document.patterns->GetPatternCount(), 0);

    backup->Clear();
    EXPECT_FALSE(backup->Restore(LiveOf(taken)));
}

}  // namespace
