#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "tests/drawing/square_viewport.h"
#include "tests/model/report_lines.h"
#include "tests/model/section_document.h"

#include "drawing/testing/fake_view_services.h"
#include "foundation/report/report.h"
#include "foundation/settings/decimal_places.h"
#include "foundation/units/unit_system.h"
#include "platform/recording_surface.h"

namespace {

// Pattern 0 along the bottom, (1, 0) to (3, 0): 3 bolts; pattern 1 along
// the right side, (4, 1) to (4, 2.5): 2 bolts; both spacing 1.
class BoltPatternsEntity : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(doc.AddPattern({1, 0}, {3, 0}, 1.0), 0);
        ASSERT_EQ(doc.AddPattern({4, 1}, {4, 2.5}, 1.0), 1);
    }
    SectionDocument doc;
};

TEST_F(BoltPatternsEntity, ExportPartsWalkThePatternsInOrder)
{
    CEnt_BoltPatterns& entity = *doc.patterns;
    EXPECT_EQ(entity.GetExportPartCount(), 5);
    CPoint2DArray points;
    ASSERT_TRUE(entity.GetExportPart(2, points));
    EXPECT_EQ(points, (CPoint2DArray{{3, 0}, {3, -2}}));
    ASSERT_TRUE(entity.GetExportPart(3, points));
    EXPECT_EQ(points, (CPoint2DArray{{4, 1}, {6, 1}}));
    EXPECT_FALSE(entity.GetExportPart(5, points));
    EXPECT_EQ(entity.GetExportColor(4), doc.properties.GetProperty(0)->GetColour());
    EXPECT_EQ(entity.GetExportLayer(0), "BOLTS");
    EXPECT_EQ(entity.GetExtentKind(), kExtentsXY);
    EXPECT_EQ(entity.GetLeft(), 1.0);
    EXPECT_EQ(entity.GetRight(), 6.0);
    EXPECT_EQ(entity.GetBottom(), -2.0);
}

// With the axial extent [-2.5, 2.5] and the default spacing 2.5 and offset
// 0, every bolt stands in three rings: -2.5, 0, 2.5.
TEST_F(BoltPatternsEntity, AnalysisRecordsCarryCollarTipPropertyAndPattern)
{
    doc.patterns->SetAxialExtent(-2.5, 2.5, 3.0, -3.0);
    CInstalledBolt record;
    ASSERT_TRUE(doc.patterns->ExportBoltsForAnalysis(1, record));
    EXPECT_EQ(record.m_bolt_property, 0);
    EXPECT_EQ(record.m_pattern_index, 1);
    EXPECT_EQ(record.m_spot_bolt_index, -1);
    ASSERT_EQ(record.GetBoltCount(), 6);
    EXPECT_EQ(record.m_collar_points[0], (CPoint3D{4, 1, -2.5}));
    EXPECT_EQ(record.m_tip_points[0], (CPoint3D{6, 1, -2.5}));
    EXPECT_EQ(record.m_collar_points[5], (CPoint3D{4, 2, 2.5}));
    EXPECT_EQ(record.m_tip_points[5], (CPoint3D{6, 2, 2.5}));
}

// A pattern whose bolt property was deleted keeps drawing (default colour)
// and reporting ("(none)"), but the analysis gets no bolts from it.
TEST_F(BoltPatternsEntity, PatternWithoutPropertyIsSkippedByTheAnalysis)
{
    doc.patterns->GetPattern(0)->SetBoltPropertyIndex(-1);
    doc.patterns->GetPattern(1)->SetBoltPropertyIndex(7);
    for (int i = 0; i < 2; ++i) {
        CInstalledBolt record;
        EXPECT_FALSE(doc.patterns->ExportBoltsForAnalysis(i, record));
        EXPECT_EQ(record.GetBoltCount(), 0);
    }
    EXPECT_EQ(doc.patterns->GetExportColor(0), kBoltColourWithoutProperty);
    CUnitSystem units;
    CDecimalPlaces decimals;
    CReport report(&units, &decimals);
    doc.patterns->WriteInfoSummary(report);
    const auto lines = SectionLines(*report.FindSection(kReportSectionSupportSummary));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "        Property: (none)"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "        Strength type: (none)"), lines.end());
}

TEST_F(BoltPatternsEntity, PropertyIndicesFollowThePropertyList)
{
    doc.patterns->GetPattern(1)->SetBoltPropertyIndex(2);
    PropertyUsedFlags flags = MakePropertyUsedFlags(3);
    doc.patterns->MarkUsedBoltProperties(flags);
    EXPECT_EQ(flags, (PropertyUsedFlags{1, 0, 1}));
    // Property 0 deleted, 2 kept at position 0.
    doc.patterns->RemapBoltProperties({2});
    EXPECT_EQ(doc.patterns->GetPattern(0)->GetBoltPropertyIndex(), -1);
    EXPECT_EQ(doc.patterns->GetPattern(1)->GetBoltPropertyIndex(), 0);
}

