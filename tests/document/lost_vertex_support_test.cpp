// The horseshoe example with the line of its last section vertex, (-2.5, 3),
// lost and its count made 14, as a damaged file holds it. The section read
// has segments 0 to 13; the shotcrete layer and the bolt pattern run from
// segment 1 to segment 14, which it lacks, while the pressure (segments 2 to
// 13) lies on it. Both used to be removed at the opening, so that a save
// wrote the model without them, and giving the vertex back in the
// Coordinate Table made a new outline that brought nothing back.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "document/support_set_aside.h"
#include "drawing/entity_codes.h"
#include "document/teskra_doc.h"
#include "model/bolt_patterns_entity.h"
#include "model/opening_section_entity.h"
#include "model/shotcrete_layers_entity.h"
#include "model/support_pressure_entity.h"
#include "tests/document/document_fixture.h"
#include "tests/document/model_text_sections.h"

namespace {

constexpr const char* kHorseshoe = "tunnel_horseshoe_rock_bolts.tkx";
const CPoint2D kLostVertex{-2.5, 3.0000000000000004};
using Edits = std::vector<std::pair<std::string, std::string>>;
// The vertex line lost, and the count with it.
const Edits kLoseTheLastVertex{{"  numvert: 15\r\n", "  numvert: 14\r\n"}, {"    -2.5, 3.0000000000000004\r\n", ""}};

// `text` with the first occurrence of each line replaced, in turn.
std::string Edited(std::string text, const Edits& edits)
{
    for (const auto& [from, to] : edits) {
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos)
            text.replace(at, from.size(), to);
    }
    return text;
}

// The section's rows in the Coordinate Table with the lost vertex given back
// as the last row, as the user types it in the first empty row.
std::vector<CPoint2D> RowsWithTheVertexGivenBack(const CTeskraDoc& document)
{
    std::vector<CPoint2D> rows = document.GetSectionPoints();
    rows.push_back(kLostVertex);
    return rows;
}

class LostVertexSupport : public DocumentTest {
protected:
    std::unique_ptr<CTeskraDoc> OpenLost(const Edits& more = {})
    {
        Edits edits = more;
        edits.insert(edits.end(), kLoseTheLastVertex.begin(), kLoseTheLastVertex.end());
        damaged = folder / "lost.tkx";
        WriteText(damaged, Edited(example, edits));
        auto document = std::make_unique<CTeskraDoc>(host);
        EXPECT_TRUE(document->OnOpenDocument(damaged));
        return document;
    }
    static int Layers(const CTeskraDoc& document) { return document.GetShotcreteLayers()->GetLayerCount(); }
    static int Pressures(const CTeskraDoc& document) { return document.GetSupportPressures()->GetTractionCount(); }
    static int Patterns(const CTeskraDoc& document) { return document.GetBoltPatterns()->GetPatternCount(); }
    std::vector<std::string> Messages() const { return host.prompts.MessageTexts(); }

    const std::string example = FileText(ExampleModel(kHorseshoe));
    std::filesystem::path damaged;
};

// The opening warns that the layer and the pattern are kept, with the
// segments they lie on and the section's last one; the section carries the
// pressure alone, and a save writes the three sections as the file holds
// them (the example's), as does a save of the reopened save.
TEST_F(LostVertexSupport, TheSupportPastTheLastSegmentIsKeptAndSavedAsTheFileHoldsIt)
{
    const auto document = OpenLost();
    ASSERT_EQ(document->GetOpeningSection()->GetVertexCount(), 14);
    ASSERT_EQ(Messages().size(), 1U);
    const std::string warning = Messages().back();
    for (const char* item : {kShotcreteLayerItem, kBoltPatternItem}) {
        const std::string note = std::string(item) +
                                 " 1: its ends lie on segments 1 and 14, and the opening section's last segment "
                                 "is 13; it is " +
                                 kSupportSetAside;
        EXPECT_NE(warning.find(note), std::string::npos) << warning;
    }
    EXPECT_EQ(warning.find("removed"), std::string::npos) << warning;
    EXPECT_EQ(Layers(*document), 0);
    EXPECT_EQ(Patterns(*document), 0);
    EXPECT_EQ(Pressures(*document), 1);

    ASSERT_TRUE(document->OnSaveDocument(folder / "saved.tkx"));
    const std::string saved = FileText(folder / "saved.tkx");
    for (const auto section : {ShotcreteLayers, SupportPressures, PerimeterPatterns})
        EXPECT_EQ(section(saved), section(example));

    CTeskraDoc reopened(host);
    ASSERT_TRUE(reopened.OnOpenDocument(folder / "saved.tkx"));
    ASSERT_EQ(Messages().size(), 2U);
    EXPECT_EQ(Messages().back(), warning);
    EXPECT_EQ(reopened.GetModelText(), document->GetModelText());
}

