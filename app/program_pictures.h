#pragma once

#include <QPixmap>
#include <QString>

// The program's own pictures, drawn here rather than kept as files: the
// icon (a horseshoe tunnel with a wedge over its roof) and the splash
// picture shown while the program starts.

// The icon, square, of the given size in pixels.
QPixmap MakeProgramIcon(int size);

// The splash picture, 480 by 300 pixels: the icon's tunnel and wedge, the
// program's name, what it does, and the version and copyright lines given.
QPixmap MakeSplashPicture(const QString& version, const QString& copyright);
