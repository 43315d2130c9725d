#pragma once

#include "drawing/entity.h"

class COptimizationData;

inline constexpr int kDrawLevelContourPlot = 7600;
inline constexpr int kExtentKindWorld = 53;

// The entity through which the orientation study's results are drawn in the
// orientation contour view. It borrows the document's results; until the
// scan stores some, the contour and chart views show that data is coming.
class CEnt_ContourPlot : public CEntity {
public:
    CEnt_ContourPlot();
    const char* GetRuntimeClassName() const override { return "CEnt_ContourPlot"; }

    void SetResults(COptimizationData* results) { m_results = results; }
    const COptimizationData* GetResults() const { return m_results; }
    // The contour and chart views show "Generating Data..." while this holds.
    bool ShowsGeneratingData(int view_id) const;

    // The results' plots in the contour view; without results the contour
    // and chart views get a plain panel saying that data is coming.
    void Draw(CDrawingSurface& dc, const CViewTransform& viewport) override;
    // The plot's tip under the pointer, the value at the axis marked.
    void get_data_tip_text(double x, double y, int pick_mode, const CViewTransform* viewport,
                           std::string& text) const override;
    // Only data tips, and only in the orientation contour view.
    bool IsPickable(CPixelPoint point, const CViewTransform* viewport, int pick_mode) const override;
    bool HitTest(const CViewTransform*, double, double, bool) const override { return true; }

private:
    COptimizationData* m_results = nullptr;
};
