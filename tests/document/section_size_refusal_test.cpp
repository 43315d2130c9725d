// A model near the file cap took a Coordinate Table import of a circle of
// 100,000 vertices: the section was replaced and computed, its undo step
// could not be written, and Save then refused ("its file would be 70108874
// bytes"), so nothing entered since could be saved. The joint commands were
// refused before such a change; the section commands were not. Every command
// that gives the section vertices or moves them is now refused as they are:
// the section, its support and the model stay as they were, and the model
// still saves. The refusal names what would not fit, the file or only its
// undo record, with that one's own size.

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/input_data_records.h"
#include "document/model_text_rules.h"
#include "drawing/draw_polyline_entity.h"
#include "foundation/text/printf_text.h"
#include "model/opening_section_entity.h"
#include "tests/document/document_fixture.h"
#include "tests/document/ring_section.h"
#include "tests/document/scoped_file_cap.h"

namespace fs = std::filesystem;
using teskra::platform::MessageAnswer;

namespace {

constexpr const char* kHorseshoe = "tunnel_horseshoe_rock_bolts.tkx";

// The horseshoe's first vertex, (-2.5, 0), moved out by a third and down by
// a seventh: a section still, written with more digits than before.
const CPoint2D kFirstMoved{-2.5 - 1.0 / 3.0, -1.0 / 7.0};
// A point a third of a metre along the horseshoe's floor, and another.
const CPoint2D kOnFloor{1.0 / 3.0, 0.0};
const CPoint2D kOnFloorToo{-1.0 / 3.0, 0.0};

std::vector<CPoint2D> SectionPoints(const CTeskraDoc& document)
{
    std::vector<CPoint2D> points;
    const COpeningSectionEntity& section = *document.GetOpeningSection();
    for (int i = 0; i < section.GetVertexCount(); ++i)
        points.push_back(section.GetVertexPoint(i));
    return points;
}

// The refusal of a change whose file (or, when only that passes the cap,
// undo record) would be `size` bytes.
std::string Refusal(const char* measured, std::size_t size)
{
    return FormatText("The change was not made: the model's %s would be %zu bytes (%.1f MiB), more than a Teskra "
                      "model file may hold (%ju bytes (%.1f MiB)).",
                      measured, size, static_cast<double>(size) / (1u << 20), CModelFile::GetMaxFileSize(),
                      static_cast<double>(CModelFile::GetMaxFileSize()) / (1u << 20));
}

// The sizes of the model a command made.
struct SSizes
{
    std::size_t file = 0;
    std::size_t record = 0;
};

SSizes SizesOf(const CTeskraDoc& document)
{
    return {document.GetModelText().size(), document.GetSnapshotText().size()};
}

// The refusal the cap in force gives a change that makes a model of `sizes`.
std::string RefusalFor(const SSizes& sizes)
{
    return sizes.file > CModelFile::GetMaxFileSize() ? Refusal("file", sizes.file)
                                                     : Refusal("undo record", sizes.record);
}

struct SSectionCommand
{
    const char* name;
    // What the user did before: the model is at the cap after it.
    std::function<void(CTeskraDoc&)> prepare;
    // The command; true when it says the change was made.
    std::function<bool(CTeskraDoc&, const fs::path&)> run;
};

void NoPreparation(CTeskraDoc&) {}

// Import DXF and drawing a section are offered only without one.
void DeleteTheSection(CTeskraDoc& document) { document.DeleteOpeningSection(); }

bool MoveFirstVertex(CTeskraDoc& document)
{
    document.BackupSupportEntities();
    document.GetOpeningSection()->SetVertexSelection(0, true, false);
    document.BeginVertexMove(document.GetOpeningSection()->GetVertexPoint(0));
    document.MoveSelectedVerticesTo(kFirstMoved);
    std::string reason;
    const bool committed = document.CommitVertexMove(reason);
    EXPECT_EQ(reason, "") << "the moved section is a section";
    return committed;
}

const SSectionCommand kSectionCommands[] = {
    {"the Coordinate Table moving a vertex", NoPreparation,
     [](CTeskraDoc& document, const fs::path&) {
         std::vector<CPoint2D> rows = SectionPoints(document);
         rows.front() = kFirstMoved;
         return document.SetOpeningSectionPoints(rows);
     }},
    {"the Coordinate Table with a row inserted", NoPreparation,
     [](CTeskraDoc& document, const fs::path&) {
         std::vector<CPoint2D> rows = SectionPoints(document);
         rows.insert(rows.begin() + 1, kOnFloor);
         return document.SetOpeningSectionPoints(rows);
     }},
    {"the Coordinate Table with a new outline, Yes", NoPreparation,
     [](CTeskraDoc& document, const fs::path&) { return document.SetOpeningSectionPoints(Ring(200)); }},
    {"Import DXF", DeleteTheSection,
     [](CTeskraDoc& document, const fs::path& folder) {
         WriteText(folder / "ring.dxf", RingDxf(200));
         return document.ImportOpeningSectionDxf(folder / "ring.dxf");
     }},
    {"a new section drawn", DeleteTheSection,
     [](CTeskraDoc& document, const fs::path&) {
         CEnt_DrawPolyline& drawn = *document.GetDrawPolyline();
         drawn.ResetDrawing();
         for (const CPoint2D& point : Ring(200))
             drawn.AppendPoint(point.x, point.y);
         return document.AddOpeningSection();
     }},
    {"Add Vertices, the vertex", NoPreparation,
     [](CTeskraDoc& document, const fs::path&) {
         document.BackupSupportEntities();
         return document.InsertSectionVertex(kOnFloor);
     }},
    {"Add Vertices, the step that ends it", NoPreparation,
     [](CTeskraDoc& document, const fs::path&) {
         document.BackupSupportEntities();
         {
             // Each vertex alone fits; the step holds both.
             const ScopedFileCap wider(CModelFile::kMaxFileSize);
             EXPECT_TRUE(document.InsertSectionVertex(kOnFloor));
             EXPECT_TRUE(document.InsertSectionVertex(kOnFloorToo));
         }
         return document.RecordSectionChange("Add Vertex");
     }},
    {"Move Vertices", NoPreparation, [](CTeskraDoc& document, const fs::path&) { return MoveFirstVertex(document); }},
};

class SectionSizeRefusal : public DocumentTest
{
protected:
    std::unique_ptr<CTeskraDoc> OpenHorseshoe()
    {
        auto document = std::make_unique<CTeskraDoc>(host);
        EXPECT_TRUE(document->OnOpenDocument(ExampleModel(kHorseshoe)));
        return document;
    }
    // The sizes of the model the command makes where nothing limits it.
    SSizes SizesMadeBy(const SSectionCommand& command)
    {
        const auto document = OpenHorseshoe();
        command.prepare(*document);
        host.prompts.AnswerMessage(MessageAnswer::Yes);
        EXPECT_TRUE(command.run(*document, folder)) << "the command is taken without a cap";
        host.prompts = {};
        return SizesOf(*document);
    }
};

} // namespace

