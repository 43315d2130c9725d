#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>

#include "platform_qt/qt_key_state.h"

namespace {

using teskra::platform::IsKeyDown;
using teskra::platform::Key;
using teskra::platform::KeyStateScope;

void Send(QWidget& target, QEvent::Type type, int key, bool repeat = false) {
  QKeyEvent event(type, key, Qt::NoModifier, QString(), repeat);
  QApplication::sendEvent(&target, &event);
}

// A letter is never held as far as the keyboard goes: its press may go to
// a menu or a dialog and its release be lost to a blocked window, so whoever
// takes the letters follows them. An X typed anywhere stays up here.
TEST(QtKeyState, LettersAreNeverHeldHere) {
  CQtKeyState keys;
  const KeyStateScope scope(keys);
  QWidget widget;
  for (const int letter : {Qt::Key_X, Qt::Key_Y, Qt::Key_Z}) Send(widget, QEvent::KeyPress, letter);
  for (const Key key : {Key::X, Key::Y, Key::Z}) EXPECT_FALSE(IsKeyDown(key));
}

// Shift counts as held from its press to its release even before the window
// system's state shows it (a Shift+F2 runs its command in that moment); once
// the application is left, the window system's state says again.
TEST(QtKeyState, ShiftFollowsItsPressAndRelease) {
  CQtKeyState keys;
  const KeyStateScope scope(keys);
  QWidget widget;
  Send(widget, QEvent::KeyPress, Qt::Key_Shift);
  EXPECT_TRUE(IsKeyDown(Key::Shift));
  Send(widget, QEvent::KeyRelease, Qt::Key_Shift);
  EXPECT_FALSE(IsKeyDown(Key::Shift));
  Send(widget, QEvent::KeyPress, Qt::Key_Shift);
  QEvent leave(QEvent::ApplicationDeactivate);
  QApplication::sendEvent(qApp, &leave);
  EXPECT_EQ(IsKeyDown(Key::Shift), QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier));
}

}  // namespace
