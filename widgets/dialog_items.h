#pragma once

#include <QList>

class QAbstractButton;
class QWidget;

// Small chores on groups of dialog items. A null item in a list is skipped.

// True while SHIFT is held, as the application's key state reports it
// (platform/key_state.h), so a test can hold it.
bool IsShiftKeyDown();

void EnableDlgItems(const QList<QWidget*>& items, bool enable);
void ShowDlgItems(const QList<QWidget*>& items, bool show);
// Edits (line, plain and rich text) and spin boxes become read-only or
// writable again; other controls have no such state and are left alone.
void SetDlgItemsReadOnly(const QList<QWidget*>& items, bool read_only);
// Checks a and unchecks b when a_checked, else the reverse.
void SetRadioPair(QAbstractButton* a, QAbstractButton* b, bool a_checked);
