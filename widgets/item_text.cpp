/*
 * Reads and writes the visible text of a widget by trying one Qt class after another until a cast
 * fits, with the window title as the last resort. The reader and the writer test the same classes
 * in the same order, so both reach the same property of a widget. The other two functions go
 * through this pair, which keeps the knowledge of control types in one place.
 */
#include "widgets/item_text.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

QString GetItemText(const QWidget* item) {
  if (item == nullptr) return {};
  if (const auto* edit = qobject_cast<const QLineEdit*>(item)) return edit->text();
  if (const auto* label = qobject_cast<const QLabel*>(item)) return label->text();
  // The base class covers push buttons, check boxes and radio buttons alike; the text includes the
  // ampersand of a shortcut, so reading and writing back keeps it.
  if (const auto* button = qobject_cast<const QAbstractButton*>(item)) return button->text();
  if (const auto* group = qobject_cast<const QGroupBox*>(item)) return group->title();
  // The plain and the rich text edit are unrelated classes in Qt, so each needs its own cast.
  if (const auto* plain = qobject_cast<const QPlainTextEdit*>(item)) return plain->toPlainText();
  if (const auto* rich = qobject_cast<const QTextEdit*>(item)) return rich->toPlainText();
  if (const auto* combo = qobject_cast<const QComboBox*>(item)) return combo->currentText();
  return item->windowTitle();
}

void SetItemText(QWidget* item, const QString& text) {
  if (item == nullptr) return;
  if (auto* edit = qobject_cast<QLineEdit*>(item)) {
    edit->setText(text);
    // A text too long for the box shows its start, as a number is read,
    // not its last digits; one being typed keeps its caret at the end.
    if (!edit->hasFocus()) edit->setCursorPosition(0);
    return;
  }
  if (auto* label = qobject_cast<QLabel*>(item)) return label->setText(text);
  if (auto* button = qobject_cast<QAbstractButton*>(item)) return button->setText(text);
  if (auto* group = qobject_cast<QGroupBox*>(item)) return group->setTitle(text);
  if (auto* plain = qobject_cast<QPlainTextEdit*>(item)) return plain->setPlainText(text);
  if (auto* rich = qobject_cast<QTextEdit*>(item)) return rich->setPlainText(text);
  if (auto* combo = qobject_cast<QComboBox*>(item)) {
    // A combo that is not editable ignores the text, and the return keeps it from falling through
    // to the window title.
    if (combo->isEditable()) combo->setEditText(text);
    return;
  }
  item->setWindowTitle(text);
}

void SetDlgItemTextIfChanged(QWidget* item, const QString& text) {
  if (item != nullptr && GetItemText(item) != text) SetItemText(item, text);
}

void ReplaceInDlgItemText(QWidget* item, const QString& marker, const QString& replacement) {
  if (item == nullptr || marker.isEmpty()) return;
  QString text = GetItemText(item);
  const qsizetype at = text.indexOf(marker);
  if (at < 0) return;
  // The "%u" of the elevation label stands at index 26, so "m" gives "Ground surface elevation (m)
  // :". The marker is then gone, and a later call with another unit changes nothing unless the
  // text held it twice.
  SetItemText(item, text.replace(at, marker.size(), replacement));
}
