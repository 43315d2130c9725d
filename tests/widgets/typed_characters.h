#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

// Types the text into the widget character by character. An ASCII character
// comes with its own key, as QTest types it; any other (a Greek letter, an
// umlaut, the euro sign) as a key press that carries only its text, as a
// keyboard layout with that letter delivers it: QTest's own typing has no
// key for a character beyond Latin-1 and sends nothing for it.
inline void TypeCharacters(QWidget* widget, const QString& text) {
  for (const QChar character : text) {
    if (character.unicode() < 0x80) {
      QTest::keyClick(widget, character.toLatin1());
      continue;
    }
    QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
  }
}
