#pragma once

#include <QApplication>
#include <QWidget>

// Makes a shown window the application's active one, so focus and key events
// go where a user's would. On an X server without a window manager (the
// tests' xvfb) no window is ever activated by the system, so the application
// is told directly.
inline bool MakeActive(QWidget& window) {
  window.show();
  window.activateWindow();
  QApplication::setActiveWindow(&window);
  return QApplication::activeWindow() == &window;
}
