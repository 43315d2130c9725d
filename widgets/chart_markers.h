#pragma once

class QColor;
class QPainter;
class QPointF;

// Draws markers of one shape code (chart_model.h) in one colour, centred on
// points, each a given size across. Open shapes are outlines one unit wide;
// a shape code without a shape draws a dot, code 1 nothing. The painter's
// pen and brush are set once for all the markers and put back at the end.
class CChartMarkerPainter {
 public:
  CChartMarkerPainter(QPainter& painter, int shape, const QColor& colour);
  ~CChartMarkerPainter();
  CChartMarkerPainter(const CChartMarkerPainter&) = delete;
  CChartMarkerPainter& operator=(const CChartMarkerPainter&) = delete;

  void Draw(const QPointF& centre, double size);

 private:
  QPainter& m_painter;
  int m_shape_index;
  bool m_none;
};
