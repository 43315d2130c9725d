#include <gtest/gtest.h>

#include "tests/document/model_file_fixtures.h"
#include "tests/document/supported_model.h"

namespace {

const std::string kPentagon =
    ModelLines({"", "geometry:", "  numvert: 5", "    -2.5, 0", "    2.5, 0", "    2.5, 3.1", "    0, 4.3",
                "    -2.5, 3.1"});

std::string Lattice(const char* centre, const char* spacing, const char* property)
{
    return ModelLines({"", "bolt pattern at ends:", "  is installed: yes", "  bolt length: 2",
                       (std::string("  horz spacing: ") + spacing).c_str(), "  vert spacing: 1",
                       (std::string("  center point: ") + centre).c_str(),
                       (std::string("  bolt property: ") + property).c_str(), "end bolt pattern at ends:"});
}

std::string SpotBolt(const char* property, const char* rockPoint)
{
    return ModelLines({"", "start installed spot bolts:", "", "  start spot bolt:", "    bolt length: 1",
                       (std::string("    bolt property index: ") + property).c_str(), "    is end bolt: no",
                       "    excavation point: 2.5,1,0", rockPoint, "  end spot bolt:", "",
                       "end installed spot bolts:"});
}

struct SEndSupportCase
{
    const char* name;
    std::string body;  // after the header lines
    const char* warning;
    std::size_t spotBolts;      // left after the read
    bool latticeInstalled;      // after the read
    std::vector<int> endLayers;  // the end shotcrete layers' properties after the read
};

// Damaged spot bolt and end-support sections load with a warning naming the
// repair; the model keeps only what the analysis can use. The model has one
// bolt property and one shotcrete property (the records' defaults).
TEST(ModelFileEndSupport, DamagedSectionsAreRepairedOrDropped)
{
    const char* rock = "    rock point: 4,1,0";
    const SEndSupportCase cases[] = {
        {"a lattice spacing of 10^9", Lattice("0.1, 1.2", "1e9", "0") + kPentagon,
         "end bolt pattern: the horizontal spacing 1e+09 was replaced by 1", 0, true, {}},
        {"a negative lattice spacing", Lattice("0.1, 1.2", "-1", "0") + kPentagon,
         "the horizontal spacing -1 was replaced by 1", 0, true, {}},
        {"a lattice bolt property out of range", Lattice("0.1, 1.2", "1", "7") + kPentagon,
         "end bolt pattern: there is no bolt property 7; it names none", 0, true, {}},
        {"a lattice so fine it would place millions of bolts", Lattice("0.1, 1.2", "0.0001", "0") + kPentagon,
         "The bolt spacing is too small", 0, false, {}},
        {"a lattice with no bolt inside the section", Lattice("50, 50", "1000", "0") + kPentagon,
         "No bolts installed inside the Opening Section.", 0, false, {}},
        {"a lattice section without its end line",
         ModelLines({"", "bolt pattern at ends:", "  is installed: no"}) + kPentagon,
         "bolt pattern at ends: the section has no end line", 0, false, {}},
        {"a spot bolt without its tip", SpotBolt("0", "") + kPentagon,
         "spot bolt 1: its collar or tip point is missing; the bolt was removed", 0, false, {}},
        {"a spot bolt tip that is not a point", SpotBolt("0", "    rock point: 4;1;0") + kPentagon,
         "spot bolt 1: its collar or tip point is missing", 0, false, {}},
        {"a spot bolt property out of range", SpotBolt("9", rock) + kPentagon,
         "spot bolt 1: there is no bolt property 9; it names none", 1, false, {}},
        {"spot bolts cut short",
         ModelLines({"", "start installed spot bolts:", "", "  start spot bolt:", "    excavation point: 2.5,1,0",
                     "    rock point: 4,1,0"}) + kPentagon,
         "installed spot bolts: the section has no end line", 1, false, {}},
        {"an end shotcrete property out of range",
         ModelLines({"", "installed shotcrete at ends:", "  num layers: 2", "  layer: 0  property: 0",
                     "  layer: 1  property: 4", "", "end installed shotcrete at ends:"}),
         "end shotcrete layer 2: there is no shotcrete property 4; it names none", 0, false, {0, -1}},
        {"an end shotcrete count far beyond the lines",
         ModelLines({"", "installed shotcrete at ends:", "  num layers: 1000000000", "  layer: 0  property: 0"}),
         "installed shotcrete at ends: 1000000000 items announced but only 1 lines follow", 0, false, {0}},
    };
    for (const SEndSupportCase& row : cases) {
        SCOPED_TRACE(row.name);
        SupportedModel model;
        CModelFile file;
        model.Link(file);
        ASSERT_TRUE(file.ReadText(kModelHeader + row.body)) << file.GetErrorMessage();
        EXPECT_NE(file.GetWarningMessage().find(row.warning), std::string::npos) << file.GetWarningMessage();
        EXPECT_EQ(model.spotBolts.GetSpotBolts().size(), row.spotBolts);
        for (const CSpotBolt& bolt : model.spotBolts.GetSpotBolts()) {
            EXPECT_TRUE(bolt.HasBothPoints());
            EXPECT_TRUE(bolt.GetBoltPropertyIndex() == -1 || bolt.GetBoltPropertyIndex() == 0);
        }
        EXPECT_EQ(model.endPattern.GetInstalledFlag(), row.latticeInstalled);
        EXPECT_EQ(model.endPattern.GetBoltPoints().empty(), !row.latticeInstalled);
        const CEndBoltPattern lattice = model.endPattern.GetPattern();
        EXPECT_GT(lattice.GetHorizontalSpacing(), 0.0);
        EXPECT_LE(lattice.GetHorizontalSpacing(), 1e5);
        EXPECT_TRUE(lattice.GetBoltProperty() == -1 || lattice.GetBoltProperty() == 0);
        std::vector<int> layers;
        for (int i = 0; i < model.endShotcrete.GetLayerCount(); ++i)
            layers.push_back(model.endShotcrete.GetLayerProperty(i));
        EXPECT_EQ(layers, row.endLayers);
    }
}

// The lattice after a read: on the 4 m square (0, 0)-(4, 4) a 1.5 m x 1 m
// grid through (2, 2.5) has columns at x = 0.5, 2, 3.5 (2 + 1.5 k within
// 0..4) and rows at y = 0.5, 1.5, 2.5, 3.5 (2.5 + k within 0..4), none on
// the outline: 3 x 4 = 12 bolts, the first at (0.5, 0.5). Bolt length 2.5
// puts the far tips 2.5 behind the far face and the near tips 2.5 beyond
// the near one.
TEST(ModelFileEndSupport, TheLatticeIsRegeneratedOverTheSectionRead)
{
    SupportedModel model;
    CModelFile file;
    model.Link(file);
    ASSERT_TRUE(file.ReadText(kModelHeader + ModelLines({"", "bolt pattern at ends:", "  is installed: yes",
                                                         "  bolt length: 2.5", "  horz spacing: 1.5",
                                                         "  vert spacing: 1", "  center point: 2,2.5",
                                                         "  bolt property: 0", "end bolt pattern at ends:"})))
        << file.GetErrorMessage();
    EXPECT_EQ(file.GetWarningMessage(), "");
    ASSERT_EQ(model.endPattern.GetBoltPoints().size(), 12u);
    EXPECT_EQ(model.endPattern.GetBoltPoints().front(), CPoint2D(0.5, 0.5));
    const CEndBoltPattern lattice = model.endPattern.GetPattern();
    EXPECT_EQ(lattice.GetFarEnd().face - lattice.GetFarEnd().tip, 2.5);
    EXPECT_EQ(lattice.GetNearEnd().tip - lattice.GetNearEnd().face, 2.5);
}

// An undo restores the lattice's centre exactly, even when it moved by less
// than the tolerance the pattern's own comparison allows.
TEST(ModelFileEndSupport, TheLatticeCentreIsReadExactly)
{
    SupportedModel model;
    CEndBoltPattern lattice;
    lattice.SetCentre({2.0, 2.0});
    model.endPattern.LoadPattern(lattice, false);
    CModelFile file;
    model.Link(file);
    ASSERT_TRUE(file.ReadText(kModelHeader + ModelLines({"", "bolt pattern at ends:",
                                                         "  center point: 2.000000000001, 2",
                                                         "end bolt pattern at ends:"})));
    EXPECT_EQ(model.endPattern.GetPattern().GetCentre().x, 2.000000000001);
}

TEST(ModelFileEndSupport, SpotBoltSectionRules)
{
    SupportedModel model;
    FillEverySupport(model);
    CModelFile file;
    model.Link(file);
    // No section: the spot bolts stay as they are.
    ASSERT_TRUE(file.ReadText(kModelHeader + kPentagon));
    EXPECT_EQ(model.spotBolts.GetSpotBolts().size(), 2u);
    // A section with no bolt clears them.
    ASSERT_TRUE(file.ReadText(kModelHeader + ModelLines({"", "start installed spot bolts:", "",
                                                         "end installed spot bolts:"}) +
                              kPentagon));
    EXPECT_TRUE(model.spotBolts.GetSpotBolts().empty());
    // None left: nothing is written, so the file holds no such section.
    EXPECT_EQ(file.WriteText("3.009").find("spot bolt"), std::string::npos);
}

// A bolt's keys may come in any order; the tip stays where the file puts it
// whatever the length line says.
TEST(ModelFileEndSupport, ASpotBoltKeepsItsPointsWhateverItsLength)
{
    SupportedModel model;
    CModelFile file;
    model.Link(file);
    ASSERT_TRUE(file.ReadText(kModelHeader + ModelLines({"", "start installed spot bolts:", "",
                                                         "  start spot bolt:", "    rock point: 0.5,2,-3",
                                                         "    excavation point: 0.5,2,0", "    bolt length: 7",
                                                         "    is end bolt: yes", "  end spot bolt:", "",
                                                         "end installed spot bolts:"})));
    ASSERT_EQ(model.spotBolts.GetSpotBolts().size(), 1u);
    const CSpotBolt& bolt = model.spotBolts.GetSpotBolts()[0];
    EXPECT_EQ(bolt.GetRockPoint(), CPoint3D(0.5, 2.0, -3.0));
    EXPECT_EQ(bolt.GetExcavationPoint(), CPoint3D(0.5, 2.0, 0.0));
    EXPECT_EQ(bolt.GetBoltLength(), 7.0);
    EXPECT_TRUE(bolt.IsEndBolt());
    EXPECT_FALSE(bolt.IsNearEnd());
    EXPECT_EQ(bolt.GetBoltPropertyIndex(), 0);
}

struct SEndShotcreteFailure
{
    const char* name;
    std::vector<const char*> lines;
    int layersLeft;
};

// Too few layer lines, or a line without its numbers, refuses the file; the
// layers read before the bad line stay.
TEST(ModelFileEndSupport, EndShotcreteWithoutItsLayerLinesRefusesTheFile)
{
    const SEndShotcreteFailure cases[] = {
        {"one line of two", {"  num layers: 2", "  layer: 0  property: 0", "", "end installed shotcrete at ends:"},
         1},
        {"the end line instead of a layer", {"  num layers: 2", "end installed shotcrete at ends:", "x", "y"}, 0},
        {"no property", {"  num layers: 1", "  layer: 0", "x"}, 0},
        {"a property that is no number", {"  num layers: 1", "  layer: 0  property: one", "x"}, 0},
        {"a negative layer number", {"  num layers: 1", "  layer: -1  property: 0", "x"}, 0},
    };
    for (const SEndShotcreteFailure& row : cases) {
        SCOPED_TRACE(row.name);
        std::string body = ModelLines({"", "installed shotcrete at ends:"});
        for (const char* line : row.lines)
            body += std::string(line) + "\r\n";
        SupportedModel model;
        model.endShotcrete.AddLayer(0);
        model.endShotcrete.AddLayer(0);
        model.endShotcrete.AddLayer(0);
        CModelFile file;
        model.Link(file);
        EXPECT_FALSE(file.ReadText(kModelHeader + body));
        EXPECT_EQ(file.GetErrorMessage(), CModelFile::kMessageDamaged);
        EXPECT_EQ(model.endShotcrete.GetLayerCount(), row.layersLeft);
    }
}

// A layer whose shotcrete property was deleted names none (-1); the writer
// writes it so, and the reader must take its own file back.
TEST(ModelFileEndSupport, AnEndShotcreteLayerWithoutPropertyReadsBack)
{
    SupportedModel saved;
    saved.endShotcrete.AddLayer(-1);
    saved.endShotcrete.AddLayer(0);
    CModelFile out;
    saved.Link(out);
    const std::string text = out.WriteText("3.009");

    SupportedModel loaded;
    CModelFile in;
    loaded.Link(in);
    ASSERT_TRUE(in.ReadText(text)) << in.GetErrorMessage();
    EXPECT_EQ(in.GetWarningMessage(), "");
    EXPECT_TRUE(loaded.endShotcrete.IsEqual(saved.endShotcrete));
}

// A file object without links (an import of items from another model)
// reads the value records only and leaves the caller's support alone.
TEST(ModelFileEndSupport, AFileWithoutLinksLeavesTheEndSupportAlone)
{
    SupportedModel saved;
    FillEverySupport(saved);
    CModelFile out;
    FillEveryInput(out.m_content);
    saved.Link(out);
    const std::string text = out.WriteText("3.009");

    CModelFile unlinked;
    ASSERT_TRUE(unlinked.ReadText(text)) << unlinked.GetErrorMessage();
    EXPECT_EQ(unlinked.GetWarningMessage(), "");
    EXPECT_EQ(unlinked.m_content.bolt_properties.GetSize(), 3);
}

TEST(ModelFileEndSupport, EndPressureReadsItsThreeKeys)
{
    SupportedModel model;
    CModelFile file;
    model.Link(file);
    ASSERT_TRUE(file.ReadText(kModelHeader + ModelLines({"", "installed pressure at ends:", "  passive: no",
                                                         "  applied: yes", "  pressure: 0.045", "",
                                                         "end installed pressure at ends:"})));
    EXPECT_TRUE(model.endPressure.IsApplied());
    EXPECT_FALSE(model.endPressure.IsPassive());
    EXPECT_EQ(model.endPressure.GetPressure(), 0.045);
}

}  // namespace
