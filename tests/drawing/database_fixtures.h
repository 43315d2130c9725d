#pragma once

#include <memory>
#include <vector>

#include "drawing/database_owner.h"
#include "drawing/entity.h"
#include "drawing/polyline.h"
#include "drawing/testing/fake_view_services.h"
#include "drawing/view_transform.h"
#include "drawing/vtr_database.h"

// The document side of a drawing database: writes down every repaint it
// was asked for (null for the whole view).
class CRecordingOwner : public CDatabaseOwner {
 public:
  void UpdateAllViews(const CEntity* hint) override { hints.push_back(hint); }
  std::vector<const CEntity*> hints;
};

// A box-shaped entity whose level, type, extents and pick answers a test
// sets; it notes each Draw with the viewport's current draw level.
class CProbeEntity : public CEntity {
 public:
  CProbeEntity(int level, int type_id, int tag = 0) {
    SetDrawLevel(level);
    SetTypeId(type_id);
    SetTag(tag);
    SetBox(0, 1, 1, 0);
  }
  const char* GetRuntimeClassName() const override { return "CProbeEntity"; }
  void SetBox(double left, double top, double right, double bottom) {
    SetExtents(left, top, right, bottom);
  }
  void SetLevels(std::vector<int> levels) { m_levels = std::move(levels); }
  int GetDrawLevelCount() const override {
    return m_levels.empty() ? 1 : static_cast<int>(m_levels.size());
  }
  int GetDrawLevel(int pass) const override {
    return m_levels.empty() ? m_draw_level : m_levels[static_cast<std::size_t>(pass)];
  }
  void Draw(CDrawingSurface& dc, const CViewTransform& viewport) override {
    drawn_levels->push_back({GetTag(), viewport.GetCurrentDrawLevel()});
    dc.FillSolidRect({0, 0, 1, 1}, 0);
  }
  bool IsPickable(CPixelPoint, const CViewTransform*, int) const override { return pickable; }
  bool HitTest(const CViewTransform*, double x, double y, bool) const override {
    return hit_at_point && x >= m_left && x <= m_right && y >= m_bottom && y <= m_top;
  }
  bool IntersectsRect(double top, double left, double bottom, double right,
                      const CViewTransform*, std::int32_t) const override {
    return crosses_box && !(left > m_right || right < m_left || top < m_bottom || bottom > m_top);
  }
  void get_data_tip_text(double, double, int, const CViewTransform*,
                         std::string& text) const override {
    text = "probe " + std::to_string(GetTag());
  }

  struct Drawn {
    int tag;
    int level;
    friend bool operator==(const Drawn&, const Drawn&) = default;
  };
  std::shared_ptr<std::vector<Drawn>> drawn_levels = std::make_shared<std::vector<Drawn>>();
  bool pickable = true;
  bool hit_at_point = true;
  bool crosses_box = false;

 private:
  std::vector<int> m_levels;
};

// A 100 x 100 pixel view over the world square (0, 0)-(10, 10): 10 pixels
// per world unit, world y = 10 at pixel row 0.
struct CTenPixelView {
  CTenPixelView() {
    viewport.SetViewSource(&view, nullptr, nullptr, nullptr, "", 115);
    viewport.SetScreenOrigin(0, 0);
    viewport.SetScreenSize(100, 100);
    viewport.SetWorldOrigin(0, 10);
    viewport.SetWorldSize(10, 10);
  }
  CFakeViewServices view{{0, 0, 100, 100}};
  CViewTransform viewport;
};

inline std::unique_ptr<CPolyLine> MakePolyline(const CPoint2DArray& points, bool closed) {
  auto polyline = std::make_unique<CPolyLine>();
  for (const CPoint2D& p : points) polyline->AppendPoint(p.x, p.y);
  polyline->SetClosed(closed);
  polyline->RecalcExtents();
  return polyline;
}
