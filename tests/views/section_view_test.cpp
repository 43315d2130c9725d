// The section view's window offscreen: what it shows, its commands and
// when they are offered, the image export and the context menu.

#include <algorithm>
#include <fstream>

#include <QAction>
#include <QMenu>
#include <QTest>

#include <QLineEdit>
#include <QCheckBox>

#include "dialogs/enter_coordinates_dialog.h"
#include "dialogs/grid_options_dialog.h"
#include "dialogs/snap_options_dialog.h"
#include "model/bolt_patterns_entity.h"
#include "widgets/editable_grid_ctrl.h"
#include "widgets/flat_button.h"
#include "widgets/scripted_modal_runner.h"
#include "platform_qt/qt_colour.h"
#include "tests/views/section_input_fixture.h"
#include "tests/widgets/active_window.h"
#include "tests/widgets/grid_clicks.h"
#include "tests/widgets/widget_pictures.h"
#include "views/section_command_ids.h"
#include "views/teskra_view.h"
#include "views/views_registration.h"
#include "widgets/app_registry.h"
#include "widgets/cmd_ui.h"
#include "widgets/view_image_exporter.h"
#include "widgets/view_kind_registry.h"

namespace {

class SectionView : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        RegisterSectionView(registry);
        document = std::make_unique<CTeskraDoc>(host);
    }
    void TearDown() override
    {
        view.reset();
        document.reset();
        DocumentTest::TearDown();
    }
    // The view as a frame makes it: from the registered kind, then its
    // first update.
    void ShowView()
    {
        const CViewContext context{*document, &frame, nullptr};
        view.reset(static_cast<CTeskraView*>((*registry.ViewKinds().FindView(115))(context)));
        view->resize(800, 600);
        view->show();
        view->OnInitialUpdate();
        QCoreApplication::processEvents();
    }
    bool Enabled(int id)
    {
        CCmdUi ui(id);
        EXPECT_TRUE(view->OnUpdateCommand(ui));
        return ui.IsEnabled();
    }
    std::string TempPath(const std::string& name) const { return (folder / name).string(); }

    CAppRegistry registry;
    CRecordingMainFrame frame;
    std::unique_ptr<CTeskraDoc> document;
    std::unique_ptr<CTeskraView> view;
};

// The horseshoe example fills the view: its outline in the section colour
// on the white background, every vertex inside the client area.
TEST_F(SectionView, ShowsTheSectionOfTheExample)
{
    ASSERT_TRUE(document->OnOpenDocument(ExampleModel("tunnel_horseshoe_rock_bolts.tkx")));
    ShowView();
    const QImage picture = GrabPicture(*view, "section_view_horseshoe.png");
    const QColor outline = ToQColor(document->GetDisplayOptions().m_colour_db_tunnel);
    const COpeningSectionEntity& section = *document->GetOpeningSection();
    CViewTransform& viewport = view->GetInput().GetViewport();
    int on_outline = 0;
    for (int i = 0; i < section.GetVertexCount(); ++i) {
        const CPoint2D a = section.GetVertexPoint(i);
        const CPoint2D b = section.GetVertexPoint((i + 1) % section.GetVertexCount());
        const CPixelPoint middle = viewport.WorldToScreen((a + b) * 0.5);
        ASSERT_TRUE(picture.rect().contains(middle.x, middle.y));
        on_outline += NearColour(picture.pixelColor(middle.x, middle.y), outline, 0) ? 1 : 0;
    }
    // Chords of arcs may round a pixel off the line; most segments show.
    EXPECT_GE(on_outline, section.GetVertexCount() * 3 / 4);
    const CPixelPoint inside = viewport.WorldToScreen(CPoint2D{0, 2});
    EXPECT_EQ(picture.pixelColor(inside.x, inside.y), QColor(Qt::white));
}

