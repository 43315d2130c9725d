#pragma once

#include <QObject>

#include "platform/key_state.h"

// Shift and Control as the input the application is handling carries them:
// the modifiers of the last key, mouse button or wheel event it received,
// which the window system stamps with the keyboard's state at that moment
// (and a press or release of Shift itself with the state it leaves). A
// command asks while the click or key that runs it is being handled, so it
// sees the keys as they were for that click, whatever was missed before: a
// Shift let go while a progress window or another modal window blocked the
// window that had the focus is dropped by the window system, but the next
// click carries the Shift as it is.
// No window system offers the state of a letter key outside an event, so
// the letters are never down here: whoever takes their presses and releases
// (the 3D panes, for X, Y and Z) follows them.
class CQtKeyState : public QObject, public teskra::platform::KeyState {
 public:
  // Watches the running application's events; needs a QGuiApplication.
  CQtKeyState();
  ~CQtKeyState() override;

  bool IsDown(teskra::platform::Key key) const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Qt::KeyboardModifiers m_modifiers = Qt::NoModifier;
};
