/*
 * Tracks the drag buttons in two sets, pressed and ended: EndAll adds the live buttons to the
 * ended set, and a Release or new Press takes them out.
 */
#include "widgets/held_mouse_buttons.h"

namespace {

// The buttons that drag; the right one opens menus.
constexpr Qt::MouseButtons kDragButtons = Qt::LeftButton | Qt::MiddleButton;

}  // namespace

void CHeldMouseButtons::Press(Qt::MouseButton button) {
  if (!(kDragButtons & button)) return;
  m_pressed |= button;
  m_ended &= ~button;
}

bool CHeldMouseButtons::Release(Qt::MouseButton button) {
  const bool ended = (m_ended & button) != Qt::NoButton;
  m_pressed &= ~button;
  m_ended &= ~button;
  // The right button never enters the ended set, so its release returns true.
  return !ended;
}

Qt::MouseButtons CHeldMouseButtons::EndAll() {
  // Buttons ended earlier are left out, so a second call in a row returns none.
  const Qt::MouseButtons live = m_pressed & ~m_ended;
  m_ended |= live;
  return live;
}
