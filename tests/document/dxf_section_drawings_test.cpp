// Sections from drawings as CAD programs write them (fixtures/*.dxf, written
// by ezdxf, see fixtures/README.md): a mirrored section comes in as the
// drawing shows it, and where the section taken differs from the drawing (an
// open outline closed, line work on its layer left out, another unit) one
// message says so before the section is taken.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/dxf_section_exchange.h"
#include "document/dxf_section_import.h"
#include "model/opening_section_entity.h"
#include "foundation/settings/project_settings.h"
#include "foundation/units/unit_system.h"
#include "platform/recording_prompts.h"
#include "tests/document/document_fixture.h"
#include "tests/document/dxf_drawing_text.h"
#include "tests/document/dxf_fixtures.h"
#include "tests/platform/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using teskra::platform::RecordingPrompts;

struct Imported {
    bool taken = false;
    CPoint2DArray vertices;
    std::vector<std::string> messages;
    std::vector<teskra::platform::MessageIcon> icons;
};

Imported Import(const fs::path& path, int model_units = kDxfMetres)
{
    RecordingPrompts prompts;
    COpeningSectionEntity section;
    std::string error;
    Imported result;
    result.taken = ReadDxfSectionIntoScratch(path.string(), section, &prompts, error, {}, model_units);
    section.GetPoints(result.vertices);
    result.messages = prompts.MessageTexts();
    for (const teskra::platform::PromptRecord& record : prompts.records())
        result.icons.push_back(record.message.icon);
    return result;
}

bool Holds(const CPoint2DArray& vertices, const CPoint2D& p)
{
    return std::any_of(vertices.begin(), vertices.end(), [&p](const CPoint2D& v) {
        return std::fabs(v.x - p.x) < 1e-9 && std::fabs(v.y - p.y) < 1e-9;
    });
}

// Both drawings were drawn and then mirrored by ezdxf as CAD programs mirror:
// the entities turned over (extrusion (0, 0, -1)) with their own coordinates
// kept, the LINEs given new drawing coordinates. Read as they stood, the
// section came in unmirrored (the LWPOLYLINE), or its crown did while its
// walls did not, leaving an open chain (the ARC).
//
// LWPOLYLINE, as drawn: floor (0, 0) to (7, 0), walls 4 (right) and 3 (left)
// high, the crown from (7, 4) to (0, 3) with bulge b = 0.3. For a chord c =
// |(-7, -1)| = sqrt 50 a bulge gives the sagitta s = b c / 2 and the radius
// r = c (1 + b^2) / (4 b); a positive bulge lies right of the way from
// (7, 4) to (0, 3), on the normal n = (-1, 7) / sqrt 50, so the crown's
// middle is M + s n and its centre M + (s - r) n, M = (3.5, 3.5).
//
// ARC, as drawn: walls 4 (right) and 3 (left) high, 6 apart, the crown of
// radius 5 counter-clockwise from (6, 4) to (0, 3): its centre lies left of
// that chord (c = sqrt 37), on n = (1, -6) / sqrt 37, at M + sqrt(25 - c^2/4) n,
// M = (3, 3.5).
//
// The drawing shows each mirrored: x negated.
struct Crown {
    CPoint2D centre;
    double radius;
};

Crown LwPolylineCrown()
{
    const double b = 0.3;
    const double c = std::sqrt(50.0);
    const double s = b * c / 2.0;
    const double r = c * (1.0 + b * b) / (4.0 * b);
    const CPoint2D n(-1.0 / c, 7.0 / c);
    const CPoint2D centre(3.5 + (s - r) * n.x, 3.5 + (s - r) * n.y);
    return {{-centre.x, centre.y}, r};
}

Crown ArcCrown()
{
    const double c = std::sqrt(37.0);
    const double h = std::sqrt(25.0 - c * c / 4.0);
    return {{-(3.0 + h / c), 3.5 - 6.0 * h / c}, 5.0};
}

