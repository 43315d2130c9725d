#pragma once

#include <functional>
#include <optional>

class QPainter;
class QWidget;
class QRectF;
class QSizeF;

// Paints a picture laid out at `layout` size into the target, scaled evenly
// (the smaller of the two ratios) from the target's top left and clipped to
// it: a page or an image shows what a window of that size shows.
void PaintScaledEvenly(QPainter& painter, const QSizeF& layout, const QRectF& target,
                       const std::function<void(QPainter&)>& paint);

// The size a page rectangle (device units of the painter's device) would
// have on the window's screen: a printed chart is laid out at that size, so
// it keeps the window's proportions of text to data. None for a device
// without a resolution.
std::optional<QSizeF> PageSizeOnScreen(const QWidget& window, const QPainter& painter, const QRectF& page);
