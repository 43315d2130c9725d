#pragma once

#include <QCursor>
#include <QGuiApplication>

// The wait cursor for the life of a scope, removed however the scope ends.
// Qt stacks override cursors, so nested scopes each take away their own.
class CWaitCursor {
 public:
  CWaitCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
  ~CWaitCursor() { QGuiApplication::restoreOverrideCursor(); }
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;
};