// The 3D limit over the extent [0, 10] with the offset 0: a ring spacing s
// gives trunc(10 / s) + 1 rings, and pattern 0 has 3 bolts per ring.
//   s = 0.003001: 10 / s = 3332.2, 3333 rings, 9999 bolts - within the limit;
//   s = 0.003:    10 / s = 3333.3, 3334 rings, 10002 bolts - over it;
//   s = 1e-9:     the rings alone exceed it.
// A new pattern over the limit is refused; a stored one keeps its bolts (a
// section change must not delete it), is left out of the analysis records
// and is marked in the report.
TEST_F(BoltPatternsEntity, ThreeDimensionalLimitRefusesNewPatternsAndMarksStoredOnes)
{
    struct Case {
        double ring_spacing;
        bool over_limit;
    };
    const Case cases[] = {{0.003001, false}, {0.003, true}, {1e-9, true}};
    const std::string refusal = "Could not create new bolt pattern.\nIt would hold more than 10000 bolts: make sure "
                                "that the in plane and out of plane spacings are large enough";
    CUnitSystem units;
    CDecimalPlaces decimals;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.ring_spacing);
        SectionDocument fresh;
        CEnt_BoltPatterns& entity = *fresh.patterns;
        ASSERT_EQ(fresh.AddPattern({1, 0}, {3, 0}, 1.0), 0);
        entity.SetAxialExtent(0.0, 10.0, 0.0, 10.0);

        CBoltPattern record = *entity.GetPattern(0);
        record.SetOutOfPlaneSpacing(row.ring_spacing);
        EXPECT_EQ(entity.AddPattern(record), row.over_limit ? -1 : 1);
        EXPECT_EQ(entity.GetMessage(), row.over_limit ? refusal : "");

        entity.GetPattern(0)->SetOutOfPlaneSpacing(row.ring_spacing);
        EXPECT_TRUE(entity.RegeneratePattern(0, false));
        EXPECT_EQ(entity.GetPattern(0)->GetBoltCount(), 3);
        EXPECT_EQ(entity.GetPattern(0)->HoldsTooManyBolts3D(), row.over_limit);
        CInstalledBolt exported;
        EXPECT_EQ(entity.ExportBoltsForAnalysis(0, exported), !row.over_limit);
        EXPECT_EQ(exported.GetBoltCount(), row.over_limit ? 0 : 9999);

        CReport report(&units, &decimals);
        entity.WriteInfoSummary(report);
        const auto lines = SectionLines(*report.FindSection(kReportSectionSupportSummary));
        const auto marked = std::find(lines.begin(), lines.end(),
                                      "        Not analysed: more than 10000 bolts over the length of the wedges");
        EXPECT_EQ(marked != lines.end(), row.over_limit);
    }
}

// A ring of more bolts than the limit could exhaust memory: no pattern, new
// or stored, gets one, whatever the extent. A 2 m path at 1e-4 has 20001.
TEST_F(BoltPatternsEntity, RingOverTheLimitIsNeverPlaced)
{
    CBoltPattern record = *doc.patterns->GetPattern(0);
    record.SetInPlaneSpacing(1e-4);
    EXPECT_EQ(doc.patterns->AddPattern(record), -1);
    doc.patterns->GetPattern(0)->SetInPlaneSpacing(1e-4);
    EXPECT_FALSE(doc.patterns->RegeneratePattern(0, false));
    EXPECT_EQ(doc.patterns->GetPattern(0)->GetBoltCount(), 0);
    EXPECT_NE(doc.patterns->GetMessage().find("more than 10000 bolts"), std::string::npos);
}

