#pragma once

class QWidget;

// Asks the MDI child window that holds `view` to close once the command that
// asked has returned (the view must not be destroyed under its own handler).
// A view outside any child window is left alone.
void PostCloseViewFrame(QWidget& view);