// One row given back in the Coordinate Table inserts the vertex as Add
// Vertex would, without the new outline's question: the layer and the
// pattern fit again and go in, told in one message, and a save writes them
// as the example has them. The pressure keeps its anchors: it ends at the
// end of segment 13, the file's side to the lost vertex, which it reached
// at vertex 0 of the section read and reaches at the vertex given back.
// It used to grow over the closing side given back, to segment 14.
// Undo sets the two aside again.
TEST_F(LostVertexSupport, TheVertexGivenBackInTheCoordinateTableInstallsTheSupport)
{
    const auto document = OpenLost();
    CTraction pressure;
    ASSERT_TRUE(document->GetSupportPressures()->GetTraction(0, pressure));
    ASSERT_EQ(pressure.GetEndPoint(), CPoint2D(-2.5, 0));
    ASSERT_EQ(pressure.GetEndAnchor(), (CPerimeterAnchor{13, 1.0}));
    const std::size_t shown = Messages().size();
    ASSERT_TRUE(document->SetOpeningSectionPoints(RowsWithTheVertexGivenBack(*document)));
    ASSERT_EQ(Messages().size(), shown + 1) << "one message, and no question";
    EXPECT_EQ(Messages().back(),
              "1 bolt pattern(s) kept aside from the model file were installed on the changed opening section\n"
              "1 shotcrete layer(s) kept aside from the model file were installed on the changed opening section");
    EXPECT_TRUE(host.prompts.AllAnswersUsed());
    EXPECT_EQ(Layers(*document), 1);
    EXPECT_EQ(Patterns(*document), 1);
    EXPECT_GT(document->GetBoltPatterns()->GetPattern(0)->GetBoltCount(), 0);
    ASSERT_TRUE(document->GetSupportPressures()->GetTraction(0, pressure));
    EXPECT_EQ(pressure.GetEndAnchor(), (CPerimeterAnchor{13, 1.0}));
    EXPECT_NEAR(pressure.GetEndPoint().x, kLostVertex.x, 1e-12);
    EXPECT_NEAR(pressure.GetEndPoint().y, kLostVertex.y, 1e-12);

    const std::string text = document->GetModelText();
    EXPECT_EQ(ShotcreteLayers(text), ShotcreteLayers(example));
    EXPECT_EQ(PerimeterPatterns(text), PerimeterPatterns(example));
    EXPECT_EQ(SupportPressures(text), SupportPressures(example));
    EXPECT_EQ(SectionOf(text, "geometry:", "    -2.5, 3.0000000000000004"),
              SectionOf(example, "geometry:", "    -2.5, 3.0000000000000004"));

    document->OnEditUndo();
    EXPECT_EQ(Layers(*document), 0);
    EXPECT_EQ(Patterns(*document), 0);
    EXPECT_EQ(ShotcreteLayers(document->GetModelText()), ShotcreteLayers(example));
    EXPECT_EQ(Messages().size(), shown + 1) << "undo reads the support aside silently";
}

