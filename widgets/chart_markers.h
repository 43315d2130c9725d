#pragma once

class QColor;
class QPainter;
class QPointF;

// Draws the marker of a shape code (chart_model.h) centred on a point, the
// given size across, in one colour. Open shapes are outlines one unit wide;
// a shape code without a shape draws a dot, code 1 nothing.
void PaintChartMarker(QPainter& painter, int shape, const QPointF& centre, double size, const QColor& colour);
