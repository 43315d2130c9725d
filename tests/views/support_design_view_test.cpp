// The support designers' windows offscreen: a pattern placed by mouse
// clicks shows in its property's colour, a picked pattern's popup opens its
// edit dialog, Export 2D DXF writes the section, the patterns and the wedge
// traces, and the end designer offers its commands only with end wedges.

#include <fstream>
#include <set>
#include <sstream>

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "dialogs/bolt_properties_dialog.h"
#include "dialogs/end_pattern_bolts_dialog.h"
#include "document/edit_modes.h"
#include "document/scene/wedges_entity.h"
#include "drawing/input_codes.h"
#include "foundation/settings/display_options.h"
#include "model/bolt_patterns_entity.h"
#include "model/end_bolt_patterns_entity.h"
#include "model/opening_section_entity.h"
#include "model/shotcrete_layers_entity.h"
#include "model/spot_bolts_entity.h"
#include "model/support_pressure_entity.h"
#include "platform_qt/qt_colour.h"
#include "tests/document/document_fixture.h"
#include "tests/dialogs/dialog_clicks.h"
#include "tests/qt_support/recording_main_frame.h"
#include "tests/widgets/active_window.h"
#include "tests/widgets/widget_pictures.h"
#include "views/end_support_view.h"
#include "views/section_command_ids.h"
#include "views/support_command_ids.h"
#include "views/support_design_input.h"
#include "views/support_design_view.h"
#include "views/views_registration.h"
#include "widgets/app_registry.h"
#include "widgets/cmd_ui.h"
#include "widgets/dialog_environment.h"
#include "widgets/flat_button.h"
#include "widgets/guarded_tab_bar.h"
#include "widgets/scripted_modal_runner.h"
#include "widgets/shotcrete_property_grid.h"
#include "widgets/view_kind_registry.h"

namespace {

class SupportViews : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        RegisterSectionView(registry);
        RegisterSupportViews(registry, Dialogs());
        document = std::make_unique<CTeskraDoc>(host);
    }
    virtual CSupportDialogs Dialogs()
    {
        CSupportDialogs dialogs;
        dialogs.add_bolt_pattern = [this](CTeskraDoc&, CBoltPattern& pattern) {
            opened.push_back("add pattern");
            pattern.SetBoltLength(2.0);
            pattern.SetInPlaneSpacing(1.0);
            pattern.SetOutOfPlaneSpacing(1.0);
            pattern.SetOrientation(kBoltNormalToBoundary);
            pattern.SetBoltPropertyIndex(0);
            return true;
        };
        dialogs.edit_bolt_pattern = [this](CTeskraDoc&, bool allow_adjust) {
            opened.push_back(allow_adjust ? "edit pattern, adjust" : "edit pattern");
            return CSupportEditOutcome::kCancelled;
        };
        dialogs.end_shotcrete = [](CTeskraDoc&) { return false; };
        dialogs.end_pressure = [](CTeskraDoc&) { return false; };
        dialogs.add_end_bolt_pattern = [](CTeskraDoc&, CEndBoltPattern&) { return false; };
        return dialogs;
    }
    void TearDown() override
    {
        view.reset();
        document.reset();
        DocumentTest::TearDown();
    }
    // The view as a frame makes it, 1000 x 800, with its first update; its
    // support is editable as activating it makes it.
    template <class View>
    View& ShowView(int kind)
    {
        const CViewContext context{*document, &frame, nullptr};
        view.reset(static_cast<CTeskraView*>((*registry.ViewKinds().FindView(kind))(context)));
        view->resize(1000, 800);
        view->show();
        view->OnInitialUpdate();
        QCoreApplication::processEvents();
        for (CEntity* entity : {static_cast<CEntity*>(document->GetBoltPatterns())})
            entity->SetEditable(true);
        return static_cast<View&>(*view);
    }
    // 40 pixels to the unit, the origin on a pixel: a click at a whole
    // coordinate's pixel gives that coordinate.
    void ShowWholeUnits()
    {
        view->GetInput().GetViewport().SetWorldRect(-12.5, -5, 12.5, 15);
        view->update();
    }
    QPoint PixelOf(double x, double y) const
    {
        const CPixelPoint p = view->GetInput().GetViewport().WorldToScreen(x, y);
        return {p.x, p.y};
    }
    bool Enabled(int id)
    {
        CCmdUi ui(id);
        EXPECT_TRUE(view->OnUpdateCommand(ui)) << id;
        return ui.IsEnabled();
    }
    std::string TempPath(const std::string& name) const { return (folder / name).string(); }

    CAppRegistry registry;
    CRecordingMainFrame frame;
    std::unique_ptr<CTeskraDoc> document;
    std::unique_ptr<CTeskraView> view;
    std::vector<std::string> opened;
};

