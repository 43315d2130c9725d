#pragma once

#include <QPixmap>
#include <QSize>

// The picture down the left of the welcome dialog: the program's subject, a
// tunnel in jointed rock with a wedge cut out of its roof, drawn at any size.
QPixmap MakeWelcomePicture(const QSize& size);
