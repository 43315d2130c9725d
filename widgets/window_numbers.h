#pragma once

class QLineEdit;
class QWidget;

// Numbers shown in and read from dialog items. Every value is written with 15
// significant digits and read with the program's strict rule (ParseDouble of
// foundation/text/edit_number.h), so a typed value means the same everywhere.
// A null item does nothing and reads as a failure.

// Sets the item's text to the value; true.
bool SetWindowTextDouble(QWidget* item, double value);
// The same text, set only when it differs. In an edit that has the keyboard
// focus the selection and caret stay where the user left them.
bool SetEditDoubleIfChanged(QLineEdit* edit, double value);
// The value in a printf conversion for one double ("%.2f", "%g"); a format
// that is anything else falls back to "%g". Set only when it differs.
void SetWindowTextFormattedIfChanged(QWidget* item, double value, const char* format);
// The item's text read strictly; on failure the value is left alone.
bool GetWindowDouble(const QWidget* item, double& value);
// GetWindowDouble and minimum <= value <= maximum.
bool GetWindowDoubleInRange(const QWidget* item, double& value, double minimum, double maximum);
