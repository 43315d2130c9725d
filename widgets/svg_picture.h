#pragma once

#include <functional>
#include <string>

class QPainter;
class QRectF;
class QSize;

// A picture drawn as SVG text, for the clipboard's vector form: the drawing
// is handed a painter and the whole picture's rectangle, as a paint event
// would be. Empty when the size is empty.
std::string RenderSvg(const QSize& size, const std::function<void(QPainter&, const QRectF&)>& draw);