// The wall pattern placed with the mouse: bolts from (3, y) to (5, y), so
// the point (4, 3) lies on the middle bolt and shows the property's blue;
// the mirror point (-4, 3) has no bolt and stays white.
TEST_F(SupportViews, PatternClickedOnTheWallShowsInItsPropertyColour)
{
    ASSERT_TRUE(document->OnOpenDocument(ExampleModel("tunnel_square_three_joints.tkx")));
    document->GetWedges()->SetWedgeSelection(kSelectNoWedges);
    ShowView<CSupportDesignView>(kViewPerimeterDesigner);
    ShowWholeUnits();
    EXPECT_TRUE(Enabled(kIdAddBoltPattern));
    EXPECT_TRUE(view->OnCommand(kIdAddBoltPattern));
    ASSERT_EQ(document->GetEditMode(), kEditModeAddBoltPattern);
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, PixelOf(3, 1));
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, PixelOf(3, 5));
    ASSERT_EQ(document->GetBoltPatterns()->GetPatternCount(), 1);
    EXPECT_EQ(document->GetBoltPatterns()->GetPattern(0)->GetBoltCount(), 5);
    const CUndoManager& undo = document->GetUndoManager();
    EXPECT_EQ(undo.GetEntry(undo.GetCurrentIndex())->description, "Add bolt pattern on perimeter");

    const QImage picture = GrabPicture(*view, "support_design_wall_pattern.png");
    const QColor blue = ToQColor(document->GetBoltProperties().GetProperty(0)->GetColour());
    ASSERT_EQ(blue, QColor(0, 0, 255));
    const QPoint bolt = PixelOf(4, 3);
    EXPECT_TRUE(NearColour(picture.pixelColor(bolt), blue)) << picture.pixelColor(bolt).name().toStdString();
    const QPoint mirror = PixelOf(-4, 3);
    EXPECT_EQ(picture.pixelColor(mirror), QColor(Qt::white));
}

// Right-clicking a bolt of a pattern shows the pattern's popup; its Edit
// opens the dialog at once on that pattern, allowing the end points to be
// adjusted; Cancel leaves the model alone.
TEST_F(SupportViews, PatternPopupOpensItsEditDialog)
{
    ASSERT_TRUE(document->OnOpenDocument(ExampleModel("tunnel_square_three_joints.tkx")));
    document->GetWedges()->SetWedgeSelection(kSelectNoWedges);
    ShowView<CSupportDesignView>(kViewPerimeterDesigner);
    ShowWholeUnits();
    view->OnCommand(kIdAddBoltPattern);
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, PixelOf(3, 1));
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, PixelOf(3, 5));
    const int undo_entries = document->GetUndoManager().GetEntryCount();
    std::vector<std::string> items;
    view->SetMenuRunner([&items](QMenu& menu, const QPoint&) -> QAction* {
        QAction* edit = nullptr;
        for (QAction* action : menu.actions()) {
            items.push_back(action->isSeparator() ? "-" : action->text().toStdString());
            if (action->text() == "&Edit Bolt Pattern...")
                edit = action;
        }
        return edit;
    });
    QTest::mouseClick(view.get(), Qt::RightButton, {}, PixelOf(4, 2));
    view->ShowContextMenu(view->mapToGlobal(PixelOf(4, 2)));
    EXPECT_EQ(items, (std::vector<std::string>{"&Edit Bolt Pattern...", "&Delete Bolt Pattern", "-",
                                               "&Bolt Properties...", "-", "&Close Menu"}));
    // The chosen item runs as its command does.
    EXPECT_TRUE(view->OnCommand(kIdEditBoltPattern));
    EXPECT_EQ(opened.back(), "edit pattern, adjust");
    EXPECT_EQ(document->GetEditMode(), kEditModeNone);
    EXPECT_EQ(document->GetUndoManager().GetEntryCount(), undo_entries);
    EXPECT_EQ(document->GetBoltPatterns()->GetPattern(0)->GetBoltCount(), 5);
}

