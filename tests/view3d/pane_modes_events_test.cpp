#include "tests/view3d/shown_layout.h"

#include "document/scene/measure_line_entity.h"
#include "document/scene/wedges_entity.h"
#include "view3d/pane_commands.h"
#include "widgets/cmd_ui.h"

#include <QMouseEvent>

namespace {

using PaneModeEvents = ShownLayoutTest;

CCmdUi Updated(COpenGLView& pane, int id)
{
    CCmdUi ui(id);
    EXPECT_TRUE(pane.OnUpdateCommand(ui)) << id;
    return ui;
}

void SendMove(COpenGLView& pane, const QPoint& at, Qt::MouseButtons buttons)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), pane.mapToGlobal(QPointF(at)), Qt::NoButton, buttons,
                     Qt::NoModifier);
    QApplication::sendEvent(&pane, &move);
}

// The marker of a line end is a wire cube about the point, partly hidden by
// the faces in front: some pixel within 10 of the point has its colour.
bool HasColourNear(const QImage& image, const QPoint& at, const QColor& colour)
{
    for (int dy = -10; dy <= 10; ++dy)
        for (int dx = -10; dx <= 10; ++dx)
            if (image.valid(at + QPoint(dx, dy)) && image.pixelColor(at + QPoint(dx, dy)) == colour)
                return true;
    return false;
}

// "Length & Angles" from the command, as the menus offer it: enabled with a
// section, checked in its mode; "Visibility Limits" says "Under
// Development" until the switch of work in progress is on, "Move Spot
// Bolts..." needs spot bolts. Qt's events then drag the measuring line's
// end onto the roof wedge's apex: the end takes the apex and its name, the
// pane shows the end's blue marker there, and the cursor at rest
// over the end offers to move it.
TEST_F(PaneModeEvents, MeasureCommandAndDragWithQtEvents)
{
    auto& layout = Show<COpenGLSplitterWndPerimeter>();
    COpenGLView& pane = *layout.GetPane(0, 1);
    EXPECT_TRUE(Updated(pane, kCommandMeasure).IsEnabled());
    EXPECT_FALSE(Updated(pane, kCommandMeasure).IsChecked());
    EXPECT_FALSE(Updated(pane, kCommandVisibilityLimits).IsEnabled());
    EXPECT_EQ(Updated(pane, kCommandVisibilityLimits).GetText(), "Under Development");
    host.developer_feature_bits = 1;
    EXPECT_TRUE(Updated(pane, kCommandVisibilityLimits).IsEnabled());
    EXPECT_FALSE(Updated(pane, kCommandMoveSpotBolts).IsEnabled()) << "the example has no spot bolts";

    ASSERT_TRUE(pane.OnCommand(kCommandMeasure));
    EXPECT_EQ(document->GetEditMode(), 31);
    EXPECT_TRUE(Updated(pane, kCommandMeasure).IsChecked());
    QApplication::processEvents();
    const QImage before = pane.grabFramebuffer();  // also the pass whose matrices PixelOf reads

    CEnt_MeasureLine& line = *document->GetMeasureLine();
    const CPoint3D apex = HighestCorner(*document->GetWedges()->GetWedge(kRoofWedge));
    const std::optional<QPoint> end = PixelOf(pane, line.GetEnd());
    const std::optional<QPoint> target = PixelOf(pane, apex);
    ASSERT_TRUE(end && target);
    QTest::mousePress(&pane, Qt::LeftButton, Qt::NoModifier, *end);
    EXPECT_EQ(document->GetEditStep(), 35);
    SendMove(pane, *target, Qt::LeftButton);
    QTest::mouseRelease(&pane, Qt::LeftButton, Qt::NoModifier, *target);
    EXPECT_EQ(line.GetEnd(), apex);
    EXPECT_EQ(line.GetEndLabel(), "wedge vertex");
    EXPECT_EQ(document->GetEditStep(), 0);

    const QImage picture = pane.grabFramebuffer();
    Keep(picture, "measuring_line_on_roof_apex");
    EXPECT_TRUE(HasColourNear(picture, *target, QColor(0, 0, 255))) << "the end's marker";
    EXPECT_FALSE(HasColourNear(before, *target, QColor(0, 0, 255)));

    SendMove(pane, *target, Qt::NoButton);
    EXPECT_EQ(pane.cursor().shape(), Qt::SizeAllCursor);
    SendMove(pane, QPoint(3, 3), Qt::NoButton);
    EXPECT_EQ(pane.cursor().shape(), Qt::ArrowCursor);
}

