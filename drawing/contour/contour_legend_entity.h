#pragma once

#include <string>
#include <vector>

#include "drawing/contour/contour_legend_data.h"
#include "drawing/entity.h"

constexpr int kTypeContourLegend = 7461;
constexpr int kDrawLevelContourLegend = 9400;

// The legend of a contour plot, drawn in a fixed box of the view's pixels:
// a raised frame, the title lines, a row (or column) of swatches and the
// boundary values beside them.
class CEnt_ContourLegend : public CEntity {
 public:
  const char* GetRuntimeClassName() const override { return "CEnt_ContourLegend"; }
  void Draw(CDrawingSurface& dc, const CViewTransform& viewport) override;

  void SetData(const CContourLegendData& data) { m_data = data; }
  const CContourLegendData& GetData() const { return m_data; }
  void SetScreenBox(int left, int top, int right, int bottom) {
    m_box = {left, top, right, bottom};
  }
  const CPixelRect& GetScreenBox() const { return m_box; }

  // A value label and where it stands: k of n along the swatches.
  struct Label {
    int k;
    int n;
    std::string text;
  };
  std::vector<Label> Labels() const;

 private:
  void DrawFrame(CDrawingSurface& dc, const CViewTransform& viewport) const;
  void DrawSwatches(CDrawingSurface& dc, const CViewTransform& viewport,
                    const CPixelRect& area) const;
  void DrawLabels(CDrawingSurface& dc, const CPixelRect& area) const;

  CContourLegendData m_data;
  CPixelRect m_box;
};

// The two-tone raised border of a panel, inside rect.
void DrawRaisedEdge(CDrawingSurface& dc, const CPixelRect& rect);
