// The section editor in the program's real main window, offscreen: View
// Limits typed in its dialog, a section drawn by clicks at the pixels of
// its corners, and what the window then shows.

#include <QLineEdit>
#include <QTest>

#include "app/prompt_bar.h"
#include "dialogs/view_limits_dialog.h"
#include "model/opening_section_entity.h"
#include "platform_qt/qt_colour.h"
#include "tests/views/section_main_frame_fixture.h"
#include "tests/widgets/widget_pictures.h"
#include "views/section_command_ids.h"
#include "widgets/flat_button.h"
#include "widgets/scripted_modal_runner.h"

namespace {

class SectionInMainFrame : public SectionMainFrameTest {};

TEST_F(SectionInMainFrame, SectionDrawnByClicksInTheTypedViewLimits)
{
    CScriptedModalRunner runner;
    runner.Then([](QDialog& dialog) {
        auto& limits = static_cast<CViewLimitsDialog&>(dialog);
        limits.MinXEdit()->setText("-1");
        limits.MinYEdit()->setText("-1");
        limits.MaxXEdit()->setText("7");
        limits.MaxYEdit()->setText("7");
        QTest::mouseClick(limits.OkButton(), Qt::LeftButton);
    });
    {
        CScopedDialogEnvironment environment(&prompts, runner.AsRunner());
        ASSERT_TRUE(main->RouteCommand(kIdViewLimits));
    }
    EXPECT_EQ(runner.unscripted_count(), 0);
    // The typed square fits the wider view: both corners are inside it.
    const CWorldRect shown = view->GetInput().GetViewport().GetWorldRect();
    EXPECT_LE(shown.left, -1.0);
    EXPECT_GE(shown.right, 7.0);
    EXPECT_NEAR(shown.bottom, -1.0, 1e-9);
    EXPECT_NEAR(shown.top, 7.0, 1e-9);

    ASSERT_TRUE(main->RouteCommand(kIdAddOpeningSection));
    EXPECT_EQ(document->GetEditMode(), 17);
    const std::vector<CPoint2D> corners = {{0, 0}, {6, 0}, {6, 6}, {0, 6}, {0, 0}};
    for (const CPoint2D& corner : corners) {
        const QPoint at = PixelOf(corner.x, corner.y);
        QTest::mouseMove(view, at);
        QTest::mouseClick(view, Qt::LeftButton, {}, at);
    }
    ASSERT_TRUE(document->HasOpeningSection());
    EXPECT_EQ(document->GetUndoManager().GetActionName(true), "Draw Opening Section");

    QCoreApplication::processEvents();
    const QImage picture = GrabPicture(*view, "section_view_main_frame.png");
    const QColor outline = ToQColor(document->GetDisplayOptions().m_colour_db_tunnel);
    // A world coordinate that maps to a whole pixel boundary may be cut to
    // either side of it, so the line is looked for one pixel across it too.
    const auto line_at = [&](QPoint at, QPoint across) {
        for (const QPoint p : {at, at - across, at + across}) {
            if (NearColour(picture.pixelColor(p), outline, 0))
                return true;
        }
        return false;
    };
    for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
        const CPoint2D middle = (corners[i] + corners[i + 1]) * 0.5;
        SCOPED_TRACE(testing::Message() << "edge from (" << corners[i].x << ", " << corners[i].y << ")");
        const bool vertical = corners[i].x == corners[i + 1].x;
        EXPECT_TRUE(line_at(PixelOf(middle.x, middle.y), vertical ? QPoint(1, 0) : QPoint(0, 1)));
    }
    // Inside the section: the background.
    EXPECT_EQ(picture.pixelColor(PixelOf(3, 3)), QColor(Qt::white));
}

}  // namespace

namespace {

// Typed on the real prompt line: the corners and "c" draw the section, each
// entry going into the history and leaving the line empty; the prompt of
// the mode shows above it. Then a right click on a corner and the vertex
// popup's Move Relative with "3,4" move that corner.
TEST_F(SectionInMainFrame, PromptLineDrawsAndMovesTheSection)
{
    CPromptBar& bar = *main->GetPromptBar();
    ASSERT_TRUE(main->RouteCommand(kIdAddOpeningSection));
    EXPECT_FALSE(bar.GetPromptLabel().empty());
    for (const char* typed : {"0,0", "6, 0", "x=6 y=6", "0 6", "c"}) {
        SCOPED_TRACE(typed);
        bar.SetPromptText(typed);
        main->OnDone();
        EXPECT_EQ(bar.GetPromptText(false), "");
    }
    ASSERT_TRUE(document->HasOpeningSection());
    EXPECT_EQ(main->GetPromptHistory().GetEntries().back(), "c");

    view->GetInput().GetViewport().SetWorldRect(-1, -1, 11, 11);
    const QPoint corner = PixelOf(6, 6);
    QTest::mouseMove(view, corner);
    QTest::mousePress(view, Qt::RightButton, {}, corner);
    QTest::mouseRelease(view, Qt::RightButton, {}, corner);
    ASSERT_EQ(document->GetEditMode(), 1);
    ASSERT_TRUE(main->RouteCommand(kIdMoveVertexRelative));
    EXPECT_EQ(bar.GetPromptLabel(), "Enter relative coordinates to move to [esc=cancel]: ");
    bar.SetPromptText("3,4");
    main->OnDone();
    const COpeningSectionEntity& section = *document->GetOpeningSection();
    std::vector<CPoint2D> vertices;
    for (int i = 0; i < section.GetVertexCount(); ++i)
        vertices.push_back(section.GetVertexPoint(i));
    EXPECT_NE(std::find(vertices.begin(), vertices.end(), CPoint2D{9, 10}), vertices.end());
    EXPECT_EQ(document->GetUndoManager().GetActionName(true), "Move vertices");
    EXPECT_EQ(document->GetEditMode(), 0);
}

}  // namespace
