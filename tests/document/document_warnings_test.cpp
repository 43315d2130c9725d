#include "document/edit_prompts.h"
#include "foundation/registry/registry_key.h"
#include "tests/document/document_fixture.h"

namespace {

class DocumentWarnings : public DocumentTest
{
protected:
    bool Suppressed(const char* name)
    {
        CRegistryKey key;
        return key.OpenKey(kWarningsRegistryKey, false) && key.ReadBool(name, 0) != 0;
    }
};

// A ticked "do not show" box is kept in the registry; from then on the
// warning is not shown and the call says so.
TEST_F(DocumentWarnings, WarningShownOnceCanBeSwitchedOff)
{
    CTeskraDoc document(host);
    EXPECT_TRUE(document.ShowWarningOnce("DoNotShowFieldStressWarning", 10062, "Clamped"));
    EXPECT_FALSE(Suppressed("DoNotShowFieldStressWarning"));
    host.tick_do_not_show = true;
    EXPECT_TRUE(document.ShowWarningOnce("DoNotShowFieldStressWarning", 10062, "Clamped"));
    EXPECT_TRUE(Suppressed("DoNotShowFieldStressWarning"));
    EXPECT_FALSE(document.ShowWarningOnce("DoNotShowFieldStressWarning", 10062, "Clamped"));
    EXPECT_EQ(host.warnings.size(), 2u);
}

// Gravitational stress and elevation water pressure suit horizontal tunnels
// only: a plunge above 0.5 degrees warns once per run for all documents.
TEST_F(DocumentWarnings, InclinedTunnelWarnsOncePerRun)
{
    struct Row {
        double plunge;
        size_t warnings;
    };
    for (const Row& row : {Row{0.5, 0u}, Row{-0.5, 0u}, Row{0.6, 2u}, Row{-3.0, 2u}}) {
        SCOPED_TRACE(row.plunge);
        CHeadlessDocumentHost run;
        CTeskraDoc document(run);
        CModelContent& model = document.GetContent();
        model.project_settings.SetPlunge(row.plunge);
        model.field_stress.SetStressType(kStressTypeGravitational);
        model.joint_properties.GetProperty(0)->SetGravityWaterPressure(true);
        document.CheckInclinedTunnelWarnings();
        document.CheckInclinedTunnelWarnings();
        CTeskraDoc second(run);
        second.GetContent() = model;
        second.CheckInclinedTunnelWarnings();
        ASSERT_EQ(run.warnings.size(), row.warnings);
        if (row.warnings > 0) {
            EXPECT_EQ(run.warnings[0].help_id, 10060);
            EXPECT_EQ(run.warnings[1].help_id, 10061);
        }
    }
}

// Elevation water pressure warns only when a joint in use has it.
TEST_F(DocumentWarnings, UnusedJointPropertyDoesNotWarn)
{
    CTeskraDoc document(host);
    CModelContent& model = document.GetContent();
    model.project_settings.SetPlunge(10.0);
    CJointProperty unused;
    unused.SetName("Not used");
    unused.SetGravityWaterPressure(true);
    model.joint_properties.Add(unused);
    document.CheckInclinedTunnelWarnings();
    EXPECT_TRUE(host.warnings.empty());
}

// A field stress whose sigma 1 and sigma 3 are parallel cannot be analysed:
// the wedges are computed without the stress pass and the user is told why,
// once, however many wedges and samples met the failure.
TEST_F(DocumentWarnings, FailedStressAnalysisIsShownOnceAfterCompute)
{
    CTeskraDoc document(host);
    ASSERT_TRUE(document.OnOpenDocument(ExampleModel("tunnel_square_three_joints.tkx")));
    CFieldStressSettings& stress = document.GetContent().field_stress;
    stress.SetStressType(kStressTypeConstant);
    stress.SetSigma3Trend(stress.GetSigma1Trend());
    stress.SetSigma3Plunge(stress.GetSigma1Plunge());
    stress.SetNumElements(12);
    host.prompts = {};
    document.Compute(true);
    const std::vector<std::string> messages = host.prompts.MessageTexts();
    ASSERT_EQ(messages.size(), 1u);
    const std::string parallel = "The directions of sigma 1 and sigma 3 are parallel";
    const size_t first = messages[0].find(parallel);
    ASSERT_NE(first, std::string::npos) << messages[0];
    EXPECT_EQ(messages[0].find(parallel, first + 1), std::string::npos) << messages[0];

    stress.SetStressType(kStressTypeNone);
    host.prompts = {};
    document.Compute(true);
    EXPECT_TRUE(host.prompts.MessageTexts().empty());
}

TEST(EditPrompts, TextsFollowModeAndStep)
{
    struct Row {
        int mode, step, vertices;
        std::optional<std::string> prompt;
    };
    const Row rows[] = {
        {0, 0, 0, ""},
        {17, 1, 1, "Enter vertex [t=table, a=arc, esc=cancel] :"},
        {17, 1, 2, "Enter vertex [t=table, a=arc, u=undo, esc=cancel] :"},
        {17, 3, 0, "Enter number of segments in arc <12> :"},
        {14, 11, 0, "Enter drill point [esc=cancel] :"},
        {5, 99, 0, std::nullopt},
        {20, 99, 0, ""},
        {21, 10, 0, "Move to point [esc=cancel]: "},
        {29, 0, 0, std::nullopt},
        {35, 0, 0, std::nullopt},
        {13, 0, 0, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.mode << "/" << row.step);
        EXPECT_EQ(GetEditPrompt(row.mode, row.step, row.vertices, 12), row.prompt);
    }
}

} // namespace