TEST(DxfSectionDrawings, AMirroredSectionComesInAsTheDrawingShowsIt)
{
    const double b = 0.3;
    const double c = std::sqrt(50.0);
    const CPoint2D lw_middle(-(3.5 - (b * c / 2.0) / c), 3.5 + 7.0 * (b * c / 2.0) / c);  // (-3.35, 4.55)
    const struct {
        const char* file;
        CPoint2DArray corners;
        Crown crown;
        CPoint2DArray on_crown;
    } rows[] = {
        {"lwpolyline_mirrored_asymmetric_section.dxf", {{0, 0}, {-7, 0}, {-7, 4}, {0, 3}}, LwPolylineCrown(),
         {lw_middle}},
        {"arc_crown_mirrored_between_walls.dxf", {{0, 0}, {-6, 0}, {-6, 4}, {0, 3}}, ArcCrown(), {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        const Imported imported = Import(DxfFixture(row.file));
        ASSERT_TRUE(imported.taken);
        EXPECT_TRUE(imported.messages.empty()) << imported.messages.front();
        // The corners and 15 points inside the crown's 16 chords.
        ASSERT_EQ(imported.vertices.size(), 19u);
        for (const CPoint2D& corner : row.corners)
            EXPECT_TRUE(Holds(imported.vertices, corner)) << corner.x << ", " << corner.y;
        for (const CPoint2D& p : row.on_crown)
            EXPECT_TRUE(Holds(imported.vertices, p)) << p.x << ", " << p.y;
        int on_crown = 0;
        for (const CPoint2D& v : imported.vertices) {
            EXPECT_LE(v.x, 0.0);
            if (Holds(row.corners, v))
                continue;
            ++on_crown;
            EXPECT_NEAR(std::hypot(v.x - row.crown.centre.x, v.y - row.crown.centre.y), row.crown.radius, 1e-9);
            EXPECT_GT(v.y, 3.0) << "the crown bulges up, out of the section";
        }
        EXPECT_EQ(on_crown, 15);
    }
}

const char kRemarksHeading[] = "Opening section imported from dxf file; please check:";
const char kClosedBox[] =
    "\n  - The outline on layer EXCAVATION is open; the import closes it with a straight side from (5, 3) to (0, 3)";

// A crown the import cannot join to the walls left their open chain to be
// closed into the 5 x 3 box without a word: drawn as an ELLIPSE or a SPLINE
// (kinds it does not read), or as an ARC whose ends stand 1 micrometre beside
// the wall tops (a gap far wider than the matching tolerance, 5e-8 at these
// coordinates). A drawing in millimetres came in as metres, 1000 times too
// large, unnamed. Each is imported as before, and one message names what
// happened, each entity with its line; a unit is named against the model's
// (metres, or feet for a model in imperial units).
TEST(DxfSectionDrawings, WhatTheSectionTakenLeavesOutIsNamedInOneMessage)
{
    const fs::path ellipse = DxfFixture("crown_ellipse_between_walls.dxf");
    const fs::path spline = DxfFixture("crown_spline_between_walls.dxf");
    const fs::path gap = DxfFixture("crown_arc_one_micrometre_gap.dxf");
    const fs::path millimetres = DxfFixture("section_in_millimetres.dxf");
    const std::string ellipse_left_out = "\n  - Left out on layer EXCAVATION, a kind the import does not read: ELLIPSE at line " +
                                         std::to_string(LineOf(ellipse, "ELLIPSE"));
    const CPoint2DArray box = {{0, 0}, {5, 0}, {5, 3}, {0, 3}};
    const CPoint2DArray mm_rectangle = {{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}};
    const struct {
        const char* name;
        fs::path file;
        int model_units;
        CPoint2DArray section;
        std::string message;
    } rows[] = {
        {"ellipse crown", ellipse, kDxfMetres, box, kRemarksHeading + std::string(kClosedBox) + ellipse_left_out},
        {"spline crown", spline, kDxfMetres, box,
         kRemarksHeading + std::string(kClosedBox) +
             "\n  - Left out on layer EXCAVATION, a kind the import does not read: SPLINE at line " +
             std::to_string(LineOf(spline, "SPLINE"))},
        {"arc crown 1 micrometre beside the walls", gap, kDxfMetres, box,
         kRemarksHeading + std::string(kClosedBox) +
             "\n  - Left out on layer EXCAVATION, not joined to the outline (nearest end 1e-06 from it): ARC at line " +
             std::to_string(LineOf(gap, "ARC"))},
        {"millimetres", millimetres, kDxfMetres, mm_rectangle,
         kRemarksHeading + std::string("\n  - The drawing's unit is millimetres ($INSUNITS 4); its coordinates are "
                                       "taken as metres, the model's length unit")},
        {"millimetres in an imperial model", millimetres, kDxfFeet, mm_rectangle,
         kRemarksHeading + std::string("\n  - The drawing's unit is millimetres ($INSUNITS 4); its coordinates are "
                                       "taken as feet, the model's length unit")},
        {"metres in an imperial model", ellipse, kDxfFeet, box,
         kRemarksHeading + std::string(kClosedBox) + ellipse_left_out +
             "\n  - The drawing's unit is metres ($INSUNITS 6); its coordinates are taken as feet, the model's length "
             "unit"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Imported imported = Import(row.file, row.model_units);
        ASSERT_TRUE(imported.taken);
        ASSERT_EQ(imported.vertices.size(), row.section.size());
        for (const CPoint2D& corner : row.section)
            EXPECT_TRUE(Holds(imported.vertices, corner)) << corner.x << ", " << corner.y;
        EXPECT_EQ(imported.messages, std::vector<std::string>{row.message});
        EXPECT_EQ(imported.icons, std::vector<teskra::platform::MessageIcon>{teskra::platform::MessageIcon::Warning});
    }
}

// Line work on an EXCAVATION layer is the section's: every piece the outline
// leaves out is named with how near it comes (a second outline, a survey
// point), and beyond eight pieces the rest are counted. An entity not read on
// the layer of a closed chain taken for want of an EXCAVATION layer is named;
// line work on other layers is not. A drawing that gives no section names
// what it did not read, whatever its layer. A drawing without a unit, or in
// the model's, says nothing of units.
TEST(DxfSectionDrawings, OnlyLineWorkOnTheSectionsLayersCountsAsLeftOut)
{
    const CPoint2DArray square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const std::string ellipse_on = "  0\nELLIPSE\n  8\n";
    const std::string ellipse_rest = "\n 10\n0\n 20\n0\n 11\n1\n 21\n0\n 40\n0.5\n";
    std::string twelve_points;
    for (int i = 0; i < 12; ++i)
        twelve_points += "  0\nPOINT\n  8\nEXCAVATION\n 10\n" + std::to_string(20 + i) + "\n 20\n0\n";
    const auto units = [](int code) {
        return "  0\nSECTION\n  2\nHEADER\n  9\n$INSUNITS\n 70\n" + std::to_string(code) + "\n  0\nENDSEC\n";
    };
    // The square's LWPOLYLINE takes lines 5 to 28 of a drawing; the next
    // entity's name stands on line 30.
    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> remarks;  // empty: no message
    } rows[] = {
        {"a second outline 20 away", Drawing(Polyline("EXCAVATION", square, true) +
                                             Polyline("EXCAVATION", {{30, 0}, {40, 0}, {40, 10}}, false)),
         {"Left out on layer EXCAVATION, not joined to the outline (nearest end 20 from it): LWPOLYLINE at line 30"}},
        {"twelve survey points",
         Drawing(Polyline("EXCAVATION", square, true) + twelve_points),
         {"Left out on layer EXCAVATION, not joined to the outline (nearest end 10 from it): POINT at line 30",
          "Left out on layer EXCAVATION, not joined to the outline (nearest end 11 from it): POINT at line 38",
          "Left out on layer EXCAVATION, not joined to the outline (nearest end 12 from it): POINT at line 46",
          "Left out on layer EXCAVATION, not joined to the outline (nearest end 13 from it): POINT at line 54",
          "Left out on layer EXCAVATION, not joined to the outline (nearest end 14 from it): POINT at line 62",
          "Left out on layer EXCAVATION, not joined to the outline (nearest end 15 from it): POINT at line 70",
          "Left out on layer EXCAVATION, not joined to the outline (nearest end 16 from it): POINT at line 78",
          "Left out on layer EXCAVATION, not joined to the outline (nearest end 17 from it): POINT at line 86",
          "And 4 more left out"}},
        {"an ellipse on the layer of the closed chain taken",
         Drawing(Polyline("0", square, true) + ellipse_on + "0" + ellipse_rest),
         {"Left out on layer 0, a kind the import does not read: ELLIPSE at line 30"}},
        {"an ellipse on another layer", Drawing(Polyline("0", square, true) + ellipse_on + "NOTES" + ellipse_rest), {}},
        {"a closed chain on another layer", Drawing(Polyline("EXCAVATION", square, true) + Polyline("0", square, true)),
         {}},
        {"no unit", units(0) + Drawing(Polyline("EXCAVATION", square, true)), {}},
        {"metres", units(6) + Drawing(Polyline("EXCAVATION", square, true)), {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Imported imported = [&row] {
            teskra::platform::TempFolder folder;
            const fs::path path = folder.path() / "drawing.dxf";
            teskra::platform::WriteFileText(path, row.text);
            return Import(path);
        }();
        ASSERT_TRUE(imported.taken);
        std::string expected = kRemarksHeading;
        for (const std::string& remark : row.remarks)
            expected += "\n  - " + remark;
        EXPECT_EQ(imported.messages,
                  row.remarks.empty() ? std::vector<std::string>{} : std::vector<std::string>{expected});
    }

    teskra::platform::TempFolder folder;
    const fs::path path = folder.path() / "ellipse.dxf";
    teskra::platform::WriteFileText(path, Drawing(ellipse_on + "NOTES" + ellipse_rest));
    const Imported nothing = Import(path);
    EXPECT_FALSE(nothing.taken);
    ASSERT_EQ(nothing.messages.size(), 1u);
    EXPECT_EQ(nothing.messages[0].rfind(kDxfSectionNotFoundMessage, 0), 0u);
    const std::string named = "\n\n  - Left out on layer NOTES, a kind the import does not read: ELLIPSE at line 6";
    ASSERT_GE(nothing.messages[0].size(), named.size());
    EXPECT_EQ(nothing.messages[0].substr(nothing.messages[0].size() - named.size()), named);
}

// A 3D model of the tunnel drawn as a mesh POLYLINE beside the horseshoe
// (fixtures/README.md): read as a chain, its corners and face records made an
// outline of their own, which an EXCAVATION layer's name let stand in for the
// horseshoe or join it, and the horseshoe was named under the mesh's layer.
// The mesh is not read: the horseshoe comes in (its four corners and 15
// points inside its crown's 16 chords) and the mesh is named under its own
// layer; a mesh alone gives no section and is named as what was not read.
TEST(DxfSectionDrawings, AMeshIsLeftOutAndNamedUnderItsOwnLayer)
{
    const fs::path beside = DxfFixture("polyface_mesh_beside_horseshoe.dxf");
    const fs::path alone = DxfFixture("polyface_mesh_alone_on_excavation.dxf");
    const fs::path polygon = DxfFixture("polygon_mesh_before_horseshoe.dxf");
    const auto not_read = [](const char* layer, const char* kind, const fs::path& file) {
        return std::string("Left out on layer ") + layer + ", a kind the import does not read: POLYLINE (" + kind +
               ") at line " + std::to_string(LineOf(file, "POLYLINE"));
    };
    const struct {
        const char* name;
        fs::path file;
        bool taken;
        std::string named;
    } rows[] = {
        {"polyface mesh beside the horseshoe", beside, true, not_read("EXCAVATION_3D", "polyface mesh", beside)},
        {"polygon mesh before the horseshoe", polygon, true, not_read("EXCAVATION", "polygon mesh", polygon)},
        {"polyface mesh alone", alone, false, not_read("EXCAVATION", "polyface mesh", alone)},
    };
    const CPoint2DArray corners = {{-3, 0}, {3, 0}, {3, 3}, {-3, 3}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Imported imported = Import(row.file);
        ASSERT_EQ(imported.taken, row.taken);
        ASSERT_EQ(imported.messages.size(), 1u);
        if (!row.taken) {
            EXPECT_TRUE(imported.vertices.empty());
            EXPECT_EQ(imported.messages[0].rfind(kDxfSectionNotFoundMessage, 0), 0u) << imported.messages[0];
            const std::string end = "\n  - " + row.named;
            ASSERT_GE(imported.messages[0].size(), end.size());
            EXPECT_EQ(imported.messages[0].substr(imported.messages[0].size() - end.size()), end);
            continue;
        }
        EXPECT_EQ(imported.messages[0], kRemarksHeading + std::string("\n  - ") + row.named);
        ASSERT_EQ(imported.vertices.size(), 19u);
        for (const CPoint2D& corner : corners)
            EXPECT_TRUE(Holds(imported.vertices, corner)) << corner.x << ", " << corner.y;
        for (const CPoint2D& v : imported.vertices) {
            if (v.y > 3.0)
                EXPECT_NEAR(std::hypot(v.x, v.y - 3.0), 3.0, 1e-9) << v.x << ", " << v.y;
        }
    }
}

// Prompts that note the document's section as each message shows.
class SectionNotingPrompts : public RecordingPrompts
{
public:
    teskra::platform::MessageAnswer ShowMessage(const teskra::platform::MessageRequest& request) override
    {
        CPoint2DArray points;
        if (document && document->GetOpeningSection())
            document->GetOpeningSection()->GetPoints(points);
        sections.push_back(points);
        return RecordingPrompts::ShowMessage(request);
    }

    const CTeskraDoc* document = nullptr;
    std::vector<CPoint2DArray> sections;
};

class SectionNotingHost : public CHeadlessDocumentHost
{
public:
    teskra::platform::Prompts& GetPrompts() override { return noting; }
    SectionNotingPrompts noting;
};

class DxfSectionDocument : public DocumentTest
{
};

// File > Import DXF of the box with an ELLIPSE crown: the message comes
// while the model still holds its own section, then the box replaces it as
// one step. The model's unit system decides what a drawing's unit is
// measured against: the example's metres, feet once it is imperial.
TEST_F(DxfSectionDocument, TheRemarksComeBeforeTheSectionIsReplaced)
{
    SectionNotingHost noting_host;
    CTeskraDoc document(noting_host);
    ASSERT_TRUE(document.OnOpenDocument(ExampleModel("tunnel_horseshoe_rock_bolts.tkx")));
    noting_host.noting.document = &document;
    CPoint2DArray before;
    document.GetOpeningSection()->GetPoints(before);
    ASSERT_NE(before.size(), 4u);

    ASSERT_TRUE(document.ImportOpeningSectionDxf(DxfFixture("crown_ellipse_between_walls.dxf")));
    ASSERT_EQ(noting_host.noting.sections.size(), 1u);
    EXPECT_EQ(noting_host.noting.sections[0], before);
    CPoint2DArray after;
    document.GetOpeningSection()->GetPoints(after);
    EXPECT_EQ(after.size(), 4u);
    EXPECT_EQ(document.GetUndoManager().GetActionName(true), "Import DXF");
    const std::vector<std::string> metric = noting_host.noting.MessageTexts();
    EXPECT_EQ(metric[0].find("$INSUNITS"), std::string::npos) << "a metric model takes metres as they are";

    CProjectSettings imperial = document.GetProjectSettings();
    imperial.GetUnitSystem().SetType(kUnitsImperialTons);
    ASSERT_TRUE(document.CommitProjectSettings(imperial));
    ASSERT_TRUE(document.ImportOpeningSectionDxf(DxfFixture("crown_ellipse_between_walls.dxf")));
    const std::vector<std::string> messages = noting_host.noting.MessageTexts();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[1].find("\n  - The drawing's unit is metres ($INSUNITS 6); its coordinates are taken as feet"),
              std::string::npos)
        << messages[1];
}

// A drawing whose only line work on EXCAVATION is a 3D model of the tunnel
// (a polyface mesh) gives no section: the model keeps its own and its undo
// list, and the message names the mesh.
TEST_F(DxfSectionDocument, AMeshAloneLeavesTheSectionAsItWas)
{
    SectionNotingHost noting_host;
    CTeskraDoc document(noting_host);
    ASSERT_TRUE(document.OnOpenDocument(ExampleModel("tunnel_horseshoe_rock_bolts.tkx")));
    CPoint2DArray before;
    document.GetOpeningSection()->GetPoints(before);
    const std::string undo = document.GetUndoManager().GetActionName(true);

    EXPECT_FALSE(document.ImportOpeningSectionDxf(DxfFixture("polyface_mesh_alone_on_excavation.dxf")));
    CPoint2DArray after;
    document.GetOpeningSection()->GetPoints(after);
    EXPECT_EQ(after, before);
    EXPECT_EQ(document.GetUndoManager().GetActionName(true), undo);
    ASSERT_EQ(noting_host.noting.MessageTexts().size(), 1u);
    EXPECT_NE(noting_host.noting.MessageTexts()[0].find("POLYLINE (polyface mesh)"), std::string::npos);
}

}  // namespace
