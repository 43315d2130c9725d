#pragma once

class QAction;
class QToolBar;

// Gives a command's toolbar button a drop-down arrow beside it (the button
// still runs the command; the arrow opens the action's menu). Nothing happens
// without a toolbar or when the command is not on it.
void SetToolbarDropDown(QToolBar* toolbar, QAction* command);
