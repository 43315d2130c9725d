#include "platform_qt/qt_key_state.h"

#include <QGuiApplication>
#include <QKeyEvent>

using teskra::platform::Key;

CQtKeyState::CQtKeyState() {
  if (QCoreApplication* application = QCoreApplication::instance()) application->installEventFilter(this);
}

CQtKeyState::~CQtKeyState() {
  if (QCoreApplication* application = QCoreApplication::instance()) application->removeEventFilter(this);
}

bool CQtKeyState::IsDown(Key key) const {
  switch (key) {
    case Key::Shift:
      if (m_shift_followed) return m_shift_down;
      return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
    case Key::Control: return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
    default: return false;
  }
}

bool CQtKeyState::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
    const auto* key_event = static_cast<QKeyEvent*>(event);
    if (!key_event->isAutoRepeat() && key_event->key() == Qt::Key_Shift) {
      m_shift_down = type == QEvent::KeyPress;
      m_shift_followed = true;
    }
  } else if (type == QEvent::ApplicationDeactivate) {
    m_shift_followed = false;
  }
  return QObject::eventFilter(watched, event);
}
