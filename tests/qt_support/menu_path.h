#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

// The action a user reaches from the menu bar by the visible texts of the
// path ("&File", "&Export", "Export &Image..."), each menu told that it is
// about to show, as opening it would, so the update pass enables its items;
// null when the path leads nowhere.
inline QAction* MenuPathAction(QMenuBar& bar, const QStringList& path)
{
    QList<QAction*> actions = bar.actions();
    QAction* found = nullptr;
    for (const QString& text : path) {
        found = nullptr;
        for (QAction* action : actions) {
            if (action->text() == text && !action->isSeparator())
                found = action;
        }
        if (found == nullptr)
            return nullptr;
        if (QMenu* menu = found->menu()) {
            emit menu->aboutToShow();
            actions = menu->actions();
        }
    }
    return found;
}
