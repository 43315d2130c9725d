#pragma once

#include "drawing/entity.h"

// A circle given by its centre and radius.
class CCircle : public CEntity {
 public:
  CCircle();
  const char* GetRuntimeClassName() const override { return "CCircle"; }
  void Serialize(CEntityArchive& archive) override;
  void Draw(CDrawingSurface& dc, const CViewTransform& viewport) override;
  bool Translate(double dx, double dy) override;
  void RecalcExtents() override;
  // True when the circle's outline passes within half the rectangle's
  // smaller side of the rectangle's centre.
  bool IntersectsRect(double top, double left, double bottom, double right,
                      const CViewTransform* viewport, std::int32_t owner_id) const override;
  void get_data_tip_text(double x, double y, int pick_mode, const CViewTransform* viewport,
                         std::string& text) const override;
  // Inside or on the circle; the edge always counts as inside.
  bool HitTest(const CViewTransform* viewport, double x, double y,
               bool edge_inside) const override;

  void SetCircle(const CPoint2D& centre, double radius);
  const CPoint2D& GetCentre() const { return m_centre; }
  double GetRadius() const { return m_radius; }

 private:
  CPoint2D m_centre{0, 0};
  double m_radius = 0.0;
};
