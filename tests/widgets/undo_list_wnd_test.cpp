#include <string>
#include <vector>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/widgets/widget_pictures.h"
#include "widgets/undo_list_box.h"
#include "widgets/undo_list_wnd.h"

namespace {

constexpr int kUndo = 57643;
constexpr int kRedo = 57644;

std::vector<std::string> Actions(int count)
{
    std::vector<std::string> actions;
    for (int i = 0; i < count; ++i)
        actions.push_back("Edit joint " + std::to_string(i + 1));
    return actions;
}

// A popup opened at the top left of the screen, as under a toolbar button.
QPointer<CUndoListWnd> Open(int count, bool undo, bool flat = true, QPoint anchor = QPoint(40, 40))
{
    auto* popup = new CUndoListWnd(nullptr, flat);
    popup->SetActions(Actions(count));
    EXPECT_TRUE(popup->Create(anchor, anchor + QPoint(24, 0), undo ? kUndo : kRedo, undo));
    return popup;
}

void Key(QWidget* widget, Qt::Key key)
{
    QTest::keyClick(widget, key);
}

// The mouse over the list's row (no button held): the move a user makes.
void HoverRow(CUndoListBox* list, int row_in_view)
{
    const QPointF at(10, list->GetRowHeight() * row_in_view + list->GetRowHeight() / 2);
    QMouseEvent move(QEvent::MouseMove, at, list->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list, &move);
}

void Release(CUndoListBox* list)
{
    const QPointF at(10, 5);
    QMouseEvent release(QEvent::MouseButtonRelease, at, list->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(list, &release);
}

// The popup closes and deletes itself.
bool IsGone(QPointer<CUndoListWnd>& popup)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return popup.isNull();
}

}  // namespace

// Ten actions: six rows in view and a scroll bar over 0 to 4. Scrolling
// down puts the selection on the bottom row, scrolling up on the top row;
// past either end nothing changes.
TEST(UndoListWnd, ScrollingMovesTheSelectionWithTheRowsInView)
{
    QPointer<CUndoListWnd> popup = Open(10, true);
    CUndoListBox* list = popup->GetList();
    ASSERT_NE(list->GetScrollBar(), nullptr);
    EXPECT_EQ(list->GetScrollBar()->maximum(), 4);
    EXPECT_EQ(list->GetScrollBar()->pageStep(), 6);
    EXPECT_EQ(list->GetSelection(), 0);
    struct Step {
        Qt::Key key;
        int first_visible;
        int selection;
    };
    const Step steps[] = {{Qt::Key_End, 4, 9},     {Qt::Key_Down, 4, 9},     {Qt::Key_Up, 3, 3},
                          {Qt::Key_PageDown, 4, 9}, {Qt::Key_Home, 0, 0},    {Qt::Key_Up, 0, 0},
                          {Qt::Key_PageDown, 4, 9}, {Qt::Key_PageUp, 0, 0},  {Qt::Key_Down, 1, 6}};
    for (const Step& step : steps) {
        SCOPED_TRACE(QKeySequence(step.key).toString().toStdString());
        Key(list, step.key);
        EXPECT_EQ(list->GetFirstVisible(), step.first_visible);
        EXPECT_EQ(list->GetSelection(), step.selection);
        EXPECT_EQ(list->GetScrollBar()->value(), step.first_visible);
    }
    popup->close();
}

// With six actions or fewer there is no scroll bar and the keys move nothing.
TEST(UndoListWnd, ShortListDoesNotScroll)
{
    QPointer<CUndoListWnd> popup = Open(6, true);
    CUndoListBox* list = popup->GetList();
    EXPECT_EQ(list->GetScrollBar(), nullptr);
    for (const Qt::Key key : {Qt::Key_End, Qt::Key_Down, Qt::Key_PageDown}) {
        Key(list, key);
        EXPECT_EQ(list->GetFirstVisible(), 0);
        EXPECT_EQ(list->GetSelection(), 0);
    }
    popup->close();
}

