// A model of 10,000 joint properties, the first named with 32,767
// characters, took an Import Planes of 2,000 poles: every joint named that
// property, the step could not be written, and Save refused, "its file would
// be 71274967 bytes (68.0 MiB)". Every list was within its limit: the limits
// do not keep names within what a model file may hold (2,000 joints of the
// longest name alone take 65.5 MB), and lower limits would cut names that
// files of earlier builds hold. So a command whose model would pass the cap
// is refused before it changes anything, with the size the save names.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/input_data_records.h"
#include "document/model_text_rules.h"
#include "foundation/text/printf_text.h"
#include "model/model_limits.h"
#include "tests/document/document_fixture.h"
#include "tests/document/every_limit_model.h"
#include "tests/document/scoped_file_cap.h"

namespace {

// A name of the longest length a model's text may have, ending in `tag` so
// that names of one list differ.
std::string LongestName(const std::string& tag)
{
    return std::string(kMaxModelTextLength - tag.size(), 'n') + tag;
}

CInputDataRecords InputData(const CTeskraDoc& document)
{
    const CModelContent& content = document.GetContent();
    return {content.project_settings, content.joint_properties, content.joint_sets, content.seismic};
}

class ModelSizeRefusal : public SquareExampleTest
{
protected:
    // The refusal each command shows, naming what would pass the cap: the
    // model's file, or its undo record when only that would.
    static void ExpectRefusal(const std::string& message, const std::string& measured = "file")
    {
        EXPECT_EQ(message.rfind("The change was not made: the model's " + measured + " would be ", 0), 0u) << message;
        EXPECT_NE(message.find(" bytes ("), std::string::npos) << message;
        EXPECT_TRUE(message.ends_with(
            FormatText(", more than a Teskra model file may hold (%ju bytes (%.1f MiB)).", CModelFile::GetMaxFileSize(),
                       static_cast<double>(CModelFile::GetMaxFileSize()) / (1u << 20))))
            << message;
    }
};

// Every list at its limit at once, the first joint property named at the
// longest length, the cap the real one: every joint using that property
// would pass it (2,000 lines of 32,767 characters), so the Input Data
// roll-up's records are refused with the size message and leave the model,
// its undo history and its modified flag as they were. The model then saves
// and opens again as it was.
TEST_F(ModelSizeRefusal, AtEveryLimitEveryJointUsingTheLongestNamedPropertyIsRefusedAndTheModelSaves)
{
    const auto document = OpenSquare();
    FillToEveryLimit(*document);
    document->GetContent().joint_properties.GetProperty(0)->SetName(LongestName("first"));
    document->RecordUndoableAction("Fill");
    const std::string full = document->GetModelText();
    const int steps = document->GetUndoManager().GetCurrentIndex();

    CInputDataRecords records = InputData(*document);
    const std::string longest = records.properties.GetProperty(0)->GetName();
    for (int i = 0; i < records.joints.GetSize(); ++i)
        records.joints.GetJointSet(i)->SetJointPropertyName(longest);
    const std::size_t shown = host.prompts.MessageTexts().size();
    bool refused = false;
    EXPECT_FALSE(document->ApplyInputData(records, &refused));
    EXPECT_TRUE(refused);
    ASSERT_EQ(host.prompts.MessageTexts().size(), shown + 1);
    ExpectRefusal(host.prompts.MessageTexts().back());
    EXPECT_EQ(document->GetModelText(), full);
    EXPECT_EQ(document->GetUndoManager().GetCurrentIndex(), steps);
    EXPECT_TRUE(document->IsModified());

    const auto reopened = SaveAndReopen(*document);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetModelText(), full);
}

struct SCommand
{
    const char* name;
    // Tries the change; true when the command said it was made.
    bool (*run)(CTeskraDoc&);
};

