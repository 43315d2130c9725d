#pragma once

#include <QObject>

#include "platform/key_state.h"

// The keyboard as the application sees it. Shift and Control come from the
// modifiers the window system reports now, Shift from its own presses and
// releases once the application has received one: a key combination with
// Shift runs its command before the window system's state has caught up
// with the press.
// The letters X, Y and Z come from the key presses and releases alone, since
// no window system offers the state of a letter key outside an event. Focus
// leaving the application forgets them, so a key released elsewhere does not
// stay down.
class CQtKeyState : public QObject, public teskra::platform::KeyState {
 public:
  // Watches the running application's events; needs a QGuiApplication.
  CQtKeyState();
  ~CQtKeyState() override;

  bool IsDown(teskra::platform::Key key) const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The keys followed through their events: X, Y, Z and Shift.
  teskra::platform::ManualKeyState m_pressed;
  // A press or release of Shift was received since the application was last
  // left; until then the window system's state says.
  bool m_shift_followed = false;
};
