#include "platform_qt/qt_key_state.h"

#include <optional>

#include <QCoreApplication>
#include <QKeyEvent>

using teskra::platform::Key;

namespace {

// The keyboard's state that the event carries, if it is input that can run
// a command (a key that is a shortcut is offered as a shortcut override and
// never pressed). A key event counts its own key: a press of Shift leaves
// Shift held, its release lets go of it.
std::optional<Qt::KeyboardModifiers> KeyboardStateOf(const QEvent& event) {
  switch (event.type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease: return static_cast<const QKeyEvent&>(event).modifiers();
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel: return static_cast<const QInputEvent&>(event).modifiers();
    default: return std::nullopt;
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
    case Key::Shift: return m_modifiers.testFlag(Qt::ShiftModifier);
    case Key::Control: return m_modifiers.testFlag(Qt::ControlModifier);
    default: return false;
  }
}

// One event reaches the filter once for each widget it is offered to, with
// the same modifiers each time.
bool CQtKeyState::eventFilter(QObject* watched, QEvent* event) {
  if (const std::optional<Qt::KeyboardModifiers> state = KeyboardStateOf(*event)) m_modifiers = *state;
  return QObject::eventFilter(watched, event);
}
