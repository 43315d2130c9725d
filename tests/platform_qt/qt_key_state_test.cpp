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

// An axis key counts as held from its press to its release wherever in the
// application it was typed; a repeat changes nothing and leaving the
// application lets go of every letter.
TEST(QtKeyState, AxisKeysFollowTheApplicationsKeyEvents) {
  CQtKeyState keys;
  const KeyStateScope scope(keys);
  QWidget widget;
  EXPECT_FALSE(IsKeyDown(Key::X));
  Send(widget, QEvent::KeyPress, Qt::Key_X);
  Send(widget, QEvent::KeyPress, Qt::Key_Z);
  EXPECT_TRUE(IsKeyDown(Key::X));
  EXPECT_TRUE(IsKeyDown(Key::Z));
  EXPECT_FALSE(IsKeyDown(Key::Y));
  Send(widget, QEvent::KeyRelease, Qt::Key_X, true);
  EXPECT_TRUE(IsKeyDown(Key::X)) << "an auto-repeat release is no release";
  Send(widget, QEvent::KeyRelease, Qt::Key_X);
  EXPECT_FALSE(IsKeyDown(Key::X));
  Send(widget, QEvent::KeyPress, Qt::Key_A);
  EXPECT_FALSE(IsKeyDown(Key::Y));

  QEvent leave(QEvent::ApplicationDeactivate);
  QApplication::sendEvent(qApp, &leave);
  EXPECT_FALSE(IsKeyDown(Key::Z));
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
