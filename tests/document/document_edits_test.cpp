#include <csignal>
#include <memory>
#include <sys/resource.h>

#include "document/opening_section_validation.h"
#include "model/bolt_patterns_entity.h"
#include "model/opening_section_entity.h"
#include "tests/document/document_fixture.h"
#include "tests/platform/refusing_file_calls.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSquareExample = "tunnel_square_three_joints.tkx";
constexpr const char* kHorseshoeExample = "tunnel_horseshoe_rock_bolts.tkx";

// Files may grow only to `bytes` while it lives: a write beyond fails (even
// for root), which is how a full disk looks to the snapshot writer.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_old_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_old_handler);
    }

private:
    rlimit m_old{};
    void (*m_old_handler)(int) = nullptr;
};

class DocumentEdits : public DocumentTest
{
protected:
    std::unique_ptr<CTeskraDoc> Open(const char* example)
    {
        auto document = std::make_unique<CTeskraDoc>(host);
        EXPECT_TRUE(document->OnOpenDocument(ExampleModel(example)));
        return document;
    }
    fs::path CurrentSnapshot(const CTeskraDoc& document)
    {
        const CUndoManager& undo = document.GetUndoManager();
        return WithExtension(undo.GetEntry(undo.GetCurrentIndex())->path, "tkx");
    }
};

// A snapshot that cannot be written makes no undo step (undo would read an
// empty file); the edit itself still counts.
TEST_F(DocumentEdits, FailedSnapshotWriteLeavesNoUndoStep)
{
    const auto document = Open(kSquareExample);
    document->GetContent().project_settings.SetTrend(50.0);
    {
        const FileSizeLimit limit(64);
        document->RecordUndoableAction("Project Settings");
    }
    EXPECT_FALSE(document->GetUndoManager().CanUndo());
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(CountSnapshotFiles(), 1) << "only the open snapshot";
    EXPECT_EQ(host.prompts.MessageTexts(), std::vector<std::string>{CTeskraDoc::kMessageUndoSave});
}

// A full temporary folder, where new files are made empty or not at all: a
// step makes no undo step and leaves no empty snapshot, nor does a change
// without a step leave an empty recovery file; the message says that the
// change is not kept for recovery after a crash until the model is saved.
TEST_F(DocumentEdits, AFullSnapshotFolderLeavesNoEmptyFileAndSaysTheChangeIsNotKept)
{
    const auto emptyFiles = [this] {
        int count = 0;
        std::error_code error;
        for (const auto& entry : fs::recursive_directory_iterator(SnapshotFolder(), error))
            count += entry.is_regular_file() && entry.file_size() == 0 ? 1 : 0;
        return count;
    };
    for (const bool files_too : {false, true}) {
        SCOPED_TRACE(files_too ? "no new file either" : "new files stay empty");
        const auto document = Open(kSquareExample);
        const int before = CountSnapshotFiles();
        const std::size_t shown = host.prompts.MessageTexts().size();
        {
            const teskra::platform::FullDiskCalls full(files_too);
            const teskra::platform::FileSystemCallsScope scope(full);
            document->GetContent().project_settings.SetTrend(50.0);
            document->RecordUndoableAction("Project Settings");
            document->GetContent().project_settings.SetTrend(60.0);
            document->ModelChangedWithoutUndo();
        }
        EXPECT_FALSE(document->GetUndoManager().CanUndo());
        EXPECT_TRUE(document->IsModified());
        EXPECT_EQ(document->GetContent().project_settings.GetTrend(), 60.0);
        EXPECT_EQ(CountSnapshotFiles(), before);
        EXPECT_EQ(emptyFiles(), 0);
        const std::vector<std::string> messages = host.prompts.MessageTexts();
        EXPECT_EQ(std::vector<std::string>(messages.begin() + static_cast<std::ptrdiff_t>(shown), messages.end()),
                  std::vector<std::string>{CTeskraDoc::kMessageUndoSave});
        EXPECT_NE(std::string(CTeskraDoc::kMessageUndoSave)
                      .find("the change is not kept for recovery after a crash until the model is saved"),
                  std::string::npos);
    }
}

