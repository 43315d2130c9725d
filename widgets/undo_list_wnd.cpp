#include "widgets/undo_list_wnd.h"

#include <algorithm>

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>

#include "widgets/undo_list_box.h"

namespace {

// The frame round the list and the footer.
constexpr int kMargin = 3;

}  // namespace

CUndoListWnd::CUndoListWnd(QWidget* owner, bool flat)
    : QWidget(owner, Qt::Popup), m_colours(CUndoListColours::FromPalette(QApplication::palette())), m_flat(flat)
{
    setAttribute(Qt::WA_DeleteOnClose);
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
}

void CUndoListWnd::SetActions(const std::vector<std::string>& actions)
{
    m_actions.clear();
    for (const std::string& action : actions)
        m_actions << QString::fromStdString(action);
}

bool CUndoListWnd::Create(const QPoint& anchor, const QPoint& alternative_anchor, int notify_id, bool undo)
{
    m_notify_id = notify_id;
    m_undo = undo;
    const QFontMetrics metrics(font());
    const int row_height = metrics.height() + 4;
    int widest = metrics.horizontalAdvance(kSampleAction);
    for (const QString& action : m_actions)
        widest = std::max(widest, metrics.horizontalAdvance(action));
    m_list_width = widest + 4 + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 6;
    m_list_height = CUndoListBox::kVisibleRows * row_height;
    m_footer_height = metrics.height() + 6;
    m_footer_width = m_list_width;
    const QSize size(m_list_width + 6, m_list_height + m_footer_height + 9);

    QPoint top_left = anchor;
    const QScreen* screen = QGuiApplication::screenAt(anchor);
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen != nullptr && anchor.x() + size.width() - 1 >= screen->availableGeometry().right())
        top_left.setX(alternative_anchor.x() - size.width());
    setGeometry(QRect(top_left, size));

    m_list = new CUndoListBox(m_actions, m_colours, m_flat, row_height, this);
    m_list->setFont(font());
    m_list->setGeometry(kMargin, kMargin, m_list_width, m_list_height - 1);
    connect(m_list, &CUndoListBox::SelectionChanged, this, [this] { repaint(GetFooterRect()); });
    connect(m_list, &CUndoListBox::Chosen, this, &CUndoListWnd::OnChosen);
    connect(m_list, &CUndoListBox::CloseRequested, this, &QWidget::close);
    show();
    m_list->setFocus(Qt::PopupFocusReason);
    return true;
}

QString CUndoListWnd::GetFooterText() const
{
    if (m_list == nullptr || m_list->GetSelection() < 0)
        return {};
    const int count = m_list->GetSelection() + 1;
    return QString("%1 %2 Action%3").arg(m_undo ? "Undo" : "Redo").arg(count).arg(count > 1 ? "s" : "");
}

QRect CUndoListWnd::GetFooterRect() const
{
    return QRect(QPoint(kMargin, m_list_height + 6), QPoint(m_footer_width + 2, m_list_height + m_footer_height + 5));
}

void CUndoListWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    painter.fillRect(inside, m_flat ? m_colours.face_blend : m_colours.button_face);
    const QColor top_left = m_flat ? m_colours.button_shadow : m_colours.button_highlight;
    painter.setPen(top_left);
    painter.drawLine(0, 0, width() - 1, 0);
    painter.drawLine(0, 0, 0, height() - 1);
    painter.setPen(m_colours.button_shadow);
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);
    painter.drawLine(width() - 1, 0, width() - 1, height() - 1);
    painter.setPen(m_colours.button_text);
    painter.drawText(GetFooterRect(), Qt::AlignCenter | Qt::TextSingleLine, GetFooterText());
}

// A press on the frame or the footer closes the list without a choice.
void CUndoListWnd::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        close();
        return;
    }
    QWidget::mousePressEvent(event);
}

// The popup is closed before its owner hears of the choice, and the owner
// acts on it only after the choosing event has returned (Notify is
// connected queued): the undo may rebuild views, run a progress window that
// lets events through or destroy anything, with no code of the popup or its
// list left to run after it.
void CUndoListWnd::OnChosen(int selection)
{
    const int notify_id = m_notify_id;
    close();
    emit Notify(notify_id, selection);
}
