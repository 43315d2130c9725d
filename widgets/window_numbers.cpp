/*
 * Writes doubles into widgets as text and reads them back. The edit writer leaves matching text
 * untouched and otherwise keeps the caret and selection of a focused edit. The range reader builds
 * on the plain reader and hands over a number only once it has passed both bounds.
 */
#include "widgets/window_numbers.h"

#include <algorithm>

#include <QLineEdit>

#include "foundation/text/edit_number.h"
#include "foundation/text/number_format.h"
#include "widgets/item_text.h"

namespace {

QString EditText(double value) { return QString::fromStdString(FormatEditDouble(value)); }

}  // namespace

bool SetWindowTextDouble(QWidget* item, double value) {
  SetItemText(item, EditText(value));
  return true;
}

bool SetEditDoubleIfChanged(QLineEdit* edit, double value) {
  if (edit == nullptr) return true;
  const QString text = EditText(value);
  // Texts are compared, not numbers, so an equal value typed in another form is still rewritten.
  if (edit->text() == text) return true;
  if (!edit->hasFocus()) {
    edit->setText(text);
    return true;
  }
  // setText would put the caret at the end and drop the selection of a user
  // who is working in this edit.
  const int cursor = edit->cursorPosition();
  const int selection_start = edit->selectionStart();
  const int selection_length = edit->selectionLength();
  edit->setText(text);
  const int length = static_cast<int>(text.size());
  if (selection_start >= 0 && selection_length > 0) {
    // Both ends are clamped to the new text: 5 characters selected from position 2 become 2 to 4
    // when the text shrinks to 4 characters.
    const int start = std::min(selection_start, length);
    const int end = std::min(selection_start + selection_length, length);
    // Keeps the caret at the end of the selection where it was.
    if (cursor <= selection_start) edit->setSelection(end, start - end);
    else edit->setSelection(start, end - start);
  } else {
    edit->setCursorPosition(std::min(cursor, length));
  }
  return true;
}

void SetWindowTextFormattedIfChanged(QWidget* item, double value, const char* format) {
  if (item == nullptr) return;
  SetDlgItemTextIfChanged(item, QString::fromStdString(FormatDouble(format != nullptr ? format : "%g", value)));
}

bool GetWindowDouble(const QWidget* item, double& value) {
  if (item == nullptr) return false;
  return ParseDouble(GetItemText(item).toStdString(), value);
}

bool GetWindowDoubleInRange(const QWidget* item, double& value, double minimum, double maximum) {
  // Parsing into a local keeps the caller's value intact on failure. The bounds are inclusive:
  // with 0 to 90, 90 is taken and 95 refused.
  double read = value;
  if (!GetWindowDouble(item, read) || read < minimum || read > maximum) return false;
  value = read;
  return true;
}
