#pragma once
// Real Qt dialogs answered as a user answers them, for tests that run the
// program's own prompts rather than scripted ones.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "tests/widgets/active_window.h"

// Every message box that comes up while this lives is answered at once with
// `answer` (a box without that button is closed), its text kept: a question
// the test did not expect is seen, never left waiting.
class MessageBoxesAnswered {
 public:
  explicit MessageBoxesAnswered(QMessageBox::StandardButton answer) {
    QObject::connect(&m_timer, &QTimer::timeout, [this, answer] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) return;
      m_texts << box->text();
      if (QAbstractButton* button = box->button(answer)) {
        button->click();
      } else {
        box->reject();
      }
    });
    m_timer.start(10);
  }
  const QStringList& Texts() const { return m_texts; }

 private:
  QTimer m_timer;
  QStringList m_texts;
};

// Types `name` into the file dialog's name field as a user does: the dialog
// active and the field holding the focus (a field without it has its text
// rewritten by the dialog's list as the name goes in), then Enter, or a
// click on the dialog's Open or Save button. A dialog that stays up is
// closed, failing the test.
inline void TypeIntoFileDialog(QFileDialog& dialog, const QString& name, bool by_button = false) {
  auto* edit = dialog.findChild<QLineEdit*>("fileNameEdit");
  ASSERT_NE(edit, nullptr);
  ASSERT_TRUE(MakeActive(dialog));
  edit->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), edit);
  edit->clear();
  QTest::keyClicks(edit, name);
  if (edit->completer() != nullptr) edit->completer()->popup()->hide();
  if (by_button) {
    auto* buttons = dialog.findChild<QDialogButtonBox*>("buttonBox");
    ASSERT_NE(buttons, nullptr);
    QAbstractButton* accept = nullptr;
    for (QAbstractButton* button : buttons->buttons()) {
      if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) accept = button;
    }
    ASSERT_NE(accept, nullptr);
    QTest::mouseClick(accept, Qt::LeftButton);
  } else {
    QTest::keyClick(edit, Qt::Key_Return);
  }
  if (dialog.isVisible()) {
    ADD_FAILURE() << "the dialog refused " << name.toStdString() << ", showing " << edit->text().toStdString();
    dialog.reject();
  }
}
