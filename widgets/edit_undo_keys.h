#pragma once

#include <QObject>

class QKeyEvent;
class QLineEdit;

// Ctrl+Z and Ctrl+Y (and the platform's other undo and redo keys) are the
// shortcuts of Edit > Undo and Redo, and an edit box with the focus claims
// them before the shortcuts are served. An edit box keeps them only while it
// has typing of its own to take back or bring back; otherwise they undo and
// redo the model's steps, wherever the focus is.
bool LeavesKeyToUndoCommands(const QLineEdit& edit, const QKeyEvent& key);

// Installed on edit boxes (the side bar's): refuses their claim on an undo
// or redo key they have nothing to use for.
class CEditUndoKeyFilter : public QObject {
 public:
  explicit CEditUndoKeyFilter(QObject* parent) : QObject(parent) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