// The DXF file as (code, value) pairs.
std::vector<std::pair<int, std::string>> DxfGroups(const std::string& path)
{
    std::ifstream in(path);
    std::vector<std::pair<int, std::string>> groups;
    std::string code;
    std::string value;
    while (std::getline(in, code) && std::getline(in, value)) {
        auto trim = [](std::string text) {
            const auto first = text.find_first_not_of(" \r");
            const auto last = text.find_last_not_of(" \r");
            return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
        };
        groups.emplace_back(std::stoi(trim(code)), trim(value));
    }
    return groups;
}

struct DxfPolyline {
    std::string layer;
    std::vector<CPoint2D> vertices;
};

std::vector<DxfPolyline> DxfPolylines(const std::vector<std::pair<int, std::string>>& groups)
{
    std::vector<DxfPolyline> polylines;
    DxfPolyline* current = nullptr;
    bool in_vertex = false;
    for (const auto& [code, value] : groups) {
        if (code == 0) {
            in_vertex = value == "VERTEX" && current != nullptr;
            if (value == "POLYLINE") {
                polylines.push_back({});
                current = &polylines.back();
            } else if (value == "SEQEND") {
                current = nullptr;
            } else if (in_vertex) {
                current->vertices.push_back({});
            }
        } else if (code == 8 && current != nullptr && !in_vertex) {
            current->layer = value;
        } else if (in_vertex && code == 10) {
            current->vertices.back().x = std::stod(value);
        } else if (in_vertex && code == 20) {
            current->vertices.back().y = std::stod(value);
        }
    }
    return polylines;
}

// The horseshoe example in the perimeter designer: the file holds the
// section, one polyline per pattern bolt and each shown perimeter wedge's
// trace as three points on "WEDGES"; the example's shotcrete layer and
// pressure, and the spot bolt added here, have no part in it.
TEST_F(SupportViews, ExportDxfWritesSectionPatternsAndWedgeTraces)
{
    ASSERT_TRUE(document->OnOpenDocument(ExampleModel("tunnel_horseshoe_rock_bolts.tkx")));
    ASSERT_EQ(document->GetShotcreteLayers()->GetLayerCount(), 1);
    ASSERT_EQ(document->GetSupportPressures()->GetTractionCount(), 1);
    ShowView<CSupportDesignView>(kViewPerimeterDesigner);
    CEnt_SpotBolts& spot_bolts = *document->GetSpotBolts();
    const COpeningSectionEntity& section = *document->GetOpeningSection();
    spot_bolts.BeginPlacement(false, true);
    CPoint2D on_wall{2.5, 1.0};
    ASSERT_TRUE(spot_bolts.PlaceOnPerimeter(document->GetDatabase(), view->GetInput().GetViewport(), on_wall, section));
    ASSERT_TRUE(spot_bolts.AddSpotBolt(section, false));
    const CEnt_Wedges& wedges = *document->GetWedges();
    std::vector<int> perimeter;
    for (int slot = 0; slot <= wedges.GetLastWedgeIndex(); ++slot)
        if (wedges.WedgeIsShown(slot) && !wedges.GetWedge(slot)->IsEndWedge())
            perimeter.push_back(slot);
    ASSERT_FALSE(perimeter.empty());
    host.prompts.AnswerFile(TempPath("designer.dxf"));
    EXPECT_TRUE(view->OnCommand(kIdExportDxf));
    const std::vector<DxfPolyline> polylines = DxfPolylines(DxfGroups(TempPath("designer.dxf")));
    std::set<std::string> layers;
    std::vector<DxfPolyline> traces;
    int bolts = 0;
    for (const DxfPolyline& polyline : polylines) {
        layers.insert(polyline.layer);
        if (polyline.layer == "WEDGES")
            traces.push_back(polyline);
        bolts += polyline.layer == "BOLTS" ? 1 : 0;
    }
    EXPECT_EQ(layers, (std::set<std::string>{"EXCAVATIONS", "BOLTS", "WEDGES"}));
    int pattern_bolts = 0;
    for (int i = 0; i < document->GetBoltPatterns()->GetPatternCount(); ++i)
        pattern_bolts += document->GetBoltPatterns()->GetPattern(i)->GetBoltCount();
    EXPECT_EQ(bolts, pattern_bolts);
    ASSERT_EQ(traces.size(), perimeter.size());
    for (size_t i = 0; i < traces.size(); ++i) {
        const std::array<CPoint2D, 3> expected = wedges.GetWedge(perimeter[i])->GetTracePoints();
        ASSERT_EQ(traces[i].vertices.size(), 3u);
        for (size_t k = 0; k < 3; ++k) {
            EXPECT_NEAR(traces[i].vertices[k].x, expected[k].x, 1e-6);
            EXPECT_NEAR(traces[i].vertices[k].y, expected[k].y, 1e-6);
        }
    }
}

