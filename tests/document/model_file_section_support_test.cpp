/*
 * Reads and writes the parts of a model file that live in linked objects: the opening section, and
 * the bolt patterns, shotcrete layers, pressures and end pattern placed on it. The tests link a
 * document to a CModelFile, read a text, then check the objects, the warning and
 * m_content.set_aside together. An item anchored to a segment beyond the present section is kept
 * aside for the next save, one on a segment that no section can have is removed, and a bad value
 * inside a sound item is replaced. Anchors count segments from 0, while the warnings count items
 * and vertices from 1.
 */
#include <gtest/gtest.h>

#include "document/model_values.h"
#include "document/support_set_aside.h"
#include "tests/document/model_file_fixtures.h"
#include "model/shotcrete_layers_entity.h"
#include "model/support_pressure_entity.h"
#include "tests/document/supported_model.h"

namespace {

// Links only the section and its bolt patterns. The file works on the document's own objects, so a
// read changes them directly and the document has to stay alive while the file is in use.
void LinkTo(CModelFile& file, SectionDocument& document)
{
    file.m_links.opening_section = document.section;
    file.m_links.bolt_patterns = document.patterns;
}

TEST(ModelFileSectionSupport, OpeningSectionAndBoltPatternsReadBackEqual)
{
    SectionDocument saved;
    // A new SectionDocument already holds a section, which has to go before the pentagon's
    // vertices are appended.
    saved.section->RemoveAllVertices();
    for (const CPoint2D& p : CPoint2DArray{{-2.5, 0}, {2.5, 0}, {2.5, 3.1}, {0, 4.3}, {-2.5, 3.1}})
        saved.section->AppendPoint(p.x, p.y);
    // AddPattern gives back the new pattern's index, and the code below relies on the radial
    // pattern being number 1.
    ASSERT_EQ(saved.AddPattern({-1, 0}, {1, 0}, 0.75), 0);
    ASSERT_EQ(saved.AddPattern({2.5, 1}, {0, 4.3}, 1.1), 1);
    // The second pattern gets settings of its own, so that a key which is dropped or swapped with
    // another shows in the comparison.
    CBoltPattern& radial = *saved.patterns->GetPattern(1);
    radial.SetOrientation(kBoltRadialFromDrillPoint);
    radial.SetDrillPoint({0.1, 1.7});
    radial.SetBoltLength(3.5);
    radial.SetOutOfPlaneSpacing(1.3);
    radial.SetOutOfPlaneOffset(0.2);
    radial.SetBoltPropertyIndex(2);
    // Brings the patterns in line with the section after the settings were changed directly,
    // before they are written and compared.
    saved.patterns->UpdatePatternsToSection(false);

    CModelFile out;
    FillEveryInput(out.m_content);
    LinkTo(out, saved);
    const std::string text = out.WriteText("3.009");

    SectionDocument loaded;
    CModelFile in;
    LinkTo(in, loaded);
    ASSERT_TRUE(in.ReadText(text)) << in.GetErrorMessage();
    EXPECT_EQ(in.GetWarningMessage(), "");
    ASSERT_EQ(loaded.section->GetVertexCount(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(loaded.section->GetVertexPoint(i), saved.section->GetVertexPoint(i));
    EXPECT_TRUE(loaded.section->IsVisible());
    ASSERT_EQ(loaded.patterns->GetPatternCount(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ExpectSamePattern(*saved.patterns->GetPattern(i), *loaded.patterns->GetPattern(i));
    }
    // Joins the content and the objects that were just read into a third file object. Its text
    // must equal the first one, so a read followed by a save changes nothing.
    CModelFile again;
    again.m_content = in.m_content;
    LinkTo(again, loaded);
    EXPECT_EQ(again.WriteText("3.009"), text);
}

// One damaged pattern block and the outcome expected of it. The warning is only a part of the full
// text, since a read can give more than one note.
struct SDamagedSupportCase
{
    const char* name;
    std::string body;
    const char* warning;
    int patterns;  // left after the read
    int kept;      // kept aside, for a save to write back
};

TEST(ModelFileSectionSupport, DamagedPatternsAreRepairedOrDropped)
{
    // A square of four vertices, so its segments are 0 to 3.
    const std::string geometry = ModelLines({"", "geometry:", "  numvert: 4", "    0, 0", "    4, 0", "    4, 4",
                                             "    0, 4"});
    // Builds a block with one sound pattern and puts the extra line after the sound values. When a
    // key is given twice the later value wins, so "vertex end: 9" overrides the "vertex end: 0"
    // above it, and each row damages a single value.
    const auto pattern = [](const char* extra) {
        return ModelLines({"", "start installed bolt patterns:", "  num: 1", "", "  start pattern 1:",
                           "    bolt property: 0", "    vertex start: 0", "    vertex end: 0",
                           "    distance start: 0.25", "    distance end: 0.75", extra, "  end pattern 1:", "",
                           "end installed bolt patterns:"});
    };
    // The last two numbers tell the outcomes apart: 0, 1 is kept aside, 0, 0 is removed and 1, 0
    // is repaired in place. Segment 9 could exist in a larger section, so that pattern is kept; -2
    // and 1048576 could not. The geometry follows the pattern in these texts, so the ends can be
    // judged only once both have been read.
    const SDamagedSupportCase cases[] = {
        {"a segment past the section's last", pattern("    vertex end: 9") + geometry,
         "bolt pattern 1: its ends lie on segments 0 and 9, and the opening section's last segment is 3; it is kept "
         "as the file holds it",
         0, 1},
        {"a negative segment", pattern("    vertex end: -2") + geometry,
         "its ends lie on segments 0 and -2, which the opening section does not have; the pattern was removed", 0, 0},
        {"a segment past the most vertices a section holds", pattern("    vertex end: 1048576") + geometry,
         "the pattern was removed", 0, 0},
        {"a bolt property out of range", pattern("    bolt property: 9") + geometry, "there is no bolt property 9", 1, 0},
        {"a 10^9 spacing", pattern("    spacing in plane: 1e9") + geometry, "the spacing in plane 1e+09 was replaced by 1", 1, 0},
        {"a negative spacing", pattern("    spacing out of plane: -1") + geometry, "the spacing out of plane -1 was replaced", 1, 0},
        {"a zero bolt length", pattern("    bolt length: 0") + geometry, "the bolt length 0 was replaced by 2", 1, 0},
        {"a 10^9 bolt length", pattern("    bolt length: 1e9") + geometry, "the bolt length 1e+09 was replaced", 1, 0},
        {"patterns without a section", pattern(""), "and the opening section has none; it is kept", 0, 1},
    };
    for (const SDamagedSupportCase& row : cases) {
        SCOPED_TRACE(row.name);
        SectionDocument document;
        // The row without geometry needs an empty section. The one a new document starts with
        // would give segment 0 a place, and the pattern would be accepted.
        if (row.body.find("geometry") == std::string::npos)
            document.section->RemoveAllVertices();
        CModelFile file;
        LinkTo(file, document);
        // Damage to a pattern does not fail the read: each row opens, and the damage is reported
        // through the warning alone.
        ASSERT_TRUE(file.ReadText(kModelHeader + row.body)) << file.GetErrorMessage();
        EXPECT_NE(file.GetWarningMessage().find(row.warning), std::string::npos) << file.GetWarningMessage();
        EXPECT_EQ(document.patterns->GetPatternCount(), row.patterns);
        EXPECT_EQ(static_cast<int>(file.m_content.set_aside.bolt_patterns.size()), row.kept);
    }
}

TEST(ModelFileSectionSupport, GeometryRules)
{
    // One document serves all the linked reads below, so each of them also shows that the vertices
    // of the read before are replaced and not added to.
    SectionDocument document;
    CModelFile file;
    LinkTo(file, document);
    // A count of 0 is valid: it empties the section that the document started with and hides it.
    ASSERT_TRUE(file.ReadText(kModelHeader + ModelLines({"", "geometry:", "  numvert: 0"})));
    EXPECT_EQ(document.section->GetVertexCount(), 0);
    EXPECT_FALSE(document.section->IsVisible());

    EXPECT_FALSE(file.ReadText(kModelHeader + ModelLines({"", "geometry:", "  numvert: 3", "    0, 0", "    1;0",
                                                          "    1, 1"})));
    EXPECT_EQ(file.GetErrorMessage(),
              std::string(CModelFile::kMessageDamaged) +
                  "\nline 7: vertex 2 of the opening section \"1;0\" does not hold two numbers");
    // A failed read does not put the old section back: the vertex read before the faulty line
    // stays in the linked section.
    EXPECT_EQ(document.section->GetVertexCount(), 1);

    // An announced count beyond the file reads what is there and says so.
    ASSERT_TRUE(file.ReadText(kModelHeader + ModelLines({"", "geometry:", "  numvert: 900000000", "    0, 0"})));
    EXPECT_NE(file.GetWarningMessage().find("geometry: 900000000 items announced"), std::string::npos);
    EXPECT_EQ(document.section->GetVertexCount(), 1);

    // Without a link to a section the geometry is passed over unread, so even a line that is no
    // vertex does not fail the read.
    CModelFile unlinked;
    ASSERT_TRUE(unlinked.ReadText(kModelHeader + ModelLines({"", "geometry:", "  numvert: 2", "  x"})));
}

// A vertex line with anything after its two numbers ("2,5; 3", decimal
// commas from a spreadsheet) read silently as the vertex (2, 5). It still
// reads so, as the format always has, and the warning names the line and
// what was read; a line of fewer than two numbers still fails the read,
// and the message names that line. Blanks after the numbers are layout.
TEST(ModelFileSectionSupport, AVertexLineWithTextAfterItsNumbersIsNamed)
{
    struct Row {
        const char* name;
        const char* vertex;
        CPoint2D read;
        const char* warning;  // empty: none
    };
    const Row rows[] = {
        {"decimal commas", "    2,5; 3", {2, 5},
         "line 8: vertex 3 of the opening section \"2,5; 3\" was read as 2, 5"},
        {"a third number", "    4, 4, 9", {4, 4},
         "line 8: vertex 3 of the opening section \"4, 4, 9\" was read as 4, 4"},
        {"a word after the numbers", "    4,4 m", {4, 4}, "\"4,4 m\" was read as 4, 4"},
        {"blanks after the numbers", "    4, 4   ", {4, 4}, ""},
        {"no blank after the comma", "    4,4", {4, 4}, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SectionDocument document;
        CModelFile file;
        LinkTo(file, document);
        ASSERT_TRUE(file.ReadText(kModelHeader + ModelLines({"", "geometry:", "  numvert: 4", "    0, 0", "    4, 0",
                                                             row.vertex, "    0, 4"})))
            << file.GetErrorMessage();
        const std::string warning = file.GetReadWarning();
        // An empty expectation needs its own comparison, because find("") succeeds in any text and
        // would let an unwanted warning pass.
        if (*row.warning == '\0')
            EXPECT_EQ(warning, "");
        else
            EXPECT_NE(warning.find(row.warning), std::string::npos) << warning;
        // Four vertices show that the line after the odd one was still read as a vertex.
        ASSERT_EQ(document.section->GetVertexCount(), 4);
        EXPECT_EQ(document.section->GetVertexPoint(2), row.read);
    }
}

// A vertex 372 km out (y = 372267, from a damaged file) used to open
// without a word and give the roof wedge a weight of 1e13 MN. The vertex is
// kept as it stands, so the model opens and the Coordinate Table can mend it,
// and the warning names its line and value, in a model file and in an undo
// snapshot alike; a vertex at the limit is no repair.
TEST(ModelFileSectionSupport, AVertexBeyondTheLengthLimitIsKeptAndNamed)
{
    struct Row {
        const char* name;
        // True reads the row with range checking turned off; the warning about the vertex is
        // expected all the same.
        bool snapshot;
        const char* vertex;
        const char* warning;  // empty: none
    };
    // The limit of 100000 itself is allowed, in both directions. In the third row both coordinates
    // lie outside, and the part that is compared starts with x, where -1e6 is printed as -1000000.
    const Row rows[] = {
        {"model file", false, "    3, 372267",
         "line 8: vertex 3 of the opening section has y = 372267, outside [-100000, 100000]; the vertex is kept as "
         "it stands for Opening > Coordinate Table... to mend"},
        {"undo snapshot", true, "    3, 372267",
         "line 8: vertex 3 of the opening section has y = 372267, outside [-100000, 100000]"},
        {"both coordinates", false, "    -1e6, 2e5", "has x = -1000000, outside"},
        {"at the limit", false, "    -100000, 100000", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SectionDocument document;
        CModelFile file;
        LinkTo(file, document);
        // Has to be set before ReadText, since the checks take place during the read.
        file.SetRangesChecked(!row.snapshot);
        ASSERT_TRUE(file.ReadText(kModelHeader + ModelLines({"", "geometry:", "  numvert: 4", "    -3, 0",
                                                             "    3, 0", row.vertex, "    -3, 6"})));
        const std::string warning = file.GetWarningMessage();
        if (*row.warning == '\0') {
            EXPECT_EQ(warning, "");
            continue;
        }
        EXPECT_NE(warning.find(row.warning), std::string::npos) << warning;
        ASSERT_EQ(document.section->GetVertexCount(), 4);
        // The expected point is parsed from the row's own text, which shows that the coordinates
        // were not clamped to the limit. The result is dereferenced unchecked, so a row that gets
        // here must hold a vertex that parses.
        EXPECT_EQ(document.section->GetVertexPoint(2), *ParseModelPoint2D(row.vertex));
    }
}

TEST(ModelFileSectionSupport, ShotcreteLayersAndPressuresReadBackOnTheirSegments)
{
    CShotcretePropertyList shotcrete;
    // Two properties, so that index 1, used by the layers below, exists.
    shotcrete.SetSize(2);
    SectionDocument saved;
    CEnt_ShotcreteLayers layers;
    // The layers are given the address of the property list, so the list is declared before them
    // and outlives them.
    layers.SetSectionAndProperties(saved.section, &shotcrete, false);
    CEnt_SupportPressure pressures;
    pressures.SetSection(saved.section, false);
    CShotcreteLayer layer;
    layer.SetPropertyIndex(1);
    layer.SetStartAnchor({0, 0.25});
    layer.SetEndAnchor({2, 0.5});
    // A copy of the sound layer that differs only in its end, on segment 7 of a square whose last
    // segment is 3. It comes second, so its place in the list can be checked after the read.
    CShotcreteLayer bad = layer;
    bad.SetEndAnchor({7, 0.5});
    layers.SetLayers({layer, bad});
    CTraction traction;
    traction.SetPressure(0.125);
    traction.SetPassive(false);
    // Both ends lie on the same segment, from a tenth to nine tenths of its length.
    traction.SetStartAnchor({3, 0.1});
    traction.SetEndAnchor({3, 0.9});
    pressures.SetTractions({traction});

    CModelFile out;
    // The properties travel in m_content, while the layers and pressures are written from the
    // linked objects, so both have to be set before WriteText.
    out.m_content.shotcrete_properties = shotcrete;
    out.m_links.opening_section = saved.section;
    out.m_links.shotcrete_layers = &layers;
    out.m_links.support_pressures = &pressures;
    const std::string text = out.WriteText("3.009");

    SectionDocument loaded;
    CEnt_ShotcreteLayers readLayers;
    readLayers.SetSectionAndProperties(loaded.section, &shotcrete, false);
    CEnt_SupportPressure readPressures;
    readPressures.SetSection(loaded.section, false);
    CModelFile in;
    // Linked to objects of their own, so that what the checks below find can have come only from
    // the text.
    in.m_links.opening_section = loaded.section;
    in.m_links.shotcrete_layers = &readLayers;
    in.m_links.support_pressures = &readPressures;
    ASSERT_TRUE(in.ReadText(text)) << in.GetErrorMessage();
    // The second layer reaches segment 7 of a section whose last is 3: it is
    // kept aside in its place, and a save writes the file's two layers again.
    EXPECT_NE(in.GetWarningMessage().find("shotcrete layer 2: its ends lie on segments 0 and 7, and the opening "
                                          "section's last segment is 3; it is kept"),
              std::string::npos)
        << in.GetWarningMessage();
    ASSERT_EQ(in.m_content.set_aside.shotcrete_layers.size(), 1U);
    // The first member is the layer's place in the file counted from 0, so 1 stands for the layer
    // that the warning calls 2. The save needs it to put the layer back in its old order.
    EXPECT_EQ(in.m_content.set_aside.shotcrete_layers[0].first, 1);
    // The content carries the layer kept aside and the links carry the one that was placed. Both
    // are needed for a save to give the same text.
    CModelFile again;
    again.m_content = in.m_content;
    again.m_links = in.m_links;
    EXPECT_EQ(again.WriteText("3.009"), text);
    // Only the sound layer reaches the linked object, so its index is 0.
    ASSERT_EQ(readLayers.GetLayerCount(), 1);
    CShotcreteLayer readLayer;
    readLayers.GetLayer(0, readLayer);
    EXPECT_EQ(readLayer.GetPropertyIndex(), 1);
    EXPECT_EQ(readLayer.GetStartAnchor(), layer.GetStartAnchor());
    EXPECT_EQ(readLayer.GetEndAnchor(), layer.GetEndAnchor());
    // The end points are recomputed from the anchors on the square (0,0)-(4,4).
    EXPECT_EQ(readLayer.GetStartPoint(), CPoint2D(1.0, 0.0));
    ASSERT_EQ(readPressures.GetTractionCount(), 1);
    CTraction readTraction;
    readPressures.GetTraction(0, readTraction);
    EXPECT_EQ(readTraction.GetPressure(), 0.125);
    EXPECT_FALSE(readTraction.IsPassive());
    EXPECT_EQ(readTraction.GetStartAnchor(), traction.GetStartAnchor());
    EXPECT_EQ(readTraction.GetEndAnchor(), traction.GetEndAnchor());
}


// Every kind of segment-anchored support is sorted onto the section alike:
// an item on a segment no section has goes, and the note names the
// segments its ends lay on, whatever its kind.
TEST(ModelFileSectionSupport, AnItemOnASegmentNoSectionHasGoesWithItsSegmentsNamed)
{
    // The square is added after each item's block, so the item is read before the section it is
    // placed on.
    const std::string square = ModelLines({"", "geometry:", "  numvert: 4", "    0, 0", "    4, 0", "    4, 4",
                                           "    0, 4"});
    // Each row holds one item with at least one end on a segment that is negative or too high for
    // any section. One such end is enough: the other ends, 0, 2 and 3, are on the square.
    const struct {
        const char* name;
        std::string body;
        const char* note;
    } cases[] = {
        {"a bolt pattern",
         ModelLines({"", "start installed bolt patterns:", "  num: 1", "", "  start pattern 1:", "    bolt property: -1",
                     "    vertex start: 0", "    vertex end: -2", "    distance start: 0.25", "    distance end: 0.75",
                     "  end pattern 1:", "", "end installed bolt patterns:"}),
         "bolt pattern 1: its ends lie on segments 0 and -2, which the opening section does not have; the pattern "
         "was removed"},
        {"a shotcrete layer",
         ModelLines({"", "start installed shotcrete:", "  num: 1", "", "  start layer 1:", "    property index: -1",
                     "    vertex start: 1048576", "    vertex end: 2", "    distance start: 0",
                     "    distance end: 1", "  end layer 1:", "", "end installed shotcrete:"}),
         "shotcrete layer 1: its ends lie on segments 1048576 and 2, which the opening section does not have; the "
         "layer was removed"},
        {"a support pressure",
         ModelLines({"", "start installed tractions:", "  num: 1", "", "  start traction 1:", "    pressure: 0.1",
                     "    passive: no", "    vertex start: -1", "    vertex end: 3", "    distance start: 0",
                     "    distance end: 1", "  end traction 1:", "", "end installed tractions:"}),
         "support pressure 1: its ends lie on segments -1 and 3, which the opening section does not have; the "
         "pressure was removed"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // A new model for each row, linked for all three kinds, so no item from the row before can
        // be counted.
        SupportedModel model;
        CModelFile file;
        model.Link(file);
        ASSERT_TRUE(file.ReadText(kModelHeader + row.body + square)) << file.GetErrorMessage();
        EXPECT_NE(file.GetWarningMessage().find(row.note), std::string::npos) << file.GetWarningMessage();
        // No count can be negative, so a sum of 0 means that none of the three kinds received an
        // item.
        EXPECT_EQ(model.document.patterns->GetPatternCount() + model.layers.GetLayerCount() +
                      model.pressures.GetTractionCount(),
                  0);
        // The item is not kept aside either, unlike one whose segment is merely past the present
        // section's last.
        EXPECT_FALSE(file.m_content.set_aside.HasPerimeterItems());
    }
}

// An installed end pattern whose lattice puts no bolt inside the section is
// kept aside, and the note quotes the pattern's own two-line message as a
// sentence ending with a full stop, before its own next sentence.
TEST(ModelFileSectionSupport, TheNoteOnAnEndPatternKeptAsideEndsTheQuotedMessageWithAFullStop)
{
    SupportedModel model;
    CModelFile file;
    model.Link(file);
    // The lattice passes through (0, 50) with a spacing of 100, so its rows lie at y = -50, 50,
    // 150 and so on. The square reaches only from 0 to 4, and no row crosses it.
    ASSERT_TRUE(file.ReadText(kModelHeader +
                              ModelLines({"", "bolt pattern at ends:", "  is installed: yes", "  bolt length: 2",
                                          "  horz spacing: 100", "  vert spacing: 100", "  center point: 0, 50",
                                          "  bolt property: -1", "end bolt pattern at ends:", "", "geometry:",
                                          "  numvert: 4", "    0, 0", "    4, 0", "    4, 4", "    0, 4"})))
        << file.GetErrorMessage();
    // Records that the pattern was installed, although it places no bolt in this section.
    EXPECT_TRUE(file.m_content.set_aside.end_pattern_installed);
    // The pattern's message stands here on one line with a full stop after "spacing", so that it
    // does not run into the sentence that follows.
    const std::string note = std::string(kEndPatternKeptAsideHead) +
                             "No bolts installed inside the Opening Section. Check horizontal and/or vertical bolt "
                             "spacing. The pattern is " +
                             kSupportSetAside + ".";
    EXPECT_NE(file.GetWarningMessage().find("- " + note), std::string::npos) << file.GetWarningMessage();
    // The note is recognised from its text alone, so a change to its wording has to keep this
    // check true.
    EXPECT_TRUE(IsSupportKeptAsideNote(note));
}
}  // namespace
