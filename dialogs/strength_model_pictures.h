#pragma once

#include <QPixmap>

// The small sketches of the Joint Properties page, drawn here: the shear
// strength envelope of each strength model (codes 0-4) on normal stress and
// shear stress axes, and the waviness angle between a joint's average and
// minimum dip.
QPixmap StrengthModelPicture(int model);
QPixmap WavinessPicture();

// The colour each model's envelope is drawn in, for the picture checks.
QColor StrengthModelCurveColour(int model);
