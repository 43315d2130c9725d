#pragma once

#include <string>

#include "drawing/entity.h"

class CViewServices;

constexpr int kExtentKindRuler = 51;
constexpr int kDrawLevelRuler = 9500;

// The coordinate rulers along the left and bottom edges of a 2D view: two
// bands with minor ticks and round-numbered labels of the world coordinates.
class CEnt_Ruler : public CEntity {
 public:
  CEnt_Ruler();

  const char* GetRuntimeClassName() const override { return "CEnt_Ruler"; }
  void Draw(CDrawingSurface& dc, const CViewTransform& viewport) override;
  void ApplyOptions(const COptionProviderTable& providers) override;
  void GetOptionHelp(std::string& text) const override;

  // A title replaces the first label of its ruler; empty titles show the unit.
  void SetTitles(const std::string& horizontal, const std::string& vertical);
  // The left band's width and the bottom band's height in the view's screen
  // pixels: the views keep them as margins. (0, 0) without a view.
  CPixelSize GetPixelSize(const CViewServices* view) const;

 private:
  struct CRulerArea {
    int ox = 0, oy = 0, w = 0, h = 0;
  };
  struct CAxisTicks {
    double start = 0;
    double step = 0;
    int count = 0;
  };

  CRulerArea DrawingArea(const CDrawingSurface& dc, const CViewTransform& viewport) const;
  CRulerArea TickArea(const CDrawingSurface& dc, const CViewTransform& viewport) const;
  bool ComputeTicks(const CDrawingSurface& dc, const CViewTransform& viewport, CAxisTicks& x_ticks,
                    CAxisTicks& y_ticks) const;
  void DrawBands(CDrawingSurface& dc, const CViewTransform& viewport, const CRulerArea& area,
                 int band_width, int band_height) const;
  void DrawLeftRuler(CDrawingSurface& dc, const CViewTransform& viewport, const CRulerArea& area,
                     int band_width, int band_height, const CAxisTicks& ticks) const;
  void DrawBottomRuler(CDrawingSurface& dc, const CViewTransform& viewport, const CRulerArea& area,
                       int band_width, int band_height, const CAxisTicks& ticks) const;
  std::string FirstLabel(const std::string& value, const std::string& title,
                         const CViewTransform& viewport) const;

  std::string m_horizontal_title;
  std::string m_vertical_title;
  double m_ruler_height = 0.19;  // inches
  double m_ruler_width = 0.19;   // inches
};
