#pragma once

#include <functional>
#include <utility>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include "platform/recording_prompts.h"
#include "platform_qt/qt_prompts.h"

// The next message box that shows modally: `act` runs with it once it
// shows, from the box's own event loop.
inline void WhenMessageBoxShows(const std::function<void(QMessageBox&)>& act) {
  QTimer::singleShot(10, [act] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) {
      WhenMessageBoxShows(act);
      return;
    }
    act(*box);
  });
}

// The next message the program asks through `prompts` shows in the real
// message box over `parent`; `act` runs once it shows and is to close it.
inline void AnswerInTheRealMessageBox(teskra::platform::RecordingPrompts& prompts, QWidget* parent,
                                      std::function<void(QMessageBox&)> act) {
  prompts.AnswerMessageWith([parent, act = std::move(act)](const teskra::platform::MessageRequest& request) {
    WhenMessageBoxShows(act);
    return CQtPrompts(parent).ShowMessage(request);
  });
}
