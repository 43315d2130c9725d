#pragma once

#include <QObject>

// Plain arrow keys are the drawing views' pan shortcuts, and shortcuts are
// served before the focused widget sees its key. A list, grid, spin box,
// combo box, slider or tab bar with the focus (in the side bar or a roll-up)
// keeps its arrow keys: the guard claims them for it, so the views pan only
// when the focus is elsewhere. Made once per main window; it watches the
// whole application, as the shortcut requests reach the focused widget.
class CNavigationKeyGuard : public QObject {
 public:
  explicit CNavigationKeyGuard(QObject* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
