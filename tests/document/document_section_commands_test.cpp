#include <memory>

#include "document/dos_input_file.h"
#include "drawing/draw_polyline_entity.h"
#include "drawing/entity_codes.h"
#include "drawing/dxf/dxf_file.h"
#include "model/bolt_patterns_entity.h"
#include "model/end_bolt_patterns_entity.h"
#include "model/end_support_entities.h"
#include "model/opening_section_entity.h"
#include "model/shotcrete_layers_entity.h"
#include "model/spot_bolts_entity.h"
#include "model/support_pressure_entity.h"
#include "tests/document/document_fixture.h"
#include "tests/document/supported_model.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kHorseshoeExample = "tunnel_horseshoe_rock_bolts.tkx";

class SectionCommands : public DocumentTest
{
protected:
    std::unique_ptr<CTeskraDoc> Open(const char* example)
    {
        auto document = std::make_unique<CTeskraDoc>(host);
        EXPECT_TRUE(document->OnOpenDocument(ExampleModel(example)));
        return document;
    }
    // A document whose section is the given ring, committed as one step.
    std::unique_ptr<CTeskraDoc> WithSection(const CPoint2DArray& ring)
    {
        auto document = Open(kHorseshoeExample);
        COpeningSectionEntity& section = *document->GetOpeningSection();
        section.RemoveAllVertices();
        for (const CPoint2D& p : ring)
            section.AppendPoint(p.x, p.y);
        document->GetBoltPatterns()->DeleteAllPatterns();
        section.UpdateSupports();
        document->RecordUndoableAction("Test section");
        return document;
    }
    static CPoint2DArray Points(const CTeskraDoc& document)
    {
        CPoint2DArray points;
        document.GetOpeningSection()->GetPoints(points);
        return points;
    }
    std::vector<std::string> Messages() const { return host.prompts.MessageTexts(); }
};

TEST_F(SectionCommands, DeletingVerticesKeepsAtLeastThree)
{
    // Three vertices must stay: of the pentagon two may go, but three
    // selected would leave two.
    const CPoint2DArray pentagon = {{-2.5, 0}, {2.5, 0}, {2.5, 3.1}, {0, 4.3}, {-2.5, 3.1}};
    auto document = WithSection(pentagon);
    COpeningSectionEntity& section = *document->GetOpeningSection();
    for (int i : {0, 1, 2})
        section.SetVertexSelection(i, true, false);
    const int steps = document->GetUndoManager().GetEntryCount();
    EXPECT_FALSE(document->DeleteSelectedVertices());
    EXPECT_EQ(Messages().back(), "Number of remaining vertices must be 3 or more");
    EXPECT_EQ(Points(*document), pentagon);
    EXPECT_EQ(document->GetUndoManager().GetEntryCount(), steps);

    // Two of five may go: the floor corners, leaving the roof triangle.
    section.SetVertexSelection(2, false, false);
    EXPECT_TRUE(document->DeleteSelectedVertices());
    EXPECT_EQ(Points(*document), (CPoint2DArray{{2.5, 3.1}, {0, 4.3}, {-2.5, 3.1}}));
    EXPECT_EQ(document->GetUndoManager().GetActionName(true), "Delete Vertices");
}

