#pragma once

#include <QApplication>
#include <QCursor>
#include <QTest>
#include <QToolTip>
#include <QWidget>

// Hides the tip shown, waiting for it to fade out, so that it is not taken
// for the next one.
inline void HideTip() {
  QToolTip::hideText();
  static_cast<void>(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 1500));
}

// Rests the mouse on `at` of `widget`, as a user does to read a tip, and
// gives the tip that shows there (empty when none shows). The tip is hidden
// again afterwards.
inline QString HoverTip(QWidget& widget, QPoint at) {
  HideTip();
  // The X server's own pointer goes there too: left elsewhere, a window
  // mapped under it sends a move of its own, which can take the tip away.
  QCursor::setPos(widget.mapToGlobal(at));
  QApplication::processEvents();
  QTest::mouseMove(&widget, at + QPoint(2, 0));
  QTest::mouseMove(&widget, at);
  // Long enough for the tip's delay on a busy machine.
  const bool shown = QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000);
  const QString text = shown ? QToolTip::text() : QString();
  HideTip();
  return text;
}
