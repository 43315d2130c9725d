/*
 * Shows the start-up picture in a frameless window until the timer, a key or a mouse press leads
 * to End.
 */
#include "app/splash_window.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

CSplashWindow::CSplashWindow(const QPixmap& picture, int display_ms)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_picture(picture),
      m_display_ms(display_ms) {
  // Closing deletes the object, so it must be created with new.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("SplashWindow");
  m_timer.setSingleShot(true);
  connect(&m_timer, &QTimer::timeout, this, &CSplashWindow::End);
}

bool CSplashWindow::Show() {
  if (m_picture.isNull()) return false;
  // In device-independent units: 800 pixels at a ratio of 2 make 400.
  setFixedSize(m_picture.deviceIndependentSize().toSize());
  if (const QScreen* screen = this->screen()) move(screen->geometry().center() - rect().center());
  show();
  // Paints now, without waiting for the event loop, which does not run while start-up work goes
  // on.
  repaint();
  m_timer.start(m_display_ms);
  return true;
}

void CSplashWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, m_picture);
}

void CSplashWindow::keyPressEvent(QKeyEvent* event) {
  event->accept();
  End();
}

void CSplashWindow::mousePressEvent(QMouseEvent* event) {
  event->accept();
  End();
}

void CSplashWindow::End() {
  // Keeps the timer from calling End again before the deletion happens.
  m_timer.stop();
  close();
}
