#include <memory>

#include "tests/document/document_fixture.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSquareExample = "tunnel_square_three_joints.tkx";

// The estimator's last choice lives with the open document only: it is not
// part of the model file, of the modified flag or of the undo history, and a
// new or opened model starts from the defaults.
class DocumentSupportEstimate : public DocumentTest
{
protected:
    std::unique_ptr<CTeskraDoc> Open(const fs::path& path)
    {
        auto document = std::make_unique<CTeskraDoc>(host);
        EXPECT_TRUE(document->OnOpenDocument(path)) << path;
        return document;
    }

    static CSupportEstimate BoltsAndShotcrete()
    {
        CSupportEstimate estimate;
        estimate.GetRockbolts().SetEnabled(true);
        estimate.GetRockbolts().SetSpacing(1.5);
        estimate.GetShotcrete().SetEnabled(true);
        estimate.GetShotcrete().SetKind(6);
        estimate.SetDiameter(6.0);
        return estimate;
    }
};

TEST_F(DocumentSupportEstimate, KeptForTheDocumentsLifeButNeverSaved)
{
    const auto document = Open(ExampleModel(kSquareExample));
    EXPECT_FALSE(document->IsSupportEstimateValid());
    EXPECT_EQ(document->GetSupportEstimate(), CSupportEstimate());
    const std::string text = document->GetModelText();

    document->KeepSupportEstimate(BoltsAndShotcrete());
    EXPECT_TRUE(document->IsSupportEstimateValid());
    EXPECT_EQ(document->GetSupportEstimate(), BoltsAndShotcrete());
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(document->GetModelText(), text);

    // An undo reloads the model from its snapshot; the estimate is not in it
    // and stays as confirmed.
    document->GetContent().project_settings.SetTrend(75.0);
    document->RecordUndoableAction("Project Settings");
    document->OnEditUndo();
    EXPECT_EQ(document->GetSupportEstimate(), BoltsAndShotcrete());

    const fs::path saved = folder / "saved.tkx";
    ASSERT_TRUE(document->OnSaveDocument(saved));
    const auto reopened = Open(saved);
    EXPECT_FALSE(reopened->IsSupportEstimateValid());
    EXPECT_EQ(reopened->GetSupportEstimate(), CSupportEstimate());
}

TEST_F(DocumentSupportEstimate, NewAndOpenedModelsStartFromTheDefaults)
{
    CTeskraDoc document(host);
    document.KeepSupportEstimate(BoltsAndShotcrete());
    ASSERT_TRUE(document.OnNewDocument());
    EXPECT_FALSE(document.IsSupportEstimateValid());
    EXPECT_EQ(document.GetSupportEstimate(), CSupportEstimate());

    document.KeepSupportEstimate(BoltsAndShotcrete());
    ASSERT_TRUE(document.OnOpenDocument(ExampleModel(kSquareExample)));
    EXPECT_FALSE(document.IsSupportEstimateValid());
    EXPECT_EQ(document.GetSupportEstimate(), CSupportEstimate());
}

}  // namespace
