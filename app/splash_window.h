#pragma once

#include <QPixmap>
#include <QTimer>
#include <QWidget>

// The picture shown in the middle of the screen, above every window, while
// the program starts. It goes by itself after its display time, or at once
// on a key or mouse button press over it, which it swallows. It deletes
// itself when it goes.
class CSplashWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kStartUpDisplayMs = 2500;

  CSplashWindow(const QPixmap& picture, int display_ms);

  // Centres the splash on the screen, shows and paints it at once and starts
  // its timer; false, with nothing shown, without a picture.
  bool Show();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void End();

  QPixmap m_picture;
  int m_display_ms;
  QTimer m_timer;
};
