#pragma once

#include <functional>

class QPainter;
class QRectF;
class QSizeF;

// Paints a picture laid out at `layout` size into the target, scaled evenly
// (the smaller of the two ratios) from the target's top left and clipped to
// it: a page or an image shows what a window of that size shows.
void PaintScaledEvenly(QPainter& painter, const QSizeF& layout, const QRectF& target,
                       const std::function<void(QPainter&)>& paint);