TEST_F(SectionCommands, ADeletionThatWouldCrossLeavesSectionAndSupportAsTheyWere)
{
    // A 10 x 10 box with a deep notch down to (5, 1). Without its corner
    // (10, 0) the side from (0, 0) to (10, 10) runs through the notch: it
    // meets the notch's right edge at (5.5, 5.5) and its left at (4.6, 4.6).
    const CPoint2DArray notched = {{0, 0}, {10, 0}, {10, 10}, {6, 10}, {5, 1}, {4, 10}, {0, 10}};
    auto document = WithSection(notched);
    CBoltPattern pattern;
    pattern.SetStartPoint({2, 0});
    pattern.SetEndPoint({10, 5});
    pattern.SetInPlaneSpacing(1);
    pattern.SetBoltPropertyIndex(0);
    ASSERT_GE(document->GetBoltPatterns()->AddPattern(pattern), 0);
    const CBoltPattern before = *document->GetBoltPatterns()->GetPattern(0);
    const int steps = document->GetUndoManager().GetEntryCount();

    document->GetOpeningSection()->SetVertexSelection(1, true, false);
    EXPECT_FALSE(document->DeleteSelectedVertices());
    EXPECT_EQ(Messages().back(),
              "Cannot delete vertice(s) due to the following reason:\n  - Opening Section boundary cannot cross itself");
    EXPECT_EQ(Points(*document), notched);
    ASSERT_EQ(document->GetBoltPatterns()->GetPatternCount(), 1);
    ExpectSamePattern(*document->GetBoltPatterns()->GetPattern(0), before);
    EXPECT_EQ(document->GetUndoManager().GetEntryCount(), steps);
}

TEST_F(SectionCommands, DeleteOpeningSectionRemovesAllSupportAndUndoBringsItBack)
{
    auto document = Open(kHorseshoeExample);
    const CPoint2DArray section = Points(*document);
    const int patterns = document->GetBoltPatterns()->GetPatternCount();
    ASSERT_GT(patterns, 0);
    ASSERT_TRUE(document->GetEndBoltPattern()->GetInstalledFlag());

    document->DeleteOpeningSection();
    EXPECT_EQ(document->GetOpeningSection()->GetVertexCount(), 0);
    EXPECT_FALSE(document->GetOpeningSection()->IsVisible());
    EXPECT_EQ(document->GetBoltPatterns()->GetPatternCount(), 0);
    EXPECT_EQ(document->GetShotcreteLayers()->GetItemCount(), 0);
    EXPECT_EQ(document->GetSupportPressures()->GetItemCount(), 0);
    EXPECT_EQ(document->GetSpotBolts()->GetLastIndex(), -1);
    EXPECT_FALSE(document->GetEndBoltPattern()->GetInstalledFlag());
    EXPECT_TRUE(document->GetEndBoltPattern()->GetBolts().empty());
    EXPECT_EQ(document->GetEndShotcrete()->GetLayerCount(), 0);
    EXPECT_FALSE(document->GetEndSupportPressure()->IsApplied());
    EXPECT_EQ(document->GetUndoManager().GetActionName(true), "Delete Opening Section");

    document->OnEditUndo();
    EXPECT_EQ(Points(*document), section);
    EXPECT_EQ(document->GetBoltPatterns()->GetPatternCount(), patterns);
    EXPECT_TRUE(document->GetEndBoltPattern()->GetInstalledFlag());
}

TEST_F(SectionCommands, ADrawnSectionIsValidatedAndStoredCounterClockwise)
{
    auto document = Open(kHorseshoeExample);
    document->DeleteOpeningSection();
    CEnt_DrawPolyline& drawn = *document->GetDrawPolyline();
    const int steps = document->GetUndoManager().GetEntryCount();

    // A triangle whose third point repeats the first.
    drawn.RemoveAllVertices();
    for (const CPoint2D& p : CPoint2DArray{{0, 0}, {4, 0}, {0, 0}})
        drawn.AppendPoint(p.x, p.y);
    EXPECT_FALSE(document->AddOpeningSection());
    EXPECT_EQ(Messages().back(), "Cannot add opening section:\n  - Must have at least 3 non-duplicate vertices");
    EXPECT_EQ(document->GetOpeningSection()->GetVertexCount(), 0);
    EXPECT_EQ(document->GetUndoManager().GetEntryCount(), steps);

    // A 4 x 3 rectangle drawn clockwise.
    drawn.RemoveAllVertices();
    for (const CPoint2D& p : CPoint2DArray{{0, 0}, {0, 3}, {4, 3}, {4, 0}})
        drawn.AppendPoint(p.x, p.y);
    ASSERT_TRUE(document->AddOpeningSection());
    EXPECT_FALSE(document->GetOpeningSection()->IsClockwise());
    EXPECT_TRUE(document->GetOpeningSection()->IsVisible());
    // Shoelace area of the rectangle: 4 x 3.
    EXPECT_DOUBLE_EQ(document->GetOpeningSection()->GetArea(), 12.0);
    EXPECT_EQ(document->GetUndoManager().GetActionName(true), "Draw Opening Section");
}