// Two patterns crossing the same pick box: picks cycle through them, and a
// pick where only the selected one lies deselects it.
TEST(BoltPatternSelection, RepeatedPicksCycleThroughOverlappingPatterns)
{
    SectionDocument doc;
    doc.AddPattern({1, 0}, {3, 0}, 1.0);
    doc.AddPattern({2, 0}, {3, 0}, 1.0);
    CEnt_BoltPatterns& entity = *doc.patterns;
    const double top = -0.5, bottom = -1.5;  // across the bolts at x = 2 and 3
    EXPECT_TRUE(entity.SelectAt(top, 1.9, bottom, 2.1));
    EXPECT_TRUE(entity.GetPattern(0)->IsSelected());
    EXPECT_TRUE(entity.SelectAt(top, 1.9, bottom, 2.1));
    EXPECT_FALSE(entity.GetPattern(0)->IsSelected());
    EXPECT_TRUE(entity.GetPattern(1)->IsSelected());
    EXPECT_EQ(entity.GetHoverIndex(), 1);
    // Only the first crosses x = 1.
    EXPECT_TRUE(entity.SelectAt(top, 0.9, bottom, 1.1));
    EXPECT_TRUE(entity.GetPattern(0)->IsSelected());
    EXPECT_TRUE(entity.SelectAt(top, 0.9, bottom, 1.1));
    EXPECT_EQ(entity.CountSelected(), 0);
    EXPECT_FALSE(entity.SelectAt(top, 10, bottom, 11));

    EXPECT_TRUE(entity.ToggleSelectionInRect(top, 1.9, bottom, 3.1));
    EXPECT_EQ(entity.CountSelected(), 2);
    entity.DeleteSelectedPatterns();
    EXPECT_EQ(entity.GetPatternCount(), 0);
    EXPECT_EQ(entity.GetExtentKind(), kExtentsAlwaysDrawn);
}

TEST(BoltPatternReport, NoPatterns)
{
    SectionDocument doc;
    CReport report(nullptr, nullptr);
    doc.patterns->WriteInfoSummary(report);
    const auto lines = SectionLines(*report.FindSection(kReportSectionSupportSummary));
    EXPECT_EQ(lines, (std::vector<std::string>{"Support Summary", "", "  Summary of Perimeter Bolt Patterns",
                                               "    No Bolt Patterns on Perimeter"}));
}

TEST_F(BoltPatternsEntity, ReportListsEveryPattern)
{
    CUnitSystem units(1);
    CDecimalPlaces decimals;
    CReport report(&units, &decimals);
    doc.patterns->GetPattern(1)->SetOrientation(kBoltAngleToLocalX);
    doc.patterns->GetPattern(1)->SetAngle(-10.0);
    doc.patterns->WriteInfoSummary(report);
    const auto lines = SectionLines(*report.FindSection(kReportSectionSupportSummary));
    const std::string length = " " + units.GetLengthLabel();
    const std::vector<std::string> second(lines.end() - 8, lines.end());
    EXPECT_EQ(second, (std::vector<std::string>{
                          "      Perimeter Bolt Pattern: 2",
                          "        Property: " + doc.properties.GetProperty(0)->GetName(),
                          "        Strength type: Mechanically Anchored",
                          "        Bolt Length: " + decimals.FormatValue(kQuantityLength, 2.0) + length,
                          "        Orientation: angle to local x, Angle: " +
                              decimals.FormatValue(kQuantityAngle, -10.0) + " \xC2\xB0",
                          "        Pattern Spacing - In Plane: " + decimals.FormatValue(kQuantityLength, 1.0) + length,
                          "        Pattern Spacing - Out of Plane: " + decimals.FormatValue(kQuantityLength, 2.5) +
                              length,
                          "        Pattern Spacing - Out of Plane Offset: " +
                              decimals.FormatValue(kQuantityLength, 0.0) + length,
                      }));
    EXPECT_EQ(lines[3], "    Number of Bolt Patterns on Perimeter: 2");
}

// One world unit is 10 pixels over a 100 pixel square, world (0, 10) at the
// top-left, so the bottom side y = 0 lies beyond the square's bottom edge at
// row 100: the bolts are drawn all the same (the surface clips, not us).
class PatternDrawing : public BoltPatternsEntity {
protected:
    void Show(int view_kind, int tip_mode = kDataTipMaximum)
    {
        viewport.SetViewSource(&view, &units, &decimals, nullptr, "", view_kind);
        MapWorldSquare(viewport, 100, 10);
        viewport.SetDataTipMode(tip_mode);
        viewport.SetDC(&surface);
    }
    CFakeViewServices view{{0, 0, 100, 100}};
    CUnitSystem units;
    CDecimalPlaces decimals;
    CViewTransform viewport;
    CRecordingSurface surface;
};

TEST_F(PatternDrawing, BoltsDrawnOnlyInTheDesigner)
{
    Show(115);
    doc.patterns->Draw(surface, viewport);
    EXPECT_TRUE(surface.CallsOf(SurfaceCallKind::Line).empty());
    Show(116);
    doc.patterns->GetPattern(1)->SetBoltPropertyIndex(-1);
    doc.patterns->Draw(surface, viewport);
    const auto lines = surface.CallsOf(SurfaceCallKind::Line);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].points, (std::vector<CPixelPoint>{{10, 100}, {10, 120}}));
    EXPECT_EQ(lines[0].state.pen.colour, doc.properties.GetProperty(0)->GetColour());
    EXPECT_EQ(lines[3].points, (std::vector<CPixelPoint>{{40, 90}, {60, 90}}));
    EXPECT_EQ(lines[4].state.pen.colour, kBoltColourWithoutProperty);
}

