#pragma once

#include <Qt>

// The mouse buttons pressed on a view and whether their work ended before
// their release, for a view whose drags something else may end (a command,
// a modal window, an undo): a button whose work has ended drags nothing
// more and its release ends nothing, until it is pressed again. It also
// knows whether the view is inside one of its own mouse handlers, where a
// release must not run (a press that opens a dialog ends there).
class CHeldMouseButtons {
 public:
  // Marks the view busy with a mouse event while it lives.
  class CHandling {
   public:
    explicit CHandling(CHeldMouseButtons& held) : m_held(held) { ++m_held.m_depth; }
    ~CHandling() { --m_held.m_depth; }
    CHandling(const CHandling&) = delete;
    CHandling& operator=(const CHandling&) = delete;

   private:
    CHeldMouseButtons& m_held;
  };

  // The left and the middle button; others drag nothing and are not kept.
  void Press(Qt::MouseButton button);
  // True when the release is the view's to handle, false when the button's
  // work has ended already.
  bool Release(Qt::MouseButton button);
  // The buttons of an event that still drag.
  Qt::MouseButtons Dragging(Qt::MouseButtons buttons) const { return buttons & ~m_ended; }
  // The buttons whose work was under way, from now on ended.
  Qt::MouseButtons EndAll();
  bool IsHandling() const { return m_depth > 0; }

 private:
  Qt::MouseButtons m_pressed;
  Qt::MouseButtons m_ended;
  int m_depth = 0;
};
