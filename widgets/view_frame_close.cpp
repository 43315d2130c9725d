/*
 * Climbs the parent chain to the nearest MDI child window and queues its close on the event loop.
 */
#include "widgets/view_frame_close.h"

#include <QMdiSubWindow>

void PostCloseViewFrame(QWidget& view) {
  for (QWidget* widget = view.parentWidget(); widget != nullptr; widget = widget->parentWidget()) {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(widget)) {
      QMetaObject::invokeMethod(frame, &QWidget::close, Qt::QueuedConnection);
      return;
    }
  }
}