// An anchor past the last segment keeps its segment whatever vertices come
// and go before it, while one on the section follows them: vertex 5 deleted
// (Delete Vertices) leaves 13 vertices and the kept items still on segments
// 1 and 14; the table then gives back both vertices, and the model is the
// example's again.
TEST_F(LostVertexSupport, AnAnchorPastTheLastSegmentKeepsItsSegmentThroughOtherEdits)
{
    const auto document = OpenLost();
    const std::vector<CPoint2D> read = document->GetSectionPoints();
    COpeningSectionEntity& section = *document->GetOpeningSection();
    section.ClearVertexSelection();
    section.SetVertexSelection(5, true, false);
    ASSERT_TRUE(document->DeleteSelectedVertices());
    ASSERT_EQ(section.GetVertexCount(), 13);
    EXPECT_EQ(Layers(*document), 0);
    EXPECT_EQ(ShotcreteLayers(document->GetModelText()), ShotcreteLayers(example));
    EXPECT_EQ(PerimeterPatterns(document->GetModelText()), PerimeterPatterns(example));

    std::vector<CPoint2D> rows = read;
    rows.push_back(kLostVertex);
    ASSERT_TRUE(document->SetOpeningSectionPoints(rows));
    EXPECT_EQ(Layers(*document), 1);
    EXPECT_EQ(Patterns(*document), 1);
    EXPECT_EQ(ShotcreteLayers(document->GetModelText()), ShotcreteLayers(example));
    EXPECT_EQ(PerimeterPatterns(document->GetModelText()), PerimeterPatterns(example));
}

// The kept layer names the file's second shotcrete property: that property
// stays in use (the dialog may not delete it), and when the unused first is
// deleted the layer follows the renumbering, kept aside and once installed.
TEST_F(LostVertexSupport, AKeptLayerKeepsItsShotcretePropertyInUse)
{
    const auto document = OpenLost({{"start shotcrete properties:\r\n  num: 1\r\n",
                                     "start shotcrete properties:\r\n  num: 2\r\n"},
                                    {"  end shotcrete 1:\r\n",
                                     "  end shotcrete 1:\r\n\r\n  start shotcrete 2:\r\n    name: Wet Mix\r\n"
                                     "    strength: 30\r\n    unit weight: 0.025\r\n    thickness: 50\r\n"
                                     "  end shotcrete 2:\r\n"},
                                    {"    property index: 0\r\n", "    property index: 1\r\n"}});
    ASSERT_EQ(document->GetContent().shotcrete_properties.GetSize(), 2);
    EXPECT_EQ(document->GetShotcretePropertyIndexTable(), (PropertyIndexTable{-1, 1}));

    CShotcretePropertyList kept = document->GetContent().shotcrete_properties;
    kept.RemoveAt(0);
    ASSERT_TRUE(document->CommitShotcreteProperties(kept, PropertyIndexTable{1}));
    EXPECT_NE(ShotcreteLayers(document->GetModelText()).find("property index: 0\n"), std::string::npos)
        << ShotcreteLayers(document->GetModelText());

    ASSERT_TRUE(document->SetOpeningSectionPoints(RowsWithTheVertexGivenBack(*document)));
    ASSERT_EQ(Layers(*document), 1);
    EXPECT_EQ(document->GetShotcreteLayers()->GetLayerProperty(0), 0);
    EXPECT_EQ(document->GetContent().shotcrete_properties.GetProperty(0)->GetName(), "Wet Mix");
}

// A pressure past the last segment is kept aside too, and goes in with the
// vertex given back, unless a pressure placed since covers its stretch:
// pressures never overlap, so it then stays aside, and a save writes both,
// the kept one at its place in the file's list.
struct PressureCase {
    const char* name;
    bool whole_perimeter_added;
    const char* told;  // the message's line about the pressure
    int pressures;     // on the section after the mend
};

