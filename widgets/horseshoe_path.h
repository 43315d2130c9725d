#pragma once

#include <QPainterPath>
#include <QRectF>

// A horseshoe opening as the program draws it in its pictures: straight
// walls, a flat floor and a half-circle roof as wide as the box.
QPainterPath HorseshoePath(const QRectF& box);