// Points along a trace's segments (at tenths of each), as pixels.
std::vector<QPoint> TraceMidpoints(const CWedgeDisplay& wedge, const CViewTransform& viewport, bool closed)
{
    const std::array<CPoint2D, 3> t = wedge.GetTracePoints();
    std::vector<std::pair<CPoint2D, CPoint2D>> segments{{t[0], t[1]}, {t[1], t[2]}};
    if (closed)
        segments.emplace_back(t[2], t[0]);
    std::vector<QPoint> points;
    for (const auto& [a, b] : segments) {
        for (int k = 1; k < 10; ++k) {
            const CPixelPoint p = viewport.WorldToScreen(a + (b - a) * (k / 10.0));
            points.emplace_back(p.x, p.y);
        }
    }
    return points;
}

// The horseshoe example's perimeter wedges show their traces in their own
// colours in the perimeter designer; the end designer shows the end wedge
// chosen, the far one once it is chosen, and no perimeter wedge.
TEST_F(SupportViews, DesignersShowTheirWedgeTraces)
{
    ASSERT_TRUE(document->OnOpenDocument(ExampleModel("tunnel_horseshoe_rock_bolts.tkx")));
    ShowView<CSupportDesignView>(kViewPerimeterDesigner);
    const CEnt_Wedges& wedges = *document->GetWedges();
    const CDisplayOptions& options = document->GetDisplayOptions();
    QImage picture = GrabPicture(*view, "support_design_traces.png");
    int perimeter = 0;
    for (int slot = 0; slot <= wedges.GetLastWedgeIndex(); ++slot) {
        if (!wedges.WedgeIsShown(slot) || wedges.GetWedge(slot)->IsEndWedge())
            continue;
        ++perimeter;
        // Bolts and pressure arrows cross some of the points, not all.
        int hits = 0;
        for (const QPoint& at : TraceMidpoints(*wedges.GetWedge(slot), view->GetInput().GetViewport(), false))
            hits += NearColour(picture.pixelColor(at), ToQColor(options.GetWedgeColour(slot)), 40) ? 1 : 0;
        EXPECT_GE(hits, 3) << slot;
    }
    ASSERT_GT(perimeter, 0);

    CEndSupportView& end_view = ShowView<CEndSupportView>(kViewEndSupportDesigner);
    end_view.SetEndWedgeVisibility(9);
    picture = GrabPicture(*view, "end_support_far_end_trace.png");
    ASSERT_TRUE(wedges.GetWedge(9)->IsFormed());
    int far_hits = 0;
    for (const QPoint& at : TraceMidpoints(*wedges.GetWedge(9), view->GetInput().GetViewport(), true))
        far_hits += NearColour(picture.pixelColor(at), ToQColor(options.GetWedgeColour(9)), 40) ? 1 : 0;
    EXPECT_GE(far_hits, 20);
    for (const int slot : {8, 0}) {
        if (!wedges.GetWedge(slot)->IsFormed())
            continue;
        for (const QPoint& at : TraceMidpoints(*wedges.GetWedge(slot), view->GetInput().GetViewport(), false)) {
            if (picture.rect().contains(at)) {
                EXPECT_FALSE(NearColour(picture.pixelColor(at), ToQColor(options.GetWedgeColour(slot)), 8)) << slot;
            }
        }
    }
    // The scene's own selection is back after the drawing.
    EXPECT_EQ(wedges.GetWedgeSelection(), kSelectPerimeterWedges);
}

