/*
 * Widens a bounding box one coordinate at a time, each axis on its own.
 */
#include "drawing/extents_collector.h"

#include <algorithm>

#include "drawing/view_transform.h"

void CExtentsCollector::AddX(double x) {
  // Without this test an unset DBL_MAX would become the maximum and swamp the real extents.
  if (x == DBL_MAX || x == -DBL_MAX) return;
  min_x = std::min(min_x, x);
  max_x = std::max(max_x, x);
}

void CExtentsCollector::AddY(double y) {
  if (y == DBL_MAX || y == -DBL_MAX) return;
  min_y = std::min(min_y, y);
  max_y = std::max(max_y, y);
}

void CExtentsCollector::AddPoint(double x, double y) {
  AddX(x);
  AddY(y);
}

CViewServices* CExtentsCollector::GetView() const {
  return m_viewport ? m_viewport->GetView() : nullptr;
}
