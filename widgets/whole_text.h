#pragma once

class QAbstractItemView;
class QComboBox;
class QLineEdit;
class QModelIndex;
class QString;

// How much of its text a combo box, a list cell or a line edit shows,
// measured the way each draws it (the style's edit field for a plain combo
// box, the flat boxes' own area left of the arrow, the item delegate for a
// cell, the style's contents rectangle for an edit), so that the program can
// widen what cuts a text or offer the whole text as a tip.

// The pixels the closed box gives its current item's text.
int ComboTextRoom(const QComboBox& combo);
// The pixels item `index` needs in the closed box: its text and its icon.
int ComboItemTextWidth(const QComboBox& combo, int index);
// The box's width at which its longest item shows whole.
int ComboWidthForLongestItem(const QComboBox& combo);
// The drop-down list's width at which every item shows whole, scroll bar
// included where the list scrolls.
int ComboListWidthForLongestItem(const QComboBox& combo);
// Whether the closed box cuts its current text; an editable box scrolls its
// text and cuts nothing.
bool IsComboTextCut(const QComboBox& combo);

// Whether the cell cuts its text (elided, or clipped by the cell or by the
// view's edge).
bool IsCellTextCut(const QAbstractItemView& view, const QModelIndex& index);

// The edit's width at which it shows the whole text without scrolling it.
int LineEditWidthForText(const QLineEdit& edit, const QString& text);