// The rulers are drawn over the drawing: the square example's floor, moved
// to the third row from the bottom (inside the bottom ruler's band, which is
// 0.19 in high), shows nowhere on that row; in the open area it does.
TEST_F(SectionView, SectionLinesBelowTheVisibleAreaStopAtTheRuler)
{
    ASSERT_TRUE(document->OnOpenDocument(ExampleModel("tunnel_square_three_joints.tkx")));
    ShowView();
    const COpeningSectionEntity& section = *document->GetOpeningSection();
    CPoint2D low = section.GetVertexPoint(0);
    double right = low.x;
    for (int i = 0; i < section.GetVertexCount(); ++i) {
        const CPoint2D p = section.GetVertexPoint(i);
        low = p.y < low.y || (p.y == low.y && p.x < low.x) ? p : low;
        right = std::max(right, p.x);
    }
    const CPoint2D floor_middle{(low.x + right) / 2, low.y};
    CViewTransform& viewport = view->GetInput().GetViewport();
    const QColor outline = ToQColor(document->GetDisplayOptions().m_colour_db_tunnel);
    const auto outline_pixels_on_row = [&](const QImage& picture, int row) {
        int count = 0;
        const int from = viewport.WorldToScreen(low).x + 2;
        const int to = viewport.WorldToScreen(right, low.y).x - 2;
        for (int x = from; x <= to; ++x)
            count += NearColour(picture.pixelColor(x, row), outline, 0) ? 1 : 0;
        return count;
    };
    const int shown_row = viewport.WorldToScreen(floor_middle).y;
    EXPECT_GT(outline_pixels_on_row(GrabPicture(*view, "section_view_floor_shown.png"), shown_row), 10);

    // The world moves up by the distance between the floor's row and the
    // target row, so that the floor lands on the target row.
    const int target = view->height() - 3;
    const double shift = floor_middle.y - viewport.ScreenToWorld(0, target).y;
    const CWorldRect world = viewport.GetWorldRect();
    viewport.SetWorldRect(world.left, world.bottom + shift, world.right, world.top + shift);
    const int row = viewport.WorldToScreen(floor_middle).y;
    ASSERT_GE(row, target - 1);
    ASSERT_LT(row, view->height());
    view->update();
    const QImage picture = GrabPicture(*view, "section_view_floor_under_ruler.png");
    EXPECT_EQ(outline_pixels_on_row(picture, row), 0);
}

// While a section is drawn, the fixed segments and the one to the mouse
// show in the section colour, before any section exists.
TEST_F(SectionView, PolylineBeingDrawnShows)
{
    ASSERT_TRUE(document->OnNewDocument());
    ShowView();
    CViewTransform& viewport = view->GetInput().GetViewport();
    viewport.SetWorldRect(-5, -5, 15, 15);
    EXPECT_TRUE(view->OnCommand(kIdAddOpeningSection));
    const auto pixel = [&viewport](double x, double y) {
        const CPixelPoint p = viewport.WorldToScreen(x, y);
        return QPoint(p.x, p.y);
    };
    for (const QPoint at : {pixel(0, 0), pixel(10, 0)}) {
        QTest::mouseMove(view.get(), at);
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, at);
    }
    QTest::mouseMove(view.get(), pixel(10, 8));
    const QImage picture = GrabPicture(*view, "section_view_drawing.png");
    const QColor outline = ToQColor(document->GetDisplayOptions().m_colour_db_tunnel);
    EXPECT_TRUE(NearColour(picture.pixelColor(pixel(5, 0)), outline, 0));
    EXPECT_TRUE(NearColour(picture.pixelColor(pixel(10, 4)), outline, 0));
    EXPECT_EQ(picture.pixelColor(pixel(5, 4)), QColor(Qt::white));
}

// Zoom In and then Zoom Out scale about the same centre by 0.9 and 1/0.9:
// the visible world comes back.
TEST_F(SectionView, ZoomInThenOutRestoresTheWorldRectangle)
{
    ASSERT_TRUE(document->OnOpenDocument(ExampleModel("tunnel_square_three_joints.tkx")));
    ShowView();
    const CWorldRect before = view->GetInput().GetViewport().GetWorldRect();
    EXPECT_TRUE(view->OnCommand(kIdZoomIn));
    const CWorldRect zoomed = view->GetInput().GetViewport().GetWorldRect();
    EXPECT_NEAR(zoomed.right - zoomed.left, 0.9 * (before.right - before.left), 1e-9 * (before.right - before.left));
    EXPECT_TRUE(view->OnCommand(kIdZoomOut));
    const CWorldRect after = view->GetInput().GetViewport().GetWorldRect();
    const double size = std::max(before.right - before.left, before.top - before.bottom);
    EXPECT_NEAR(after.left, before.left, 1e-9 * size);
    EXPECT_NEAR(after.top, before.top, 1e-9 * size);
    EXPECT_NEAR(after.right, before.right, 1e-9 * size);
    EXPECT_NEAR(after.bottom, before.bottom, 1e-9 * size);
}

