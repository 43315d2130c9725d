/*
 * Shows the four-pane splitter in a window and checks its pane sizes, bar dragging, zoom commands
 * and start-up preference through the public interface. Layout changes take effect through Qt
 * events, so the tests process events after a change before they measure. Expected sizes are
 * shares of the window less the bar, since the bar takes its own pixels.
 */
#include "tests/view3d/shown_layout.h"

#include "foundation/registry/app_registry_key.h"
#include "foundation/registry/registry_key.h"
#include "platform/key_state.h"

#include <QSplitterHandle>

#include <vector>

namespace {

using LayoutTest = ShownLayoutTest;

TEST_F(LayoutTest, FourViewsShowsItsPanesInTheirSharesAndOnePaneAlone)
{
    auto& layout = Show<COpenGLSplitterWndPerimeter>();
    ASSERT_EQ(layout.GetPanes().size(), 4u);
    const COpenGLView* top = layout.GetPane(0, 0);
    const COpenGLView* perspective = layout.GetPane(0, 1);
    EXPECT_EQ(top->GetRenderer().GetCamera().GetProjectionCode(), 101);
    EXPECT_EQ(layout.GetActivePane(), perspective);
    // 0.35 of the width less the bar, 0.57 of the height less the bar.
    const int bar = layout.handleWidth();
    EXPECT_EQ(top->width(), static_cast<int>(0.35 * (800 - bar)));
    EXPECT_EQ(top->height(), static_cast<int>(0.57 * (600 - bar)));
    EXPECT_EQ(top->width() + perspective->width() + bar, 800);

    // Pane (1, 1) fills the window when the first row and first column shrink to a share of 0. The
    // bar still takes its width. Code 105 then brings the four panes back in their earlier shares.
    layout.ShowPane(103);
    QApplication::processEvents();
    EXPECT_EQ(layout.GetPane(1, 1)->width(), 800 - bar);
    EXPECT_EQ(layout.GetPane(1, 1)->height(), 600 - bar);
    EXPECT_EQ(layout.GetRowFraction(0), 0.0);
    EXPECT_EQ(layout.GetColumnFraction(0), 0.0);
    layout.ShowPane(105);
    QApplication::processEvents();
    EXPECT_EQ(top->width(), static_cast<int>(0.35 * (800 - bar)));
}

// Dragging the bar of one row moves the other row's bar with it, and the
// frame resized afterwards keeps the dragged proportions.
TEST_F(LayoutTest, DraggedBarMovesBothRowsAndSurvivesAResize)
{
    auto& layout = Show<COpenGLSplitterWndPerimeter>();
    auto* row = static_cast<QSplitter*>(layout.widget(0));
    // QSplitter's handle 1 is the bar between the first two widgets; handle 0 lies before the
    // first one and is hidden.
    QSplitterHandle* handle = row->handle(1);
    const QPoint grip = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, grip);
    QTest::mouseMove(handle, grip + QPoint(120, 0));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, grip + QPoint(120, 0));
    QApplication::processEvents();
    const int dragged = layout.GetPane(0, 0)->width();
    // 0.35 * 795 = 278.25 is cut to 278, so the pane must end up wider than 338. That is half of
    // the 120 pixel drag, which leaves slack for where the bar settles.
    EXPECT_GT(dragged, static_cast<int>(0.35 * 795) + 60);
    EXPECT_EQ(layout.GetPane(1, 0)->width(), dragged) << "the front pane's column follows the top pane's";
    const double share = layout.GetColumnFraction(0);
    EXPECT_NEAR(share, dragged / (800.0 - layout.handleWidth()), 1e-9);

    layout.resize(1200, 600);
    QApplication::processEvents();
    // Pane widths are whole pixels, so the share can be met only to within one.
    EXPECT_NEAR(layout.GetPane(0, 0)->width(), share * (1200 - layout.handleWidth()), 1.0);
    EXPECT_EQ(layout.GetPane(1, 0)->width(), layout.GetPane(0, 0)->width());
}

// With Shift held a zoom command of one pane runs once in every pane of the
// layout; without it, only in its own pane.
TEST_F(LayoutTest, ShiftTakesAZoomCommandToEveryPaneOnce)
{
    auto& layout = Show<COpenGLSplitterWndPerimeter>();
    teskra::platform::ManualKeyState keys;
    // The layout now reads this local object instead of the real keyboard, so it has to be unset
    // before the test returns.
    teskra::platform::SetKeyState(&keys);
    const auto zooms = [&layout] {
        std::vector<double> zoom;
        for (CMasterView* pane : layout.GetPanes())
            zoom.push_back(static_cast<COpenGLView*>(pane->GetWidget())->GetRenderer().GetCamera().GetZoom());
        return zoom;
    };
    const std::vector<double> before = zooms();
    layout.GetPane(0, 0)->OnCommand(kCommandZoomOut);
    const std::vector<double> alone = zooms();
    // Index 0 is taken to be pane (0, 0), so the check depends on GetPanes listing that pane
    // first.
    EXPECT_NEAR(alone[0], before[0] + 0.1, 1e-12);
    for (std::size_t i = 1; i < alone.size(); ++i)
        EXPECT_EQ(alone[i], before[i]) << i;

    keys.Press(teskra::platform::Key::Shift);
    layout.GetPane(0, 0)->OnCommand(kCommandZoomOut);
    const std::vector<double> all = zooms();
    // One step of 0.1 is expected everywhere, including the pane that received the command, which
    // must not step a second time when the command is passed round.
    for (std::size_t i = 0; i < all.size(); ++i)
        EXPECT_NEAR(all[i], alone[i] + 0.1, 1e-12) << i;
    teskra::platform::SetKeyState(nullptr);
}

// The preference "MaximizePerspective" shows the four views' perspective
// pane alone from the start.
TEST_F(LayoutTest, MaximizePerspectivePreferenceShowsThePerspectivePaneAlone)
{
    CRegistryKey preferences;
    // The preference has to be stored before Show creates the layout, because it is checked as the
    // starting state.
    ASSERT_TRUE(preferences.OpenKey(GetAppRegistryKey() + "\\Preferences", true));
    ASSERT_TRUE(preferences.WriteBool("MaximizePerspective", 1));
    auto& layout = Show<COpenGLSplitterWndPerimeter>();
    // Pane (0, 1) stands alone when the first row has the whole height and the first column no
    // width.
    EXPECT_EQ(layout.GetRowFraction(0), 1.0);
    EXPECT_EQ(layout.GetColumnFraction(0), 0.0);
    EXPECT_EQ(layout.GetPane(0, 1)->width(), 800 - layout.handleWidth());
    EXPECT_EQ(layout.GetPane(0, 1)->height(), 600 - layout.handleWidth());
}

}  // namespace