// Each commit of a dialog's records, with the cap set just above the model:
// a change that would pass it is refused with the size message and leaves
// the model, its undo history and its modified flag as they were.
TEST_F(ModelSizeRefusal, EachDialogsCommitThatWouldPassTheCapIsRefused)
{
    const SCommand commands[] = {
        {"Input Data: a joint property named at the longest length",
         [](CTeskraDoc& document) {
             CInputDataRecords records = InputData(document);
             records.properties.GetProperty(0)->SetName(LongestName("joints"));
             for (int i = 0; i < records.joints.GetSize(); ++i)
                 records.joints.GetJointSet(i)->SetJointPropertyName(LongestName("joints"));
             return document.ApplyInputData(records);
         }},
        {"Bolt Properties: a name at the longest length",
         [](CTeskraDoc& document) {
             CBoltPropertyList bolts = document.GetContent().bolt_properties;
             bolts.GetProperty(0)->SetName(LongestName("bolt"));
             return document.CommitBoltProperties(bolts, document.MakeBoltPropertyIndexTable());
         }},
        {"Shotcrete Properties: a name at the longest length",
         [](CTeskraDoc& document) {
             CShotcretePropertyList shotcrete = document.GetContent().shotcrete_properties;
             PropertyIndexTable same;
             for (int i = 0; i < shotcrete.GetSize(); ++i)
                 same.push_back(i);
             shotcrete.GetProperty(0)->SetName(LongestName("shotcrete"));
             return document.CommitShotcreteProperties(shotcrete, same);
         }},
        {"Project Settings: the title at its longest",
         [](CTeskraDoc& document) {
             CProjectSettings project = document.GetProjectSettings();
             project.SetTitle(LongestName("title"));
             return document.CommitProjectSettings(project);
         }},
    };
    const auto document = OpenSquare();
    document->GetContent().project_settings.SetTrend(77.0);
    document->RecordUndoableAction("Trend");
    const std::string model = document->GetModelText();
    const int steps = document->GetUndoManager().GetCurrentIndex();
    const ScopedFileCap cap(document->GetSnapshotText().size() + 1000);
    for (const SCommand& command : commands) {
        SCOPED_TRACE(command.name);
        const std::size_t shown = host.prompts.MessageTexts().size();
        EXPECT_FALSE(command.run(*document));
        ASSERT_EQ(host.prompts.MessageTexts().size(), shown + 1);
        ExpectRefusal(host.prompts.MessageTexts().back());
        EXPECT_EQ(document->GetModelText(), model);
        EXPECT_EQ(document->GetUndoManager().GetCurrentIndex(), steps);
        EXPECT_TRUE(document->IsModified());
    }
}

// The cap is the boundary: a change whose undo record is exactly as large as
// the cap is taken, one byte more is refused, naming the record, which alone
// passes the cap. A model already past the cap (a step too large to keep)
// may still shrink, and may not grow.
TEST_F(ModelSizeRefusal, AChangeUpToTheCapIsTakenAndOneByteMoreIsRefused)
{
    CProjectSettings titled = OpenSquare()->GetProjectSettings();
    titled.SetTitle(LongestName("title"));
    std::size_t with_title = 0;
    {
        const auto measured = OpenSquare();
        ASSERT_TRUE(measured->CommitProjectSettings(titled));
        with_title = measured->GetSnapshotText().size();
    }
    struct Row {
        const char* name;
        std::size_t cap;
        bool taken;
    };
    const Row rows[] = {
        {"exactly the cap", with_title, true},
        {"one byte past the cap", with_title - 1, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto document = OpenSquare();
        const std::size_t shown = host.prompts.MessageTexts().size();
        const ScopedFileCap cap(row.cap);
        EXPECT_EQ(document->CommitProjectSettings(titled), row.taken);
        EXPECT_EQ(document->GetProjectSettings().GetTitle() == titled.GetTitle(), row.taken);
        EXPECT_EQ(host.prompts.MessageTexts().size(), shown + (row.taken ? 0 : 1));
        if (!row.taken)
            ExpectRefusal(host.prompts.MessageTexts().back(), "undo record");
    }

    const auto document = OpenSquare();
    ASSERT_TRUE(document->CommitProjectSettings(titled));
    const ScopedFileCap cap(1000);
    CProjectSettings shorter = titled;
    shorter.SetTitle("short");
    EXPECT_TRUE(document->CommitProjectSettings(shorter)) << "a model past the cap may shrink";
    CProjectSettings longer = shorter;
    longer.SetTitle("a longer title");
    EXPECT_FALSE(document->CommitProjectSettings(longer)) << "and may not grow";
    EXPECT_EQ(document->GetProjectSettings().GetTitle(), "short");
}

} // namespace
