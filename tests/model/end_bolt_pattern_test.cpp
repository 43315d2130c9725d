#include <gtest/gtest.h>

#include "tests/drawing/square_viewport.h"
#include "tests/model/report_lines.h"

#include "drawing/polygon.h"
#include "drawing/vtr_database.h"
#include "foundation/report/report.h"
#include "model/bolt_property_list.h"
#include "model/end_bolt_patterns_entity.h"
#include "platform/recording_surface.h"

namespace {

// A 10 x 6 rectangle from the origin.
void MakeRectangle(CPolygon& section, double width, double height)
{
    section.SetPoints({{0, 0}, {width, 0}, {width, height}, {0, height}});
}

CEndBoltPattern Pattern(CPoint2D centre, double h, double v, int property = 0)
{
    CEndBoltPattern pattern;
    pattern.SetCentre(centre);
    pattern.SetHorizontalSpacing(h);
    pattern.SetVerticalSpacing(v);
    pattern.SetBoltProperty(property);
    pattern.SetBoltLength(3.0);
    return pattern;
}

class EndBoltLattice : public ::testing::Test {
protected:
    void SetUp() override
    {
        MakeRectangle(section, 10, 6);
        entity.SetSection(&section);
        entity.SetBoltPropertyList(&properties);
    }
    bool Install(const CEndBoltPattern& pattern)
    {
        entity.PreviewPattern(pattern);
        return entity.ApplyPreview();
    }

