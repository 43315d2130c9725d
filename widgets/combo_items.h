#pragma once

#include <QString>

class QComboBox;

// Drop-down lists addressed by their items' integer data (codes such as view
// kinds or bolt types) rather than by position. A null list does nothing and
// gives -1.

// Appends the text with the data; the new item's index.
int ComboAddItem(QComboBox* list, const QString& text, int data);
// The index of the first item with that data, -1 when none.
int ComboFindItemData(const QComboBox* list, int data);
// Selects the first item with that data and gives its index (-1 when none).
// Selecting the item already selected sends no change signal.
int ComboSelectItemData(QComboBox* list, int data);
// The data of the selected item; -1 when nothing is selected.
int ComboGetSelectedItemData(const QComboBox* list);
// Appends first, first + step, ... up to last, each with its own value as
// data, and selects selected when it is among them. Nothing happens when
// last < first or the step is not positive.
void FillComboWithIntegers(QComboBox* list, int first, int last, int selected, int step);
