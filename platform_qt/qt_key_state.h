#pragma once

#include <QObject>

#include "platform/key_state.h"

// Shift and Control as the application sees them. Both come from the
// modifiers the window system reports now, Shift from its own presses and
// releases once the application has received one: a key combination with
// Shift runs its command before the window system's state has caught up
// with the press.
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
  // Shift as followed through its events.
  bool m_shift_down = false;
  // A press or release of Shift was received since the application was last
  // left; until then the window system's state says.
  bool m_shift_followed = false;
};
