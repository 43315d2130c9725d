#pragma once

class QPoint;
class QWidget;

// Whether the widget has a tip of its own at `at` (its own coordinates): one
// set on it, or one its dialog keeps for it. Such a tip says more than the
// widget's text again, so a tip that only repeats the text gives way to it.
bool HasOwnTip(QWidget& widget, QPoint at);
