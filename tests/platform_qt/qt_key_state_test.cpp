#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "platform_qt/qt_key_state.h"

namespace {

using teskra::platform::IsKeyDown;
using teskra::platform::Key;
using teskra::platform::KeyStateScope;

// A key event as the window system stamps it: with the modifiers as they
// were before the key went down or up.
void Send(QWidget& target, QEvent::Type type, int key, Qt::KeyboardModifiers before = Qt::NoModifier) {
  QKeyEvent event(type, key, before);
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

void Click(QWidget& target, QEvent::Type type, Qt::KeyboardModifiers modifiers) {
  const QPointF at(5, 5);
  QMouseEvent event(type, at, target.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, modifiers);
  QApplication::sendEvent(&target, &event);
}

// Shift and Control are those of the input being handled. A press of Shift
// holds it from that moment (a Shift+F2 runs its command before the window
// system's state shows the press) and its release lets go. A click carries
// the keyboard's state as the window system stamped it: once, Shift pressed
// and its release dropped at a window that a progress window blocked was
// taken for held until Shift was pressed again, and every plain click on a
// view button opened a new window.
TEST(QtKeyState, ShiftAndControlAreThoseOfTheInputBeingHandled) {
  CQtKeyState keys;
  const KeyStateScope scope(keys);
  QWidget widget;
  const struct {
    const char* name;
    std::function<void()> input;
    bool shift;
    bool control;
  } steps[] = {
      {"Shift pressed", [&] { Send(widget, QEvent::KeyPress, Qt::Key_Shift); }, true, false},
      {"Shift let go", [&] { Send(widget, QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier); }, false, false},
      {"Shift pressed again", [&] { Send(widget, QEvent::KeyPress, Qt::Key_Shift); }, true, false},
      {"a click without Shift, its release never seen",
       [&] { Click(widget, QEvent::MouseButtonPress, Qt::NoModifier); }, false, false},
      {"a click with Shift and Control, no key seen",
       [&] { Click(widget, QEvent::MouseButtonRelease, Qt::ShiftModifier | Qt::ControlModifier); }, true, true},
      {"a key without them", [&] { Send(widget, QEvent::KeyPress, Qt::Key_F2); }, false, false},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    step.input();
    EXPECT_EQ(IsKeyDown(Key::Shift), step.shift);
    EXPECT_EQ(IsKeyDown(Key::Control), step.control);
  }
}

}  // namespace
