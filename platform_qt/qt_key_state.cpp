#include "platform_qt/qt_key_state.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace {

using teskra::platform::Key;

// The followed key a key code stands for; none for any other key.
bool FollowedKeyOf(int qt_key, Key& key) {
  switch (qt_key) {
    case Qt::Key_Shift: key = Key::Shift; return true;
    case Qt::Key_X: key = Key::X; return true;
    case Qt::Key_Y: key = Key::Y; return true;
    case Qt::Key_Z: key = Key::Z; return true;
    default: return false;
  }
}

}  // namespace

CQtKeyState::CQtKeyState() {
  if (QCoreApplication* application = QCoreApplication::instance()) application->installEventFilter(this);
}

CQtKeyState::~CQtKeyState() {
  if (QCoreApplication* application = QCoreApplication::instance()) application->removeEventFilter(this);
}

bool CQtKeyState::IsDown(Key key) const {
  switch (key) {
    case Key::Shift:
      if (m_shift_followed) return m_pressed.IsDown(key);
      return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
    case Key::Control: return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
    default: return m_pressed.IsDown(key);
  }
}

bool CQtKeyState::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
    const auto* key_event = static_cast<QKeyEvent*>(event);
    Key key;
    if (!key_event->isAutoRepeat() && FollowedKeyOf(key_event->key(), key)) {
      type == QEvent::KeyPress ? m_pressed.Press(key) : m_pressed.Release(key);
      m_shift_followed = m_shift_followed || key == Key::Shift;
    }
  } else if (type == QEvent::ApplicationDeactivate) {
    m_pressed.ReleaseAll();
    m_shift_followed = false;
  }
  return QObject::eventFilter(watched, event);
}
