#include "app/mdi_tab_bar.h"

#include <algorithm>

#include <QContextMenuEvent>
#include <QEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace {

// The area's windows from the top of the stacking order down: the active
// one first.
QList<QMdiSubWindow*> WindowsFromTheTop(const QMdiArea& area)
{
    QList<QMdiSubWindow*> windows = area.subWindowList(QMdiArea::StackingOrder);
    std::reverse(windows.begin(), windows.end());
    return windows;
}

}  // namespace

CMdiTabBar::CMdiTabBar(QMdiArea* area, int options, QWidget* parent)
    : QTabBar(parent),
      m_area(area),
      m_minimum_count((options & kShowFromTwo) != 0 ? 2 : 1),
      m_icons((options & kIcons) != 0),
      m_on_top((options & kOnTop) != 0)
{
    setObjectName("MdiTabBar");
    setShape(m_on_top ? QTabBar::RoundedNorth : QTabBar::RoundedSouth);
    setFocusPolicy(Qt::NoFocus);
    setExpanding(false);
    setDrawBase(false);
    setElideMode(Qt::ElideNone);
    setUsesScrollButtons(true);
    hide();
    connect(this, &QTabBar::currentChanged, this, [this](int index) {
        if (m_updating)
            return;
        if (QMdiSubWindow* window = GetWindow(index))
            m_area->setActiveSubWindow(window);
    });
    connect(this, &QTabBar::tabBarDoubleClicked, this, [this](int index) {
        if (QMdiSubWindow* window = GetWindow(index))
            window->showMaximized();
    });
    // At once: a window that tiles or cascades the others right after it
    // became active finds the area already beside a shown or hidden bar.
    connect(m_area, &QMdiArea::subWindowActivated, this, &CMdiTabBar::Update);
    m_area->viewport()->installEventFilter(this);
}

QMdiSubWindow* CMdiTabBar::GetWindow(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_windows.size()))
        return nullptr;
    return m_windows[static_cast<std::size_t>(index)];
}

// A window added or gone is in the area's list once the area has taken the
// change in, so the tabs follow at the next turn of the event loop.
bool CMdiTabBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_area->viewport() &&
        (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved))
        ScheduleUpdate();
    return QTabBar::eventFilter(watched, event);
}

void CMdiTabBar::ScheduleUpdate()
{
    if (m_update_pending)
        return;
    m_update_pending = true;
    QMetaObject::invokeMethod(this, [this] { Update(); }, Qt::QueuedConnection);
}

void CMdiTabBar::SetTab(int index, QMdiSubWindow* window, QMdiSubWindow* active)
{
    const QString caption = window->windowTitle().left(kMaxCaption);
    if (tabText(index) != caption)
        setTabText(index, caption);
    if (m_icons)
        setTabIcon(index, window->windowIcon());
    if (window == active)
        setCurrentIndex(index);
    connect(window, &QWidget::windowTitleChanged, this, &CMdiTabBar::ScheduleUpdate, Qt::UniqueConnection);
    connect(window, &QWidget::windowIconChanged, this, &CMdiTabBar::ScheduleUpdate, Qt::UniqueConnection);
}

void CMdiTabBar::Update()
{
    m_update_pending = false;
    m_updating = true;
    setUpdatesEnabled(false);
    QList<QMdiSubWindow*> windows = WindowsFromTheTop(*m_area);
    QMdiSubWindow* active = windows.isEmpty() ? nullptr : windows.front();
    for (int index = count() - 1; index >= 0; --index) {
        QMdiSubWindow* window = GetWindow(index);
        if (window != nullptr && windows.removeOne(window)) {
            SetTab(index, window, active);
        } else {
            m_windows.erase(m_windows.begin() + index);
            removeTab(index);
        }
    }
    for (QMdiSubWindow* window : windows) {
        m_windows.emplace_back(window);
        SetTab(addTab(QString()), window, active);
    }
    const bool shown = count() >= m_minimum_count;
    if (shown == isHidden()) {
        setVisible(shown);
        // The area takes its new height now, not at the next layout pass.
        if (parentWidget() != nullptr && parentWidget()->layout() != nullptr)
            parentWidget()->layout()->activate();
    }
    setUpdatesEnabled(true);
    m_updating = false;
}

// The window of the tab under the cursor comes to the front and shows its
// system menu there; between tabs nothing happens.
void CMdiTabBar::contextMenuEvent(QContextMenuEvent* event)
{
    const int index = tabAt(event->pos());
    QMdiSubWindow* window = GetWindow(index);
    if (window == nullptr)
        return;
    setCurrentIndex(index);
    m_area->setActiveSubWindow(window);
    if (QMenu* menu = window->systemMenu())
        menu->popup(event->globalPos());
}