TEST_F(LostVertexSupport, AKeptPressureGoesInWhereNoOtherCoversItsStretch)
{
    const PressureCase cases[] = {
        {"nothing placed since", false,
         "1 support pressure(s) kept aside from the model file were installed on the changed opening section", 1},
        {"a pressure on the whole perimeter placed since", true,
         "1 support pressure(s) still cannot be placed and stay kept aside", 1},
    };
    for (const PressureCase& row : cases) {
        SCOPED_TRACE(row.name);
        const auto document = OpenLost({{"    vertex end: 13\r\n", "    vertex end: 14\r\n"}});
        ASSERT_NE(Messages().back().find(std::string(kSupportPressureItem) + " 1: its ends lie on segments 2 and 14"),
                  std::string::npos)
            << Messages().back();
        ASSERT_EQ(Pressures(*document), 0);
        if (row.whole_perimeter_added) {
            ASSERT_TRUE(document->GetSupportPressures()->AddWholePerimeterTraction(0.2, true));
            document->RecordUndoableAction("Add pressure on perimeter");
        }
        ASSERT_TRUE(document->SetOpeningSectionPoints(RowsWithTheVertexGivenBack(*document)));
        EXPECT_NE(Messages().back().find(row.told), std::string::npos) << Messages().back();
        EXPECT_EQ(Pressures(*document), row.pressures);
        const std::string pressures = SupportPressures(document->GetModelText());
        if (!row.whole_perimeter_added) {
            EXPECT_EQ(pressures, SupportPressures(Edited(example, {{"    vertex end: 13\r\n", "    vertex end: 14\r\n"}})));
            continue;
        }
        EXPECT_NE(pressures.find("  num: 2\n"), std::string::npos) << pressures;
        const std::size_t kept = pressures.find("    pressure: 0.05\n");
        const std::size_t added = pressures.find("    pressure: 0.2\n");
        EXPECT_LT(kept, added) << "the kept pressure is the file's first";
        EXPECT_NE(added, std::string::npos) << pressures;
    }
}

// The example's layer run across the lost vertex, from the middle of
// segment 13 to the middle of segment 14, and a second pressure on segment
// 14, beyond the example's own (segments 2 to 13, ending at that vertex).
const Edits kAcrossTheLostVertex{
    {"    property index: 0\r\n    vertex start: 1\r\n    vertex end: 14\r\n    distance start: 0\r\n"
     "    distance end: 1\r\n",
     "    property index: 0\r\n    vertex start: 13\r\n    vertex end: 14\r\n    distance start: 0.5\r\n"
     "    distance end: 0.5\r\n"},
    {"start installed tractions:\r\n  num: 1\r\n", "start installed tractions:\r\n  num: 2\r\n"},
    {"  end traction 1:\r\n",
     "  end traction 1:\r\n\r\n  start traction 2:\r\n    pressure: 0.2\r\n    passive: no\r\n"
     "    vertex start: 14\r\n    vertex end: 14\r\n    distance start: 0.25\r\n    distance end: 0.75\r\n"
     "  end traction 2:\r\n"},
};

// Every installed support section of a model text, by name.
std::vector<std::pair<std::string, std::string>> InstalledSupport(const std::string& text)
{
    return {{"shotcrete layers", ShotcreteLayers(text)},
            {"pressures", SupportPressures(text)},
            {"bolt patterns", PerimeterPatterns(text)},
            {"end bolt pattern", EndPattern(text)},
            {"end shotcrete", SectionOf(text, "installed shotcrete at ends:", "end installed shotcrete at ends:")},
            {"end pressure", SectionOf(text, "installed pressure at ends:", "end installed pressure at ends:")}};
}

bool GiveBackInTheCoordinateTable(CTeskraDoc& document)
{
    return document.SetOpeningSectionPoints(RowsWithTheVertexGivenBack(document));
}

// Add Vertices clicked at the middle of the closing side appends the vertex
// there; Move Vertices then takes it to where the file had it.
bool GiveBackByAddVertices(CTeskraDoc& document)
{
    COpeningSectionEntity& section = *document.GetOpeningSection();
    const CPoint2D from = section.GetVertexPoint(section.GetLastIndex());
    const CPoint2D to = section.GetVertexPoint(0);
    bool found = false;
    if (!section.InsertVertexOnOutline(kOutlineInsert, (from.x + to.x) / 2, (from.y + to.y) / 2, nullptr, &found))
        return false;
    EXPECT_EQ(section.GetVertexCount(), 15) << "appended after the last vertex";
    document.RecordSectionChange("Add Vertex");
    section.ClearVertexSelection();
    section.SetVertexSelection(14, true, false);
    document.BeginVertexMove(section.GetVertexPoint(14));
    document.MoveSelectedVerticesTo(kLostVertex);
    std::string reason;
    return document.CommitVertexMove(reason);
}

struct GiveBackCase {
    const char* name;
    bool (*give_back)(CTeskraDoc&);
    int steps;  // the undo steps the mend records
    bool undo_and_redo;
};

