// The program wrote models and undo snapshots that its own reader refused:
// 131,068 joint properties made a 73.6 MB file, past the reader's 64 MiB cap,
// so Undo failed and the saved model did not open. The commands now fill the
// lists only so far, a model at every limit stays well below the cap, and
// both writers refuse a text over the cap before a byte reaches the disk.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/input_data_records.h"
#include "document/recovery_entries.h"
#include "foundation/text/printf_text.h"
#include "drawing/draw_polyline_entity.h"
#include "model/model_limits.h"
#include "model/opening_section_entity.h"
#include "tests/document/document_fixture.h"
#include "tests/document/every_limit_model.h"
#include "tests/document/ring_section.h"
#include "tests/document/scoped_file_cap.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSquare = "tunnel_square_three_joints.tkx";

// The section's vertices put in place as a file would bring them, without
// a command and so without an analysis: the analysis of a section of 100000
// vertices takes minutes (its meshes search their nodes one by one), which
// these tests of the files and the commands do not need.
void SetSectionVertices(CTeskraDoc& document, const std::vector<CPoint2D>& points)
{
    COpeningSectionEntity& section = *document.GetOpeningSection();
    section.RemoveAllVertices();
    for (const CPoint2D& point : points)
        section.AppendPoint(point.x, point.y);
}

std::vector<CPoint2D> SectionPoints(const COpeningSectionEntity& section)
{
    std::vector<CPoint2D> points;
    for (int i = 0; i < section.GetVertexCount(); ++i)
        points.push_back(section.GetVertexPoint(i));
    return points;
}

class ModelLimits : public SquareExampleTest
{
protected:
    // Every snapshot file with its text.
    std::map<fs::path, std::string> SnapshotTexts() const
    {
        std::map<fs::path, std::string> texts;
        std::error_code error;
        for (const auto& entry : fs::recursive_directory_iterator(SnapshotFolder(), error)) {
            if (entry.is_regular_file())
                texts[entry.path()] = FileText(entry.path());
        }
        return texts;
    }
};

} // namespace

// At every limit, the section's 100000 vertices included, the model is
// about 20 MB, a third of the cap, and its text and its snapshot's read
// back to the same model.
TEST_F(ModelLimits, AModelAtEveryLimitIsAThirdOfTheCapAndReadsBack)
{
    const auto document = OpenSquare();
    FillToEveryLimit(*document);
    SetSectionVertices(*document, Ring(kSectionVertexLimit.most));
    for (const bool snapshot : {false, true}) {
        SCOPED_TRACE(snapshot ? "snapshot" : "model file");
        const std::string text = snapshot ? document->GetSnapshotText() : document->GetModelText();
        EXPECT_GT(text.size(), 15u << 20);
        EXPECT_LT(text.size(), CModelFile::kMaxFileSize / 2) << "the limits leave room for long names";
        const fs::path path = folder / "every limit.tkx";
        std::string error;
        ASSERT_TRUE(CModelFile::WriteModelText(path, text, error)) << error;
        COpeningSectionEntity section;
        CModelFile file;
        file.m_links.opening_section = &section;
        file.SetRangesChecked(!snapshot);
        ASSERT_TRUE(file.Read(path)) << file.GetErrorMessage();
        EXPECT_EQ(file.GetReadWarning(), "");
        EXPECT_TRUE(IsEqual(file.m_content, document->GetContent()));
        EXPECT_EQ(SectionPoints(section), SectionPoints(*document->GetOpeningSection()));
    }
}

