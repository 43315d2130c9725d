#pragma once

#include <functional>
#include <utility>

#include <QApplication>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "dialogs/progress_dialog.h"

// Runs `act` once, from inside the event pass in which a progress window of
// the caption is first seen on the screen: from inside the computation's pump.
class ProgressWatch {
 public:
  ProgressWatch(QString caption, std::function<void(CProgressDialog&)> act)
      : m_caption(std::move(caption)), m_act(std::move(act)) {
    m_timer.setInterval(0);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Look(); });
    m_timer.start();
  }
  bool Seen() const { return m_seen; }

 private:
  void Look() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      auto* progress = qobject_cast<CProgressDialog*>(window);
      if (progress == nullptr || !progress->IsOpen() || !progress->isVisible() || progress->windowTitle() != m_caption)
        continue;
      m_timer.stop();
      m_seen = true;
      m_act(*progress);
      return;
    }
  }

  QString m_caption;
  std::function<void(CProgressDialog&)> m_act;
  QTimer m_timer;
  bool m_seen = false;
};
