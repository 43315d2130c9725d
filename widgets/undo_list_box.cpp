/*
 * Shows a list of actions in which the selection runs from the top down to one row, and reports
 * the choice by signals. The mouse sets the selection directly, while keys, wheel and scroll bar
 * go through ScrollBy, which moves the first visible row and puts the selection on the edge row in
 * the direction of travel. Chosen and CloseRequested only announce what the user wants; closing is
 * left to whoever listens.
 */
#include "widgets/undo_list_box.h"

#include <algorithm>

#include <QKeyEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>

CUndoListBox::CUndoListBox(const QStringList& actions, const CUndoListColours& colours, bool flat, int row_height,
                           QWidget* parent)
    : QWidget(parent), m_actions(actions), m_colours(colours), m_flat(flat), m_row_height(row_height)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A list that fits gets no scroll bar, and the null pointer later tells ScrollBy, paintEvent
    // and resizeEvent that there is nothing to scroll.
    if (m_actions.size() <= kVisibleRows)
        return;
    m_scroll_bar = new QScrollBar(Qt::Vertical, this);
    m_scroll_bar->setRange(0, LastFirstVisible());
    m_scroll_bar->setPageStep(kVisibleRows);
    m_scroll_bar->setSingleStep(1);
    // The keys must keep reaching the list itself.
    m_scroll_bar->setFocusPolicy(Qt::NoFocus);
    connect(m_scroll_bar, &QScrollBar::valueChanged, this,
            [this](int value) { ScrollBy(Scroll::Thumb, value); });
}

int CUndoListBox::TargetOf(Scroll code, int thumb_position) const
{
    const int last = LastFirstVisible();
    switch (code) {
    case Scroll::LineUp:
        // Each step is cut to the rows left in its direction, so the result stays in range: a page
        // up with 3 rows above moves by 3.
        return m_first_visible - std::min(1, m_first_visible);
    case Scroll::LineDown:
        return m_first_visible + std::min(1, last - m_first_visible);
    case Scroll::PageUp:
        return m_first_visible - std::min(kVisibleRows, m_first_visible);
    case Scroll::PageDown:
        return m_first_visible + std::min(kVisibleRows, last - m_first_visible);
    case Scroll::Top:
        return 0;
    case Scroll::Bottom:
        return last;
    case Scroll::Thumb:
        return std::clamp(thumb_position, 0, last);
    }
    return m_first_visible;
}

void CUndoListBox::ScrollBy(Scroll code, int thumb_position)
{
    if (m_scroll_bar == nullptr)
        return;
    const int target = TargetOf(code, thumb_position);
    if (target == m_first_visible)
        return;
    const bool up = target < m_first_visible;
    // Stored before setValue, whose valueChanged signal calls ScrollBy again; that inner call
    // finds the target already reached and returns.
    m_first_visible = target;
    m_scroll_bar->setValue(target);
    // Going up selects the first visible row, going down the last one.
    SetSelection(up ? target : target + kVisibleRows - 1);
    update();
}

void CUndoListBox::SetSelection(int selection)
{
    // Moving the mouse within one row therefore repaints nothing and sends no signal.
    if (selection == m_selection)
        return;
    m_selection = selection;
    update();
    emit SelectionChanged(selection);
}

// An empty list has nothing to choose: the popup stays open until it closes.
void CUndoListBox::Choose()
{
    if (m_selection >= 0 && m_selection < static_cast<int>(m_actions.size()))
        emit Chosen(m_selection);
}

void CUndoListBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int text_width = m_scroll_bar == nullptr ? width() : width() - m_scroll_bar->width();
    // The widget is marked opaque, so the whole area has to be filled here.
    painter.fillRect(rect(), m_colours.window);
    if (m_selection >= m_first_visible) {
        // The block reaches from the first visible row through the selected one: with rows 16
        // high, first row 2 and selection 4, it is 16 * 3 - 1 = 47 high.
        const QRect block(0, 0, text_width, m_row_height * (m_selection - m_first_visible + 1) - 1);
        if (m_flat) {
            painter.fillRect(block, m_colours.highlight_blend);
            painter.setPen(m_colours.highlight);
            // drawRect puts its right and bottom lines one pixel outside the given size, so the
            // rectangle is shrunk to keep the frame within the block.
            painter.drawRect(block.adjusted(0, 0, -1, -1));
        } else {
            painter.fillRect(block, m_colours.highlight);
        }
    }
    const int last = std::min(static_cast<int>(m_actions.size()) - 1, m_first_visible + kVisibleRows - 1);
    for (int row = m_first_visible; row <= last; ++row) {
        const bool chosen = row <= m_selection;
        painter.setPen(chosen && !m_flat ? m_colours.window : m_colours.window_text);
        const QRect cell(0, (row - m_first_visible) * m_row_height, text_width, m_row_height);
        painter.drawText(cell.adjusted(2, 1, -2, -1), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         m_actions[row]);
    }
}

void CUndoListBox::FollowPointer(const QMouseEvent& event)
{
    const int y = static_cast<int>(event.position().y());
    // Integer division rounds towards zero, so without this test a y of -5 would count as the
    // first visible row.
    if (y < 0)
        return;
    const int row = y / m_row_height + m_first_visible;
    // Below the last action the selection stays as it was.
    if (row < static_cast<int>(m_actions.size()))
        SetSelection(row);
}

void CUndoListBox::mouseMoveEvent(QMouseEvent* event)
{
    FollowPointer(*event);
}

// The press is the list's own: left to the popup, it would close the list
// before the release could choose.
void CUndoListBox::mousePressEvent(QMouseEvent* event)
{
    FollowPointer(*event);
    event->accept();
}

void CUndoListBox::mouseReleaseEvent(QMouseEvent* event)
{
    // The release takes the current selection without looking at its own position, so letting go
    // outside the rows chooses the row last pointed at.
    if (event->button() == Qt::LeftButton)
        Choose();
}

void CUndoListBox::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Choose();
        return;
    case Qt::Key_Escape:
        // The list does not close itself; it asks its popup to.
        emit CloseRequested();
        return;
    case Qt::Key_PageUp:
        return ScrollBy(Scroll::PageUp);
    case Qt::Key_PageDown:
        return ScrollBy(Scroll::PageDown);
    case Qt::Key_Home:
        return ScrollBy(Scroll::Top);
    case Qt::Key_End:
        return ScrollBy(Scroll::Bottom);
    case Qt::Key_Up:
        return ScrollBy(Scroll::LineUp);
    case Qt::Key_Down:
        return ScrollBy(Scroll::LineDown);
    default:
        QWidget::keyPressEvent(event);
    }
}

// The wheel scrolls a line a notch, as the arrow keys do.
void CUndoListBox::wheelEvent(QWheelEvent* event)
{
    // A standard notch is 120, so a delta of 240 scrolls two lines up, -120 one line down and 60
    // none.
    const int notches = event->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep;
    for (int i = 0; i < std::abs(notches); ++i)
        ScrollBy(notches > 0 ? Scroll::LineUp : Scroll::LineDown);
    event->accept();
}

void CUndoListBox::resizeEvent(QResizeEvent*)
{
    if (m_scroll_bar == nullptr)
        return;
    const int bar_width = m_scroll_bar->sizeHint().width();
    // The bar takes the right edge at full height, and paintEvent leaves its width out of the
    // rows.
    m_scroll_bar->setGeometry(width() - bar_width, 0, bar_width, height());
}