// Without a private folder there are no snapshots at all, and nothing of a
// change survives a crash, which a change once said nothing about. The
// opening of each model now says so, before the user changes anything (the
// first opening of the run also says why undo is off, in the same box), and
// its changes, with a step or without, say nothing more.
TEST_F(DocumentEdits, NoSnapshotFolderSwitchesUndoOffAndEachModelsOpeningSaysItsChangesAreNotKept)
{
    fs::create_directories(folder / kSnapshotFolder);
    fs::permissions(folder / kSnapshotFolder, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
    const auto document = Open(kSquareExample);
    ASSERT_EQ(host.prompts.MessageTexts().size(), 1u) << "the opening says undo is off";
    for (double trend : {50.0, 60.0}) {
        document->GetContent().project_settings.SetTrend(trend);
        document->RecordUndoableAction("Project Settings");
    }
    document->GetContent().project_settings.SetTrend(70.0);
    document->ModelChangedWithoutUndo();
    EXPECT_FALSE(document->GetUndoManager().CanUndo());
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(document->GetContent().project_settings.GetTrend(), 70.0);
    EXPECT_EQ(host.prompts.MessageTexts().size(), 1u) << "the changes say nothing more";

    const auto second = Open(kHorseshoeExample);
    EXPECT_EQ(host.prompts.MessageTexts().size(), 2u) << "opening another model says it for that model";
    second->GetContent().project_settings.SetTrend(80.0);
    second->ModelChangedWithoutUndo();
    second->RecordUndoableAction("Project Settings");

    const std::vector<std::string> messages = host.prompts.MessageTexts();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].rfind(CTeskraDoc::kMessageUndoOff, 0), 0u) << messages[0];
    EXPECT_TRUE(messages[0].ends_with(std::string("\n") + CTeskraDoc::kMessageChangesNotKept)) << messages[0];
    EXPECT_EQ(messages[1], CTeskraDoc::kMessageChangesNotKept);
    EXPECT_NE(std::string(CTeskraDoc::kMessageChangesNotKept)
                  .find("not kept for recovery after a crash until the model is saved"),
              std::string::npos);
    EXPECT_TRUE(fs::exists(folder / kSnapshotFolder)) << "the folder that was refused is left alone";
}

// A model opened while the temporary folder is full said that undo was not
// available "for this step", the opening, before the user had changed
// anything. The opening now says once what the model's changes face; each
// change that cannot be kept still says what its step lost.
TEST_F(DocumentEdits, AModelOpenedWithAFullFolderSaysOnceThatItsChangesAreNotKept)
{
    for (const bool files_too : {false, true}) {
        SCOPED_TRACE(files_too ? "no new file either" : "new files stay empty");
        host.prompts = {};
        const teskra::platform::FullDiskCalls full(files_too);
        const teskra::platform::FileSystemCallsScope scope(full);
        const auto document = Open(kSquareExample);
        EXPECT_EQ(host.prompts.MessageTexts(), std::vector<std::string>{CTeskraDoc::kMessageChangesNotKept});
        EXPECT_FALSE(document->IsModified());
        for (const double trend : {50.0, 60.0}) {
            document->GetContent().project_settings.SetTrend(trend);
            document->RecordUndoableAction("Project Settings");
        }
        EXPECT_EQ(host.prompts.MessageTexts(),
                  (std::vector<std::string>{CTeskraDoc::kMessageChangesNotKept, CTeskraDoc::kMessageUndoSave,
                                            CTeskraDoc::kMessageUndoSave}));
        EXPECT_FALSE(document->GetUndoManager().CanUndo());
        EXPECT_TRUE(document->IsModified());
    }
}

