#pragma once

#include <QtCore/qnamespace.h>

// Whether the focus reaching a view makes it the active view of its frame
// (and the active pane of its layout): a click or the program's own choice
// of a view does. Focus passed along the chain does not: Qt hands it to the
// next widget when it hides a child window for a moment while maximising
// it, and the panes of a layout are not stepped through with Tab.
inline bool FocusActivatesView(Qt::FocusReason reason) {
  return reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason;
}
