#pragma once

#include <cfloat>
#include <string>

#include "foundation/geometry/point3d.h"

class CEntity;
class CViewServices;

// One pick in a 3D view: the ray from the near to the far point, handed to
// every entity; the entity hit nearest along the ray records itself.
class CPick3D {
 public:
  CPick3D(const CPoint3D& near_point, const CPoint3D& far_point, const CViewServices* view, int pick_mode,
          int data_tip_mode)
      : near_point(near_point), far_point(far_point), view(view), pick_mode(pick_mode),
        data_tip_mode(data_tip_mode) {}

  void SetHitEntity(CEntity* entity) { hit_entity = entity; }
  CEntity* GetHitEntity() const { return hit_entity; }

  double nearest_distance = DBL_MAX;
  CPoint3D near_point;
  CPoint3D far_point;
  std::string text;
  // The view picked in, whose client area the ray's pixel belongs to.
  const CViewServices* view = nullptr;
  CEntity* hit_entity = nullptr;
  int pick_mode = 0;
  int data_tip_mode = 0;
};