// Every list at its limit (the section is the example's: see
// SetSectionVertices): the model saves and opens again as it was, an undo
// step of it comes back whole, and the recovery snapshot of a change to it
// is what the next start recovers.
TEST_F(ModelLimits, AModelAtEveryListLimitSavesReopensUndoesAndRecovers)
{
    host.keeps_timers = true;
    const auto document = OpenSquare();
    FillToEveryLimit(*document);
    document->RecordUndoableAction("Fill");
    const std::string full = document->GetModelText();

    const auto reopened = SaveAndReopen(*document);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetModelText(), full);
    EXPECT_EQ(reopened->GetContent().joint_properties.GetSize(), kJointPropertyLimit.most);
    EXPECT_EQ(reopened->GetContent().bolt_properties.CountForceDiagramPoints(), kForceDiagramPointLimit.most);

    document->GetContent().project_settings.SetTrend(77.0);
    document->RecordUndoableAction("Trend");
    document->OnEditUndo();
    EXPECT_EQ(document->GetModelText(), full) << "the undo snapshot of the full model reads back";
    EXPECT_EQ(host.prompts.MessageTexts(), std::vector<std::string>{});

    // A change without a step yet: only the recovery snapshot holds it.
    document->GetContent().project_settings.SetTrend(88.0);
    document->ModelChangedWithoutUndo();
    ASSERT_FALSE(host.recovery_requests.empty());
    document->WriteRecoverySnapshot();
    const std::string changed = document->GetSnapshotText();
    EndRunAsIfKilled();
    const std::vector<CRecoveryFile> files = ReadRecoveryFiles();
    ASSERT_EQ(files.size(), 1u);
    CTeskraDoc recovered(host);
    ASSERT_TRUE(recovered.OnOpenDocument(WithExtension(files[0].path, CTeskraDoc::kModelExtension), true));
    EXPECT_EQ(recovered.GetSnapshotText(), changed);
    EXPECT_EQ(recovered.GetContent().project_settings.GetTrend(), 88.0);
}

// With the cap made smaller than the square example's text, each writer
// refuses before it writes: Save and Save As leave the file on disk as it
// was, name it and the size, and keep the model modified under its own
// name; an undo step says it cannot be saved, as a full folder does, and
// leaves every snapshot as it was.
TEST_F(ModelLimits, ATextOverTheCapIsNotWritten)
{
    struct Case {
        const char* name;
        bool save_as;
    };
    for (const Case& row : {Case{"Save", false}, Case{"Save As", true}}) {
        SCOPED_TRACE(row.name);
        const fs::path own = folder / "own.tkx";
        const fs::path other = folder / "other.tkx";
        fs::copy_file(ExampleModel(kSquare), own, fs::copy_options::overwrite_existing);
        WriteText(other, "the file Save As would replace\n");
        CTeskraDoc document(host);
        ASSERT_TRUE(document.OnOpenDocument(own));
        document.GetContent().project_settings.SetTrend(77.0);
        document.RecordUndoableAction("Trend");
        const fs::path target = row.save_as ? other : own;
        const std::string before = FileText(target);
        const std::size_t size = document.GetModelText().size();
        const std::size_t shown = host.prompts.MessageTexts().size();
        {
            ScopedFileCap cap(1000);
            EXPECT_FALSE(document.OnSaveDocument(target));
        }
        EXPECT_EQ(FileText(target), before);
        ASSERT_EQ(host.prompts.MessageTexts().size(), shown + 1);
        const std::string message = host.prompts.MessageTexts().back();
        EXPECT_NE(message.find(target.string()), std::string::npos) << message;
        EXPECT_NE(message.find(FormatText("%zu bytes", size)), std::string::npos) << message;
        EXPECT_TRUE(document.IsModified());
        EXPECT_EQ(document.GetPathName(), own);
        for (const auto& entry : fs::directory_iterator(folder))
            EXPECT_EQ(entry.path().filename().string().find(".tmp-teskra"), std::string::npos) << entry.path();
    }
}

// Both ways a step is written: from the model as it is, and from the text
// the Input Data roll-up kept at its Apply.
TEST_F(ModelLimits, AnUndoStepOverTheCapIsNotWritten)
{
    struct Case {
        const char* name;
        void (*step)(CTeskraDoc&);
    };
    const Case rows[] = {
        {"a commit",
         [](CTeskraDoc& document) {
             document.GetContent().project_settings.SetTrend(88.0);
             document.RecordUndoableAction("Trend 88");
         }},
        {"the roll-up's applied data",
         [](CTeskraDoc& document) {
             const CModelContent& content = document.GetContent();
             CInputDataRecords records{content.project_settings, content.joint_properties, content.joint_sets,
                                       content.seismic};
             records.project.SetTrend(88.0);
             ASSERT_TRUE(document.ApplyInputData(records));
             document.FinishInputDataEdit(true);
         }},
    };
    for (const Case& row : rows) {
        SCOPED_TRACE(row.name);
        host.prompts = {};
        const auto document = OpenSquare();
        document->GetContent().project_settings.SetTrend(77.0);
        document->RecordUndoableAction("Trend 77");
        const std::map<fs::path, std::string> before = SnapshotTexts();
        const int steps = document->GetUndoManager().GetCurrentIndex();
        {
            ScopedFileCap cap(1000);
            row.step(*document);
        }
        EXPECT_EQ(host.prompts.MessageTexts(), std::vector<std::string>{CTeskraDoc::kMessageUndoSave});
        EXPECT_EQ(SnapshotTexts(), before);
        EXPECT_EQ(document->GetUndoManager().GetCurrentIndex(), steps);
        EXPECT_EQ(document->GetUndoManager().GetActionName(true), "Trend 77");
    }
}

