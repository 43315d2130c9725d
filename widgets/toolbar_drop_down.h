#pragma once

#include <functional>

class QAction;
class QToolBar;
class QToolButton;

// Gives a command's toolbar button a drop-down arrow beside it (the button
// still runs the command; the arrow opens the action's menu). Nothing happens
// without a toolbar or when the command is not on it.
void SetToolbarDropDown(QToolBar* toolbar, QAction* command);

// A press on the arrow of the command's drop-down button calls `open` with
// the button instead of showing a menu (the undo and redo lists are windows
// of their own). Nothing happens without a toolbar or when the command is
// not on it.
void SetToolbarDropDownHandler(QToolBar* toolbar, QAction* command, std::function<void(QToolButton*)> open);