TEST_F(SupportViews, EndDesignerOffersEndCommandsOnlyWithEndWedges)
{
    ASSERT_TRUE(document->OnOpenDocument(ExampleModel("tunnel_horseshoe_rock_bolts.tkx")));
    CEndSupportView& end_view = ShowView<CEndSupportView>(kViewEndSupportDesigner);
    EXPECT_TRUE(Enabled(kIdEndShotcrete));
    EXPECT_TRUE(Enabled(kIdEndPressure));
    // The example's end pattern is installed: Add is not offered.
    EXPECT_FALSE(Enabled(kIdInstallEndPattern));
    document->GetEndBoltPattern()->SetInstalled(false);
    EXPECT_TRUE(Enabled(kIdInstallEndPattern));
    document->GetContent().project_settings.SetComputeEndWedges(false);
    for (const int id : {kIdInstallEndPattern, kIdEndShotcrete, kIdEndPressure})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_EQ(end_view.GetEndWedgeVisibility(), 8);
    end_view.SetEndWedgeVisibility(9);
    EXPECT_EQ(end_view.GetEndWedgeVisibility(), 9);
    end_view.SetEndWedgeVisibility(kSelectAllWedges);
    EXPECT_EQ(end_view.GetEndWedgeVisibility(), 9);
}

// Delete Spot Bolt with a window dragged over the whole section in each
// designer: the window covers the perimeter bolt below the floor and the end
// bolts inside the section alike, yet only the bolts that designer draws are
// picked and deleted; the others stay in the model.
TEST_F(SupportViews, ARubberBandDeleteRemovesOnlyTheBoltsTheDesignerShows)
{
    const struct {
        const char* name;
        int kind;
        int perimeter_left, end_left;
        const char* step;
    } rows[] = {{"perimeter designer", kViewPerimeterDesigner, 0, 2, "Delete Spot Bolt on Perimeter"},
                {"end designer", kViewEndSupportDesigner, 1, 0, "Delete Spot Bolt on Ends"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        view.reset();
        document = std::make_unique<CTeskraDoc>(host);
        ASSERT_TRUE(document->OnOpenDocument(ExampleModel("tunnel_square_three_joints.tkx")));
        if (row.kind == kViewPerimeterDesigner)
            ShowView<CSupportDesignView>(row.kind);
        else
            ShowView<CEndSupportView>(row.kind);
        ShowWholeUnits();
        CEnt_SpotBolts& bolts = *document->GetSpotBolts();
        const CPolygon& section = *document->GetOpeningSection();
        const CViewTransform& viewport = view->GetInput().GetViewport();
        bolts.BeginPlacement(false, false);
        CPoint2D floor{0, 0};
        ASSERT_TRUE(bolts.PlaceOnPerimeter(document->GetDatabase(), viewport, floor, section));
        ASSERT_TRUE(bolts.AddSpotBolt(section, false));
        for (const bool near_end : {true, false}) {
            bolts.BeginPlacement(true, near_end);
            bolts.PlaceOnEnd(viewport, {1, 3}, section);
            ASSERT_TRUE(bolts.AddSpotBolt(section, true));
        }
        ASSERT_EQ(bolts.GetLastIndex(), 2);

        ASSERT_TRUE(view->OnCommand(kIdDeleteSpotBolt));
        ASSERT_EQ(document->GetEditMode(), kEditModePickSpotBoltToDelete);
        QTest::mousePress(view.get(), Qt::LeftButton, {}, PixelOf(-8, 12));
        QTest::mouseMove(view.get(), PixelOf(0, 4));
        QTest::mouseMove(view.get(), PixelOf(8, -4));
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, PixelOf(8, -4));
        EXPECT_EQ(bolts.CountSelected(), row.kind == kViewPerimeterDesigner ? 1 : 2);
        // Enter on the prompt line ends the pick.
        ASSERT_TRUE(view->GetInput().OnInputEvent(kInputDone, 0, 0, 0));
        int perimeter = 0;
        int end = 0;
        for (int i = 0; i <= bolts.GetLastIndex(); ++i)
            (bolts.GetSpotBolt(i)->IsEndBolt() ? end : perimeter) += 1;
        EXPECT_EQ(perimeter, row.perimeter_left);
        EXPECT_EQ(end, row.end_left);
        const CUndoManager& undo = document->GetUndoManager();
        EXPECT_EQ(undo.GetEntry(undo.GetCurrentIndex())->description, row.step);
    }
}

