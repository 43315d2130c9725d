#pragma once

class QTextEdit;

// Scrolling a text box by its lines as they are laid out on the screen (a
// wrapped paragraph counts each of its lines), so that a report keeps the
// line at its top when it is refilled or scrolled by whole lines.

// The index of the first line at least partly in view; 0 for an empty box.
int FirstVisibleLine(const QTextEdit& edit);
// Scrolls so that the line (clamped to the lines there are) is the first in
// view, as far as the scroll range allows.
void ScrollToLine(QTextEdit& edit, int line);
// Scrolls by whole lines, down for a positive count.
void ScrollLines(QTextEdit& edit, int count);