// While the layer and the second pressure lie past the section's last
// segment, that segment (13) is the file's side to the lost vertex: the
// vertex given back at the end keeps every anchor on it, so the layer, the
// pattern and the second pressure go in as the file holds them and the
// example's pressure keeps its end at the vertex. Every installed support
// section then saves as the undamaged file's save has it, after Undo (the
// kept items written back) and Redo of the mend alike, and reopened. The
// appended vertex used to split segment 13: the layer became a strip on
// segment 14, the pressure grew over it and the second stayed aside.
TEST_F(LostVertexSupport, TheVertexGivenBackRestoresTheSupportAsTheFileHoldsIt)
{
    CTeskraDoc undamaged(host);
    WriteText(folder / "undamaged.tkx", Edited(example, kAcrossTheLostVertex));
    ASSERT_TRUE(undamaged.OnOpenDocument(folder / "undamaged.tkx"));
    ASSERT_TRUE(Messages().empty()) << Messages().back();
    ASSERT_TRUE(undamaged.OnSaveDocument(folder / "undamaged saved.tkx"));
    const auto expected = InstalledSupport(FileText(folder / "undamaged saved.tkx"));

    const GiveBackCase cases[] = {
        {"a row at the end of the Coordinate Table", GiveBackInTheCoordinateTable, 1, false},
        {"the Coordinate Table, Undo and Redo", GiveBackInTheCoordinateTable, 1, true},
        {"Add Vertices at the end", GiveBackByAddVertices, 2, false},
        {"Add Vertices, Undo and Redo", GiveBackByAddVertices, 2, true},
    };
    for (const GiveBackCase& row : cases) {
        SCOPED_TRACE(row.name);
        const auto document = OpenLost(kAcrossTheLostVertex);
        const std::string warning = Messages().back();
        for (const char* note : {"shotcrete layer 1: its ends lie on segments 13 and 14",
                                 "support pressure 2: its ends lie on segments 14 and 14"})
            EXPECT_NE(warning.find(note), std::string::npos) << warning;
        EXPECT_EQ(InstalledSupport(document->GetModelText()), expected) << "kept aside as the file holds it";
        const std::size_t shown = Messages().size();
        ASSERT_TRUE(row.give_back(*document));
        ASSERT_EQ(Messages().size(), shown + 1);
        EXPECT_EQ(Messages().back(),
                  "1 bolt pattern(s) kept aside from the model file were installed on the changed opening section\n"
                  "1 shotcrete layer(s) kept aside from the model file were installed on the changed opening "
                  "section\n"
                  "1 support pressure(s) kept aside from the model file were installed on the changed opening "
                  "section");
        if (row.undo_and_redo) {
            for (int step = 0; step < row.steps; ++step)
                document->OnEditUndo();
            EXPECT_EQ(document->GetOpeningSection()->GetVertexCount(), 14);
            EXPECT_EQ(Layers(*document), 0);
            EXPECT_EQ(Pressures(*document), 1);
            EXPECT_EQ(InstalledSupport(document->GetModelText()), expected) << "after Undo";
            for (int step = 0; step < row.steps; ++step)
                document->OnEditRedo();
        }
        EXPECT_EQ(document->GetOpeningSection()->GetVertexCount(), 15);
        EXPECT_EQ(Layers(*document), 1);
        EXPECT_EQ(Pressures(*document), 2);
        EXPECT_EQ(Patterns(*document), 1);
        ASSERT_TRUE(document->OnSaveDocument(folder / "mended.tkx"));
        EXPECT_EQ(InstalledSupport(FileText(folder / "mended.tkx")), expected);

        const std::size_t before_reopening = Messages().size();
        CTeskraDoc reopened(host);
        ASSERT_TRUE(reopened.OnOpenDocument(folder / "mended.tkx"));
        EXPECT_EQ(Messages().size(), before_reopening) << "the mended model opens without a warning";
        EXPECT_EQ(Layers(reopened), 1);
        EXPECT_EQ(Pressures(reopened), 2);
    }
}

