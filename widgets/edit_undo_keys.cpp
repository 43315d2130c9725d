#include "widgets/edit_undo_keys.h"

#include <QKeyEvent>
#include <QLineEdit>

bool LeavesKeyToUndoCommands(const QLineEdit& edit, const QKeyEvent& key) {
  if (key.matches(QKeySequence::Undo)) return !edit.isUndoAvailable();
  if (key.matches(QKeySequence::Redo)) return !edit.isRedoAvailable();
  return false;
}

// Swallowing the shortcut request leaves it unclaimed, so the shortcut map
// serves the key; the key press itself never reaches the edit box then.
bool CEditUndoKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride) return false;
  const auto* edit = qobject_cast<const QLineEdit*>(watched);
  return edit != nullptr && LeavesKeyToUndoCommands(*edit, *static_cast<QKeyEvent*>(event));
}