TEST_F(PatternDrawing, EditedPatternShowsHandlesAndCanStandAlone)
{
    Show(116);
    ASSERT_TRUE(doc.patterns->SelectAt(-0.5, 0.9, -1.5, 1.1));
    doc.patterns->BeginPatternEdit();
    doc.patterns->SetShowCurrentOnly(true);
    doc.patterns->Draw(surface, viewport);
    // The current pattern alone: its three bolts, selected (two lines each),
    // then the two handles (a square and a cross each).
    EXPECT_EQ(surface.CallsOf(SurfaceCallKind::Line).size(), 3u * 2u + 2u * 2u);
    EXPECT_EQ(surface.CallsOf(SurfaceCallKind::Polygon).size(), 2u);
    // Both handles within the pick box of the start (10, 100): the grab
    // alternates between them only when both are hit; here the start.
    EXPECT_TRUE(doc.patterns->HitHandle(viewport, {10, 100}, true));
    EXPECT_EQ(doc.patterns->GetHeldHandle(), kHandleStart);
    // Abandoning an unchanged edit restores nothing.
    EXPECT_FALSE(doc.patterns->EndPatternEdit());
    EXPECT_FALSE(doc.patterns->HasCurrentPattern());
}

TEST_F(PatternDrawing, DataTipOfTheHoveredPattern)
{
    Show(115, kDataTipMinimum);
    std::string text;
    doc.patterns->get_data_tip_text(0, 0, kPickDataTip, &viewport, text);
    EXPECT_EQ(text, "");  // nothing hovered
    ASSERT_TRUE(doc.patterns->IntersectsRect(-0.5, 0.9, -1.5, 1.1, &viewport, 0));
    doc.patterns->get_data_tip_text(0, 0, kPickDataTip, &viewport, text);
    EXPECT_EQ(text, "Bolt Pattern on Perimeter\n  Property: " + doc.properties.GetProperty(0)->GetName() +
                        "\n  Strength type: Mechanically Anchored"
                        "\n\n***  Switch to Perimeter Support Designer View to edit  ***");
    Show(116);
    text.clear();
    doc.patterns->get_data_tip_text(0, 0, kPickDataTip, &viewport, text);
    EXPECT_NE(text.find("\n  Orientation: normal to boundary\n  Spacing - In Plane: "), std::string::npos);
    EXPECT_EQ(text.find("Switch"), std::string::npos);
    EXPECT_TRUE(doc.patterns->IsPickable({0, 0}, &viewport, kPickEdit));
}

// The end click near the start with snapping on closes the pattern onto the
// start: the preview runs around the whole perimeter (16 / 1 = 16 bolts).
TEST_F(PatternDrawing, EndNearTheStartClosesTheLoopOnlyWithSnapping)
{
    Show(116);
    CBoltPattern record;
    record.SetInPlaneSpacing(1.0);
    record.SetBoltPropertyIndex(0);
    doc.patterns->BeginNewPattern(record);
    CPoint2D start{2, -0.3};
    doc.patterns->SetNewStartPoint(doc.database, viewport, start);
    EXPECT_EQ(start, (CPoint2D{2, 0}));
    CPoint2D end{2.5, -0.2};  // 5 pixels from the start
    EXPECT_TRUE(doc.patterns->SetNewEndPoint(doc.database, viewport, end));
    EXPECT_EQ(end, (CPoint2D{2.5, 0}));
    EXPECT_EQ(doc.patterns->GetNewPattern().GetBoltCount(), 1);

    doc.database.SetOption(kOptionSnap, kOptionOn, false);
    end = {2.5, -0.2};
    EXPECT_TRUE(doc.patterns->SetNewEndPoint(doc.database, viewport, end));
    EXPECT_EQ(end, (CPoint2D{2, 0}));
    EXPECT_EQ(doc.patterns->GetNewPattern().GetBoltCount(), 16);
    EXPECT_TRUE(doc.patterns->IsNewPatternReady());
    ASSERT_TRUE(doc.patterns->CommitNewPattern());
    EXPECT_EQ(doc.patterns->GetPatternCount(), 3);
    EXPECT_FALSE(doc.patterns->IsNewPatternReady());
}

}  // namespace