// A full temporary folder: trend 121 written as a step, trend 122 not, and
// the model saved. The save marked the step of 121 as the saved state, so
// Undo then Redo came back to 121 shown as unmodified though the file held
// 122, and closing asked nothing. So too when the save's own rewrite of the
// current step, after a change without a step, could not be written. No
// step holds the state saved then: every state Undo and Redo reach shows as
// modified. With the folder whole, Redo comes back to the saved step.
TEST_F(DocumentEdits, AfterASaveOfAStateNoStepHoldsEveryOtherStateIsModified)
{
    struct Row {
        const char* name;
        bool full;
        // The trend of 122 comes as a step, or as a change without one.
        bool as_step;
        bool redo_modified;
    };
    const Row rows[] = {
        {"a step not written", true, true, true},
        {"a change without a step, its rewrite at the save not written", true, false, true},
        {"a step written", false, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto document = Open(kSquareExample);
        for (const double trend : {121.0, 125.0}) {
            document->GetContent().project_settings.SetTrend(trend);
            document->RecordUndoableAction("Project Settings");
        }
        // The save's rewrite of the current step (125) drops it when it
        // fails; a new step starts from 121 as the rewrite leaves it.
        if (row.as_step)
            document->UndoRedo(1, true);
        const fs::path saved = folder / "saved.tkx";
        {
            const teskra::platform::FullDiskCalls full(false, row.full ? SnapshotFolder() : fs::path("/nowhere"));
            const teskra::platform::FileSystemCallsScope scope(full);
            document->GetContent().project_settings.SetTrend(122.0);
            if (row.as_step)
                document->RecordUndoableAction("Project Settings");
            else
                document->ModelChangedWithoutUndo();
            ASSERT_TRUE(document->OnSaveDocument(saved));
        }
        EXPECT_NE(FileText(saved).find("tunnel trend: 122"), std::string::npos);
        EXPECT_FALSE(document->IsModified());
        const int saved_at = document->GetUndoManager().GetCurrentIndex();
        document->UndoRedo(1, true);
        EXPECT_TRUE(document->IsModified());
        document->UndoRedo(1, false);
        EXPECT_EQ(document->GetUndoManager().GetCurrentIndex(), saved_at);
        EXPECT_EQ(document->GetContent().project_settings.GetTrend(), row.full ? 121.0 : 122.0);
        EXPECT_EQ(document->IsModified(), row.redo_modified);
    }
}

// A damaged snapshot is refused on a scratch model: the document stays on
// the state it showed, and so does the history. The program writes every
// section of a snapshot, so one that ends early is damaged too.
TEST_F(DocumentEdits, UndoIntoADamagedSnapshotStaysPut)
{
    struct Row {
        const char* name;
        std::string (*damage)(const std::string& snapshot);
    };
    const Row rows[] = {
        {"no version line", [](const std::string&) { return std::string("teskra model:\r\ngarbage"); }},
        {"cut before its geometry",
         [](const std::string& snapshot) { return snapshot.substr(0, snapshot.find("\r\ngeometry:")); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto document = Open(kSquareExample);
        const std::size_t messagesBefore = host.prompts.MessageTexts().size();
        document->GetContent().project_settings.SetTrend(50.0);
        document->RecordUndoableAction("Project Settings");
        const std::string before = document->GetModelText();
        const fs::path first = WithExtension(document->GetUndoManager().GetEntry(0)->path, "tkx");
        WriteText(first, row.damage(FileText(first)));

        document->OnEditUndo();
        EXPECT_EQ(document->GetModelText(), before);
        EXPECT_EQ(document->GetUndoManager().GetCurrentIndex(), 1);
        EXPECT_TRUE(document->IsModified());
        const std::vector<std::string> messages = host.prompts.MessageTexts();
        ASSERT_EQ(messages.size(), messagesBefore + 1);
        EXPECT_EQ(messages.back(), CTeskraDoc::kMessageUndoLoad);
    }
}

// A value no dialog accepts can still be in a model (a DOS input file brings
// its values in unchecked); an undo gives it back as it was, not the
// default that a model file opened by the user would keep in its place.
TEST_F(DocumentEdits, UndoGivesBackValuesOutsideTheDialogRanges)
{
    const auto document = Open(kSquareExample);
    document->GetContent().joint_properties.GetProperty(0)->SetFrictionAngle(90.0);
    document->GetContent().project_settings.SetTrend(400.0);
    document->RecordUndoableAction("Imported values");
    document->GetContent().joint_sets.GetJointSet(0)->SetDip(70.0);
    document->RecordUndoableAction("Joint Orientations");

    document->OnEditUndo();
    EXPECT_EQ(document->GetContent().joint_properties.GetProperty(0)->GetFrictionAngle(), 90.0);
    EXPECT_EQ(document->GetContent().project_settings.GetTrend(), 400.0);
    EXPECT_NE(document->GetContent().joint_sets.GetJointSet(0)->GetDip(), 70.0);
}

// Undo and redo read into entities made new: a state without bolt patterns
// comes back without them, not with the ones shown before the step.
TEST_F(DocumentEdits, UndoAndRedoStartFromNewEntities)
{
    const auto document = Open(kHorseshoeExample);
    ASSERT_EQ(document->GetBoltPatterns()->GetPatternCount(), 1);
    document->GetBoltPatterns()->SetPatterns({});
    document->RecordUndoableAction("Delete Bolt Pattern");

    document->OnEditUndo();
    EXPECT_EQ(document->GetBoltPatterns()->GetPatternCount(), 1);
    document->OnEditRedo();
    EXPECT_EQ(document->GetBoltPatterns()->GetPatternCount(), 0);
    EXPECT_EQ(document->GetDatabase().GetFilterCount(kFilterBoltPatterns), 1) << "one pattern entity, not two";
}

// Changes without an undo step (side bar, axis pick) mark the document
// modified; a save then rewrites the current snapshot, so undo never brings
// back a state older than the saved one.
TEST_F(DocumentEdits, ChangeWithoutUndoIsSavedIntoTheCurrentSnapshot)
{
    const auto document = Open(kSquareExample);
    document->SetTunnelAxis(45.0, 0.0);
    EXPECT_TRUE(document->IsModified());
    ASSERT_TRUE(document->OnSaveDocument(folder / "saved.tkx"));

    document->GetContent().joint_sets.GetJointSet(0)->SetDip(70.0);
    document->RecordUndoableAction("Joint Orientations");
    document->OnEditUndo();
    EXPECT_EQ(document->GetContent().project_settings.GetTrend(), 45.0);
    EXPECT_FALSE(document->IsModified());
}

TEST_F(DocumentEdits, SideBarChangeMarksModified)
{
    const auto document = Open(kSquareExample);
    document->GetContent().joint_sets.GetJointSet(1)->SetDip(33.0);
    document->ModelChangedWithoutUndo();
    EXPECT_TRUE(document->IsModified());
    EXPECT_FALSE(document->GetUndoManager().CanUndo());
}

// The developer model beside the program opens into every new document, but
// only with the developer features on.
TEST_F(DocumentEdits, DebugModelOpensOnlyWithDeveloperFeatures)
{
    host.program_folder = folder.string();
    fs::copy_file(ExampleModel(kSquareExample), folder / CTeskraDoc::kDebugFileName);
    for (const bool developer : {false, true}) {
        SCOPED_TRACE(developer);
        host.developer_features = developer;
        CTeskraDoc document(host);
        ASSERT_TRUE(document.OnNewDocument());
        EXPECT_EQ(document.GetOpeningSection()->GetVertexCount(), developer ? 4 : 0);
        EXPECT_FALSE(document.IsModified());
        EXPECT_EQ(document.GetUndoManager().GetActionName(true), developer ? "Created New Document" : "");
    }
}

// Whether a file is a model is decided by its first line without the line
// end and a UTF-8 byte-order mark, in any letter case, as the model reader
// takes it: CR LF, LF, capitals and a mark are models. Text that is neither
// a model nor a DOS input file (whose second data line is a count) is
// refused with one plain message, not a DOS scan error.
TEST_F(DocumentEdits, FirstLineDecidesTheFormat)
{
    const std::string crlf = FileText(ExampleModel(kSquareExample));
    ASSERT_NE(crlf.find("\r\n"), std::string::npos);
    std::string lf;
    for (char c : crlf)
        if (c != '\r')
            lf += c;
    std::string upper = crlf;
    upper.replace(0, 6, "TESKRA");

    struct Row {
        const char* name;
        std::string text;
        bool model;
    };
    const Row rows[] = {
        {"crlf.tkx", crlf, true},
        {"lf.tkx", lf, true},
        {"upper.tkx", upper, true},
        {"byte-order-mark.tkx", "\xEF\xBB\xBF" + crlf, true},
        {"blanks-before-header.tkx", "  " + crlf, false},
        {"empty.tkx", "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::size_t before = host.prompts.MessageTexts().size();
        WriteText(folder / row.name, row.text);
        CTeskraDoc document(host);
        EXPECT_EQ(document.OnOpenDocument(folder / row.name), row.model);
        EXPECT_EQ(document.GetOpeningSection()->GetVertexCount(), row.model ? 4 : 0);
        const std::vector<std::string> messages = host.prompts.MessageTexts();
        const std::vector<std::string> shown(messages.begin() + static_cast<std::ptrdiff_t>(before), messages.end());
        const std::vector<std::string> refusal{std::string(row.name) + " is not a Teskra model or DOS input file."};
        EXPECT_EQ(shown, row.model ? std::vector<std::string>{} : refusal);
    }
}

// A section that would keep fewer than three distinct vertices is refused,
// and the message says why.
TEST_F(DocumentEdits, SectionWithTooFewDistinctVerticesIsRefusedWithItsReason)
{
    std::string text = FileText(ExampleModel(kSquareExample));
    const std::string square = "  numvert: 4\r\n    -3, 0\r\n    3, 0\r\n    3, 6\r\n    -3, 6\r\n";
    const size_t at = text.find(square);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, square.size(), "  numvert: 3\r\n    -3, 0\r\n    3, 0\r\n    3, 0\r\n");
    WriteText(folder / "flat.tkx", text);

    CTeskraDoc document(host);
    EXPECT_FALSE(document.OnOpenDocument(folder / "flat.tkx"));
    ASSERT_EQ(host.prompts.MessageTexts().size(), 1u);
    EXPECT_NE(host.prompts.MessageTexts()[0].find(kSectionTooFewVertices), std::string::npos);
}

TEST_F(DocumentEdits, CancellingModesReturnsToIdleAndClearsThePrompt)
{
    CTeskraDoc document(host);
    document.SetEditMode(7);
    document.SetEditStep(1);
    document.UpdatePrompt();
    EXPECT_EQ(host.prompt, "Pick shotcrete layer to delete [esc=cancel] :");
    const int closes = host.rollup_closes;
    document.CancelAllModes();
    EXPECT_EQ(document.GetEditMode(), 0);
    EXPECT_EQ(document.GetEditStep(), 0);
    EXPECT_EQ(host.prompt, "");
    EXPECT_EQ(host.rollup_closes, closes + 1);
}

} // namespace

// Each contour quantity of the Field Stress Visualization menu is one undo
// step named after it; undo brings back the one before. A code outside the
// menu's range changes nothing and records nothing.
TEST_F(DocumentEdits, StressContourTypeIsOneUndoStep)
{
    struct Row {
        int type;
        const char* step;
    };
    const Row rows[] = {
        {6301, "Set contours to: Normal Stress"}, {6302, "Set contours to: Shear Stress"},
        {6303, "Set contours to: Sigma One"},     {6304, "Set contours to: Sigma Three"},
        {6305, "Set contours to: Sigma X"},       {6306, "Set contours to: Sigma Y"},
        {6307, "Set contours to: Tau XY"},        {6300, "Set contours to: None"},
    };
    const auto document = Open(kSquareExample);
    int previous = document->GetContent().field_stress.GetContourDataType();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        document->SetStressContourType(row.type);
        EXPECT_EQ(document->GetContent().field_stress.GetContourDataType(), row.type);
        EXPECT_EQ(document->GetUndoManager().GetActionName(true), row.step);
        EXPECT_TRUE(document->IsModified());
        document->OnEditUndo();
        EXPECT_EQ(document->GetContent().field_stress.GetContourDataType(), previous);
        document->OnEditRedo();
        previous = row.type;
    }
    const int steps = document->GetUndoManager().GetCurrentIndex();
    document->SetStressContourType(6308);
    EXPECT_EQ(document->GetContent().field_stress.GetContourDataType(), previous);
    EXPECT_EQ(document->GetUndoManager().GetCurrentIndex(), steps);
}