// The program's own dialogs, answered with OK as they open: a shotcrete
// layer on the right wall, a pressure over the left wall and a bolt pattern
// from the next-pattern defaults, each one undo step.
class ProgramSupportViews : public SupportViews
{
protected:
    CSupportDialogs Dialogs() override { return GetProgramSupportDialogs(); }
};

TEST_F(ProgramSupportViews, TheProgramsDialogsPlaceSupport)
{
    ASSERT_TRUE(document->OnOpenDocument(ExampleModel("tunnel_square_three_joints.tkx")));
    document->GetWedges()->SetWedgeSelection(kSelectNoWedges);
    ShowView<CSupportDesignView>(kViewPerimeterDesigner);
    ShowWholeUnits();
    CScriptedModalRunner runner;
    for (int i = 0; i < 3; ++i)
        runner.Then([](QDialog& dialog) { dialog.accept(); });
    CScopedDialogEnvironment environment(&host.prompts, runner.AsRunner());
    const CUndoManager& undo = document->GetUndoManager();
    const auto last_step = [&undo] { return undo.GetEntry(undo.GetCurrentIndex())->description; };

    EXPECT_TRUE(Enabled(kIdAddShotcreteLayer));
    EXPECT_TRUE(view->OnCommand(kIdAddShotcreteLayer));
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, PixelOf(3, 0));
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, PixelOf(3, 6));
    EXPECT_EQ(document->GetShotcreteLayers()->GetLayerCount(), 1);
    EXPECT_EQ(last_step(), "Add shotcrete layer on perimeter");

    EXPECT_TRUE(view->OnCommand(kIdAddPressure));
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, PixelOf(-3, 6));
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, PixelOf(-3, 0));
    EXPECT_EQ(document->GetSupportPressures()->GetTractionCount(), 1);
    EXPECT_EQ(last_step(), "Add pressure on perimeter");

    EXPECT_TRUE(view->OnCommand(kIdAddBoltPattern));
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, PixelOf(3, 1));
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, PixelOf(3, 5));
    EXPECT_EQ(document->GetBoltPatterns()->GetPatternCount(), 1);
    EXPECT_EQ(last_step(), "Add bolt pattern on perimeter");
    EXPECT_TRUE(runner.AllStepsUsed());
    EXPECT_EQ(runner.unscripted_count(), 0);
    GrabPicture(*view, "support_design_program_dialogs.png");
}

// The end pattern's dialogs answered as a user answers them: a typed
// spacing and a click on a button.
class ProgramEndPatternViews : public ProgramSupportViews
{
protected:
    void SetUp() override
    {
        ProgramSupportViews::SetUp();
        ASSERT_TRUE(document->OnOpenDocument(ExampleModel("tunnel_square_three_joints.tkx")));
        ShowView<CEndSupportView>(kViewEndSupportDesigner);
        ShowWholeUnits();
    }
    // The next end pattern dialog gets both spacings typed and OK clicked;
    // it is still open afterwards when OK was refused, and then cancelled.
    void AnswerWithSpacing(const char* spacing, bool* stayed_open = nullptr)
    {
        runner.Then([spacing, stayed_open](QDialog& dialog) {
            auto& pattern = dynamic_cast<CEndPatternBoltsDialog&>(dialog);
            ASSERT_TRUE(MakeActive(pattern));
            TypeInto(pattern.HorizontalEdit(), spacing);
            TypeInto(pattern.VerticalEdit(), spacing);
            QTest::mouseClick(pattern.OkButton(), Qt::LeftButton);
            if (stayed_open)
                *stayed_open = pattern.isVisible();
            if (pattern.isVisible())
                QTest::mouseClick(pattern.CancelButton(), Qt::LeftButton);
        });
    }
    std::string LastStep() const
    {
        const CUndoManager& undo = document->GetUndoManager();
        return undo.GetEntry(undo.GetCurrentIndex())->description;
    }
    std::vector<std::string> Messages() const { return host.prompts.MessageTexts(); }

    CScriptedModalRunner runner;
    CScopedDialogEnvironment environment{&host.prompts, runner.AsRunner()};
};

