#pragma once

#include <QList>

class QWidget;

// Dialog controls keep the integer ids of the program's dialog templates as
// the "controlId" property, so that code written against those ids (tips,
// flat buttons, control groups, tests) finds the same control.
inline constexpr const char* kControlIdProperty = "controlId";

void SetControlId(QWidget* control, int id);
// 0 for a control without an id (and for null).
int GetControlId(const QWidget* control);
// The descendant of the dialog with that id, at any depth; null when none.
QWidget* FindControl(const QWidget* dialog, int id);
// The controls of a list of ids; an id without a control is skipped.
QList<QWidget*> FindControls(const QWidget* dialog, const QList<int>& ids);
