#pragma once

#include <QPixmap>

// The small picture beside the orientation choice of the bolt dialogs: an
// arc of the opening with three bolts set as the orientation sets them
// (8100 at an angle to the local x axis, 8101 normal to the section, 8102
// radial from a drilling point). A null picture for any other code.
QPixmap BoltOrientationPicture(int orientation);