// Spacings of 0.05 over the square example (6 x 6) put at least 119 x 119 =
// 14161 bolts on each end wherever the centre goes. Add Pattern took them
// and then no centre did anything; its OK refuses them with the words Edit
// Pattern uses for the same spacings, and nothing is recorded.
TEST_F(ProgramEndPatternViews, AddPatternRefusesTooManyBoltsAtOkAsEditPatternDoes)
{
    const std::string kTooMany = "The bolt spacing is too small: more than 10000 bolts would be installed on each end.";
    const std::string step_before = LastStep();
    bool stayed_open = false;
    AnswerWithSpacing("0.05", &stayed_open);
    ASSERT_TRUE(Enabled(kIdInstallEndPattern));
    EXPECT_TRUE(view->OnCommand(kIdInstallEndPattern));
    EXPECT_TRUE(runner.AllStepsUsed());
    EXPECT_TRUE(stayed_open);
    EXPECT_EQ(Messages(), std::vector<std::string>{kTooMany});
    EXPECT_EQ(document->GetEditMode(), kEditModeNone);
    EXPECT_EQ(LastStep(), step_before);
    EXPECT_FALSE(document->GetEndBoltPattern()->GetInstalledFlag());

    // A pattern of 1 x 1 placed at (0, 3), then edited to 0.05: the same words.
    AnswerWithSpacing("1");
    EXPECT_TRUE(view->OnCommand(kIdInstallEndPattern));
    ASSERT_EQ(document->GetEditMode(), kEditModeInstallEndPattern);
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, PixelOf(0, 3));
    ASSERT_EQ(LastStep(), "Install bolt pattern on ends");
    AnswerWithSpacing("0.05", &stayed_open);
    EXPECT_TRUE(view->OnCommand(kIdEditEndPattern));
    EXPECT_TRUE(runner.AllStepsUsed());
    EXPECT_TRUE(stayed_open);
    EXPECT_EQ(Messages(), (std::vector<std::string>{kTooMany, kTooMany}));
    EXPECT_EQ(LastStep(), "Install bolt pattern on ends");
    EXPECT_EQ(runner.unscripted_count(), 0);
}

// A centre where the new pattern puts no bolt inside the section used to do
// nothing at all. Spacings of 10 about (5, 3) make one grid point, the
// centre, outside the square (x from -3 to 3): the entity's message, no
// step, and the mode still waits for a centre; (0, 3) then installs it.
TEST_F(ProgramEndPatternViews, ACentreThatInstallsNothingSaysSoAndWaitsForAnother)
{
    AnswerWithSpacing("10");
    EXPECT_TRUE(view->OnCommand(kIdInstallEndPattern));
    ASSERT_EQ(document->GetEditMode(), kEditModeInstallEndPattern);
    const std::string step_before = LastStep();
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, PixelOf(5, 3));
    EXPECT_EQ(Messages(), std::vector<std::string>{"No bolts installed inside the Opening Section.\nCheck "
                                                   "horizontal and/or vertical bolt spacing"});
    EXPECT_EQ(LastStep(), step_before);
    EXPECT_FALSE(document->GetEndBoltPattern()->GetInstalledFlag());
    EXPECT_EQ(document->GetEditMode(), kEditModeInstallEndPattern);
    EXPECT_EQ(document->GetEditStep(), kStepEndPatternCentre);

    QTest::mouseClick(view.get(), Qt::LeftButton, {}, PixelOf(0, 3));
    EXPECT_EQ(LastStep(), "Install bolt pattern on ends");
    EXPECT_EQ(document->GetEndBoltPattern()->GetBoltPoints(), (CPoint2DArray{{0, 3}}));
    EXPECT_EQ(document->GetEditMode(), kEditModeNone);
    EXPECT_EQ(Messages().size(), 1u);
    // The one bolt shows at (0, 3), none at the refused centre.
    const QImage picture = GrabPicture(*view, "end_pattern_placed_after_refused_centre.png");
    EXPECT_NE(picture.pixelColor(PixelOf(0, 3)), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(PixelOf(5, 3)), QColor(Qt::white));
}