// A left double click fills the splitter with the pane and a second one
// gives every pane its share back; an empty pane of "8 Views" does not
// take the splitter. The focus brings the open roll-ups to the pane.
// "Lock Wedge View" and "Show Joint Colours" switch the
// document's lock and joint colours with their check marks.
TEST_F(PaneModeEvents, DoubleClickMaximisesAndRestoresThePane)
{
    auto& layout = Show<COpenGLSplitterWndPerimeter>();
    COpenGLView& front = *layout.GetPane(1, 0);
    const QSize shared = front.size();
    QTest::mouseDClick(&front, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QApplication::processEvents();
    EXPECT_GT(front.width(), 0.95 * layout.width());
    EXPECT_GT(front.height(), 0.95 * layout.height());
    EXPECT_EQ(layout.GetPane(0, 1)->width() * layout.GetPane(0, 1)->height(), 0) << "the others give way";
    QTest::mouseDClick(&front, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QApplication::processEvents();
    EXPECT_NEAR(front.width(), shared.width(), 2);
    EXPECT_NEAR(front.height(), shared.height(), 2);

    const int updates = main_frame.modeless_updates;
    QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(&front, &focus);
    EXPECT_EQ(main_frame.modeless_updates, updates + 1) << "the roll-ups follow the focused pane";

    EXPECT_FALSE(Updated(front, kCommandLockWedgeView).IsChecked());
    ASSERT_TRUE(front.OnCommand(kCommandLockWedgeView));
    EXPECT_TRUE(document->GetWedgeViewLocked());
    EXPECT_TRUE(Updated(front, kCommandLockWedgeView).IsChecked());
    ASSERT_TRUE(front.OnCommand(kCommandColourByJoints));
    EXPECT_EQ(document->GetDisplayOptions().GetColourByJoint(), 1);
    EXPECT_TRUE(Updated(front, kCommandColourByJoints).IsChecked());

    auto& eight = Show<COpenGLSplitterWndAll>();
    COpenGLView* empty = nullptr;
    for (CMasterView* pane : eight.GetPanes())
        if (static_cast<COpenGLView*>(pane)->GetRenderer().IsPaneEmpty())
            empty = static_cast<COpenGLView*>(pane);
    ASSERT_NE(empty, nullptr) << "four of the eight slots form no wedge";
    const QSize before = empty->size();
    QTest::mouseDClick(empty, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QApplication::processEvents();
    EXPECT_EQ(empty->size(), before);
}

// Picking segments, the band being dragged shows over the finished frame
// as a dashed outline and is gone after the
// release, which selects the segments inside it.
TEST_F(PaneModeEvents, PickSegmentsBandIsDrawnOverTheFrame)
{
    auto& layout = Show<COpenGLSplitterWndPerimeter>();
    COpenGLView& pane = *layout.GetPane(0, 1);
    ASSERT_TRUE(pane.OnCommand(kCommandSetSegmentProperties));
    ASSERT_EQ(document->GetEditMode(), 30);
    const QImage before = pane.grabFramebuffer();
    const QPoint from(20, 20), to(pane.width() - 20, pane.height() - 20);
    QTest::mousePress(&pane, Qt::LeftButton, Qt::NoModifier, from);
    SendMove(pane, (from + to) / 2, Qt::LeftButton);
    SendMove(pane, to, Qt::LeftButton);
    const QImage banded = pane.grabFramebuffer();
    Keep(banded, "segment_band");
    // Along the band's top edge (white background) dashes of dark pixels
    // that the frame did not have.
    int dark_before = 0, dark_band = 0;
    for (int x = from.x() + 5; x < to.x() - 5; ++x) {
        dark_before += qGray(before.pixel(x, from.y())) < 64 ? 1 : 0;
        dark_band += qGray(banded.pixel(x, from.y())) < 64 ? 1 : 0;
    }
    EXPECT_EQ(dark_before, 0);
    EXPECT_GT(dark_band, (to.x() - from.x()) / 4) << "a dashed line";
    QTest::mouseRelease(&pane, Qt::LeftButton, Qt::NoModifier, to);
    EXPECT_TRUE(document->GetWedges()->HasSelectedSegments());
    const QImage after = pane.grabFramebuffer();
    Keep(after, "segment_band_released");
    int dark_after = 0;
    for (int x = from.x() + 5; x < to.x() - 5; ++x)
        dark_after += qGray(after.pixel(x, from.y())) < 64 ? 1 : 0;
    EXPECT_EQ(dark_after, 0) << "the band is gone";
}

}  // namespace