// Import DXF only without a section, the section's commands only with one.
TEST_F(SectionView, CommandsOfferedByTheSection)
{
    ASSERT_TRUE(document->OnNewDocument());
    ShowView();
    const struct {
        int id;
        bool without;
        bool with;
    } rows[] = {{kIdImportDxf, true, false},           {kIdDeleteOpeningSection, false, true},
                {kIdAddOpeningSection, true, false},   {kIdExportDxf, false, true},
                {kIdMoveVertices, false, true},        {kIdAddVertices, false, true},
                {kIdDeleteVertices, false, true},      {kIdDeleteSpotBolt, false, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        EXPECT_EQ(Enabled(row.id), row.without);
    }
    ASSERT_TRUE(document->OnOpenDocument(ExampleModel("tunnel_square_three_joints.tkx")));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        EXPECT_EQ(Enabled(row.id), row.with);
    }
    EXPECT_TRUE(view->OnCommand(kIdDeleteOpeningSection));
    EXPECT_FALSE(document->HasOpeningSection());
    EXPECT_EQ(document->GetUndoManager().GetActionName(true), "Delete Opening Section");
}

// Snap, Ortho and OSnap switch the database's option each time and show it
// checked while it is on.
TEST_F(SectionView, SnapSwitchesToggleAndShowTheirState)
{
    ASSERT_TRUE(document->OnNewDocument());
    ShowView();
    const CVTRDatabase& database = document->GetDatabase();
    for (const auto& [id, option] : {std::pair{kIdSnap, kOptionSnap}, std::pair{kIdOrtho, kOptionOrtho},
                                     std::pair{kIdObjectSnap, kOptionObjectSnap}}) {
        SCOPED_TRACE(id);
        for (int round = 0; round < 2; ++round) {
            const bool before = database.GetOption(option);
            EXPECT_TRUE(view->OnCommand(id));
            EXPECT_NE(database.GetOption(option), before);
            CCmdUi ui(id);
            view->OnUpdateCommand(ui);
            EXPECT_EQ(ui.IsChecked(), database.GetOption(option));
        }
    }
}

// Export 2D DXF writes the section alone, whatever support is installed:
// the horseshoe example's rock bolts stay out of the file.
TEST_F(SectionView, ExportDxfWritesTheSectionOnly)
{
    ASSERT_TRUE(document->OnOpenDocument(ExampleModel("tunnel_horseshoe_rock_bolts.tkx")));
    ASSERT_GT(document->GetBoltPatterns()->GetPatternCount(), 0);
    ShowView();
    host.prompts.AnswerFile(TempPath("section.dxf"));
    EXPECT_TRUE(view->OnCommand(kIdExportDxf));
    ASSERT_FALSE(host.prompts.records().empty());
    EXPECT_EQ(host.prompts.records().back().file.title, "Export 2D DXF");
    const std::string text = FileText(TempPath("section.dxf"));
    EXPECT_NE(text.find("EXCAVATIONS"), std::string::npos);
    EXPECT_EQ(text.find("BOLTS"), std::string::npos);
}

// Grid Options and Snap Options open their dialogs on the drawing database
// and change it after OK.
TEST_F(SectionView, GridAndSnapOptionsChangeTheDatabase)
{
    ASSERT_TRUE(document->OnNewDocument());
    ShowView();
    CVTRDatabase& database = document->GetDatabase();
    const bool ortho = database.GetOption(kOptionOrtho);
    CScriptedModalRunner runner;
    runner.Then([](QDialog& dialog) {
        auto& grid = static_cast<CGridOptionsDialog&>(dialog);
        grid.HorizontalEdit()->setText("2");
        grid.VerticalEdit()->setText("3");
        QTest::mouseClick(grid.OkButton(), Qt::LeftButton);
    });
    runner.Then([](QDialog& dialog) {
        auto& snap = static_cast<CSnapOptionsDialog&>(dialog);
        snap.OrthoBox()->click();
        QTest::mouseClick(snap.OkButton(), Qt::LeftButton);
    });
    CScopedDialogEnvironment environment(&host.prompts, runner.AsRunner());
    EXPECT_TRUE(view->OnCommand(kIdGridOptions));
    EXPECT_TRUE(view->OnCommand(kIdSnapOptions));
    EXPECT_EQ(runner.titles(), QStringList({"Grid Options", "Snap Options"}));
    double x = 0.0;
    double y = 0.0;
    database.GetGridSpacing(x, y);
    EXPECT_EQ(x, 2.0);
    EXPECT_EQ(y, 3.0);
    EXPECT_NE(database.GetOption(kOptionOrtho), ortho);
}

