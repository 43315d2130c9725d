/*
 * Applies one state to each widget of a list, or to a pair of radio buttons, without remembering
 * what the state was before.
 */
#include "widgets/dialog_items.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "platform/key_state.h"

bool IsShiftKeyDown() { return teskra::platform::IsKeyDown(teskra::platform::Key::Shift); }

void EnableDlgItems(const QList<QWidget*>& items, bool enable) {
  for (QWidget* item : items) {
    if (item != nullptr) item->setEnabled(enable);
  }
}

void ShowDlgItems(const QList<QWidget*>& items, bool show) {
  for (QWidget* item : items) {
    if (item != nullptr) item->setVisible(show);
  }
}

void SetDlgItemsReadOnly(const QList<QWidget*>& items, bool read_only) {
  for (QWidget* item : items) {
    // setReadOnly is no QWidget method, so each kind of edit needs its own cast; qobject_cast
    // gives null for a null item, which therefore falls through all four.
    if (auto* edit = qobject_cast<QLineEdit*>(item)) edit->setReadOnly(read_only);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(item)) plain->setReadOnly(read_only);
    else if (auto* rich = qobject_cast<QTextEdit*>(item)) rich->setReadOnly(read_only);
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(item)) spin->setReadOnly(read_only);
  }
}

void SetRadioPair(QAbstractButton* a, QAbstractButton* b, bool a_checked) {
  // Exclusive radio buttons refuse to uncheck directly; checking one first
  // and then the other keeps both states right in and out of a group.
  if (a != nullptr && a_checked) a->setChecked(true);
  // With a_checked false, checking b here lets an exclusive group release a; with true, a is
  // already checked, so b can be released.
  if (b != nullptr) b->setChecked(!a_checked);
  if (a != nullptr) a->setChecked(a_checked);
}
