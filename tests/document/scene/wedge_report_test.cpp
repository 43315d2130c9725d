#include "scene_fixture.h"

#include "foundation/report/report.h"
#include "foundation/units/unit_system.h"
#include "model/scale_data_type.h"
#include "model/scale_wedge_settings.h"

#include <cmath>

namespace {

const int kRoof = 7;
const int kFloor = 0;

class WedgeReport : public SceneTest {
protected:
    WedgeReport() : report(&units, &decimals) {}

    CUnitSystem units{kUnitsMetricTonnes};
    CDecimalPlaces decimals;
    CReport report;
};

TEST_F(WedgeReport, WithoutAComputationTheSectionSaysSo)
{
    CEnt_Wedges scene(&host);
    scene.WriteInfoSummary(report);
    EXPECT_EQ((std::vector<std::string>{"0|4|Wedge Information", "0|2|", "0|2|Not Available (no opening section)"}),
              Lines(report));
}

// The square tunnel's two pyramids (engine tests): volume W^3 tan(60) / 24 =
// 1000 sqrt(3) / 24 = 72.16878, weight 2.6 x 72.16878 = 187.6388 (tonnes,
// unit weight 2.6 t/m3), apex height r tan 60 = 2.886751 x sqrt(3) = 5,
// footprint sqrt(3) / 4 x 100 = 43.30127 m2. The roof wedge falls with factor
// 0; the floor wedge is unconditionally stable.
TEST_F(WedgeReport, SquareTunnelListsBothWedgesWithTheirValues)
{
    CEnt_Wedges scene(&host);
    RebuildSquareTunnel(scene);
    ShowOnly(kWedgeInfoName | kWedgeInfoSafetyFactor | kWedgeInfoVolume | kWedgeInfoWeight | kWedgeInfoApexHeight |
             kWedgeInfoFaceArea | kWedgeInfoSlidingMode);
    scene.WriteInfoSummary(report);
    const std::vector<std::string> expected = {
        "0|4|Wedge Information",
        "0|2|",
        "0|5|Floor wedge [1]",
        "1|2|Factor of Safety: stable",
        "1|2|Wedge Volume: 72.169 m3",
        "1|2|Wedge Weight: 187.639 tonnes",
        "1|2|Excavation Face Area: 43.301 m2",
        "1|2|Apex Height: 5.000 m",
        "1|2|Sliding Mode: unconditionally stable wedge",
        "0|2|",
        "0|5|Roof wedge [8]",
        "1|2|Factor of Safety: 0.000",
        "1|2|Wedge Volume: 72.169 m3",
        "1|2|Wedge Weight: 187.639 tonnes",
        "1|2|Excavation Face Area: 43.301 m2",
        "1|2|Apex Height: 5.000 m",
        "1|2|Sliding Mode: falling wedge",
    };
    EXPECT_EQ(expected, Lines(report));
}

// The report takes its unit labels from the report's unit system, its
// decimals from the document's display options.
TEST_F(WedgeReport, NumbersUseTheDisplayDecimalsAndTheReportUnits)
{
    host.options.m_decimal_places.GetDecimalsRef(kQuantityWeight) = 1;
    units.SetType(kUnitsImperialTons);
    CEnt_Wedges scene(&host);
    RebuildSquareTunnel(scene);
    ShowOnly(kWedgeInfoWeight);
    scene.WriteInfoSummary(report);
    const std::vector<std::string> lines = Lines(report);
    ASSERT_EQ(7u, lines.size());
    EXPECT_EQ("0|5|Floor wedge [1]", lines[2]);
    EXPECT_EQ("1|2|Wedge Weight: 187.6 tons", lines[3]);
}

TEST_F(WedgeReport, OnlyTheNameShowsSubHeadingsWithoutDetails)
{
    CEnt_Wedges scene(&host);
    RebuildSquareTunnel(scene);
    ShowOnly(kWedgeInfoName);
    scene.WriteInfoSummary(report);
    EXPECT_EQ((std::vector<std::string>{"0|4|Wedge Information", "0|2|", "0|5|Floor wedge [1]", "0|2|",
                                        "0|5|Roof wedge [8]"}),
              Lines(report));
}

TEST_F(WedgeReport, RestrictedReportListsTheVisiblePerimeterWedgesOrTheEnds)
{
    CEnt_Wedges scene(&host);
    RebuildSquareTunnel(scene);
    ShowOnly(kWedgeInfoName);
    scene.SetWedgeSelection(kRoof);
    scene.WriteWedgeReport(report, true, false, -1);
    EXPECT_EQ((std::vector<std::string>{"0|4|Wedge Information", "0|2|", "0|5|Roof wedge [8]"}), Lines(report));

    CReport ends(&units, &decimals);
    scene.WriteWedgeReport(ends, true, true, -1);
    EXPECT_EQ(std::vector<std::string>{"0|4|Wedge Information"}, Lines(ends));
}

// -- Side bar, overlay label and filters

using SceneTexts = SceneTest;

TEST_F(SceneTexts, SideBarListsVisibleWedgesAndGreysTheOthers)
{
    CEnt_Wedges scene(&host);
    RebuildSquareTunnel(scene);
    scene.SetWedgeSelection(kRoof);
    // Colour 7 is the roof's slot, 10 the grey; font size 10 points is 20 half points.
    const std::string roof = "Roof wedge [8]\n\\par FS: 0.000\n\\par Weight: 187.639 tonnes";
    const std::string floor = "Floor wedge [1]\n\\par FS: stable\n\\par Weight: 187.639 tonnes";
    EXPECT_EQ("\\cf10\\f0\\fs20 " + floor + "\\cf7\\f0\\fs20 \n\\par \n\\par " + roof,
              scene.GetSideBarSummary(10, kView3DWedges, -1));
    host.options.m_grey_sidebar_text = 0;
    EXPECT_EQ("\\cf7\\f0\\fs20 " + roof, scene.GetSideBarSummary(10, kView3DWedges, -1));
    // End-wedge views list end wedges only; the square tunnel has none formed.
    EXPECT_EQ("", scene.GetSideBarSummary(10, kViewEndWedges, -1));
}

TEST_F(SceneTexts, OverlayLabelIsThatOfTheFirstVisibleWedge)
{
    CEnt_Wedges scene(&host);
    RebuildSquareTunnel(scene);
    scene.SetWedgeSelection(kRoof);
    EXPECT_EQ("Roof wedge [8],  FS: 0.000", scene.GetWedgeLabelText(kWedgeInfoName | kWedgeInfoSafetyFactor));
    scene.SetWedgeSelection(kSelectNoWedges);
    EXPECT_EQ("", scene.GetWedgeLabelText(kWedgeInfoName));
}

TEST_F(SceneTexts, UnscaledWedgesGiveNoScaledNote)
{
    CEnt_Wedges scene(&host);
    RebuildSquareTunnel(scene);
    host.scaled_slots = {kRoof, kFloor};
    scene.SetWedgeSelection(kSelectAllWedges);
    // The document may hold scale entries for the slots, but a wedge the
    // engine left at factor 1 is not scaled.
    EXPECT_EQ("", scene.GetScaledWedgesText());
}

TEST_F(SceneTexts, CaptionsOfTheItems)
{
    EXPECT_EQ("Joint Trace Lengths ", CEnt_Wedges::GetWedgeColumnName(0x40000));
    EXPECT_EQ("Sliding Direction (Trend, Plunge)", CEnt_Wedges::GetWedgeColumnName(0x200000));
    EXPECT_EQ("", CEnt_Wedges::GetWedgeColumnName(kWedgeInfoLongCaptions));
    EXPECT_EQ("Efficiency Factor", CEnt_Wedges::GetBoltColumnName(32));
    EXPECT_EQ("", CEnt_Wedges::GetBoltColumnName(64));
}

TEST_F(SceneTexts, FiltersStartWithNameSafetyFactorAndWeightAndPersist)
{
    {
        CEnt_Wedges scene(&host);
        EXPECT_EQ(kWedgeInfoName | kWedgeInfoSafetyFactor | kWedgeInfoWeight, CEnt_Wedges::GetWedgeDataFilterFlags());
        EXPECT_EQ(63, CEnt_Wedges::GetBoltDataFilterFlags());
        CInfoFilterList wedges;
        CEnt_Wedges::GetWedgeDataFilter(wedges);
        ASSERT_EQ(24, wedges.GetSize());
        EXPECT_EQ("Wedge Name and Number", wedges[0].caption);
        wedges[0].shown = false;
        wedges[2].shown = true;  // volume
        CEnt_Wedges::SetWedgeDataFilter(wedges);
        CInfoFilterList bolts;
        CEnt_Wedges::GetBoltDataFilter(bolts);
        bolts[0].shown = false;  // bolt properties
        CEnt_Wedges::SetBoltDataFilter(bolts);
    }
    // A new run builds the lists again from the registry.
    CEnt_Wedges::ResetDataFilters();
    CEnt_Wedges scene(&host);
    EXPECT_EQ(kWedgeInfoSafetyFactor | kWedgeInfoWeight | kWedgeInfoVolume, CEnt_Wedges::GetWedgeDataFilterFlags());
    EXPECT_EQ(63 & ~8, CEnt_Wedges::GetBoltDataFilterFlags());
}

}  // namespace