// The mouse chooses a block from the top down to the row under it; the
// footer counts it, and a release closes the popup and then tells the count
// less one with the button's id. Below the last row the block stays as it
// was.
TEST(UndoListWnd, HoverNamesTheBlockAndReleaseNotifiesItsLastRow)
{
    struct Case {
        const char* name;
        bool undo;
        int actions;
        std::vector<int> hovered;  // rows in view, in order
        const char* footer;
        int id;
        int code;
    };
    const Case cases[] = {
        {"redo three", false, 5, {2}, "Redo 3 Actions", kRedo, 2},
        {"undo one", true, 5, {3, 0}, "Undo 1 Action", kUndo, 0},
        {"below the last row", true, 3, {1, 5}, "Undo 2 Actions", kUndo, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QPointer<CUndoListWnd> popup = Open(c.actions, c.undo);
        QSignalSpy notified(popup.data(), &CUndoListWnd::Notify);
        bool shown_when_told = true;
        QObject::connect(popup.data(), &CUndoListWnd::Notify, popup.data(),
                         [&] { shown_when_told = popup->isVisible(); });
        for (const int row : c.hovered)
            HoverRow(popup->GetList(), row);
        EXPECT_EQ(popup->GetFooterText(), c.footer);
        Release(popup->GetList());
        ASSERT_EQ(notified.count(), 1);
        EXPECT_FALSE(shown_when_told) << "the popup is closed before its owner hears of the choice";
        EXPECT_EQ(notified[0][0].toInt(), c.id);
        EXPECT_EQ(notified[0][1].toInt(), c.code);
        EXPECT_TRUE(IsGone(popup)) << "a choice closes the list";
    }
}

// Esc and a press on the popup's frame close it without a choice; Enter
// chooses what is highlighted.
TEST(UndoListWnd, EscAndFrameClickCloseWithoutNotifying)
{
    {
        QPointer<CUndoListWnd> popup = Open(10, true);
        QSignalSpy notified(popup.data(), &CUndoListWnd::Notify);
        Key(popup->GetList(), Qt::Key_Escape);
        EXPECT_TRUE(IsGone(popup));
        EXPECT_EQ(notified.count(), 0);
    }
    {
        QPointer<CUndoListWnd> popup = Open(10, true);
        QSignalSpy notified(popup.data(), &CUndoListWnd::Notify);
        QTest::mouseClick(popup.data(), Qt::LeftButton, {}, popup->GetFooterRect().center());
        EXPECT_TRUE(IsGone(popup));
        EXPECT_EQ(notified.count(), 0);
    }
    {
        QPointer<CUndoListWnd> popup = Open(10, false);
        QSignalSpy notified(popup.data(), &CUndoListWnd::Notify);
        Key(popup->GetList(), Qt::Key_Down);
        Key(popup->GetList(), Qt::Key_Return);
        ASSERT_EQ(notified.count(), 1);
        EXPECT_EQ(notified[0][1].toInt(), 6);
    }
}

// The size follows the widest description; near the right edge of the
// screen the popup opens to the left, ending at the button's right edge.
TEST(UndoListWnd, LayoutFollowsTheTextsAndTheScreenEdge)
{
    QPointer<CUndoListWnd> narrow = Open(3, true);
    const int narrow_width = narrow->width();
    narrow->close();

    auto* wide = new CUndoListWnd(nullptr, true);
    wide->SetActions({"Edit joint 1", std::string(60, 'W')});
    wide->Create(QPoint(40, 40), QPoint(64, 40), kUndo, true);
    EXPECT_GT(wide->width(), narrow_width + 200);
    // Six rows plus the footer and the frame.
    const int row = wide->GetList()->GetRowHeight();
    EXPECT_EQ(wide->height(), 6 * row + QFontMetrics(wide->font()).height() + 6 + 9);
    wide->close();

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint anchor(screen.right() - 30, 40);
    QPointer<CUndoListWnd> edge = Open(3, true, true, anchor);
    EXPECT_EQ(edge->geometry().right() + 1, anchor.x() + 24);
    EXPECT_LT(edge->x(), anchor.x());
    edge->close();
}

// The flat look: the chosen rows pale highlight framed in highlight, the
// rest window colour, the popup's inside the pale button face, a frame of
// button shadow.
TEST(UndoListWnd, PictureShowsTheChosenBlockAndTheFooter)
{
    QPointer<CUndoListWnd> popup = Open(10, true);
    CUndoListBox* list = popup->GetList();
    HoverRow(list, 2);
    QApplication::processEvents();
    const QImage picture = GrabPicture(*popup, "undo_list_flat.png");
    const CUndoListColours& colours = popup->GetColours();
    const int row = list->GetRowHeight();
    const QPoint in_list = list->pos();
    // Right of the texts, inside the block and below it.
    const int x = in_list.x() + list->width() - list->GetScrollBar()->width() - 6;
    EXPECT_TRUE(NearColour(picture.pixelColor(x, in_list.y() + row / 2), colours.highlight_blend));
    EXPECT_TRUE(NearColour(picture.pixelColor(x, in_list.y() + 2 * row + row / 2), colours.highlight_blend));
    EXPECT_TRUE(NearColour(picture.pixelColor(x, in_list.y() + 3 * row + row / 2), colours.window));
    EXPECT_TRUE(NearColour(picture.pixelColor(in_list.x(), in_list.y() + row), colours.highlight)) << "frame";
    const QRect footer = popup->GetFooterRect();
    EXPECT_TRUE(NearColour(picture.pixelColor(footer.left() + 1, footer.top() + 1), colours.face_blend));
    EXPECT_TRUE(NearColour(picture.pixelColor(0, 0), colours.button_shadow));
    EXPECT_EQ(popup->GetFooterText(), "Undo 3 Actions");
    // The footer's words are drawn in its middle.
    int dark = 0;
    for (int px = footer.left(); px <= footer.right(); ++px)
        dark += qGray(picture.pixel(px, footer.center().y())) < 100 ? 1 : 0;
    EXPECT_GT(dark, 3);
    popup->close();
}

// The classic look fills the chosen rows with the highlight itself.
TEST(UndoListWnd, ClassicLookFillsTheBlockWithHighlight)
{
    QPointer<CUndoListWnd> popup = Open(4, false, false);
    HoverRow(popup->GetList(), 1);
    QApplication::processEvents();
    const QImage picture = GrabPicture(*popup, "undo_list_classic.png");
    const QPoint in_list = popup->GetList()->pos();
    const int x = in_list.x() + popup->GetList()->width() - 6;
    const int row = popup->GetList()->GetRowHeight();
    EXPECT_TRUE(NearColour(picture.pixelColor(x, in_list.y() + row + row / 2), popup->GetColours().highlight));
    EXPECT_TRUE(NearColour(picture.pixelColor(x, in_list.y() + 2 * row + row / 2), popup->GetColours().window));
    EXPECT_TRUE(NearColour(picture.pixelColor(0, 0), popup->GetColours().button_highlight));
    popup->close();
}