// Each command that gives the section its vertices stops at 100000: one
// vertex more is refused with the limit and leaves the section as it was.
TEST_F(ModelLimits, EveryPathToTheSectionStopsAtTheVertexLimit)
{
    const int over = kSectionVertexLimit.most + 1;
    struct Case {
        const char* name;
        bool (*make)(CTeskraDoc&, const fs::path&, int);
        const char* refusal;
        // What the model holds after the refusal: drawing a section begins
        // with the old one deleted, a step of its own.
        int vertices_after;
        int steps_added;
    };
    const Case rows[] = {
        {"the Coordinate Table",
         [](CTeskraDoc& document, const fs::path&, int count) {
             return document.SetOpeningSectionPoints(Ring(count));
         },
         "Cannot change opening section:\n  - The opening section holds 4 of 100000 vertices; at most 99996 more "
         "can be added.",
         4, 0},
        {"DXF import",
         [](CTeskraDoc& document, const fs::path& folder, int count) {
             WriteText(folder / "ring.dxf", RingDxf(count));
             return document.ImportOpeningSectionDxf(folder / "ring.dxf");
         },
         "Cannot import opening section from dxf file:\n  - The new section has 100001 vertices; an opening "
         "section may have at most 100000",
         4, 0},
        {"a new section drawn",
         [](CTeskraDoc& document, const fs::path&, int count) {
             document.DeleteOpeningSection();
             CEnt_DrawPolyline& drawn = *document.GetDrawPolyline();
             drawn.ResetDrawing();
             for (const CPoint2D& point : Ring(count))
                 drawn.AppendPoint(point.x, point.y);
             return document.AddOpeningSection();
         },
         "Cannot add opening section:\n  - The new section has 100001 vertices; an opening section may have at "
         "most 100000",
         0, 1},
    };
    for (const Case& row : rows) {
        SCOPED_TRACE(row.name);
        host.prompts = {};
        const auto document = OpenSquare();
        ASSERT_EQ(document->GetOpeningSection()->GetVertexCount(), 4);
        const int steps = document->GetUndoManager().GetCurrentIndex();
        EXPECT_FALSE(row.make(*document, folder, over));
        EXPECT_EQ(host.prompts.MessageTexts(), std::vector<std::string>{row.refusal});
        EXPECT_EQ(document->GetUndoManager().GetCurrentIndex(), steps + row.steps_added);
        EXPECT_EQ(document->GetOpeningSection()->GetVertexCount(), row.vertices_after);
    }
}

// A section of an earlier build with more vertices than the limit reads as
// it is; the table refuses only more rows, naming the section's count.
TEST_F(ModelLimits, ASectionPastTheLimitReadsAsItIsAndOnlyMoreRowsAreRefused)
{
    const int count = kSectionVertexLimit.most + 10;
    const auto document = OpenSquare();
    SetSectionVertices(*document, Ring(count));
    const fs::path path = folder / "large section.tkx";
    std::string error;
    ASSERT_TRUE(CModelFile::WriteModelText(path, document->GetModelText(), error)) << error;
    COpeningSectionEntity section;
    CModelFile file;
    file.m_links.opening_section = &section;
    ASSERT_TRUE(file.Read(path));
    EXPECT_EQ(file.GetReadWarning(), "");
    EXPECT_EQ(section.GetVertexCount(), count);

    EXPECT_FALSE(document->SetOpeningSectionPoints(Ring(count + 1)));
    EXPECT_EQ(host.prompts.MessageTexts(),
              std::vector<std::string>{"Cannot change opening section:\n  - The opening section holds 100010 "
                                       "vertices, more than the limit of 100000; it takes no more."});
    EXPECT_EQ(document->GetOpeningSection()->GetVertexCount(), count);
}
