#pragma once

class QMdiSubWindow;

// Qt's window menu of a child window draws "Stay on Top" as an empty check
// box while it is off, unlike every other menu of the program, whose items
// show a mark only while they are on. This puts an item of our own in its
// place that follows that rule and sets the same window flag.
void UseStayOnTopItemMarkedOnlyWhileOn(QMdiSubWindow& window);
