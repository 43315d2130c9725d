#pragma once

#include "widgets/page_metrics.h"

class CDrawingSurface;
class QPainter;

// One printed or previewed page being drawn: the drawing surface the views
// draw through, the painter under it (for pictures and formatted text;
// null on surfaces that only record) and the device's page metrics.
struct CPrintContext {
  CDrawingSurface& surface;
  QPainter* painter = nullptr;
  CPageMetrics metrics;
};