// The horseshoe with its bolt pattern, shotcrete, pressure and end bolts,
// the cap set to its undo record: every section command that would make it
// larger is refused with the size it would have, and leaves the model (its
// support too), its undo history and its modified flag as they were; the
// model still fits, so it saves and its steps are written.
TEST_F(SectionSizeRefusal, EverySectionCommandThatWouldPassTheCapIsRefused)
{
    for (const SSectionCommand& command : kSectionCommands) {
        SCOPED_TRACE(command.name);
        const SSizes made = SizesMadeBy(command);
        const auto document = OpenHorseshoe();
        command.prepare(*document);
        const std::string model = document->GetModelText();
        const std::string record = document->GetSnapshotText();
        const int steps = document->GetUndoManager().GetCurrentIndex();
        const bool modified = document->IsModified();
        const ScopedFileCap cap(record.size());
        ASSERT_GT(made.record, record.size()) << "the command makes the model larger";

        host.prompts.AnswerMessage(MessageAnswer::Yes);
        EXPECT_FALSE(command.run(*document, folder));
        const std::vector<std::string> messages = host.prompts.MessageTexts();
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.back(), RefusalFor(made)) << "after the question of a new outline, if asked";
        EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                                [](const std::string& text) { return text.starts_with("The change was not made"); }),
                  1);
        EXPECT_EQ(document->GetModelText(), model);
        EXPECT_EQ(document->GetSnapshotText(), record);
        EXPECT_EQ(document->GetUndoManager().GetCurrentIndex(), steps);
        EXPECT_EQ(document->IsModified(), modified);
        host.prompts = {};
    }
}

