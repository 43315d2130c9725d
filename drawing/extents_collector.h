#pragma once

#include <cfloat>

#include "drawing/entity_codes.h"

class CViewTransform;
class CViewServices;

// Gathers the drawing's extents from the entities (AddToExtents). Entities
// answer only a collector that carries the extents message.
class CExtentsCollector {
 public:
  CExtentsCollector() = default;
  explicit CExtentsCollector(const CViewTransform* viewport) : m_viewport(viewport) {}

  // Unbounded values (+-DBL_MAX, the unset extents) are ignored.
  void AddX(double x);
  void AddY(double y);
  void AddPoint(double x, double y);
  // The view of the collector's viewport, or null.
  CViewServices* GetView() const;

  int message = kExtentsMessage;
  double min_x = DBL_MAX;
  double max_y = -DBL_MAX;
  double max_x = -DBL_MAX;
  double min_y = DBL_MAX;

 private:
  const CViewTransform* m_viewport = nullptr;
};
