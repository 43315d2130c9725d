#include "tests/view3d/shown_layout.h"

#include <QSplitterHandle>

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
    QSplitterHandle* handle = row->handle(1);
    const QPoint grip = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, grip);
    QTest::mouseMove(handle, grip + QPoint(120, 0));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, grip + QPoint(120, 0));
    QApplication::processEvents();
    const int dragged = layout.GetPane(0, 0)->width();
    EXPECT_GT(dragged, static_cast<int>(0.35 * 795) + 60);
    EXPECT_EQ(layout.GetPane(1, 0)->width(), dragged) << "the front pane's column follows the top pane's";
    const double share = layout.GetColumnFraction(0);
    EXPECT_NEAR(share, dragged / (800.0 - layout.handleWidth()), 1e-9);

    layout.resize(1200, 600);
    QApplication::processEvents();
    EXPECT_NEAR(layout.GetPane(0, 0)->width(), share * (1200 - layout.handleWidth()), 1.0);
    EXPECT_EQ(layout.GetPane(1, 0)->width(), layout.GetPane(0, 0)->width());
}

}  // namespace