TEST_F(SectionCommands, CancellingAVertexMoveRestoresSectionAndSupportWithoutAStep)
{
    auto document = Open(kHorseshoeExample);
    const CPoint2DArray section = Points(*document);
    const CBoltPattern first = *document->GetBoltPatterns()->GetPattern(0);
    const std::size_t end_bolts = document->GetEndBoltPattern()->GetBolts().size();
    const int steps = document->GetUndoManager().GetEntryCount();

    document->BackupSupportEntities();
    COpeningSectionEntity& live = *document->GetOpeningSection();
    live.SetVertexSelection(0, true, false);
    live.MoveSelectedVertices(-0.75, -0.5);
    live.UpdateSupports();
    document->GetEndBoltPattern()->ClearBolts();
    ASSERT_NE(Points(*document), section);

    document->RestoreSupportEntities();
    CPoint2DArray restored = Points(*document);
    EXPECT_EQ(restored, section);
    ExpectSamePattern(*document->GetBoltPatterns()->GetPattern(0), first);
    EXPECT_EQ(document->GetEndBoltPattern()->GetBolts().size(), end_bolts);
    EXPECT_EQ(document->GetUndoManager().GetEntryCount(), steps);
}

// A DXF section as a CAD drawing gives it: a closed rectangle on layer 0.
std::string RectangleDxf(double width, double height)
{
    return "  0\nSECTION\n  2\nENTITIES\n  0\nLWPOLYLINE\n  8\n0\n 90\n4\n 70\n1\n"
           " 10\n0\n 20\n0\n 10\n" + std::to_string(width) + "\n 20\n0\n 10\n" + std::to_string(width) +
           "\n 20\n" + std::to_string(height) + "\n 10\n0\n 20\n" + std::to_string(height) +
           "\n  0\nENDSEC\n  0\nEOF\n";
}