// "t" while drawing opens the coordinate table with the points so far; rows
// added there whose last repeats the first close the section.
TEST_F(SectionView, CoordinateTableClosesTheSection)
{
    ASSERT_TRUE(document->OnNewDocument());
    ShowView();
    view->GetInput().GetViewport().SetWorldRect(-5, -5, 15, 15);
    EXPECT_TRUE(view->OnCommand(kIdAddOpeningSection));
    for (const CPoint2D& p : {CPoint2D{0, 0}, CPoint2D{10, 0}}) {
        const CPixelPoint at = view->GetInput().GetViewport().WorldToScreen(p);
        QTest::mouseMove(view.get(), QPoint(at.x, at.y));
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(at.x, at.y));
    }
    std::vector<CPoint2D> shown;
    CScriptedModalRunner runner;
    runner.Then([&shown](QDialog& dialog) {
        auto& table = static_cast<CEnterCoordinatesDialog&>(dialog);
        table.GetPoints(shown);
        table.Grid()->SetPointRow(2, 10, 8);
        table.Grid()->SetPointRow(3, 0, 0);
        QTest::mouseClick(table.OkButton(), Qt::LeftButton);
    });
    CScopedDialogEnvironment environment(&host.prompts, runner.AsRunner());
    EXPECT_TRUE(view->OnCommand(kIdCoordinateTable));
    EXPECT_EQ(shown, (std::vector<CPoint2D>{{0, 0}, {10, 0}}));
    ASSERT_TRUE(document->HasOpeningSection());
    const COpeningSectionEntity& section = *document->GetOpeningSection();
    ASSERT_EQ(section.GetVertexCount(), 3);
    std::vector<CPoint2D> vertices;
    for (int i = 0; i < 3; ++i)
        vertices.push_back(section.GetVertexPoint(i));
    for (const CPoint2D& p : {CPoint2D{0, 0}, CPoint2D{10, 0}, CPoint2D{10, 8}})
        EXPECT_NE(std::find(vertices.begin(), vertices.end(), p), vertices.end());
}

