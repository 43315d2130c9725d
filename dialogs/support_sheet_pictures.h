#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>

// The pictures of the support pressure estimator, drawn here: each page shows
// its kind of support around a tunnel, a tab shows a tick while its support
// is added, and Add Pressure's estimator button shows a calculator.

// The colour of the tick, so a test can find it on the tab.
inline const QColor kSupportAddedTickColour(0, 150, 0);

QIcon SupportAddedIcon();
QIcon EstimatorIcon();
QPixmap RockboltsPicture();
QPixmap SteelsetsPicture();
QPixmap ShotcretePicture();