TEST_F(SectionCommands, ARefusedDxfImportLeavesSectionSupportAndHistory)
{
    auto document = Open(kHorseshoeExample);
    const CPoint2DArray section = Points(*document);
    const int patterns = document->GetBoltPatterns()->GetPatternCount();
    const int steps = document->GetUndoManager().GetEntryCount();
    struct Row {
        const char* name;
        std::string text;
    };
    const Row rows[] = {
        {"broken file", RectangleDxf(6, 5).substr(0, 70)},
        {"collinear section", "  0\nSECTION\n  2\nENTITIES\n  0\nLWPOLYLINE\n  8\nEXCAVATION\n 90\n3\n 70\n1\n"
                              " 10\n0\n 20\n0\n 10\n1\n 20\n0\n 10\n2\n 20\n0\n  0\nENDSEC\n  0\nEOF\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path path = folder / "import.dxf";
        WriteText(path, row.text);
        const std::size_t messages = Messages().size();
        EXPECT_FALSE(document->ImportOpeningSectionDxf(path));
        EXPECT_EQ(Messages().size(), messages + 1);
        EXPECT_EQ(Points(*document), section);
        EXPECT_EQ(document->GetBoltPatterns()->GetPatternCount(), patterns);
        EXPECT_EQ(document->GetUndoManager().GetEntryCount(), steps);
    }
    EXPECT_EQ(Messages().back(), "Cannot import opening section from dxf file:\n  - Area of the Opening Section must be greater than zero");
}

TEST_F(SectionCommands, AnImportedDxfSectionReplacesTheSectionAsOneStep)
{
    auto document = Open(kHorseshoeExample);
    const fs::path path = folder / "rectangle.dxf";
    WriteText(path, RectangleDxf(8, 6));
    host.prompts.AnswerFile(path.string());
    ASSERT_TRUE(document->ImportOpeningSectionDxf());
    EXPECT_EQ(host.prompts.records().front().file.default_extension, "dxf");
    EXPECT_EQ(host.prompts.records().front().file.title, "Import DXF");
    // The closed chain's repeated closing point is gone after validation.
    // The closing vertex went, so the ring starts at the rectangle's second corner.
    EXPECT_EQ(Points(*document), (CPoint2DArray{{8, 0}, {8, 6}, {0, 6}, {0, 0}}));
    EXPECT_EQ(document->GetUndoManager().GetActionName(true), "Import DXF");
    // The example's shotcrete runs from vertex 1 to 14 and its pressure
    // starts at vertex 2 and ends past vertex 3: the rectangle has segments
    // 0 to 3 only, so both go rather than hang on points that do not exist.
    EXPECT_EQ(document->GetShotcreteLayers()->GetLayerCount(), 0);
    EXPECT_EQ(document->GetSupportPressures()->GetTractionCount(), 0);
    EXPECT_TRUE(document->GetSpotBolts()->GetSpotBolts().empty());
    for (int i = 0; i < document->GetBoltPatterns()->GetPatternCount(); ++i)
        EXPECT_GT(document->GetBoltPatterns()->GetPattern(i)->GetBoltCount(), 0) << i;
    host.prompts.AnswerFile(std::nullopt);
    EXPECT_FALSE(document->ImportOpeningSectionDxf());
}

// A half circle of radius 5 over a floor line: the ARC entity in as many
// chords as the preference "DxfArcDisc" gives, so the section has one vertex
// more than chords (the floor adds none: its ends are the arc's). The floor
// line stops 1e-4 short of the arc's start: only a tolerance ("DxfEpsilon")
// that reaches over the gap closes the chain into a section.
TEST_F(SectionCommands, TheDxfImportTakesTheArcChordsAndTheToleranceOfThePreferences)
{
    const auto drawing = [](double floor_end) {
        return "  0\nSECTION\n  2\nENTITIES\n  0\nARC\n  8\n0\n 10\n0\n 20\n0\n 40\n5\n 50\n0\n 51\n180\n"
               "  0\nLINE\n  8\n0\n 10\n-5\n 20\n0\n 11\n" + std::to_string(floor_end) +
               "\n 21\n0\n  0\nENDSEC\n  0\nEOF\n";
    };
    const struct {
        const char* name;
        int arc_chords;
        double epsilon;
        double floor_end;
        int vertices;  // 0: no section
    } rows[] = {
        {"16 chords", 16, 1e-8, 5.0, 17},
        {"64 chords", 64, 1e-8, 5.0, 65},
        {"a gap wider than the tolerance", 16, 1e-8, 5.0001, 0},
        {"a gap within the tolerance", 16, 1e-3, 5.0001, 17},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto document = Open(kHorseshoeExample);
        const fs::path path = folder / "arch.dxf";
        WriteText(path, drawing(row.floor_end));
        host.dxf_read_settings = {row.arc_chords, row.epsilon};
        EXPECT_EQ(document->ImportOpeningSectionDxf(path), row.vertices > 0);
        if (row.vertices > 0) {
            EXPECT_EQ(document->GetOpeningSection()->GetVertexCount(), row.vertices);
        }
    }
    host.dxf_read_settings = {};
}

TEST_F(SectionCommands, TheDxfExportOffersTheModelNameAndWritesTheSection)
{
    auto document = Open(kHorseshoeExample);
    const fs::path model = folder / "tunnel.tkx";
    ASSERT_TRUE(document->OnSaveDocument(model));
    // The view marks what its drawing shows for the export (state 25).
    document->GetOpeningSection()->SetState(25);
    host.prompts.AnswerFile((folder / "drawing").string());
    ASSERT_TRUE(document->ExportDxf(nullptr));
    const auto& request = host.prompts.records().back().file;
    EXPECT_EQ(request.file_name, (folder / "tunnel.dxf").string());
    ASSERT_TRUE(fs::exists(folder / "drawing.dxf"));

    // The section comes back from the written drawing.
    CDxfTextStream stream;
    ASSERT_TRUE(stream.LoadFile(folder / "drawing.dxf"));
    CDxfFile reader(&stream, nullptr);
    CDxfChain chain;
    bool found = false;
    while (reader.ReadEntities(chain)) {
        if (chain.layer == "EXCAVATIONS" && chain.closed) {
            found = true;
            CPoint2DArray ring(chain.points.begin(), chain.points.end() - 1);
            // Sixteen significant digits: equal to within the last bit or two.
            const CPoint2DArray section = Points(*document);
            ASSERT_EQ(ring.size(), section.size());
            for (std::size_t i = 0; i < ring.size(); ++i) {
                EXPECT_NEAR(ring[i].x, section[i].x, 1e-14) << i;
                EXPECT_NEAR(ring[i].y, section[i].y, 1e-14) << i;
            }
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(SectionCommands, EndSupportAloneIsNamedWhenSavingAsDos)
{
    auto document = Open(kHorseshoeExample);
    document->GetBoltPatterns()->DeleteAllPatterns();
    document->GetShotcreteLayers()->DeleteAllLayers();
    document->GetSupportPressures()->DeleteAllTractions();
    document->GetSpotBolts()->SetSpotBolts({});
    document->GetEndBoltPattern()->ClearBolts();
    document->GetEndShotcrete()->RemoveAllLayers();
    document->GetEndSupportPressure()->SetApplied(true);
    ASSERT_TRUE(document->ExportDosFile(folder / "ends.tkx"));
    EXPECT_NE(Messages().back().find("\n\nSupport not supported\n review: "), std::string::npos);
}

TEST_F(SectionCommands, DosSaveAsWarnsKeepsTheDocumentAndReadsBack)
{
    auto document = Open(kHorseshoeExample);
    document->GetContent().project_settings.SetTrend(135);
    const fs::path path = folder / "dos.tkx";
    const std::string title = document->GetTitle();
    const bool modified = document->IsModified();
    ASSERT_TRUE(document->ExportDosFile(path));
    EXPECT_EQ(document->GetTitle(), title);
    EXPECT_EQ(document->IsModified(), modified);
    EXPECT_TRUE(document->GetPathName().empty() || document->GetPathName() != path);
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back().rfind("Warning!\nNot all features were supported in the DOS format.\n"
                                      "The following changes were made:\n\n\n",
                                      0),
              0u)
        << Messages().back();
    EXPECT_NE(Messages().back().find("\n\nSupport not supported\n review: "), std::string::npos);

    // Opening the file goes through the DOS reader: the file has no model header.
    auto reopened = std::make_unique<CTeskraDoc>(host);
    ASSERT_TRUE(reopened->OnOpenDocument(path));
    // Coordinates travel with six significant digits: within 5e-6 of their
    // magnitude (below 6 m here, so 3e-5 m).
    const CPoint2DArray original = Points(*document);
    const CPoint2DArray read = Points(*reopened);
    ASSERT_EQ(read.size(), original.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_NEAR(read[i].x, original[i].x, 3e-5) << i;
        EXPECT_NEAR(read[i].y, original[i].y, 3e-5) << i;
    }
    EXPECT_EQ(reopened->GetContent().project_settings.GetTrend(), 135.0);
    EXPECT_EQ(reopened->GetBoltPatterns()->GetPatternCount(), 0);

    EXPECT_FALSE(document->ExportDosFile(folder / "missing" / "dos.tkx"));
    EXPECT_EQ(Messages().back().rfind("Error when tring to write DOS format file", 0), 0u);
    EXPECT_NE(Messages().back().find("\"" + (folder / "missing").string() + "\""), std::string::npos)
        << "the message names the folder that is not there";
}

// The coordinate table on the horseshoe (a shotcrete layer, a pressure and a
// bolt pattern on it): rows as they were change nothing; a row beyond the
// model's limit is refused with the limit; a moved vertex moves as Move
// Vertices moves it, every support staying, in one step that Undo takes back.
TEST_F(SectionCommands, TheCoordinateTableMovesVerticesWithTheirSupport)
{
    auto document = Open(kHorseshoeExample);
    const CPoint2DArray before = Points(*document);
    ASSERT_GT(before.size(), 4U);
    const std::vector<CPoint2D> rows(before.begin(), before.end());
    const int steps = document->GetUndoManager().GetEntryCount();

    EXPECT_FALSE(document->SetOpeningSectionPoints(rows));
    EXPECT_EQ(document->GetUndoManager().GetEntryCount(), steps);

    std::vector<CPoint2D> far = rows;
    far[3].y = 372267;
    EXPECT_FALSE(document->SetOpeningSectionPoints(far));
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back(),
              "Cannot change opening section:\n  - Coordinates of the Opening Section must lie within [-100000,100000]");
    EXPECT_EQ(Points(*document), before);
    EXPECT_EQ(document->GetUndoManager().GetEntryCount(), steps);

    std::vector<CPoint2D> moved = rows;
    moved[3].x += 0.25;
    ASSERT_TRUE(document->SetOpeningSectionPoints(moved));
    EXPECT_EQ(Points(*document), CPoint2DArray(moved.begin(), moved.end()));
    EXPECT_EQ(document->GetShotcreteLayers()->GetLayerCount(), 1);
    EXPECT_EQ(document->GetSupportPressures()->GetTractionCount(), 1);
    EXPECT_EQ(document->GetBoltPatterns()->GetPatternCount(), 1);
    EXPECT_EQ(document->GetUndoManager().GetActionName(true), "Edit Opening Section");
    document->OnEditUndo();
    EXPECT_EQ(Points(*document), before);
}

// A table whose rows are more than vertices added or taken out (here a row
// taken out and another moved) would make a new outline, which keeps no spot
// bolt and no support off its segments: the user is asked first. No leaves
// the section, its support and the undo history as they were; Yes replaces
// the outline in one step that Undo takes back.
TEST_F(SectionCommands, ATableThatChangesTheVertexCountOtherwiseAsksBeforeTheOutlineIsReplaced)
{
    auto document = Open(kHorseshoeExample);
    const CPoint2DArray before = Points(*document);
    ASSERT_GT(before.size(), 4U);
    document->GetSpotBolts()->SetSpotBolts({CSpotBolt()});
    std::vector<CPoint2D> fewer(before.begin(), before.end());
    fewer.erase(fewer.begin() + 2);
    fewer[5].x += 0.25;
    const int steps = document->GetUndoManager().GetEntryCount();

    host.prompts.AnswerMessage(teskra::platform::MessageAnswer::No);
    EXPECT_FALSE(document->SetOpeningSectionPoints(fewer));
    ASSERT_EQ(Messages().size(), 1U);
    EXPECT_NE(Messages().back().find("every spot bolt"), std::string::npos);
    EXPECT_EQ(Points(*document), before);
    EXPECT_EQ(document->GetSpotBolts()->GetSpotBolts().size(), 1U);
    EXPECT_EQ(document->GetUndoManager().GetEntryCount(), steps);

    host.prompts.AnswerMessage(teskra::platform::MessageAnswer::Yes);
    ASSERT_TRUE(document->SetOpeningSectionPoints(fewer));
    EXPECT_EQ(Points(*document), CPoint2DArray(fewer.begin(), fewer.end()));
    EXPECT_TRUE(document->GetSpotBolts()->GetSpotBolts().empty());
    EXPECT_EQ(document->GetUndoManager().GetActionName(true), "Edit Opening Section");
    document->OnEditUndo();
    EXPECT_EQ(Points(*document), before);
    EXPECT_TRUE(host.prompts.AllAnswersUsed());
}

// The question gives the reason the rows make a new outline. On the square
// example (vertices counter-clockwise from (-3, 0)), the same square typed
// clockwise, or with a row repeated, keeps the count of vertices: it used to
// be told that the table changed that count. Each No leaves the section.
TEST_F(SectionCommands, TheNewOutlinesQuestionGivesItsReason)
{
    auto document = Open("tunnel_square_three_joints.tkx");
    const std::vector<CPoint2D> square = document->GetSectionPoints();
    ASSERT_EQ(square.size(), 4U);
    ASSERT_FALSE(document->GetOpeningSection()->IsClockwise());
    const std::vector<CPoint2D> clockwise(square.rbegin(), square.rend());
    std::vector<CPoint2D> repeated = square;
    repeated.insert(repeated.begin() + 2, square[1]);
    std::vector<CPoint2D> both = clockwise;
    both.insert(both.begin() + 1, clockwise[0]);
    std::vector<CPoint2D> fifth = square;
    fifth.insert(fifth.begin() + 1, CPoint2D((square[0].x + square[1].x) / 2, square[0].y - 1));
    fifth[3].x += 0.25;
    const std::string consequence = ", so the section gets a new outline, as an import gives one: every spot bolt "
                                    "and all support off the new outline are removed.\n\nReplace the outline?";
    const struct {
        const char* name;
        std::vector<CPoint2D> rows;
        std::string reason;
    } cases[] = {
        {"the square clockwise", clockwise,
         "The table's rows run clockwise, while the section keeps its vertices counter-clockwise"},
        {"a row repeated", repeated, "The table repeats a row, while the section keeps each vertex once"},
        {"clockwise with a row repeated", both,
         "The table's rows run clockwise and repeat a row, while the section keeps its vertices counter-clockwise "
         "and each of them once"},
        {"a vertex added and another moved", fifth, "The table changes the number of vertices"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        host.prompts.AnswerMessage(teskra::platform::MessageAnswer::No);
        EXPECT_FALSE(document->SetOpeningSectionPoints(row.rows));
        ASSERT_FALSE(Messages().empty());
        EXPECT_EQ(Messages().back(), row.reason + consequence);
        EXPECT_EQ(document->GetSectionPoints(), square);
    }
    EXPECT_TRUE(host.prompts.AllAnswersUsed());
}

// Rows only inserted, or only taken out, every other row as it was and in
// its place, do what Add Vertex and Delete Vertices do, without a question:
// the same section, the same support on it (its anchors following the new
// numbering), the spot bolt kept, one step. The commands themselves give the
// model to compare with: Add Vertex at (2.5, 1.5), the middle of the right
// wall (segment 1, where the shotcrete starts and a third of the way along
// which the bolt pattern starts), and Delete Vertices of vertices 5 and 10
// (inside every support's stretch).
struct RowEdit {
    const char* name;
    std::vector<CPoint2D> (*rows)(std::vector<CPoint2D> vertices);
    void (*command)(CTeskraDoc& document);
};

const RowEdit kRowEdits[] = {
    {"a row inserted",
     [](std::vector<CPoint2D> rows) {
         rows.insert(rows.begin() + 2, CPoint2D{2.5, 1.5});
         return rows;
     },
     [](CTeskraDoc& document) {
         bool found = false;
         ASSERT_TRUE(document.GetOpeningSection()->InsertVertexOnOutline(kOutlineInsert, 2.5, 1.5, nullptr, &found));
         document.RecordSectionChange("Add Vertex");
     }},
    {"two rows taken out",
     [](std::vector<CPoint2D> rows) {
         rows.erase(rows.begin() + 10);
         rows.erase(rows.begin() + 5);
         return rows;
     },
     [](CTeskraDoc& document) {
         COpeningSectionEntity& section = *document.GetOpeningSection();
         section.ClearVertexSelection();
         section.SetVertexSelection(5, true, false);
         section.SetVertexSelection(10, true, false);
         ASSERT_TRUE(document.DeleteSelectedVertices());
     }},
};

TEST_F(SectionCommands, RowsOnlyInsertedOrTakenOutActAsTheVertexCommands)
{
    for (const RowEdit& edit : kRowEdits) {
        SCOPED_TRACE(edit.name);
        auto by_command = Open(kHorseshoeExample);
        edit.command(*by_command);
        auto by_table = Open(kHorseshoeExample);
        by_table->GetSpotBolts()->SetSpotBolts({CSpotBolt()});
        const int steps = by_table->GetUndoManager().GetEntryCount();
        const std::size_t shown = Messages().size();
        ASSERT_TRUE(by_table->SetOpeningSectionPoints(edit.rows(by_table->GetSectionPoints())));
        EXPECT_EQ(Messages().size(), shown) << "no question";
        EXPECT_EQ(by_table->GetSpotBolts()->GetSpotBolts().size(), 1U);
        by_table->GetSpotBolts()->SetSpotBolts({});
        EXPECT_EQ(by_table->GetModelText(), by_command->GetModelText());
        EXPECT_EQ(by_table->GetShotcreteLayers()->GetLayerCount(), 1);
        EXPECT_EQ(by_table->GetSupportPressures()->GetTractionCount(), 1);
        EXPECT_EQ(by_table->GetBoltPatterns()->GetPatternCount(), 1);
        EXPECT_EQ(by_table->GetUndoManager().GetEntryCount(), steps + 1);
        EXPECT_EQ(by_table->GetUndoManager().GetActionName(true), "Edit Opening Section");
    }
}

// A row typed off the outline splits its segment as well: each end of the
// support on it stays between the same two vertices, at its share of the
// new path p-v-q. The right wall runs from p = (2.5, 0) to q = (2.5, 3); the
// row v = (3.5, 1.5) lies 1 m out from its middle, so p-v and v-q are
// equally long and v splits the path in halves. The pattern starting a third
// of the way up the wall then starts two thirds of the way from p to v, at
// (2.5 + 2/3, 1); the shotcrete starting at p stays there, and the pressure
// starting at vertex 2 (the top of the wall) starts at vertex 3, the same
// point. The ends on the last segment move up with it.
TEST_F(SectionCommands, ARowInsertedOffTheOutlineKeepsTheSupportOnItsSegments)
{
    auto document = Open(kHorseshoeExample);
    const CBoltPattern& pattern = *document->GetBoltPatterns()->GetPattern(0);
    ASSERT_EQ(pattern.GetStartAnchor().segment, 1);
    ASSERT_DOUBLE_EQ(pattern.GetStartAnchor().fraction, 1.0 / 3.0);
    const CPerimeterAnchor pattern_end = pattern.GetEndAnchor();
    std::vector<CPoint2D> rows = document->GetSectionPoints();
    rows.insert(rows.begin() + 2, CPoint2D{3.5, 1.5});
    ASSERT_TRUE(document->SetOpeningSectionPoints(rows));
    ASSERT_EQ(document->GetOpeningSection()->GetVertexCount(), 16);

    ASSERT_EQ(document->GetBoltPatterns()->GetPatternCount(), 1);
    const CBoltPattern& moved = *document->GetBoltPatterns()->GetPattern(0);
    EXPECT_EQ(moved.GetStartAnchor().segment, 1);
    EXPECT_DOUBLE_EQ(moved.GetStartAnchor().fraction, 2.0 / 3.0);
    EXPECT_NEAR(moved.GetStartPoint().x, 2.5 + 2.0 / 3.0, 1e-12);
    EXPECT_NEAR(moved.GetStartPoint().y, 1.0, 1e-12);
    EXPECT_EQ(moved.GetEndAnchor(), (CPerimeterAnchor{pattern_end.segment + 1, pattern_end.fraction}));
    CShotcreteLayer layer;
    ASSERT_TRUE(document->GetShotcreteLayers()->GetLayer(0, layer));
    EXPECT_EQ(layer.GetStartAnchor(), (CPerimeterAnchor{1, 0.0}));
    EXPECT_EQ(layer.GetEndAnchor().segment, 15);
    CTraction pressure;
    ASSERT_TRUE(document->GetSupportPressures()->GetTraction(0, pressure));
    EXPECT_EQ(pressure.GetStartAnchor(), (CPerimeterAnchor{3, 0.0}));
    EXPECT_EQ(pressure.GetStartPoint(), CPoint2D(2.5, 3.0));
}

}  // namespace