// The coordinates a model file keeps end at 100 km. Typed into the table,
// the next value beyond is refused at OK with the range message; the limits
// themselves close a section that the model saves and opens again, without
// a warning, with the same vertices.
TEST_F(SectionView, CoordinatesAtTheModelsLimitSaveAndOpenAgainUnchanged)
{
    ASSERT_TRUE(document->OnNewDocument());
    ShowView();
    view->GetInput().GetViewport().SetWorldRect(-5, -5, 15, 15);
    EXPECT_TRUE(view->OnCommand(kIdAddOpeningSection));
    const CPixelPoint origin = view->GetInput().GetViewport().WorldToScreen({0, 0});
    QTest::mouseMove(view.get(), QPoint(origin.x, origin.y));
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(origin.x, origin.y));
    const std::vector<CPoint2D> corners = {{0, 0}, {100000, -100000}, {100000, 100000}, {-100000, 100000}};
    const struct {
        int row;
        int col;
        const char* beyond;
        const char* message;
    } refusals[] = {
        {3, 1, "100000.00000000001", "X is out of range. The valid value range is [-100000,100000]."},
        {3, 2, "100000.00000000001", "Y is out of range. The valid value range is [-100000,100000]."},
    };
    CScriptedModalRunner runner;
    runner.Then([&](QDialog& dialog) {
        auto& table = static_cast<CEnterCoordinatesDialog&>(dialog);
        ASSERT_TRUE(MakeActive(table));
        CEditableGridCtrl& grid = *table.Grid();
        // The rows after the clicked point, the last one closing the section.
        for (int row = 2; row <= 5; ++row) {
            const CPoint2D& corner = corners[static_cast<std::size_t>(row - 1) % corners.size()];
            TypeCell(grid, row, 1, QString::number(corner.x, 'g', 17));
            TypeCell(grid, row, 2, QString::number(corner.y, 'g', 17));
        }
        for (const auto& refusal : refusals) {
            SCOPED_TRACE(refusal.beyond);
            const std::size_t shown = host.prompts.MessageTexts().size();
            const QString limit = grid.GetItemText(refusal.row, refusal.col);
            TypeCell(grid, refusal.row, refusal.col, refusal.beyond);
            QTest::mouseClick(table.OkButton(), Qt::LeftButton);
            EXPECT_TRUE(table.isVisible());
            ASSERT_EQ(host.prompts.MessageTexts().size(), shown + 1);
            EXPECT_EQ(host.prompts.MessageTexts().back(), refusal.message);
            TypeCell(grid, refusal.row, refusal.col, limit);
        }
        QTest::mouseClick(table.OkButton(), Qt::LeftButton);
        EXPECT_FALSE(table.isVisible());
    });
    CScopedDialogEnvironment environment(&host.prompts, runner.AsRunner());
    EXPECT_TRUE(view->OnCommand(kIdCoordinateTable));
    EXPECT_TRUE(runner.AllStepsUsed());
    // The vertices in an order of their own: the section may start elsewhere.
    const auto before = [](const CPoint2D& a, const CPoint2D& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; };
    const auto vertices = [&before](const CTeskraDoc& model) {
        std::vector<CPoint2D> points;
        if (!model.HasOpeningSection())
            return points;
        for (int i = 0; i < model.GetOpeningSection()->GetVertexCount(); ++i)
            points.push_back(model.GetOpeningSection()->GetVertexPoint(i));
        std::sort(points.begin(), points.end(), before);
        return points;
    };
    std::vector<CPoint2D> expected = corners;
    std::sort(expected.begin(), expected.end(), before);
    EXPECT_EQ(vertices(*document), expected);
    const std::unique_ptr<CTeskraDoc> reopened = SaveAndReopen(*document);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(vertices(*reopened), expected);
}

// The image's format follows the extension in any case; no extension makes
// a JPEG; anything else is refused with a message and writes nothing.
TEST_F(SectionView, ExportImageByExtension)
{
    ASSERT_TRUE(document->OnOpenDocument(ExampleModel("tunnel_square_three_joints.tkx")));
    ShowView();
    const struct {
        const char* chosen;
        const char* written;
    } rows[] = {{"picture.JPG", "picture.JPG"}, {"p", "p.jpg"}, {"p.png", nullptr}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.chosen);
        host.prompts.AnswerFile(TempPath(row.chosen));
        view->OnCommand(kIdExportImage);
        if (row.written == nullptr) {
            EXPECT_EQ(host.prompts.MessageTexts().back(), CViewImageExporter::kMessageFormats);
            EXPECT_FALSE(std::filesystem::exists(TempPath(row.chosen)));
            continue;
        }
        std::ifstream file(TempPath(row.written), std::ios::binary);
        char start[3] = {};
        file.read(start, 3);
        EXPECT_EQ(std::string(start, 3), "\xFF\xD8\xFF");
    }
}

// A popup dismissed without a choice drops the selection it was shown for.
TEST_F(SectionView, DismissedSelectionPopupDropsTheSelection)
{
    ASSERT_TRUE(document->OnOpenDocument(ExampleModel("tunnel_square_three_joints.tkx")));
    ShowView();
    const COpeningSectionEntity& section = *document->GetOpeningSection();
    const CPixelPoint corner = view->GetInput().GetViewport().WorldToScreen(section.GetVertexPoint(1));
    QTest::mouseMove(view.get(), QPoint(corner.x, corner.y));
    QTest::mousePress(view.get(), Qt::RightButton, {}, QPoint(corner.x, corner.y));
    EXPECT_EQ(document->GetEditMode(), kEditModeSelected);
    QStringList shown;
    view->SetMenuRunner([&shown](QMenu& menu, const QPoint&) -> QAction* {
        for (QAction* action : menu.actions())
            shown << action->text();
        return nullptr;
    });
    view->ShowContextMenu(view->mapToGlobal(QPoint(corner.x, corner.y)));
    EXPECT_EQ(shown.first(), "Move &To");
    EXPECT_TRUE(shown.contains("&Delete Vertex"));
    EXPECT_EQ(document->GetEditMode(), kEditModeNone);
    EXPECT_EQ(section.GetSelectedVertexCount(), 0);
}

}  // namespace
