#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/drawing/square_viewport.h"
#include "tests/model/all_support_scene.h"
#include "tests/model/report_lines.h"

#include "drawing/testing/fake_view_services.h"
#include "foundation/report/report.h"
#include "platform/recording_surface.h"

namespace {

// Every support entity that reports writes into the one "Support Summary"
// section: the perimeter bolt patterns, shotcrete layers and pressures, the
// end bolt lattice, and the legend for the end pressure and end shotcrete.
// Spot bolts add nothing to the report.
TEST(SupportSummary, EveryReportingEntityWritesIntoTheOneSection)
{
    AllSupportScene scene;
    CReport report(nullptr, nullptr);
    scene.doc.database.WriteInfoSummary(report);
    const CReportSection* section = report.FindSection(kReportSectionSupportSummary);
    ASSERT_NE(section, nullptr);
    const std::vector<std::string> lines = SectionLines(*section);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Support Summary"), 1);
    for (const char* heading : {"Summary of Perimeter Bolt Patterns", "Summary of Perimeter Shotcrete",
                                "Summary of Perimeter Support Pressure", "Summary of End Bolt Patterns",
                                "Summary of End Support Pressure", "Summary of End Shotcrete"}) {
        SCOPED_TRACE(heading);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string("  ") + heading), 1);
    }
    EXPECT_NE(std::find(lines.begin(), lines.end(), "    Number of Support Pressures on Perimeter: 1"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "    Number of Shotcrete Layers on Ends: 2"), lines.end());
}

// Every support entity that has a drawing draws in its designer view, and
// nothing in the other one.
TEST(SupportSummary, EveryDrawingEntityDrawsInItsView)
{
    AllSupportScene scene;
    CFakeViewServices view({0, 0, 240, 240}, 116);
    CViewTransform viewport;
    MapWorldSquare(viewport, 240, 12);
    viewport.SetWorldOrigin(-4, 8);
    CRecordingSurface surface;
    viewport.SetDC(&surface);
    struct Row {
        const char* name;
        CEntity* entity;
        bool in_perimeter_view;
        bool in_end_view;
    };
    const Row rows[] = {
        {"perimeter bolt patterns", scene.doc.patterns, true, false},
        {"shotcrete layers", scene.layers, true, false},
        {"support pressures", scene.pressures, true, false},
        {"spot bolts", scene.spot_bolts, true, true},
        {"end bolt lattice", scene.lattice, false, true},
        {"end-support legend", scene.legend, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (int kind : {116, 117}) {
            viewport.SetViewSource(&view, nullptr, nullptr, nullptr, "", kind);
            surface.Clear();
            row.entity->Draw(surface, viewport);
            EXPECT_EQ(!surface.DrawingCalls().empty(), kind == 116 ? row.in_perimeter_view : row.in_end_view)
                << "view " << kind;
        }
    }
}

}  // namespace