// Once nothing lies past the last segment, a vertex appended after the last
// one splits the closing side as on any section: at the middle of the
// closing side, it takes the second pressure (0.25 to 0.75 of that side) to
// run from the middle of the side's first part to the middle of its second,
// on the undamaged model and on the mended one alike.
TEST_F(LostVertexSupport, OnceNothingLiesPastTheLastSegmentAnAppendedVertexSplitsIt)
{
    CTeskraDoc undamaged(host);
    WriteText(folder / "undamaged.tkx", Edited(example, kAcrossTheLostVertex));
    ASSERT_TRUE(undamaged.OnOpenDocument(folder / "undamaged.tkx"));
    const auto mended = OpenLost(kAcrossTheLostVertex);
    ASSERT_TRUE(GiveBackInTheCoordinateTable(*mended));
    for (CTeskraDoc* document : {&undamaged, mended.get()}) {
        SCOPED_TRACE(document == &undamaged ? "undamaged" : "mended");
        std::vector<CPoint2D> rows = document->GetSectionPoints();
        ASSERT_EQ(rows.size(), 15U);
        rows.emplace_back((rows[14].x + rows[0].x) / 2, (rows[14].y + rows[0].y) / 2);
        ASSERT_TRUE(document->SetOpeningSectionPoints(rows));
        CTraction second;
        ASSERT_TRUE(document->GetSupportPressures()->GetTraction(1, second));
        EXPECT_EQ(second.GetStartAnchor().segment, 14);
        EXPECT_NEAR(second.GetStartAnchor().fraction, 0.5, 1e-12);
        EXPECT_EQ(second.GetEndAnchor().segment, 15);
        EXPECT_NEAR(second.GetEndAnchor().fraction, 0.5, 1e-12);
    }
}

// The example with its shotcrete layer on segment 13 alone, from 0.2 to 0.8
// of it, and no bolt pattern; its pressure runs from segment 2 to the end of
// segment 13, at the last vertex. The file then loses its last two vertex
// lines: the section read has segments 0 to 12, and the layer and the
// pressure, past segment 12, are kept aside.
const Edits kLayerOnSegment13{
    {"    vertex start: 1\r\n    vertex end: 14\r\n    distance start: 0\r\n    distance end: 1\r\n  end layer 1:",
     "    vertex start: 13\r\n    vertex end: 13\r\n    distance start: 0.2\r\n    distance end: 0.8\r\n"
     "  end layer 1:"},
    {"start installed bolt patterns:\r\n  num: 1\r\n", "start installed bolt patterns:\r\n  num: 0\r\n"}};
const CPoint2D kFirstLostVertex{-2.4148145657226703, 3.6470476127563023};
const Edits kLoseTheLastTwoVertices{{"  numvert: 15\r\n", "  numvert: 13\r\n"},
                                    {"    -2.4148145657226703, 3.6470476127563023\r\n", ""},
                                    {"    -2.5, 3.0000000000000004\r\n", ""}};

// `text` without the first block from `header` to the line `end` and the
// empty line after it.
std::string WithoutBlock(std::string text, const std::string& header, const std::string& end)
{
    const std::size_t from = text.find(header);
    const std::size_t to = text.find(end + "\r\n\r\n", from);
    EXPECT_NE(to, std::string::npos) << header;
    if (to != std::string::npos)
        text.erase(from, to + end.size() + 4 - from);
    return text;
}

std::string LayerOnSegment13(const std::string& example)
{
    return WithoutBlock(Edited(example, kLayerOnSegment13), "  start pattern 1:\r\n", "  end pattern 1:");
}

// Both lost vertices given back as two rows appended in one Coordinate
// Table edit.
bool GiveBothBackInOneTableEdit(CTeskraDoc& document)
{
    std::vector<CPoint2D> rows = document.GetSectionPoints();
    rows.push_back(kFirstLostVertex);
    rows.push_back(kLostVertex);
    return document.SetOpeningSectionPoints(rows);
}

// Add Vertices, one vertex at a time: each clicked at the middle of the
// closing side and moved by Move Vertices to where the file had it.
bool GiveBothBackByAddVertices(CTeskraDoc& document)
{
    COpeningSectionEntity& section = *document.GetOpeningSection();
    for (const CPoint2D& lost : {kFirstLostVertex, kLostVertex}) {
        const CPoint2D from = section.GetVertexPoint(section.GetLastIndex());
        const CPoint2D to = section.GetVertexPoint(0);
        bool found = false;
        if (!section.InsertVertexOnOutline(kOutlineInsert, (from.x + to.x) / 2, (from.y + to.y) / 2, nullptr, &found))
            return false;
        document.RecordSectionChange("Add Vertex");
        section.ClearVertexSelection();
        section.SetVertexSelection(section.GetLastIndex(), true, false);
        document.BeginVertexMove(section.GetVertexPoint(section.GetLastIndex()));
        document.MoveSelectedVerticesTo(lost);
        std::string reason;
        if (!document.CommitVertexMove(reason))
            return false;
    }
    return true;
}

