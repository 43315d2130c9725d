#pragma once

#include <QIcon>

// The pictures of the side bar's two reset buttons beside the wedge
// trackbar, drawn for the program rather than loaded.

// A wedge with an arrow back towards the opening: the wedges return to their place.
QIcon MakeResetMovementIcon();
// A circular arrow: the tunnel turns back to where it started.
QIcon MakeResetRotationIcon();