namespace {

// One scale limit on the wedge volume: V/8 is met by shrinking the pyramid to
// half its size (volume goes with the cube of the factor), so the scaled
// wedges carry factor 0.5.
class ScaledSquareTunnel : public SceneTest {
protected:
    void Rebuild(CEnt_Wedges& scene, const CWedgeFlags& slots)
    {
        CWedgeScaleInfo info;
        info.GetWedgeFlags() = slots;
        CScaleEntry& entry = *info.EditScaleEntry(kScaleWedgeVolume);
        entry.SetEnabled(true);
        entry.SetScaledValue(1000.0 * std::sqrt(3.0) / 24.0 / 8.0);
        CScaleWedgeSettings settings;
        settings.Add(info);
        SquareTunnel perimeter;
        perimeter.end_wedges = false;
        auto engine = perimeter.Fill();
        engine->SetScaleWedgeSettings(settings);
        engine->Compute();
        scene.Rebuild(engine.get());
        scene.SetWedgeSelection(kSelectAllWedges);
    }
};

TEST_F(ScaledSquareTunnel, NoteCountsTheShownWedgesTheDocumentScaled)
{
    CEnt_Wedges scene(&host);
    CWedgeFlags roof_only;
    roof_only.Set(kRoof, true);
    Rebuild(scene, roof_only);
    host.scaled_slots = {kRoof};
    EXPECT_EQ("Wedge 8 Scaled", scene.GetScaledWedgesText());
    // The document's entry alone does not make the unscaled floor wedge scaled.
    host.scaled_slots = {kRoof, kFloor};
    EXPECT_EQ("Wedge 8 Scaled", scene.GetScaledWedgesText());

    Rebuild(scene, CWedgeFlags(true));
    EXPECT_EQ("All Wedges Scaled", scene.GetScaledWedgesText());
    scene.SetWedgeSelection(kSelectPerimeterWedges);
    scene.SetVisible(kFloor, false);
    EXPECT_EQ("All Wedges Scaled", scene.GetScaledWedgesText());
}

TEST_F(ScaledSquareTunnel, LabelsShowTheScalingAndWhatGovernedIt)
{
    CEnt_Wedges scene(&host);
    Rebuild(scene, CWedgeFlags(true));
    const CWedgeDisplay& roof = *scene.GetWedge(kRoof);
    EXPECT_TRUE(roof.IsScaled());
    EXPECT_EQ("Scaling Parameter: 0.500", roof.GetLabel(kWedgeInfoScaling, CUnitSystem(kUnitsMetricTonnes), host.joints,
                                                        "", host.options));
    EXPECT_EQ("Scaled by: " + GetScaleDataTypeName(kScaleWedgeVolume),
              roof.GetLabel(kWedgeInfoScaledBy, CUnitSystem(kUnitsMetricTonnes), host.joints, "", host.options));
}

}  // namespace
