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
// as the example has them. The pressure keeps its place on the outline: it
// ended at vertex 0 of the section read, and still does, now on segment 14.
// Undo sets the two aside again.
TEST_F(LostVertexSupport, TheVertexGivenBackInTheCoordinateTableInstallsTheSupport)
{
    const auto document = OpenLost();
    CTraction pressure;
    ASSERT_TRUE(document->GetSupportPressures()->GetTraction(0, pressure));
    ASSERT_EQ(pressure.GetEndPoint(), CPoint2D(-2.5, 0));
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
    EXPECT_EQ(pressure.GetEndPoint(), CPoint2D(-2.5, 0));
    EXPECT_EQ(pressure.GetEndAnchor(), (CPerimeterAnchor{14, 1.0}));

    const std::string text = document->GetModelText();
    EXPECT_EQ(ShotcreteLayers(text), ShotcreteLayers(example));
    EXPECT_EQ(PerimeterPatterns(text), PerimeterPatterns(example));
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

} // namespace
