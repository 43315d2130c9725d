#pragma once

#include <QPointer>
#include <QTabBar>
#include <vector>

class QMdiArea;
class QMdiSubWindow;

// One tab per child window of the MDI area, along its bottom (or top) edge:
// the window's caption and icon; a click brings the window to the front, a
// double click maximises it, a right click opens its system menu. Hidden
// while there are fewer windows than its minimum count.
class CMdiTabBar : public QTabBar {
    Q_OBJECT
public:
    // Option bits of the manager.
    static constexpr int kOnTop = 1;
    static constexpr int kIcons = 2;
    static constexpr int kShowFromTwo = 4;
    // Longer captions are cut.
    static constexpr int kMaxCaption = 554;

    CMdiTabBar(QMdiArea* area, int options, QWidget* parent);

    bool IsOnTop() const { return m_on_top; }
    int GetMinimumCount() const { return m_minimum_count; }
    // The window of a tab; null for an index out of range or a window gone.
    QMdiSubWindow* GetWindow(int index) const;
    // Brings the tabs up to date with the area's windows: kept tabs keep their
    // places and take the new captions, gone windows lose theirs, new windows
    // are appended in stacking order from the top, the active one selected.
    void Update();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void ScheduleUpdate();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void SetTab(int index, QMdiSubWindow* window, QMdiSubWindow* active);

    QMdiArea* m_area;
    std::vector<QPointer<QMdiSubWindow>> m_windows;  // one per tab, in tab order
    int m_minimum_count;
    bool m_icons;
    bool m_on_top;
    bool m_updating = false;
    bool m_update_pending = false;
};