// Bolt Properties on a picked pattern opens the dialog on the pattern's
// property (the second here, not the designer's current one); OK commits
// one step and ends the pick.
TEST_F(ProgramSupportViews, BoltPropertiesOpensOnThePickedPatternsProperty)
{
    ASSERT_TRUE(document->OnOpenDocument(ExampleModel("tunnel_square_three_joints.tkx")));
    document->GetWedges()->SetWedgeSelection(kSelectNoWedges);
    CBoltProperty second(kUnitsMetricMPa);
    second.SetName("Second");
    document->GetContent().bolt_properties.Add(second);
    // Bolts 2 long, normal to the wall, one per unit of wall: one lies along
    // y = 2 from x = 3 to 5.
    CBoltPattern& next = document->GetSupportDefaults().perimeter_bolt_pattern;
    next.SetBoltPropertyIndex(1);
    next.SetBoltLength(2.0);
    next.SetInPlaneSpacing(1.0);
    next.SetOrientation(kBoltNormalToBoundary);
    ShowView<CSupportDesignView>(kViewPerimeterDesigner);
    ShowWholeUnits();
    CScriptedModalRunner runner;
    runner.Then([](QDialog& dialog) { dialog.accept(); });
    std::string shown_name;
    runner.Then([&shown_name](QDialog& dialog) {
        auto& properties = dynamic_cast<CBoltPropertiesDialog&>(dialog);
        shown_name = properties.NameEdit()->text().toStdString();
        EXPECT_EQ(properties.Tabs()->currentIndex(), 1);
        properties.NameEdit()->setText("Renamed");
        QTest::mouseClick(properties.OkButton(), Qt::LeftButton);
    });
    CScopedDialogEnvironment environment(&host.prompts, runner.AsRunner());
    EXPECT_TRUE(view->OnCommand(kIdAddBoltPattern));
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, PixelOf(3, 1));
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, PixelOf(3, 5));
    ASSERT_EQ(document->GetBoltPatterns()->GetPatternCount(), 1);
    ASSERT_EQ(document->GetBoltPatterns()->GetPattern(0)->GetBoltPropertyIndex(), 1);
    document->GetSupportDefaults().current_bolt_property = 0;
    view->SetMenuRunner([](QMenu& menu, const QPoint&) -> QAction* {
        for (QAction* action : menu.actions()) {
            if (action->text() == "&Bolt Properties...")
                return action;
        }
        return nullptr;
    });
    QTest::mouseClick(view.get(), Qt::RightButton, {}, PixelOf(4, 2));
    view->ShowContextMenu(view->mapToGlobal(PixelOf(4, 2)));
    ASSERT_EQ(document->GetEditMode(), kEditModeSelected);
    // The chosen item runs as its command does.
    EXPECT_TRUE(Enabled(kIdBoltProperties));
    EXPECT_TRUE(view->OnCommand(kIdBoltProperties));
    EXPECT_TRUE(runner.AllStepsUsed());
    EXPECT_EQ(shown_name, "Second");
    EXPECT_EQ(document->GetBoltProperties().GetProperty(1)->GetName(), "Renamed");
    const CUndoManager& undo = document->GetUndoManager();
    EXPECT_EQ(undo.GetEntry(undo.GetCurrentIndex())->description, "Bolt Properties");
    EXPECT_EQ(document->GetEditMode(), kEditModeNone);
}

// The perimeter designer's "Shotcrete Properties..." opens the program's
// dialog on the model's list, the support defaults' property first.
TEST_F(ProgramSupportViews, ShotcretePropertiesOpensTheDialogOnTheModelsList)
{
    ASSERT_TRUE(document->OnOpenDocument(ExampleModel("tunnel_horseshoe_rock_bolts.tkx")));
    ShowView<CSupportDesignView>(kViewPerimeterDesigner);
    CScriptedModalRunner runner;
    std::string shown_title;
    int rows = 0;
    runner.Then([&](QDialog& dialog) {
        shown_title = dialog.windowTitle().toStdString();
        if (auto* grid = dialog.findChild<CShotcretePropertyGrid*>())
            rows = grid->GetRowCount() - 1;
        dialog.reject();
    });
    CScopedDialogEnvironment environment(&host.prompts, runner.AsRunner());
    EXPECT_TRUE(Enabled(kIdShotcreteProperties));
    EXPECT_TRUE(view->OnCommand(kIdShotcreteProperties));
    EXPECT_EQ(shown_title, "Shotcrete Properties");
    EXPECT_EQ(rows, 1);
    EXPECT_TRUE(runner.AllStepsUsed());
}

}  // namespace
