#pragma once

#include <climits>

#include <QPoint>

class QWidget;

// One mouse or prompt-line event as the 3D view's interaction modes receive
// it: the action code (301-303, 400-407), the mouse key flags and the point
// in the view's client coordinates. A record from the prompt line has no
// point (INT_MAX, INT_MAX) and no key flags. Records live on the caller's
// stack for one dispatch. There is no drawing context here: views draw only
// when Qt paints them, so a mode that wants feedback updates its state and
// asks the view to repaint.
class CMouseAction {
 public:
  CMouseAction(QWidget* window, int code) : m_window(window), m_code(code) {}
  CMouseAction(QWidget* window, int code, int key_flags, int x, int y)
      : m_window(window), m_code(code), m_key_flags(key_flags), m_x(x), m_y(y) {}
  virtual ~CMouseAction() = default;

  int GetCode() const { return m_code; }
  int GetKeyFlags() const { return m_key_flags; }
  QPoint GetPoint() const { return {m_x, m_y}; }
  bool HasPoint() const { return m_x != INT_MAX || m_y != INT_MAX; }
  // True when every bit of the mask is set (so always for 0).
  bool HasKeyFlags(int mask) const { return (m_key_flags & mask) == mask; }
  // The view the event belongs to (borrowed).
  QWidget* GetWindow() const { return m_window; }

 private:
  QWidget* m_window;
  int m_code;
  int m_key_flags = 0;
  int m_x = INT_MAX;
  int m_y = INT_MAX;
};
