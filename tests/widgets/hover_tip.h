#pragma once

#include <QApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QTest>
#include <QToolTip>
#include <QWidget>

// Hides the tip shown, waiting for it to fade out, so that it is not taken
// for the next one.
inline void HideTip() {
  QToolTip::hideText();
  static_cast<void>(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 1500));
}

// The text of the tip as it shows. A focus or activation event the X server
// delivers late hides a tip at once, possibly before a poll would see it.
class ShownTipRecorder : public QObject {
 public:
  ShownTipRecorder() { QApplication::instance()->installEventFilter(this); }
  ~ShownTipRecorder() override { QApplication::instance()->removeEventFilter(this); }
  ShownTipRecorder(const ShownTipRecorder&) = delete;
  ShownTipRecorder& operator=(const ShownTipRecorder&) = delete;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("qtooltip_label")) {
      if (auto* label = qobject_cast<QLabel*>(watched)) text = label->text();
    }
    return false;
  }
  QString text;
};

// Rests the mouse on `at` of `widget`, as a user does to read a tip, and
// gives the tip that shows there (empty when none shows). The tip is hidden
// again afterwards. The help event that Qt sends once the mouse rests is sent
// at once: Qt's own waits for the window's activation, which a bare X server
// may deliver late, and the tests look at the tip, not at that timing.
inline QString HoverTip(QWidget& widget, QPoint at) {
  HideTip();
  ShownTipRecorder shown;
  QTest::mouseMove(&widget, at + QPoint(2, 0));
  QTest::mouseMove(&widget, at);
  QHelpEvent rest(QEvent::ToolTip, at, widget.mapToGlobal(at));
  QApplication::sendEvent(&widget, &rest);
  QApplication::processEvents();
  const QString text = !shown.text.isEmpty() ? shown.text : QToolTip::isVisible() ? QToolTip::text() : QString();
  HideTip();
  return text;
}