// The cap is the boundary, and the message names what would pass it: a
// change whose undo record is as large as the cap is taken; one byte less
// and only the record would pass it, so the message names the record and
// its size; with the cap below the file, it names the file and the file's
// size. The same for the Input Data roll-up's records as for the section.
TEST_F(SectionSizeRefusal, TheMessageNamesWhatWouldPassTheCapWithItsOwnSize)
{
    const auto lengthen_property = [](CTeskraDoc& document, const fs::path&) {
        const CModelContent& content = document.GetContent();
        CInputDataRecords records{content.project_settings, content.joint_properties, content.joint_sets,
                                  content.seismic};
        records.properties.GetProperty(0)->SetName(std::string(200, 'p'));
        for (int i = 0; i < records.joints.GetSize(); ++i)
            records.joints.GetJointSet(i)->SetJointPropertyName(std::string(200, 'p'));
        return document.ApplyInputData(records);
    };
    const SSectionCommand commands[] = {
        kSectionCommands[0],
        {"Input Data, a property's name lengthened", NoPreparation, lengthen_property},
    };
    for (const SSectionCommand& command : commands) {
        const SSizes made = SizesMadeBy(command);
        ASSERT_GT(made.record, made.file) << "the undo record holds more than the file";
        const struct {
            const char* name;
            std::size_t cap;
            const char* measured;  // nullptr: the change is taken
            std::size_t size;
        } rows[] = {
            {"the record as large as the cap", made.record, nullptr, 0},
            {"the record one byte past the cap", made.record - 1, "undo record", made.record},
            {"the file one byte past the cap", made.file - 1, "file", made.file},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(command.name) + ", " + row.name);
            const auto document = OpenHorseshoe();
            const std::string model = document->GetModelText();
            const ScopedFileCap cap(row.cap);
            const std::size_t shown = host.prompts.MessageTexts().size();
            EXPECT_EQ(command.run(*document, folder), row.measured == nullptr);
            if (row.measured == nullptr) {
                EXPECT_EQ(host.prompts.MessageTexts().size(), shown);
                EXPECT_EQ(SizesOf(*document).record, made.record);
                continue;
            }
            ASSERT_EQ(host.prompts.MessageTexts().size(), shown + 1);
            EXPECT_EQ(host.prompts.MessageTexts().back(), Refusal(row.measured, row.size));
            EXPECT_EQ(document->GetModelText(), model);
        }
    }
}

// A model already past the cap (a step too large to keep) may shrink by a
// section command, as by any other, and may not grow.
TEST_F(SectionSizeRefusal, AModelPastTheCapMayShrinkItsSectionAndNotGrowIt)
{
    const auto document = OpenHorseshoe();
    const ScopedFileCap cap(1000);
    document->GetOpeningSection()->SetVertexSelection(8, true, false);
    EXPECT_TRUE(document->DeleteSelectedVertices()) << "a vertex fewer is taken";
    EXPECT_EQ(SectionPoints(*document).size(), 14u);
    const std::string model = document->GetModelText();
    EXPECT_FALSE(MoveFirstVertex(*document)) << "longer coordinates are not";
    EXPECT_EQ(document->GetModelText(), model);
}

// A model like the report's, at the real cap: 1,970 joints of a property
// whose name is 32,767 characters long, 2.3 MB short of the cap. The section
// deleted, a DXF drawing of a circle of 100,000 vertices would take it past
// the cap: the import is refused, and the model stays as it was, within the
// cap, so that it saves and its undo steps are written.
TEST_F(SectionSizeRefusal, ACircleOf100000VerticesIsRefusedOnAModelNearTheRealCap)
{
    const auto document = OpenHorseshoe();
    document->DeleteOpeningSection();
    CModelContent& content = document->GetContent();
    const std::string longest(kMaxModelTextLength, 'n');
    content.joint_properties.GetProperty(0)->SetName(longest);
    content.joint_sets.SetSize(1970);
    for (int i = 0; i < content.joint_sets.GetSize(); ++i)
        content.joint_sets.GetJointSet(i)->SetJointPropertyName(longest);
    const std::string model = document->GetModelText();
    ASSERT_GT(model.size(), CModelFile::kMaxFileSize - (4u << 20)) << "a circle of 100,000 vertices takes 4.6 MB";
    const std::size_t record = document->MeasureUndoRecord();
    ASSERT_LT(record, CModelFile::kMaxFileSize);

    WriteText(folder / "circle.dxf", RingDxf(100000));
    EXPECT_FALSE(document->ImportOpeningSectionDxf(folder / "circle.dxf"));
    ASSERT_EQ(host.prompts.MessageTexts().size(), 1u);
    const std::string message = host.prompts.MessageTexts().back();
    EXPECT_EQ(message.rfind("The change was not made: the model's file would be ", 0), 0u) << message;
    EXPECT_FALSE(document->HasOpeningSection());
    EXPECT_EQ(document->GetModelText(), model);
    EXPECT_EQ(document->MeasureUndoRecord(), record);
}
