#pragma once

#include "drawing/polyline.h"

// The closed form of the polyline: a ring of at least three vertices whose
// closing segment always exists. The opening section derives from it.
class CPolygon : public CPolyLine {
 public:
  CPolygon();
  const char* GetRuntimeClassName() const override { return "CPolygon"; }
  void Serialize(CEntityArchive& archive) override;

  // Reverses the ring when its orientation is not the one asked for; a
  // degenerate ring counts as clockwise. True when it reversed.
  bool SetCounterClockwise(bool counter_clockwise);
  // Whether two sides that share no vertex meet (touching counts), and where.
  // The vertices are taken as a closed ring whatever the closed flag says.
  bool FindSelfIntersection(CPoint2D* point) const;
  // The area enclosed by the ring, whatever its orientation.
  double GetArea() const;

 private:
  std::int32_t m_spare1 = 0;
  std::int32_t m_spare2 = 0;
};
