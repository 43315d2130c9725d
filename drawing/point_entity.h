/*
 * Declares an entity with exactly one vertex. Changes of position pass through SetPositionXY or
 * are followed by RecalcExtents, while marker style and size are plain display settings that leave
 * the extents alone.
 */
#pragma once

#include "drawing/entity.h"

// A point drawn as a marker: the handle and marker of the opening section
// and of the support entities.
class C2DPoint : public CEntity {
 public:
  // The style is a bool, so these two names are the values to pass to SetMarkerStyle.
  static constexpr bool kMarkerCross = false;
  static constexpr bool kMarkerSquare = true;

  C2DPoint();
  const char* GetRuntimeClassName() const override { return "C2DPoint"; }
  void Serialize(CEntityArchive& archive) override;
  void Draw(CDrawingSurface& dc, const CViewTransform& viewport) override;
  CPoint2D GetNearestVertex(CPoint2D& out, double x, double y) const override;
  void get_data_tip_text(double x, double y, int pick_mode, const CViewTransform* viewport,
                         std::string& text) const override;
  bool Rotate(double cx, double cy, double degrees) override;
  bool Translate(double dx, double dy) override;
  bool SaveSnapshot() override;
  bool RestoreSnapshot() override;
  bool IntersectsRect(double top, double left, double bottom, double right,
                      const CViewTransform* viewport, std::int32_t owner_id) const override;
  void CopyFrom(const CEntity& other) override;
  void RecalcExtents() override;

  bool SetPosition(const CPoint2D& p) { return SetPositionXY(p.x, p.y); }
  bool SetPositionXY(double x, double y);
  const CPoint2D& GetPosition() const { return m_position; }
  void SetMarkerStyle(bool square) { m_marker_style = square; }
  bool GetMarkerStyle() const { return m_marker_style; }
  void SetMarkerSize(int half_size) { m_marker_size = half_size; }
  int GetMarkerSize() const { return m_marker_size; }

 private:
  // Unset until a position is given; Draw shows nothing while it stays so.
  CPoint2D m_position = CPoint2D::Unset();
  CPoint2D m_saved_position{0, 0};
  // A size before device scaling; Draw converts it for the surface at hand. Unlike the style, it
  // is stored in the archive.
  int m_marker_size = 7;
  bool m_marker_style = kMarkerCross;
};
