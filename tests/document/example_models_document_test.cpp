#include "document/scene/wedges_entity.h"
#include <memory>

#include "engine/wedge_analysis.h"
#include "model/end_bolt_patterns_entity.h"
#include "model/end_support_entities.h"
#include "model/shotcrete_layers_entity.h"
#include "model/spot_bolts_entity.h"
#include "model/support_pressure_entity.h"
#include "tests/document/document_fixture.h"

namespace {

class ExampleDocuments : public DocumentTest
{
protected:
    std::unique_ptr<CTeskraDoc> Open(const char* name)
    {
        auto document = std::make_unique<CTeskraDoc>(host);
        EXPECT_TRUE(document->OnOpenDocument(ExampleModel(name))) << name;
        return document;
    }
};

// The shipped models open as documents, compute, and give back their own
// file: every section of the file reaches an object of the document and
// comes back from it, the end support and spot bolts included.
TEST_F(ExampleDocuments, OpenComputeAndWriteBackTheirOwnFile)
{
    for (const char* name : {"tunnel_square_three_joints.tkx", "tunnel_horseshoe_rock_bolts.tkx"}) {
        SCOPED_TRACE(name);
        const auto document = Open(name);
        EXPECT_EQ(document->GetModelText(), FileText(ExampleModel(name)));
        int formed = 0;
        for (int slot = 0; slot < CWedgeAnalysis::kSlotCount; ++slot)
            formed += document->GetWedges()->GetWedgeResult(slot).formed ? 1 : 0;
        EXPECT_GT(formed, 0);
    }
}

// The horseshoe's end lattice (10 bolts, counted in the model-file example
// test), shotcrete layer and roof pressure are in the document once opened,
// and an undo brings back an end lattice and an end shotcrete removed since.
TEST_F(ExampleDocuments, TheHorseshoesSupportSurvivesAnUndo)
{
    const auto document = Open("tunnel_horseshoe_rock_bolts.tkx");
    EXPECT_EQ(document->GetEndBoltPattern()->GetBoltPoints().size(), 10u);
    EXPECT_EQ(document->GetShotcreteLayers()->GetLayerCount(), 1);
    EXPECT_EQ(document->GetSupportPressures()->GetTractionCount(), 1);

    document->GetContent().project_settings.SetTrend(130.0);
    document->RecordUndoableAction("Project Settings");
    document->GetEndBoltPattern()->ClearBolts();
    document->GetEndShotcrete()->AddLayer(0);
    document->GetEndSupportPressure()->SetApplied(true);
    CSpotBolt bolt;
    bolt.SetExcavationPoint(2.5, 1.0, 0.0, false);
    bolt.SetRockPoint(4.0, 1.0, 0.0);
    document->GetSpotBolts()->SetSpotBolts({bolt});
    document->RecordUndoableAction("End Support");
    EXPECT_FALSE(document->GetEndBoltPattern()->GetInstalledFlag());

    document->OnEditUndo();
    EXPECT_TRUE(document->GetEndBoltPattern()->GetInstalledFlag());
    EXPECT_EQ(document->GetEndBoltPattern()->GetBoltPoints().size(), 10u);
    EXPECT_EQ(document->GetEndShotcrete()->GetLayerCount(), 0);
    EXPECT_FALSE(document->GetEndSupportPressure()->IsApplied());
    EXPECT_TRUE(document->GetSpotBolts()->GetSpotBolts().empty());

    document->OnEditRedo();
    EXPECT_FALSE(document->GetEndBoltPattern()->GetInstalledFlag());
    EXPECT_EQ(document->GetEndShotcrete()->GetLayerCount(), 1);
    EXPECT_TRUE(document->GetEndSupportPressure()->IsApplied());
    EXPECT_EQ(document->GetSpotBolts()->GetSpotBolts().size(), 1u);
}

}  // namespace
