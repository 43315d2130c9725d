#pragma once

#include <QString>

class QWidget;

// The text a dialog item shows, whatever kind of control it is: an edit's
// text, a label's, a button's or group box's caption, an editable combo's
// edit text, a window's title. Null gives an empty text and sets nothing.
QString GetItemText(const QWidget* item);
void SetItemText(QWidget* item, const QString& text);

// Sets the text only when it differs, so an unchanged item neither flickers
// nor loses its caret.
void SetDlgItemTextIfChanged(QWidget* item, const QString& text);

// Replaces the first occurrence of the marker in the item's text, keeping
// what follows it; no occurrence, no change. The dialogs put a unit label in
// place of "%u": "Ground surface elevation (%u) :".
void ReplaceInDlgItemText(QWidget* item, const QString& marker, const QString& replacement);
