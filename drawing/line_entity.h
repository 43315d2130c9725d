/*
 * Declares a straight line between two points as a drawing entity, overriding the entity's
 * editing, drawing, export and storage hooks. The current ends sit beside a saved pair, which lets
 * a drag be replayed from its starting position.
 */
#pragma once

#include "drawing/entity.h"

// One segment.
class CLine : public CEntity {
 public:
  CLine();
  const char* GetRuntimeClassName() const override { return "CLine"; }
  void Serialize(CEntityArchive& archive) override;
  void Draw(CDrawingSurface& dc, const CViewTransform& viewport) override;
  // The segment inverted under a highlight pen, so it shows on any colour.
  virtual void DrawHighlight(CDrawingSurface& dc, const CViewTransform& viewport);
  CPoint2D GetNearestVertex(CPoint2D& out, double x, double y) const override;
  int GetExportPartCount() const override { return 1; }
  bool GetExportPart(int part, CPoint2DArray& points) const override;
  bool Rotate(double cx, double cy, double degrees) override;
  bool Scale(double cx, double cy, double sx, double sy) override;
  bool Translate(double dx, double dy) override;
  bool SaveSnapshot() override;
  bool RestoreSnapshot() override;
  bool RestoreAndMoveSelected(double dx, double dy) override;
  bool IntersectsRect(double top, double left, double bottom, double right,
                      const CViewTransform* viewport, std::int32_t owner_id) const override;
  void RecalcExtents() override;

  // False when both ends already equal the given ones exactly; otherwise the extents are
  // recalculated.
  bool SetEnds(double x1, double y1, double x2, double y2);
  const CPoint2D& GetStart() const { return m_start; }
  const CPoint2D& GetEnd() const { return m_end; }

 private:
  CPoint2D m_start{1, 1};
  CPoint2D m_end{0, 0};
  // Written by SaveSnapshot only and read by RestoreSnapshot; they stay unset until the first save
  // and are not archived.
  CPoint2D m_saved_start = CPoint2D::Unset();
  CPoint2D m_saved_end = CPoint2D::Unset();
};