struct TwoVerticesCase {
    const char* name;
    bool (*give_back)(CTeskraDoc&);
    CPerimeterAnchor layer_start;
    CPerimeterAnchor layer_end;
    bool as_the_file_holds_it;
};

// Two rows appended in one table edit give back both vertices the file lost
// after segment 12: the kept layer names segment 13, so both rows end the
// last segment, and the layer and the pressure go back as the file holds
// them. The second row used to split the new closing side, since nothing
// lay past segment 13 any more: the layer went onto segment 14 (0.026 to
// 0.756) and the pressure grew over that side, while the message said the
// kept layer was installed. Add Vertices gives one vertex at a time, which
// does not say how many follow: its second vertex still splits the closing
// side, at the middle where it was clicked (the layer then runs from 0.4 of
// segment 13 to 0.6 of segment 14).
TEST_F(LostVertexSupport, RowsAppendedInOneTableEditGiveBackEveryLostVertex)
{
    WriteText(folder / "undamaged.tkx", LayerOnSegment13(example));
    CTeskraDoc undamaged(host);
    ASSERT_TRUE(undamaged.OnOpenDocument(folder / "undamaged.tkx"));
    ASSERT_TRUE(Messages().empty()) << Messages().back();
    ASSERT_TRUE(undamaged.OnSaveDocument(folder / "undamaged saved.tkx"));
    const auto expected = InstalledSupport(FileText(folder / "undamaged saved.tkx"));

    const TwoVerticesCase cases[] = {
        {"two rows in one Coordinate Table edit", GiveBothBackInOneTableEdit, {13, 0.2}, {13, 0.8}, true},
        {"Add Vertices twice", GiveBothBackByAddVertices, {13, 0.4}, {14, 0.6}, false},
    };
    for (const TwoVerticesCase& row : cases) {
        SCOPED_TRACE(row.name);
        WriteText(folder / "lost two.tkx", Edited(LayerOnSegment13(example), kLoseTheLastTwoVertices));
        CTeskraDoc document(host);
        ASSERT_TRUE(document.OnOpenDocument(folder / "lost two.tkx"));
        ASSERT_EQ(document.GetOpeningSection()->GetVertexCount(), 13);
        for (const char* note : {"shotcrete layer 1: its ends lie on segments 13 and 13",
                                 "support pressure 1: its ends lie on segments 2 and 13"})
            EXPECT_NE(Messages().back().find(note), std::string::npos) << Messages().back();
        ASSERT_TRUE(row.give_back(document));
        ASSERT_EQ(document.GetOpeningSection()->GetVertexCount(), 15);
        ASSERT_EQ(Layers(document), 1);
        const CShotcreteLayer& layer = document.GetShotcreteLayers()->GetItems()[0];
        EXPECT_EQ(layer.GetStartAnchor().segment, row.layer_start.segment);
        EXPECT_NEAR(layer.GetStartAnchor().fraction, row.layer_start.fraction, 1e-12);
        EXPECT_EQ(layer.GetEndAnchor().segment, row.layer_end.segment);
        EXPECT_NEAR(layer.GetEndAnchor().fraction, row.layer_end.fraction, 1e-12);
        if (!row.as_the_file_holds_it)
            continue;
        EXPECT_EQ(Messages().back(),
                  "1 shotcrete layer(s) kept aside from the model file were installed on the changed opening "
                  "section\n"
                  "1 support pressure(s) kept aside from the model file were installed on the changed opening "
                  "section");
        ASSERT_TRUE(document.OnSaveDocument(folder / "mended.tkx"));
        EXPECT_EQ(InstalledSupport(FileText(folder / "mended.tkx")), expected);
    }
}

} // namespace