    CPolygon section;
    CBoltPropertyList properties;
    CEnt_Ends_BoltPatterns entity;
};

TEST(EndBoltPattern, TipsFollowLengthAndFaces)
{
    CEndBoltPattern pattern;
    EXPECT_EQ(pattern.GetBoltLength(), 1.0);
    EXPECT_EQ(pattern.GetBoltProperty(), -1);
    pattern.SetEndPositions(-4.0, 6.0);
    pattern.SetBoltLength(2.5);
    EXPECT_EQ(pattern.GetFarEnd().face, -4.0);
    EXPECT_EQ(pattern.GetFarEnd().tip, -6.5);
    EXPECT_EQ(pattern.GetNearEnd().face, 6.0);
    EXPECT_EQ(pattern.GetNearEnd().tip, 8.5);
}

TEST(EndBoltPattern, CentresCompareWithinTolerance)
{
    const CEndBoltPattern a = Pattern({1000, 1000}, 1, 1);
    CEndBoltPattern b = Pattern({1000 + 1e-12, 1000}, 1, 1);
    b.SetEndPositions(5, 9);  // faces belong to the analysis, not compared
    EXPECT_TRUE(a.IsEqual(b));
    EXPECT_FALSE(a.IsEqual(Pattern({1000 + 1e-5, 1000}, 1, 1)));
    EXPECT_FALSE(a.IsEqual(Pattern({1000, 1000}, 1, 1, 1)));
}

TEST_F(EndBoltLattice, ClippedGridOfTheExample)
{
    // Extents 0..10 by 0..6, centre (5, 3), spacing 2: columns -2..2 and rows
    // -1..1 give x in {1, 3, 5, 7, 9} and y in {1, 3, 5}, all inside.
    ASSERT_TRUE(Install(Pattern({5, 3}, 2, 2)));
    const CPoint2DArray& points = entity.GetBoltPoints();
    ASSERT_EQ(points.size(), 15u);
    EXPECT_EQ(points.front(), (CPoint2D{1, 1}));
    EXPECT_EQ(points[1], (CPoint2D{1, 3}));  // rows run inside columns
    EXPECT_EQ(points.back(), (CPoint2D{9, 5}));
    ASSERT_EQ(entity.GetBolts().size(), 15u);
    EXPECT_EQ(entity.GetBolts()[4].GetKind(), kBoltKindEndGrid);
    EXPECT_EQ(entity.GetBolts()[4].GetCollarPoint(), points[4]);
}

TEST_F(EndBoltLattice, ExportsFarEndBoltsFirst)
{
    ASSERT_TRUE(Install(Pattern({5, 3}, 4, 4)));  // columns x 1, 5, 9; one row y 3
    CEndBoltPattern pattern = entity.GetPattern();
    pattern.SetEndPositions(-10.0, 20.0);
    entity.SetPattern(pattern);  // equal pattern: faces not compared, nothing changes
    ASSERT_EQ(entity.GetBoltPoints().size(), 3u);

    CEnt_Ends_BoltPatterns placed;
    placed.SetSection(&section);
    placed.PreviewPattern(pattern);
    ASSERT_TRUE(placed.ApplyPreview());
    CInstalledBolt record;
    placed.ExportBoltsForAnalysis(record);
    ASSERT_EQ(record.GetBoltCount(), 6);
    EXPECT_EQ(record.m_collar_points[0], (CPoint3D{1, 3, -10}));
    EXPECT_EQ(record.m_tip_points[0], (CPoint3D{1, 3, -13}));
    EXPECT_EQ(record.m_collar_points[3], (CPoint3D{1, 3, 20}));
    EXPECT_EQ(record.m_tip_points[5], (CPoint3D{9, 3, 23}));
    EXPECT_EQ(record.m_pattern_index, -1);
    // Property 0 is not in a list the entity was never given: none.
    EXPECT_EQ(record.m_bolt_property, -1);
}

TEST_F(EndBoltLattice, CentreLeftOfSectionStartsAtItsColumn)
{
    // cx < left: no columns to the left; columns x = -1, 1, 3, ... only the
    // inside ones kept.
    ASSERT_TRUE(Install(Pattern({-1, 3}, 2, 10)));
    EXPECT_EQ(entity.GetBoltPoints().front(), (CPoint2D{1, 3}));
    EXPECT_EQ(entity.GetBoltPoints().size(), 5u);

    EXPECT_FALSE(Install(Pattern({-1, 3}, 20, 10)));  // only the centre, outside
    EXPECT_EQ(entity.GetMessage(),
              "No bolts installed inside the Opening Section.\nCheck horizontal and/or vertical bolt spacing");
}

// With snapping on the dragged centre lands on the outline when that lies
// within 12 pixels of the mouse, here at 10 pixels per unit.
TEST_F(EndBoltLattice, DraggedCentreSnapsOntoTheOutline)
{
    ASSERT_TRUE(Install(Pattern({5, 3}, 2, 2)));
    CVTRDatabase database;
    CViewTransform viewport;
    MapWorldSquare(viewport, 100, 10);
    struct Row {
        bool snap;
        CPoint2D mouse;
        CPoint2D centre;
    };
    const Row rows[] = {
        {true, {10.3, 3}, {10, 3}},  // 3 pixels from the right side
        {true, {5, 4}, {5, 4}},      // 20 pixels from the top side: the mouse point
        {false, {10.3, 3}, {10.3, 3}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.mouse.x << ", " << row.mouse.y << (row.snap ? " snap" : ""));
        database.SetOption(kOptionSnap, row.snap ? 170 : 171, false);
        entity.DragCentre(database, viewport, row.mouse);
        EXPECT_EQ(entity.GetPattern().GetCentre(), row.centre);
    }
}

TEST_F(EndBoltLattice, QuickDragIsClippedBeforeTheAnalysis)
{
    ASSERT_TRUE(Install(Pattern({5, 3}, 2, 2)));
    entity.SaveForEdit();
    ASSERT_TRUE(entity.HitTestCentre(CViewTransform(), {5000, 5000}, true));  // start flag: always
    CVTRDatabase database;
    database.SetOption(kOptionSnap, 171, false);  // off: the mouse point itself
    entity.ContinueDrag(database, CViewTransform(), {-1, 3});
    // Quick: every candidate, even the centre column left of the section.
    EXPECT_EQ(entity.GetBoltPoints().front(), (CPoint2D{-1, 1}));
    CInstalledBolt record;
    entity.ExportBoltsForAnalysis(record);
    ASSERT_EQ(record.GetBoltCount(), 2 * 15);
    for (const CPoint3D& collar : record.m_collar_points)
        EXPECT_GT(collar.x, 0.0);
    EXPECT_TRUE(entity.CancelEdit());  // restores the saved centre
    EXPECT_EQ(entity.GetPattern().GetCentre(), (CPoint2D{5, 3}));
}

// A pattern previewed while it waits for its centre is drawn as the mouse
// drags it, but the model does not hold it: its quick lattice used to count
// as installed, so Edit and Delete were offered, the analysis took its bolts
// and the report and file named it. Only a centre that installs bolts
// installs it; a refused centre or the end of the preview leaves the
// pattern the model held.
TEST_F(EndBoltLattice, APreviewIsNotInstalledUntilACentreInstallsIt)
{
    properties.SetSize(2);
    CVTRDatabase database;
    database.SetOption(kOptionSnap, 171, false);
    const CEndBoltPattern before = entity.GetPattern();
    // Spacings of 20 over the 10 x 6 rectangle make one grid point, the
    // centre; spacings of 2 reach the section from anywhere.
    const struct {
        const char* name;
        double spacing;
        CPoint2D centre;
        bool apply;
        bool installed;
    } rows[] = {
        {"dragged over the section", 2, {5, 3}, false, false},
        {"dragged outside it", 2, {30, 3}, false, false},
        {"a centre refused: its only grid point lies outside", 20, {30, 30}, true, false},
        {"a centre inside", 2, {5, 3}, true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        entity.PreviewPattern(Pattern({0, 0}, row.spacing, row.spacing, 1));
        entity.DragCentre(database, CViewTransform(), row.centre);
        ASSERT_FALSE(entity.GetBoltPoints().empty()) << "the quick lattice takes the centre at least";
        if (row.apply) {
            EXPECT_EQ(entity.ApplyPreview(), row.installed);
        }
        EXPECT_EQ(entity.GetInstalledFlag(), row.installed);
        EXPECT_TRUE(entity.GetCommittedPattern().IsEqual(row.installed ? entity.GetPattern() : before));
        PropertyUsedFlags used = properties.MakeUsedFlags();
        entity.MarkUsedBoltProperties(used);
        EXPECT_EQ(used, (PropertyUsedFlags{0, static_cast<unsigned char>(row.installed ? 1 : 0)}));
        CReport report(nullptr, nullptr);
        entity.WriteInfoSummary(report);
        EXPECT_EQ(SectionLines(*report.FindSection(kReportSectionSupportSummary)).back() ==
                      "    No Bolt Pattern on Ends",
                  !row.installed);
        entity.ClearPreview();
        EXPECT_EQ(entity.GetInstalledFlag(), row.installed) << "ending the preview keeps what was installed";
        if (!row.installed) {
            EXPECT_TRUE(entity.GetPattern().IsEqual(before));
            EXPECT_TRUE(entity.GetBoltPoints().empty());
        }
    }
}

// Cancel gives the pattern back as the edit found it, installed or not. An
// edit of a pattern not installed used to regenerate the restored pattern
// while still editing, which installed it; both the centre and the state
// come back, whatever the edit did in between.
TEST_F(EndBoltLattice, CancelGivesThePatternBackInstalledOrNot)
{
    const struct {
        const char* name;
        bool installed;
        bool changed;  // the edit changed the spacings before the Apply
    } rows[] = {
        {"installed, spacings changed", true, true},
        {"not installed, spacings changed", false, true},
        {"not installed, the same pattern generated", false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CEnt_Ends_BoltPatterns edited;
        edited.SetSection(&section);
        const CEndBoltPattern first = Pattern({5, 3}, 4, 4);
        edited.PreviewPattern(first);
        ASSERT_TRUE(edited.ApplyPreview());
        if (!row.installed) {
            edited.ClearBolts();
            ASSERT_FALSE(edited.GetInstalledFlag());
        }
        const CPoint2DArray bolts = edited.GetBoltPoints();
        edited.SaveForEdit();
        if (row.changed)
            edited.SetPattern(Pattern({5, 3}, 2, 2));
        ASSERT_TRUE(edited.IsInstalled()) << "the Apply installs bolts";
        EXPECT_TRUE(edited.CancelEdit()) << "something was given back";
        EXPECT_EQ(edited.GetInstalledFlag(), row.installed);
        EXPECT_EQ(edited.GetBoltPoints(), bolts);
        EXPECT_TRUE(edited.GetPattern().IsEqual(first));
        EXPECT_FALSE(edited.CancelEdit()) << "a second cancel has nothing left to give back";
    }
}

// A bolt property removed while a preview or an edit runs renumbers the
// copies they give back too: the pattern the preview ends on, and the one
// the edit's cancel restores, name the same property as before.
TEST_F(EndBoltLattice, ThePatternsKeptForACancelFollowARenumbering)
{
    // Properties 1 and 2 in use, property 0 deleted: they become 0 and 1.
    PropertyIndexTable table = {-1, 1, 2};
    RemovePropertyIndexEntry(table, 0);
    ASSERT_TRUE(Install(Pattern({5, 3}, 2, 2, 2)));

    entity.SaveForEdit();
    entity.SetPattern(Pattern({5, 3}, 4, 4, 1));
    entity.RemapBoltProperties(table);
    ASSERT_TRUE(entity.CancelEdit());
    EXPECT_EQ(entity.GetPattern().GetBoltProperty(), 1) << "property 2 is now the second";

    CEnt_Ends_BoltPatterns previewed;
    previewed.SetSection(&section);
    CEndBoltPattern held = Pattern({5, 3}, 2, 2, 2);
    previewed.LoadPattern(held, false);
    previewed.PreviewPattern(Pattern({5, 3}, 4, 4, 1));
    previewed.RemapBoltProperties(table);
    previewed.ClearPreview();
    EXPECT_EQ(previewed.GetPattern().GetBoltProperty(), 1);
}

TEST_F(EndBoltLattice, BadSpacingsAreRefused)
{
    struct Row {
        double h;
        double v;
        const char* message;
    };
    const Row rows[] = {
        {0.0, 1.0, "The horizontal and vertical bolt spacing must be greater than zero."},
        {1.0, -2.0, "The horizontal and vertical bolt spacing must be greater than zero."},
        // 10 / 0.01 columns x 6 / 0.01 rows: far above 10000 bolts.
        {0.01, 0.01, "The bolt spacing is too small: more than 10000 bolts would be installed on each end."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.h);
        EXPECT_FALSE(Install(Pattern({5, 3}, row.h, row.v)));
        EXPECT_EQ(entity.GetMessage(), row.message);
        EXPECT_TRUE(entity.GetBoltPoints().empty());
    }
    // 101 x 61 candidates = 6161 bolts: allowed.
    EXPECT_TRUE(Install(Pattern({5, 3}, 0.1, 0.1)));
}

// Spacings are judged before a centre is chosen: refused only when every
// centre would refuse them, so a refusal never turns away spacings some
// centre could place. Over the 10 x 6 section a centre inside puts at least
// floor(10 / h) columns and floor(6 / v) rows on the grid (the whole steps
// to both edges add up to at least floor(extent / spacing) - 1, plus the
// centre's own line); a centre outside puts more.
TEST_F(EndBoltLattice, SpacingsRefusedBeforeTheCentreAreRefusedAtEveryCentre)
{
    const std::string kTooMany =
        "The bolt spacing is too small: more than 10000 bolts would be installed on each end.";
    struct Row {
        const char* name;
        double h;
        double v;
        std::string refusal;
        bool some_centre_has_too_many;
    };
    const Row rows[] = {
        {"1 x 1", 1.0, 1.0, "", false},
        {"no horizontal spacing", 0.0, 1.0, "The horizontal and vertical bolt spacing must be greater than zero.",
         false},
        // 1000 x 600 at the least.
        {"0.01 x 0.01", 0.01, 0.01, kTooMany, true},
        // 10 / 0.0999 = 100.1 and 6 / 0.0599 = 100.17: 100 x 100 = 10000
        // at the least, allowed; 101 x 101 = 10201 at some centres, and
        // those centres refuse it.
        {"at the limit", 0.0999, 0.0599, "", true},
        // 10 / 0.099 = 101.01: 101 x 100 = 10100 at the least.
        {"just over", 0.099, 0.0599, kTooMany, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CEndBoltPattern pattern = Pattern({5, 3}, row.h, row.v);
        EXPECT_EQ(entity.GetSpacingRefusal(pattern), row.refusal);
        bool some_centre_places = false;
        bool some_centre_has_too_many = false;
        // Centres inside the section and all round it; where spacings are
        // allowed, until both kinds of centre are found (a lattice of 10000
        // takes its time).
        const auto both_found = [&] { return row.refusal.empty() && some_centre_places && some_centre_has_too_many; };
        for (double x = -3.0; x <= 13.0 && !both_found(); x += 0.737) {
            for (double y = -3.0; y <= 9.0 && !both_found(); y += 0.613) {
                CEndBoltPattern placed = pattern;
                placed.SetCentre({x, y});
                const bool installed = Install(placed);
                if (!row.refusal.empty()) {
                    ASSERT_FALSE(installed) << x << ", " << y;
                    ASSERT_EQ(entity.GetMessage(), row.refusal) << x << ", " << y;
                }
                some_centre_places = some_centre_places || installed;
                some_centre_has_too_many = some_centre_has_too_many || entity.GetMessage() == kTooMany;
            }
        }
        EXPECT_EQ(some_centre_places, row.refusal.empty());
        EXPECT_EQ(some_centre_has_too_many, row.some_centre_has_too_many);
    }
    CEnt_Ends_BoltPatterns without_section;
    EXPECT_EQ(without_section.GetSpacingRefusal(Pattern({5, 3}, 0.01, 0.01)), "")
        << "without a section the placement says why";
}

TEST_F(EndBoltLattice, PropertyProtocolAndReport)
{
    properties.SetSize(3);
    ASSERT_TRUE(Install(Pattern({5, 3}, 2, 2, 2)));
    PropertyUsedFlags flags = properties.MakeUsedFlags();
    entity.MarkUsedBoltProperties(flags);
    EXPECT_EQ(flags, (PropertyUsedFlags{0, 0, 1}));
    PropertyIndexTable table = CBoltPropertyList::BuildIndexTable(flags);
    RemovePropertyIndexEntry(table, 0);
    entity.RemapBoltProperties(table);
    EXPECT_EQ(entity.GetPattern().GetBoltProperty(), 1);

    CReport report(nullptr, nullptr);
    entity.WriteInfoSummary(report);
    const CReportSection* section = report.FindSection(kReportSectionSupportSummary);
    ASSERT_NE(section, nullptr);
    const std::vector<std::string> lines = SectionLines(*section);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "Support Summary");
    EXPECT_EQ(lines[2], "  Summary of End Bolt Patterns");
    EXPECT_EQ(lines[3], "    End Bolt Pattern");
    EXPECT_EQ(lines[4], "      Property: " + properties.GetProperty(1)->GetName());
    EXPECT_EQ(lines[8].rfind("      Pattern Spacing - Vertical: 2", 0), 0u);

    CEnt_Ends_BoltPatterns empty;
    CReport none(nullptr, nullptr);
    empty.WriteInfoSummary(none);
    EXPECT_EQ(SectionLines(*none.FindSection(kReportSectionSupportSummary)).back(), "    No Bolt Pattern on Ends");
}

TEST_F(EndBoltLattice, DrawsDotsOnlyInTheEndDesigner)
{
    ASSERT_TRUE(Install(Pattern({5, 3}, 4, 4)));
    CRecordingSurface surface;
    CViewTransform viewport;
    MapWorldSquare(viewport, 100, 10);
    viewport.SetDC(&surface);
    entity.Draw(surface, viewport);
    EXPECT_TRUE(surface.CallsOf(SurfaceCallKind::Ellipse).empty());

    viewport.SetViewSource(nullptr, nullptr, nullptr, nullptr, "", kViewEndSupportDesigner);
    entity.Draw(surface, viewport);
    const auto dots = surface.CallsOf(SurfaceCallKind::Ellipse);
    ASSERT_EQ(dots.size(), 3u);
    // Point (1, 3) is pixel (10, 70); 0.9 mm at 96 dpi is 3 pixels.
    EXPECT_EQ(dots[0].rect.left + dots[0].rect.right, 20);
    EXPECT_EQ(dots[0].rect.top + dots[0].rect.bottom, 140);
    EXPECT_EQ(dots[0].rect.right - dots[0].rect.left, 6);
    EXPECT_EQ(dots[0].state.pen.style, kPenNull);
    EXPECT_TRUE(entity.IntersectsRect(3.5, 0.5, 2.5, 1.5, nullptr, 0));
    EXPECT_FALSE(entity.IntersectsRect(3.5, 2, 2.5, 4, nullptr, 0));
}

} // namespace
