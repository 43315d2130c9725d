#pragma once

#include <cstdint>
#include <vector>

#include "drawing/entity_codes.h"
#include "foundation/geometry/point2d.h"

// What an entity hands the drawing database for its vertex labels: the
// vertex points with a shown and a selected byte each.
struct CVertexLabelList {
  int type_id = kAnyType;
  CPoint2DArray points;
  std::vector<std::uint8_t> shown;
  std::vector<std::uint8_t> selected;

  void Clear() {
    points.clear();
    shown.clear();
    selected.clear();
  }
};
